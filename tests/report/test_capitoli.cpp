// Chapters 1 to 8 of the report: headings, markers, materials, actions and combinations.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "model/formato.h"
#include "model/materiali.h"
#include "model/programma.h"
#include "model/rtf.h"
#include "report/capitoli_generali.h"
#include "report/documento_rtf.h"
#include "../comune/archivio_prova.h"
#include "rtf_prova.h"

TEST(Capitoli, TitoliEStrIntero) {
  // The heading's mark, then the heading and the body size.
  EXPECT_EQ(Titoli("6. MATERIALI", 20),
            std::string(kMarcaTitolo) + "\\plain\\f3\\fs24\\cf0\\b 6. MATERIALI\\plain\\f3\\fs20\\cf0\\b0 ");
  EXPECT_EQ(StrIntero(2), " 2");
  EXPECT_EQ(StrIntero(0), " 0");
  EXPECT_EQ(StrIntero(-3), "-3");
}

TEST(Capitoli, CodiceProgettoLocalita) {
  Progetto p = ProgettoMetodo(Metodo::B);
  SuArchivio(p,
             {RigaArchivio("Cesena", 40007, "FORLI'-CESENA", 40, "EMILIA-ROMAGNA", 8),
              RigaArchivio("Forlì", 40012, "FORLI'-CESENA", 40, "EMILIA-ROMAGNA", 8)},
             40012);
  ASSERT_EQ(p.IndComune, 1);
  const std::string t = ScriviCODICIdiCALCOLO(p);
  ControllaStrutturaRtf(t);
  const std::string s = TestoSemplice(t);
  size_t pos = 0;
  for (const char* titolo :
       {"Relazione di calcolo strutturale impostata e redatta secondo le modalit\\'e0 previste",
        "1. ORIGINE E CARATTERISTICHE DEI CODICI DI CALCOLO", "Versione: 2024.01.0005",
        "Produttore: ............\n", "Distributore: ............\n", "Licenza d'uso n.: ............\n",
        "NTC 2018, punto 10.2", "documento di validazione doc/validazione.md distribuito con il programma",
        "2. INFORMAZIONI SUL PROGETTO", "Progetto: Intervento locale - Verifiche di un solaio con foro.",
        "3. ILLUSTRAZIONE SINTETICA DEGLI ELEMENTI ESSENZIALI DEL PROGETTO STRUTTURALE",
        "** da completare a cura del progettista con descrizioni, schemi e fotografie **",
        "4. LOCALIZZAZIONE DELL'INTERVENTO", "Comune: Forl\\'ec\n", "Provincia: FORLI'-CESENA\n",
        "Regione: EMILIA-ROMAGNA\n"}) {
    SCOPED_TRACE(titolo);
    const size_t q = s.find(titolo, pos);
    ASSERT_NE(q, std::string::npos);
    pos = q;
  }
  // The placeholder is blue, text the designer completes; the tab stops sit at 4.5 and 3 cm.
  EXPECT_NE(t.find("\\cf2\\b0 ** da completare"), std::string::npos);
  EXPECT_EQ(t.rfind("\\tql\\tx2556 \\par\\par\\par ", 0), 0u);
  EXPECT_NE(t.find("\\tql\\tx1704Progetto:\\tab "), std::string::npos);
}

// Chapter 1 states only what the program knows of itself: no address, telephone or web site
// of a producer, and the validation document it names is the one shipped beside it.
TEST(Capitoli, ProduttoreSenzaDatiInventati) {
  Progetto p = ProgettoMetodo(Metodo::B);
  const std::string s = TestoSemplice(ScriviCODICIdiCALCOLO(p));
  const std::string capitolo1 = s.substr(0, s.find("2. INFORMAZIONI SUL PROGETTO"));
  for (const char* inventato : {"Indirizzo", "Telefono", "Sito", "www.", "http", "@", "+39"}) {
    SCOPED_TRACE(inventato);
    EXPECT_EQ(capitolo1.find(inventato), std::string::npos);
  }
  EXPECT_NE(capitolo1.find(std::string("Versione: ") + kVersioneProgramma + "\n"), std::string::npos);
  EXPECT_NE(capitolo1.find(std::string("validazione ") + kDocumentoValidazione + " "), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CALBRIX_SOURCE_DIR) / kDocumentoValidazione))
      << kDocumentoValidazione;
}

// A comune the lists do not select (no archive, an index past the list, lists of another
// comune) is printed by its code, never by a name read past a list or of another comune.
TEST(Capitoli, LocalitaNonSelezionataStampataColCodice) {
  const std::string attesa =
      "Comune:\\tab non presente nell'archivio delle localit\\'e0 (codice ISTAT 038008)\\par "
      "Provincia:\\tab non nota\\par Regione:\\tab non nota\\par\\par ";
  Progetto p = ProgettoMetodo(Metodo::B);
  p.CodComune = 38008;
  p.Archivio = nullptr;
  p.IndComune = 5;
  p.IndRegione = -1;
  EXPECT_NE(ScriviCODICIdiCALCOLO(p).find(attesa), std::string::npos);
  SuArchivio(p, {RigaArchivio("Torino", 1272, "TORINO", 1, "PIEMONTE", 1)}, 1272);
  ASSERT_EQ(p.IndComune, 0);
  p.CodComune = 38008;
  const std::string t = ScriviCODICIdiCALCOLO(p);
  EXPECT_NE(t.find(attesa), std::string::npos);
  EXPECT_EQ(t.find("Torino"), std::string::npos);
}

TEST(Capitoli, Norme) {
  Progetto p = ProgettoMetodo(Metodo::B);
  const std::string t = ScriviNorme(p);
  ControllaStrutturaRtf(t);
  EXPECT_NE(t.find("1. D.M. 17 Gennaio 2018 e allegate 'Norme tecniche per le costruzioni'.\\par "),
            std::string::npos);
  // The typographic apostrophe is 0x92 in the document's code page.
  EXPECT_NE(t.find("Istruzioni per l\\'92applicazione dell\\'92aggiornamento"), std::string::npos);
  EXPECT_TRUE(t.ends_with("gennaio 2018\\par\\par "));
}

// The load analysis is pasted after the first capitalised "AZIONI" past the chapter-3
// placeholder: that must be the heading of chapter 7, whatever the locality and materials.
TEST(Capitoli, MarcatoreAzioniSoloNelCapitolo7) {
  Progetto p = ProgettoMetodo(Metodo::B);
  SuArchivio(p, {RigaArchivio("Castel San Pietro Terme", 37020, "BOLOGNA", 37, "EMILIA-ROMAGNA", 8)},
             37020);
  p.Stato[StatoOpera::Ante].Foro = 1;
  p.Stato[StatoOpera::Ante].IndClsCordoli = 2;
  const std::string doc = ScriviCODICIdiCALCOLO(p) + ScriviNorme(p) + ScriviMate(p) + ScriviCarichi(p, 1);
  const std::string s = TestoSemplice(doc);
  const std::string segnaposto = "schemi e fotografie **";
  const size_t dopo = s.find(segnaposto);
  ASSERT_NE(dopo, std::string::npos);
  const size_t azioni = s.find("AZIONI", dopo + segnaposto.size());
  ASSERT_NE(azioni, std::string::npos);
  EXPECT_EQ(s.substr(azioni - 3, 9), "7. AZIONI");
}

namespace {

struct CasoMateriali {
  const char* nome;
  int foroAnte, foroPost;
  int clsAnte, clsPost, clsSolaio;
  std::vector<std::string> didascalie;
};

}  // namespace

TEST(Capitoli, MaterialiRaggruppati) {
  const std::vector<CasoMateriali> casi = {
      {"tutti uguali", 1, 1, 4, 4, 4,
       {"Calcestruzzo solaio, codoli ante-operam e cordoli post-operam:"}},
      {"cordoli uguali, solaio diverso", 1, 1, 5, 5, 4,
       {"Calcestruzzo solaio:", "Calcestruzzo codoli ante-operam e cordoli post-operam:"}},
      {"ante come il solaio", 1, 1, 4, 6, 4,
       {"Calcestruzzo solaio e codoli ante-operam:", "Calcestruzzo cordoli post-operam:"}},
      {"post come il solaio", 1, 1, 6, 4, 4,
       {"Calcestruzzo solaio e cordoli post-operam:", "Calcestruzzo codoli ante-operam:"}},
      {"tutti diversi", 1, 1, 5, 6, 4,
       {"Calcestruzzo solaio:", "Calcestruzzo codoli ante-operam:", "Calcestruzzo cordoli post-operam:"}},
      {"solo post, come il solaio", 0, 1, 7, 4, 4, {"Calcestruzzo solaio e cordoli post-operam:"}},
      {"solo post, diverso", 0, 1, 7, 6, 4, {"Calcestruzzo solaio:", "Calcestruzzo cordoli post-operam:"}},
      {"senza post, ante come il solaio", 1, 0, 4, 6, 4, {"Calcestruzzo solaio e cordoli ante-operam:"}},
      {"senza post, ante diverso", 0, 0, 5, 6, 4,
       {"Calcestruzzo solaio:", "Calcestruzzo cordoli ante-operam:"}},
      // A flag other than 1 is no opening here.
      {"foro 2 non conta", 2, 2, 5, 5, 4, {"Calcestruzzo solaio:", "Calcestruzzo cordoli ante-operam:"}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoMetodo(Metodo::B);
    p.Stato[StatoOpera::Ante].Foro = c.foroAnte;
    p.Stato[StatoOpera::Post].Foro = c.foroPost;
    p.Stato[StatoOpera::Ante].IndClsCordoli = c.clsAnte;
    p.Stato[StatoOpera::Post].IndClsCordoli = c.clsPost;
    p.IndCls = c.clsSolaio;
    // The steels follow the same grouping with their own captions.
    p.Stato[StatoOpera::Ante].IndAcciaioCordoli = c.clsAnte == c.clsSolaio ? 4 : 3;
    p.Stato[StatoOpera::Post].IndAcciaioCordoli = c.clsPost == c.clsSolaio ? 4 : (c.clsPost == c.clsAnte ? 3 : 2);
    p.IndAcciaio = 4;
    const std::string t = ScriviMate(p);
    ControllaStrutturaRtf(t);
    EXPECT_EQ(Conta(t, "Cls\\cell"), static_cast<int>(c.didascalie.size()));
    EXPECT_EQ(Conta(t, "Barre\\cell"), static_cast<int>(c.didascalie.size()));
    size_t pos = 0;
    for (const std::string& d : c.didascalie) {
      const size_t q = t.find(d + "\\par \\trowd", pos);
      ASSERT_NE(q, std::string::npos) << d;
      pos = q;
      std::string acciaio = d;
      acciaio.replace(0, std::string("Calcestruzzo").size(), "Acciaio per armature");
      EXPECT_NE(t.find(acciaio + "\\par \\trowd"), std::string::npos) << acciaio;
    }
  }
}

TEST(Capitoli, MaterialiValoriEFattoriDiConfidenza) {
  Progetto p = ProgettoMetodo(Metodo::B);
  p.Stato[StatoOpera::Ante].Foro = 1;
  p.Stato[StatoOpera::Ante].LivConoscenzaCordoli = 1;
  // The chapter prints the records of the indices, whatever records the project holds; the
  // report's preparation loads the same records into the project for the checks.
  p.ClsSolaio = RecCalcestruzzo{};
  p.AccPost = RecAcciaio{};
  const std::string t = ScriviMate(p);
  ControllaStrutturaRtf(t);
  CaricaMateriali(p);
  EXPECT_EQ(p.ClsSolaio.Nome, "C25/30");
  EXPECT_EQ(p.AccPost.Nome, "B450C");
  // C25/30 (daN/cm2): fck = 0.83 Rck taken to a whole number; Ecm = 22000 ((fck + 8 MPa) / 10)^0.3
  // MPa taken to a whole MPa; G = Ecm / 2.24 to a whole number.
  const float Rck = 300;
  const float fck = std::nearbyint(0.83f * Rck);
  const float Ecm = 10 * std::nearbyint(22000 * std::pow((fck / 10 + 8) / 10, 0.3));
  const float G = std::nearbyint(Ecm / 2.24);
  EXPECT_EQ(fck, 249);
  const std::string riga = "\\intbl  C25/30\\cell  " + FormatoNum(Rck, 1) + "\\cell  " + FormatoNum(fck, 1) +
                           "\\cell  " + FormatoNum(Ecm, 1) + "\\cell  " + FormatoNum(G, 1) +
                           "\\cell  2500.0\\cell\\row ";
  EXPECT_NE(t.find(riga), std::string::npos) << riga;
  EXPECT_NE(t.find("\\intbl  B450C\\cell  4500.0\\cell  5400.0\\cell  7850.0\\cell\\row "), std::string::npos);
  // Unit weight gamma in the text's font, the Symbol letter as fallback.
  EXPECT_NE(t.find("{\\uc2\\u947\\f1 g}a [kg/mc]"), std::string::npos);
  // Slab LC1 (1.35), ante-operam trimmers LC2 (1.20), post-operam new (LC3, 1.00).
  EXPECT_NE(t.find("\\intbl  Solaio esistente\\cell  LC1 - Limitata\\cell  1.35\\cell\\row "), std::string::npos);
  EXPECT_NE(t.find("\\intbl  Cordoli ante-operam\\cell  LC2 - Adeguata\\cell  1.20\\cell\\row "),
            std::string::npos);
  EXPECT_NE(t.find("\\intbl  Cordoli post-operam\\cell  Nuova realizzazione\\cell  1.00\\cell\\row "),
            std::string::npos);
  EXPECT_EQ(t.substr(t.size() - 21), "\\fs20\\pard \\par \\par ");

  // Without the ante-operam opening its row goes; a level outside the table prints empty and 0.00.
  p.Stato[StatoOpera::Ante].Foro = 0;
  p.LivConoscenza = 7;
  const std::string u = ScriviMate(p);
  EXPECT_EQ(Conta(u, "Cordoli ante-operam"), 0);
  EXPECT_NE(u.find("\\intbl  Solaio esistente\\cell  \\cell  0.00\\cell\\row "), std::string::npos);
}

TEST(Capitoli, AzioniSenzaAnalisiNeCarichiDiTrave) {
  Progetto p = ProgettoMetodo(Metodo::B);
  EXPECT_EQ(ScriviCarichi(p, 0), Titoli("7. AZIONI", 20) + "\\par \\par ");
}

TEST(Capitoli, AzioniTabellaDeiCarichi) {
  Progetto p = ProgettoMetodo(Metodo::B);
  p.G1 = 250;
  p.G2 = 150.5f;
  p.Q = 200;
  p.QNeve = 120;
  p.Psi0Q = 0.7f;
  p.Psi1Q = 0.5f;
  p.Psi2Q = 0.3f;
  p.Tipologia = UsoSolaio::Solaio;
  std::string t = ScriviCarichi(p, 1);
  ControllaStrutturaRtf(t);
  EXPECT_NE(t.find("Valori in daN/mq\\par "), std::string::npos);
  EXPECT_NE(t.find("\\intbl\\nowidctlpar  Permanente G1\\cell  Permanente G2\\cell  Variabile Q\\cell\\row "),
            std::string::npos);
  EXPECT_NE(t.find("\\intbl  250.0\\cell  150.5\\cell  200.0\\cell\\row "), std::string::npos);
  EXPECT_EQ(Conta(t, "Neve"), 0);
  const std::string psi = SimboloGrande("y");
  EXPECT_NE(t.find("Coefficienti di combinazione: " + psi + Pedice("0") + " = 0.70,   " + psi + Pedice("1") +
                   " = 0.50,   " + psi + Pedice("2") + " = 0.30\\par "),
            std::string::npos);

  p.Tipologia = UsoSolaio::CoperturaPiana;
  t = ScriviCarichi(p, 1);
  ControllaStrutturaRtf(t);
  EXPECT_NE(t.find("\\cell  Variabile Q\\cell  Neve\\cell\\row "), std::string::npos);
  EXPECT_NE(t.find("\\intbl  250.0\\cell  150.5\\cell  200.0\\cell  120.0\\cell\\row "), std::string::npos);
  // A beam-load caption starts its own paragraph after the coefficients.
  p.Stato[StatoOpera::Post].CordX.CaricoG2 = 100;
  t = ScriviCarichi(p, 1);
  EXPECT_NE(t.find(" = 0.30\\par \\fs22\\b Carico permanente G2 applicato al cordolo dir. X"), std::string::npos);
}

TEST(Capitoli, AzioniCarichiG2DelleTravi) {
  struct Caso {
    int metodo;
    float g2x, g2y;
    std::vector<std::string> blocchi;
  };
  const std::string x = "Carico permanente G2 applicato al cordolo dir. X";
  const std::string y = "Carico permanente G2 applicato al cordolo dir. Y";
  const std::vector<Caso> casi = {
      {0, 300, 400, {"Carico permanente G2 applicato alla trave trasversale"}},
      {1, 300, 400, {x, y}},
      {1, 0, 400, {y}},
      {2, 300, 400, {"Carico permanente G2 applicato alla trave Y"}},
      {2, 300, 0, {}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.metodo);
    Progetto p = ProgettoMetodo(static_cast<Metodo>(c.metodo));
    p.Stato[StatoOpera::Post].CordX.CaricoG2 = c.g2x;
    p.Stato[StatoOpera::Post].CordY.CaricoG2 = c.g2y;
    const std::string t = ScriviCarichi(p, 0);
    ControllaStrutturaRtf(t);
    EXPECT_EQ(Conta(t, "Carico permanente G2"), static_cast<int>(c.blocchi.size()));
    for (const auto& b : c.blocchi) EXPECT_NE(t.find("\\fs22\\b " + b + "\\fs20\\b0    [daN/m]\\par "), std::string::npos);
  }
  Progetto p = ProgettoMetodo(Metodo::A);
  p.Stato[StatoOpera::Post].CordX.CaricoG2 = 312.25f;
  EXPECT_NE(ScriviCarichi(p, 0).find("\\intbl   - strutture secondarie\\cell  \\b 312.3\\b0\\cell\\row \\pard\\par "),
            std::string::npos);
}

TEST(Capitoli, Combinazioni) {
  const std::string g = SimboloGrande("g"), y = SimboloGrande("y");
  const std::string base = "Cmb SLU = " + g + Pedice("G1") + " G1 + " + g + Pedice("G2") + " G2 + " + g + Pedice("Q");
  struct Caso {
    const char* nome;
    UsoSolaio tipologia;
    float Q, QNeve, psi0Q, psi0Neve;
    std::string coda;
  };
  const std::vector<Caso> casi = {
      {"solaio", UsoSolaio::Solaio, 200, 120, 0.7f, 0.5f, " Q\\par "},
      // A = 120 x 0.5 + 50 = 110, B = 0 x 50 + 120 = 120: snow leads.
      {"neve dominante", UsoSolaio::CoperturaPiana, 50, 120, 0, 0.5f, " Qneve + " + g + Pedice("Q") + " " + y + Pedice("0") + " Q\\par "},
      // A = 50 x 0.5 + 200 = 225, B = 0.7 x 200 + 50 = 190: the variable load leads.
      {"variabile dominante", UsoSolaio::CoperturaFalda, 200, 50, 0.7f, 0.5f,
       " Q + " + g + Pedice("Q") + " " + y + Pedice("0,neve") + " Qneve\\par "},
      // A = 100 x 0.5 + 100 = 150 = B = 0.5 x 100 + 100: a tie goes to snow.
      {"parita", UsoSolaio::CoperturaFalda, 100, 100, 0.5f, 0.5f, " Qneve + " + g + Pedice("Q") + " " + y + Pedice("0") + " Q\\par "},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoMetodo(Metodo::B);
    p.Tipologia = c.tipologia;
    p.Q = c.Q;
    p.QNeve = c.QNeve;
    p.Psi0Q = c.psi0Q;
    p.Psi0Neve = c.psi0Neve;
    const std::string t = ScriviCMB(p);
    ControllaStrutturaRtf(t);
    EXPECT_NE(t.find(CodificaRTF(base + c.coda)), std::string::npos);
  }
  Progetto p = ProgettoMetodo(Metodo::B);
  p.GammaG1 = 1;
  p.GammaG2 = 1.5f;
  p.GammaQ = 1.3f;
  const std::string t = ScriviCMB(p);
  EXPECT_NE(t.find("carichi permanenti G1 = 1\\par "), std::string::npos);
  EXPECT_NE(t.find("carichi permanenti non strutturali G2 = 1.50\\par "), std::string::npos);
  EXPECT_NE(t.find("azioni variabili Q = 1.30\\par \\par "), std::string::npos);
}
