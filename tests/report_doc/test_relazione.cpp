// The calculation report as a whole: chapters in order, pictures and load analysis at their
// markers, warnings, user images, artifacts for people to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "../comune/foro_prova.h"
#include "../comune/prova_rtf.h"
#include "progetto_carichi.h"
#include "model/carichi/analisi.h"
#include "model/cliente_carichi.h"
#include "model/localita.h"
#include "model/stato.h"
#include "report/documento_rtf.h"
#include "report/relazione.h"
#include "view3d/fuori_schermo.h"
#include "view3d/immagine3d.h"
#include "view3d/istantanea3d.h"
#include "view3d/vista3d.h"

namespace fs = std::filesystem;

namespace {

std::vector<size_t> Posizioni(const std::string& s, const std::string& parte) {
  std::vector<size_t> v;
  for (size_t k = s.find(parte); k != std::string::npos; k = s.find(parte, k + 1)) v.push_back(k);
  return v;
}

// Where the plain text `parte` stands in the RTF (offset of its first character).
size_t InRtf(const std::string& rtf, const std::string& parte, size_t da = 0) {
  const TestoRtf t = TestoDiRtf(rtf);
  size_t primo = 0;
  while (primo < t.Origine.size() && t.Origine[primo] < da) ++primo;
  const size_t k = t.Testo.find(parte, primo);
  return k == std::string::npos ? std::string::npos : t.Origine[k];
}

// The picture at `figura` opens the paragraph that begins at `dove`: between them only
// formats and braces stand (the group that keeps a caption with its picture closes there).
void FiguraInTestaAlParagrafo(const std::string& rtf, size_t dove, size_t figura) {
  ASSERT_LE(dove, figura);
  const std::string tra = rtf.substr(dove, figura - dove);
  EXPECT_EQ(std::regex_replace(tra, std::regex(R"(\\[a-z]+-?[0-9]* ?|[{}])"), ""), "") << tra;
  EXPECT_EQ(tra.find("\\par"), std::string::npos) << tra;
}

// The structure every report must have: one document, balanced, rows closed, the pictures at
// their markers and the load analysis closing chapter 7.
void ControllaStruttura(const std::string& rtf, size_t immaginiUtente) {
  ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_TRUE(GraffeBilanciate(rtf));
  EXPECT_EQ(Posizioni(rtf, "{\\rtf").size(), 1u);
  EXPECT_EQ(Posizioni(rtf, "\\fonttbl").size(), 1u);
  EXPECT_NE(rtf.find("{\\f3\\fswiss"), std::string::npos);
  EXPECT_EQ(Posizioni(rtf, "\\row").size(),
            Posizioni(rtf, "\\cell\\row").size() + Posizioni(rtf, "\\cell \\row").size());
  EXPECT_EQ(NormalizzaRtf(rtf), rtf);

  const std::vector<size_t> pict = Posizioni(rtf, "{\\pict");
  ASSERT_EQ(pict.size(), 5 + immaginiUtente);
  // Every picture stands within the text's width, as the document's own page declares it.
  std::smatch pagina;
  ASSERT_TRUE(std::regex_search(rtf, pagina, std::regex(R"(\\paperw(\d+)\S*?\\margl(\d+)\\margr(\d+))")));
  const int testo = std::stoi(pagina[1]) - std::stoi(pagina[2]) - std::stoi(pagina[3]);
  EXPECT_EQ(testo, 9638);
  for (const size_t k : pict) {
    std::smatch goal;
    const std::string gruppo = rtf.substr(k, 120);
    ASSERT_TRUE(std::regex_search(gruppo, goal, std::regex(R"(\\picwgoal(\d+))"))) << gruppo;
    EXPECT_LE(std::stoi(goal[1]), testo) << gruppo;
  }
  // Logo before the first heading.
  EXPECT_LT(pict[0], InRtf(rtf, "1. ORIGINE E CARATTERISTICHE DEI CODICI DI CALCOLO"));
  // The user's images follow the chapter-3 placeholder, before chapter 4.
  const size_t segnaposto = InRtf(rtf, "schemi e fotografie **");
  const size_t cap4 = InRtf(rtf, "4. LOCALIZZAZIONE DELL'INTERVENTO");
  for (size_t k = 1; k <= immaginiUtente; ++k) {
    EXPECT_GT(pict[k], segnaposto);
    EXPECT_LT(pict[k], cap4);
  }
  // Each state picture opens the paragraph after its marker.
  size_t da = cap4;
  const char* marcatori[] = {"ANTE-OPERAM", "sollecitazioni ante-operam:", "POST-OPERAM",
                             "sollecitazioni post-operam:"};
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(marcatori[k]);
    const size_t dove = TrovaMarcatore(rtf, marcatori[k], da, PosizioneMarcatore::ParagrafoSeguente);
    ASSERT_NE(dove, NonTrovato);
    FiguraInTestaAlParagrafo(rtf, dove, pict[1 + immaginiUtente + k]);
    da = dove;
  }
  // The load analysis: after chapter 7's own text, before the heading of chapter 8.
  const size_t cap7 = InRtf(rtf, "7. AZIONI");
  const size_t analisi = InRtf(rtf, "Dati del solaio");
  const size_t cap8 = InRtf(rtf, "8. COMBINAZIONI DELLE AZIONI");
  EXPECT_LT(cap7, analisi);
  EXPECT_LT(analisi, cap8);
  EXPECT_LT(InRtf(rtf, "Riepilogo dei carichi"), cap8);
}

}  // namespace

// Openings over a whole length or in a corner: the report is complete, with the diagrams of the
// member that stands, and is written for people to read its member chapters.
TEST(Relazione, ForiAiBordiPerChiLegge) {
  const ForoDiProva casi[] = {{"membri-B-intera-luce-Y", 1, 120, 0, 150, 430},
                              {"membri-B-angolo", 1, 0, 0, 150, 150},
                              {"membri-A-intera-luce-X", 0, 0, 150, 510, 150},
                              {"membri-C-intera-luce-X", 2, 0, 130, 510, 150}};
  for (const ForoDiProva& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoConCarichi(static_cast<Metodo>(c.metodo), UsoSolaio::Solaio, 0);
    PosizionaForo(p, c);
    const DocumentoRelazione d = Relazione(p);
    EXPECT_TRUE(d.Avvisi.empty());
    ControllaStruttura(d.Rtf, 0);
    ScriviArtefatto(std::string("relazione-") + c.nome + ".rtf", d.Rtf);
  }
}

TEST(Relazione, MetodiSolaiECopertureConStrutturaCompleta) {
  struct Caso {
    const char* nome;
    int metodo;
    UsoSolaio tipologia;
    float angolo;
  };
  const std::vector<Caso> casi = {
      {"A", 0, UsoSolaio::CoperturaPiana, 0},   // flat roof
      {"B", 1, UsoSolaio::Solaio, 0},   // floor: the default project
      {"C", 2, UsoSolaio::CoperturaFalda, 30},  // pitched roof at 30 degrees
      {"falda-45", 1, UsoSolaio::CoperturaFalda, 45},  // pitched roof at 45 degrees: its diagrams climb steeply
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoConCarichi(static_cast<Metodo>(c.metodo), c.tipologia, c.angolo);
    const DocumentoRelazione d = Relazione(p);
    EXPECT_TRUE(d.Avvisi.empty());
    ControllaStruttura(d.Rtf, 0);
    // Chapter 4 names the project's comune.
    const std::vector<VoceElenco> comuni = Elenchi(p).Comuni;
    ASSERT_GE(p.IndComune, 0);
    ASSERT_LT(static_cast<size_t>(p.IndComune), comuni.size());
    EXPECT_NE(InRtf(d.Rtf, "Comune:\t" + comuni[static_cast<size_t>(p.IndComune)].Nome + "\n"),
              std::string::npos);
    ScriviArtefatto(std::string("relazione-") + c.nome + ".rtf", d.Rtf);
    // The same project gives the same bytes.
    Progetto q = ProgettoConCarichi(static_cast<Metodo>(c.metodo), c.tipologia, c.angolo);
    EXPECT_EQ(Relazione(q).Rtf, d.Rtf);
    // The fourteen chapter headings in order, each once and a paragraph of its own (the load
    // analysis before chapter 8 and the tables before the state headings end their paragraphs).
    const std::string testo = TestoDiRtf(d.Rtf).Testo;
    size_t da = 0;
    for (const char* titolo :
         {"1. ORIGINE E CARATTERISTICHE DEI CODICI DI CALCOLO", "2. INFORMAZIONI SUL PROGETTO",
          "3. ILLUSTRAZIONE SINTETICA DEGLI ELEMENTI ESSENZIALI DEL PROGETTO STRUTTURALE",
          "4. LOCALIZZAZIONE DELL'INTERVENTO", "5. NORMATIVA DI RIFERIMENTO", "6. MATERIALI", "7. AZIONI",
          "8. COMBINAZIONI DELLE AZIONI", "9. CARATTERISTICHE DEL SOLAIO", "10. ANTE-OPERAM",
          "11. POST-OPERAM", "12. VARIAZIONE DELLA RIGIDEZZA ASSIALE",
          "13. VARIAZIONE DELLA RIGIDEZZA TANGENZIALE", "14. ESITO DELLE VERIFICHE"}) {
      SCOPED_TRACE(titolo);
      const std::string riga = std::string("\n") + titolo + "\n";
      EXPECT_EQ(Posizioni(testo, titolo).size(), 1u);
      const size_t k = testo.find(riga, da);
      ASSERT_NE(k, std::string::npos);
      da = k + 1;
    }
  }
}

TEST(Relazione, UnSolaioConFaldaMemorizzataEPianoENonPerdeLAngolo) {
  // A floor ignores a stored pitch: its report is the level floor's, and the pitch the user
  // typed before changing the type is still there afterwards.
  Progetto piano = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  Progetto p = piano;
  p.AngoloFalda = 25;
  const std::string atteso = Relazione(piano).Rtf;
  EXPECT_EQ(Relazione(p).Rtf, atteso);
  EXPECT_EQ(p.AngoloFalda, 25);
}

TEST(Relazione, CappaSottileAvvisaESaltaLeRigidezze) {
  Progetto p = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  p.SpessoreCappa = 3.9f;
  p.VerifRigTangenziale = 0;
  const DocumentoRelazione d = Relazione(p);
  ASSERT_EQ(d.Avvisi.size(), 1u);
  EXPECT_EQ(d.Avvisi[0],
            "Le verifiche sulla variazione di rigidezza sono effettuate solo se presente una "
            "cappa di almeno 4 cm.");
  EXPECT_EQ(InRtf(d.Rtf, "VARIAZIONE DELLA RIGIDEZZA"), std::string::npos);
  EXPECT_TRUE(GraffeBilanciate(d.Rtf));

  // Both options off: no message.
  p.VerifRigAssiale = 0;
  EXPECT_TRUE(Relazione(p).Avvisi.empty());
  // Only the tangential one with 4 cm: chapter 12.
  p.SpessoreCappa = 4;
  p.VerifRigTangenziale = 1;
  const std::string t = Relazione(p).Rtf;
  EXPECT_NE(InRtf(t, "12. VARIAZIONE DELLA RIGIDEZZA TANGENZIALE"), std::string::npos);
  EXPECT_EQ(InRtf(t, "RIGIDEZZA ASSIALE"), std::string::npos);
}

TEST(Relazione, AnalisiDelSolaioSecondarioSoloSeDiverso) {
  Progetto p = ProgettoConCarichi(Metodo::C, UsoSolaio::Solaio, 0);
  // Secondary joists like the main ones: one analysis.
  p.Stato[StatoOpera::Post].BaseTravSec = p.BaseTravetti;
  p.Stato[StatoOpera::Post].IntTravSec = p.InterasseTravetti;
  std::string rtf = Relazione(p).Rtf;
  EXPECT_EQ(Posizioni(TestoDiRtf(rtf).Testo, "Dati del solaio").size(), 1u);
  // Closer secondary joists: their own analysis follows the main one, still in chapter 7.
  p.Stato[StatoOpera::Post].IntTravSec = 50;
  rtf = Relazione(p).Rtf;
  const std::string testo = TestoDiRtf(rtf).Testo;
  const std::vector<size_t> analisi = Posizioni(testo, "Dati del solaio");
  ASSERT_EQ(analisi.size(), 2u);
  EXPECT_LT(analisi[1], testo.find("8. COMBINAZIONI DELLE AZIONI"));
  EXPECT_NE(testo.find("interasse 50.0"), std::string::npos);
  EXPECT_TRUE(GraffeBilanciate(rtf));
}

TEST(Relazione, ImmaginiDellUtenteInOrdineSaltandoQuelleIlleggibili) {
  const fs::path cartella = fs::path(CALBRIX_ARTIFACTS) / "relazione_immagini";
  fs::remove_all(cartella);
  fs::create_directories(cartella / "Prova_Data");
  // Two 24-bit BMPs of different sizes, a file that is not a BMP, a name with no file.
  auto bmp = [&](const char* nome, int w, int h) {
    const int passo = (w * 3 + 3) / 4 * 4;
    std::vector<unsigned char> d(54 + static_cast<size_t>(passo) * h, 0x80);  // grey pixels
    std::fill(d.begin(), d.begin() + 54, 0);
    auto le32 = [&](size_t i, uint32_t v) {
      for (int k = 0; k < 4; ++k) d[i + k] = static_cast<unsigned char>(v >> (8 * k));
    };
    d[0] = 'B'; d[1] = 'M';
    le32(2, static_cast<uint32_t>(d.size()));
    le32(10, 54); le32(14, 40); le32(18, w); le32(22, h);
    d[26] = 1; d[28] = 24;
    le32(30, 0);
    std::ofstream f(cartella / "Prova_Data" / nome, std::ios::binary);
    f.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
  };
  bmp("S1.BMP", 40, 30);
  bmp("S2.BMP", 20, 50);
  std::ofstream(cartella / "Prova_Data" / "rotto.BMP") << "non una bitmap";
  Progetto p = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  p.CartellaProgetto = cartella.string();
  p.CartellaDati = "\\Prova_Data";
  p.NomiImmagini = {"S1.BMP", "manca.BMP", "rotto.BMP", "S2.BMP"};
  const std::string rtf = Relazione(p).Rtf;
  ControllaStruttura(rtf, 2);
  const std::vector<size_t> pict = Posizioni(rtf, "{\\pict");
  ASSERT_GE(pict.size(), 3u);
  // In list order, each at its own size within the picture box.
  // 40 x 30 is flatter than the box (10560 x 6315): the height decides, 6315 x 40 / 30 = 8420.
  const std::string primo = "{\\pict\\pngblip\\picw40\\pich30\\picwgoal8420\\pichgoal6315";
  EXPECT_EQ(rtf.compare(pict[1], primo.size(), primo), 0);
  // 20 x 50: 6315 x 20 / 50 = 2526.
  const std::string secondo = "{\\pict\\pngblip\\picw20\\pich50\\picwgoal2526\\pichgoal6315";
  EXPECT_EQ(rtf.compare(pict[2], secondo.size(), secondo), 0);
}

#ifdef CALBRIX_HAVE_EGL
// A report of method A with a snapshot of its 3D view, as the snapshot command takes it, for
// people to read and for the page check: the picture is filled by the model.
TEST(Relazione, ConIstantanea3DPerChiLegge) {
  const fs::path cartella = fs::path(CALBRIX_ARTIFACTS) / "relazione_istantanea";
  fs::remove_all(cartella);
  fs::create_directories(cartella / "Prova_Data");
  Progetto p = ProgettoConCarichi(Metodo::A, UsoSolaio::Solaio, 0);
  p.Elevazione3D = 22;
  Parametri3D schermo;
  ScalaVista3D(p, schermo, 1300, 800);
  std::string motivo;
  const auto img = FotografoFuoriSchermo(p, schermo)(kLarghezzaIstantanea, kAltezzaIstantanea, motivo);
  ASSERT_TRUE(img) << motivo;
  ASSERT_TRUE(SalvaBMP3D((cartella / "Prova_Data" / "S1.BMP").string(), *img));
  p.CartellaProgetto = cartella.string();
  p.CartellaDati = "\\Prova_Data";
  p.NomiImmagini = {"S1.BMP"};
  const std::string rtf = Relazione(p).Rtf;
  ControllaStruttura(rtf, 1);
  ScriviArtefatto("relazione-istantanea-A.rtf", rtf);
}
#endif

TEST(Relazione, ComputoPerOgniModoDiverso) {
  Progetto p = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  for (int modo : {1, 5, -1}) {
    SCOPED_TRACE(modo);
    const DocumentoRelazione d = DocumentoRelazioneOComputo(p, modo);
    EXPECT_EQ(d.Rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(InRtf(d.Rtf, "1. ORIGINE"), std::string::npos);
    EXPECT_TRUE(GraffeBilanciate(d.Rtf));
  }
  EXPECT_NE(InRtf(DocumentoRelazioneOComputo(p, 0).Rtf, "1. ORIGINE"), std::string::npos);
}

TEST(Relazione, SenzaLogoLeAltreImmaginiRestanoAlLoroPosto) {
  Progetto p = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  p.CartellaProgramma.clear();  // no program folder: no logo file to read
  const std::string rtf = Relazione(p).Rtf;
  const std::vector<size_t> pict = Posizioni(rtf, "{\\pict");
  ASSERT_EQ(pict.size(), 4u);
  FiguraInTestaAlParagrafo(rtf, TrovaMarcatore(rtf, "ANTE-OPERAM", 0, PosizioneMarcatore::ParagrafoSeguente),
                           pict[0]);
  EXPECT_TRUE(GraffeBilanciate(rtf));
}

TEST(Relazione, SegueLeModificheDelProgettista) {
  // What a designer does first: method A, an opening of his own, a deeper beam along X; the
  // report must describe that project, not the defaults.
  Progetto p = ProgettoConCarichi(Metodo::A, UsoSolaio::Solaio, 0);
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  s.DimXForo = 50;
  s.DimYForo = 200;
  s.DistXForo = 160;
  s.DistYForo = 110;
  s.CordX.Base = 30;
  s.CordX.Altezza = 28;
  const std::string testo = TestoDiRtf(Relazione(p).Rtf).Testo;
  EXPECT_NE(testo.find("Lx = 50"), std::string::npos);
  EXPECT_NE(testo.find("Ly = 200"), std::string::npos);
  EXPECT_NE(testo.find(" dir. X\t 30.0\t 28.0\t"), std::string::npos);  // B and H of the beam
  EXPECT_EQ(testo.find("Lx = 150"), std::string::npos);
}

namespace {

// The largest Med/Mu of the bending checks of the method C beam along Y, with its verdict, from the
// report's plain text (post-operam).
std::pair<double, std::string> FlessioneTraveY(const std::string& testo) {
  const size_t da = testo.find("Verifica della trave in direzione Y");
  const size_t a = testo.find("Verifica dei travetti secondari", da);
  std::pair<double, std::string> max{-1, ""};
  if (da == std::string::npos || a == std::string::npos) return max;
  const std::string parte = testo.substr(da, a - da);
  const std::regex riga(R"(\n\s*[-\d.]+\t\s*-?\d+\t\s*-?\d+\t\s*([\d.]+)\t\s*(Ok|N\.V\.)\t)");
  for (size_t k = parte.find("Verifica a flessione:"); k != std::string::npos;
       k = parte.find("Verifica a flessione:", k + 1)) {
    const std::string tabella = parte.substr(k, parte.find("\n\n", k) - k);
    for (auto it = std::sregex_iterator(tabella.begin(), tabella.end(), riga); it != std::sregex_iterator(); ++it)
      if (std::stod((*it)[1]) > max.first) max = {std::stod((*it)[1]), (*it)[2]};
  }
  return max;
}

}  // namespace

// The method C beam along Y carries finishes and live load on its own width beside the opening as
// along it. Figures of an independent recalculation of the default project's loads: the default
// opening 0.509, and the opening 430 wide at 40 cm from the side fails (1.018), which without the
// load of its own width beside the opening printed 0.969 "Ok".
TEST(Relazione, TraveYMetodoCConIlCaricoDellaPropriaLarghezza) {
  struct Caso {
    float distX, dimX;
    double rapporto;
    const char* esito;
  };
  for (const Caso& c : {Caso{120, 150, 0.509, "Ok"}, Caso{40, 430, 1.018, "N.V."}}) {
    SCOPED_TRACE(c.dimX);
    Progetto p = ProgettoConCarichi(Metodo::C, UsoSolaio::Solaio, 0);
    p.Stato[StatoOpera::Post].DistXForo = c.distX;
    p.Stato[StatoOpera::Post].DimXForo = c.dimX;
    const DocumentoRelazione d = Relazione(p);
    const auto [rapporto, esito] = FlessioneTraveY(TestoDiRtf(d.Rtf).Testo);
    EXPECT_NEAR(rapporto, c.rapporto, 0.0005);
    EXPECT_EQ(esito, c.esito);
  }
}
