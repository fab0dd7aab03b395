// Tests of the rows of "Analisi dei carichi" and of reading, checking and computing what they
// hold, on the default project through the program's own load analysis, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../comune/rifiuti_carichi.h"
#include "aiuti_dialoghi.h"
#include "input/campi_carichi.h"
#include "model/carichi/cataloghi.h"
#include "model/cliente_carichi.h"
#include "model/formato.h"

namespace {

using carichi::DatiCarichi;

// The engine's window played by a test: `passi` runs on the data and the live computation the
// analysis hands it, and answers whether the data it leaves are taken over.
class FinestraDiProva : public carichi::DialogoCarichi {
 public:
  using Passi = std::function<bool(DatiCarichi&, const RicalcoloCarichi&)>;
  explicit FinestraDiProva(Passi passi) : passi_(std::move(passi)) {}
  bool Mostra(const std::string&, DatiCarichi& dati,
              const std::function<carichi::RisultatoCarichi(const DatiCarichi&)>& ricalcola) override {
    ++aperture;
    return passi_(dati, ricalcola);
  }
  int aperture = 0;

 private:
  Passi passi_;
};

// What the window shows as it opens: every row's text and choice.
std::vector<Digitato> Iniziali(const std::vector<RigaCarichi>& righe) {
  std::vector<Digitato> v;
  for (const RigaCarichi& r : righe) v.push_back({r.Testo, r.Scelta});
  return v;
}

// The text typed into the row of a caption.
void Digita(const std::vector<RigaCarichi>& righe, std::vector<Digitato>& digitati, const std::string& etichetta,
            const std::string& testo) {
  const int i = RigaDaEtichetta(righe, etichetta);
  ASSERT_GE(i, 0) << etichetta;
  digitati[static_cast<size_t>(i)].Testo = testo;
}

std::string Esito(const std::vector<RigaCarichi>& righe, const LetturaCarichi& l, const std::string& etichetta) {
  const int i = RigaDaEtichetta(righe, etichetta);
  return i < 0 ? std::string("(nessuna riga)") : TestoEsito(righe[static_cast<size_t>(i)], l);
}

class CampiCarichi : public ProgettoConArchivio {
 protected:
  // Opens the analysis on the project and runs `passi` inside it.
  // The outcome of the analysis.
  int32_t Analisi(const FinestraDiProva::Passi& passi) {
    FinestraDiProva finestra(passi);
    const int32_t esito = AnalisiCarichiDialogo(p, &finestra);
    EXPECT_EQ(finestra.aperture, 1);
    return esito;
  }
};

// The default floor: normal-weight concrete (2500 daN/m3) and clay blocks (500 daN/m3), webs
// b = 12 cm at i = 62 cm, depth h = 24 cm, topping s. G1 per m2 is
//   s/100 x 2500 + b/i x (h - s)/100 x 2500 + (1 - b/i) x (h - s)/100 x 500;
// 3 cm more of screed at 500 daN/m3 adds 3/100 x 500 = 15 daN/m2 to G2. The typed screed is kept
// to a tenth, as the project file keeps it. Confirmed, the values become the project's.
TEST_F(CampiCarichi, IValoriDigitatiDannoICarichiCalcolatiAMano) {
  const double b = 12, i = 62, h = 24;
  auto g1 = [&](double s) { return s / 100 * 2500 + b / i * (h - s) / 100 * 2500 + (1 - b / i) * (h - s) / 100 * 500; };
  ASSERT_NEAR(p.G1, g1(4), 0.05);
  const float g2 = p.G2;
  double g1Visto = 0;
  const int32_t esito = Analisi([&](DatiCarichi& dati, const RicalcoloCarichi& ricalcola) {
    const std::vector<RigaCarichi> righe = RigheCarichi(dati);
    std::vector<Digitato> digitati = Iniziali(righe);
    // As the window opens, its loads are the project's.
    LetturaCarichi l = LeggiControllaCalcola(righe, digitati, dati, ricalcola);
    EXPECT_FALSE(l.Errore);
    EXPECT_EQ(Esito(righe, l, "Permanente strutturale G1"), FormatoNumD(g1(4), 1));
    EXPECT_EQ(Esito(righe, l, "Volume di calcestruzzo"), FormatoNumD(4.0 / 100 + b / i * (h - 4) / 100, 3));

    Digita(righe, digitati, "Spessore del massetto", "10,04");
    Digita(righe, digitati, "Spessore cappa", "5,0");
    l = LeggiControllaCalcola(righe, digitati, dati, ricalcola);
    EXPECT_EQ(l.Errore.value_or(""), "");
    EXPECT_DOUBLE_EQ(l.Dati.SpessoreMassetto, 10.0);
    EXPECT_DOUBLE_EQ(l.Dati.SpessoreCappa, 5.0);
    g1Visto = l.Risultato.G1;
    EXPECT_NEAR(l.Risultato.G1, g1(5), 0.05);
    EXPECT_NEAR(l.Risultato.G2, g2 + (10.0 - 7.0) / 100 * 500, 0.05);
    EXPECT_EQ(Esito(righe, l, "Permanente non strutt. G2"), FormatoNumD(l.Risultato.G2, 1));
    dati = l.Dati;
    return true;
  });
  EXPECT_EQ(esito, carichi::EsitoConfermato);
  EXPECT_FLOAT_EQ(p.CarF4, 10);
  EXPECT_FLOAT_EQ(p.SpessoreCappa, 5);
  EXPECT_NEAR(p.G1, g1Visto, 0.01);
  EXPECT_NEAR(p.G2, g2 + 15, 0.05);
}

// The first refusal stops the reading: its message names the field (and its bounds, from the
// input domain), and no load is shown. A text that cannot be wrapped is quoted short.
TEST_F(CampiCarichi, UnValoreRifiutatoDiceIlPercheENonMostraCarichi) {
  std::vector<RifiutoCarichi> casi = RifiutiCarichi();
  // A text that cannot be wrapped is quoted short.
  casi.push_back({"Spessore cappa", std::string(20, '7') + "abc" + std::string(20, '9'),
                  "Valore non valido per Spessore cappa: \"" + std::string(20, '7') + "abc9…\"."});
  Analisi([&](DatiCarichi& dati, const RicalcoloCarichi& ricalcola) {
    const std::vector<RigaCarichi> righe = RigheCarichi(dati);
    for (const RifiutoCarichi& c : casi) {
      SCOPED_TRACE(c.Campo + " " + c.Testo);
      std::vector<Digitato> digitati = Iniziali(righe);
      Digita(righe, digitati, c.Campo, c.Testo);
      const LetturaCarichi l = LeggiControllaCalcola(righe, digitati, dati, ricalcola);
      EXPECT_EQ(l.Errore.value_or("(accettato)"), c.Messaggio);
      EXPECT_EQ(Esito(righe, l, "Permanente strutturale G1"), "-");
    }
    return false;
  });
}

// What the analysis itself refuses is told as it says it; a rejected return period of a roof
// names its row.
TEST(CampiCarichiSenzaProgetto, RifiutiDelCalcoloEDelPeriodoDiRitorno) {
  DatiCarichi d;
  d.Uso = carichi::UsoSolaio::CoperturaPiana;
  d.AltezzaTravetti = 24;
  d.TrNeve = 50;
  const std::vector<RigaCarichi> righe = RigheCarichi(d);
  int calcoli = 0;
  const RicalcoloCarichi rifiuta = [&](const DatiCarichi&) {
    ++calcoli;
    carichi::RisultatoCarichi r;
    r.Messaggio = "Interasse minore della base dei travetti.";
    return r;
  };
  std::vector<Digitato> digitati = Iniziali(righe);
  LetturaCarichi l = LeggiControllaCalcola(righe, digitati, d, rifiuta);
  ASSERT_TRUE(l.Errore);
  EXPECT_EQ(*l.Errore, "Interasse minore della base dei travetti.");
  EXPECT_EQ(calcoli, 1);

  Digita(righe, digitati, "Periodo di ritorno neve Tr", "3e9");
  l = LeggiControllaCalcola(righe, digitati, d, rifiuta);
  ASSERT_TRUE(l.Errore);
  EXPECT_EQ(*l.Errore, "Valore non valido: Periodo di ritorno neve Tr.");
  EXPECT_EQ(calcoli, 1);  // refused before any computation
}

// A row the slab use does not offer is shown but never read, whatever it holds; a return
// period is rounded to whole years.
TEST_F(CampiCarichi, LeRigheNonOfferteNonSiLeggono) {
  struct Caso {
    UsoSolaio Tipologia;
    const char* Riga;  // not offered for this use
    bool Lista;
  };
  const Caso casi[] = {{UsoSolaio::Solaio, "Spessore dell'isolante", false},
                       {UsoSolaio::Solaio, "Periodo di ritorno neve Tr", false},
                       {UsoSolaio::Solaio, "Manto di copertura", true},
                       {UsoSolaio::CoperturaFalda, "Tipo di pavimento", true},
                       {UsoSolaio::CoperturaFalda, "Spessore del massetto", false},
                       {UsoSolaio::CoperturaPiana, "Peso di pavimento e allettamento", false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Riga);
    p.Tipologia = c.Tipologia;
    Analisi([&](DatiCarichi& dati, const RicalcoloCarichi& ricalcola) {
      const std::vector<RigaCarichi> righe = RigheCarichi(dati);
      std::vector<Digitato> digitati = Iniziali(righe);
      const int i = RigaDaEtichetta(righe, c.Riga);
      EXPECT_GE(i, 0);
      if (i < 0) return false;
      EXPECT_FALSE(righe[static_cast<size_t>(i)].Attivo);
      if (c.Lista)
        digitati[static_cast<size_t>(i)].Scelta = 1 - std::max(0, righe[static_cast<size_t>(i)].Scelta);
      else
        digitati[static_cast<size_t>(i)].Testo = "abc";
      const LetturaCarichi l = LeggiControllaCalcola(righe, digitati, dati, ricalcola);
      EXPECT_EQ(l.Errore.value_or(""), "");
      const LetturaCarichi prima = LeggiControllaCalcola(righe, Iniziali(righe), dati, ricalcola);
      EXPECT_EQ(RigheCarichi(l.Dati)[static_cast<size_t>(i)].Testo, righe[static_cast<size_t>(i)].Testo);
      EXPECT_EQ(RigheCarichi(l.Dati)[static_cast<size_t>(i)].Scelta, righe[static_cast<size_t>(i)].Scelta);
      EXPECT_DOUBLE_EQ(l.Risultato.G2, prima.Risultato.G2);
      return false;
    });
  }
  p.Tipologia = UsoSolaio::CoperturaPiana;
  Analisi([&](DatiCarichi& dati, const RicalcoloCarichi& ricalcola) {
    const std::vector<RigaCarichi> righe = RigheCarichi(dati);
    std::vector<Digitato> digitati = Iniziali(righe);
    Digita(righe, digitati, "Periodo di ritorno neve Tr", "99,6");
    const LetturaCarichi l = LeggiControllaCalcola(righe, digitati, dati, ricalcola);
    EXPECT_FALSE(l.Errore);
    EXPECT_EQ(l.Dati.TrNeve, 100);
    return false;
  });
}

// The floor finish suggests its weight in the row it names; read back, the weight moves G2 by
// the difference of the two weights (daN/m2 of finish are daN/m2 of slab).
TEST_F(CampiCarichi, IlPavimentoSuggerisceIlSuoPeso) {
  Analisi([&](DatiCarichi& dati, const RicalcoloCarichi& ricalcola) {
    const std::vector<RigaCarichi> righe = RigheCarichi(dati);
    const int lista = RigaDaEtichetta(righe, "Tipo di pavimento");
    EXPECT_GE(lista, 0);
    if (lista < 0) return false;
    const RigaCarichi& pavimento = righe[static_cast<size_t>(lista)];
    EXPECT_EQ(pavimento.RigaSuggerita, RigaDaEtichetta(righe, "Peso di pavimento e allettamento"));
    const LetturaCarichi prima = LeggiControllaCalcola(righe, Iniziali(righe), dati, ricalcola);
    const auto& tipi = carichi::TipiPavimento();
    for (int scelta = 0; scelta < static_cast<int>(tipi.size()); ++scelta) {
      SCOPED_TRACE(tipi[static_cast<size_t>(scelta)].Nome);
      const std::optional<std::string> peso = pavimento.Suggerimento(scelta);
      EXPECT_TRUE(peso);
      if (!peso) continue;
      std::vector<Digitato> digitati = Iniziali(righe);
      digitati[static_cast<size_t>(lista)].Scelta = scelta;
      digitati[static_cast<size_t>(pavimento.RigaSuggerita)].Testo = *peso;
      const LetturaCarichi l = LeggiControllaCalcola(righe, digitati, dati, ricalcola);
      EXPECT_EQ(l.Errore.value_or(""), "");
      EXPECT_EQ(l.Dati.Pavimento, scelta);
      EXPECT_NEAR(l.Risultato.G2 - prima.Risultato.G2, tipi[static_cast<size_t>(scelta)].Valore - dati.PesoPavimento,
                  0.05);
    }
    EXPECT_FALSE(pavimento.Suggerimento(static_cast<int>(tipi.size())));
    return false;
  });
}

// The loads a use shows: snow only on a roof, the partitions' load never on a pitched roof
// (it has none), the pitch only there.
TEST(CampiCarichiSenzaProgetto, RigheDellUso) {
  struct Caso {
    carichi::UsoSolaio Uso;
    bool Neve, Tramezzi, Falda;
  };
  const Caso casi[] = {{carichi::UsoSolaio::Solaio, false, true, false},
                       {carichi::UsoSolaio::CoperturaFalda, true, false, true},
                       {carichi::UsoSolaio::CoperturaPiana, true, true, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(static_cast<int>(c.Uso));
    DatiCarichi d;
    d.Uso = c.Uso;
    const std::vector<RigaCarichi> righe = RigheCarichi(d);
    EXPECT_EQ(RigaDaEtichetta(righe, "Neve") >= 0, c.Neve);
    EXPECT_EQ(RigaDaEtichetta(righe, "Carico equivalente dei tramezzi") >= 0, c.Tramezzi);
    EXPECT_EQ(RigaDaEtichetta(righe, "Angolo inclinazione falda") >= 0, c.Falda);
    // Every row that is read writes a datum; every result has its text.
    for (const RigaCarichi& r : righe) {
      SCOPED_TRACE(r.Etichetta);
      EXPECT_EQ(r.Tipo == TipoRigaCarichi::Numero, r.Reale || r.Intero);
      EXPECT_EQ(r.Tipo == TipoRigaCarichi::Scelta, r.Indice != nullptr);
      EXPECT_EQ(r.Tipo == TipoRigaCarichi::Risultato, static_cast<bool>(r.Esito));
    }
  }
}

// A roof's snow zone set by hand reads by its name, the same the load analysis prints; no zone
// set, or a code no zone has, says the zone follows the comune's province.
TEST(CampiCarichiSenzaProgetto, LaZonaNeveImpostaSiLeggePerNome) {
  const std::pair<int32_t, const char*> casi[] = {{0, "dalla provincia del comune"},
                                                  {1, "I - Alpina"},
                                                  {2, "I - Mediterranea"},
                                                  {3, "II"},
                                                  {4, "III"},
                                                  {5, "dalla provincia del comune"}};
  for (const auto& [zona, nome] : casi) {
    SCOPED_TRACE(zona);
    DatiCarichi d;
    d.Uso = carichi::UsoSolaio::CoperturaPiana;
    d.ZonaImposta = zona;
    const std::vector<RigaCarichi> righe = RigheCarichi(d);
    const int riga = RigaDaEtichetta(righe, "Zona di carico neve");
    ASSERT_GE(riga, 0);
    EXPECT_EQ(righe[static_cast<size_t>(riga)].Testo, nome);
  }
}

}  // namespace
