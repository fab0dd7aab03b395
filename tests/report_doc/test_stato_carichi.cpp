// Loads carry their status: a refused load computation is shown by the grid, the report and the
// bill, and no check is printed with loads the report does not show.
#include <gtest/gtest.h>

#include <string>

#include "../comune/prova_rtf.h"
#include "input/griglia_modello.h"
#include "progetto_carichi.h"
#include "model/cliente_carichi.h"
#include "model/formato.h"
#include "model/localita.h"
#include "model/stato.h"
#include "report/documento_rtf.h"
#include "report/relazione.h"

namespace {

// A flat roof of method B, its loads computed as at start-up.
Progetto Copertura() { return ProgettoConCarichi(Metodo::B, UsoSolaio::CoperturaPiana, 0); }

// The plain text of chapter 7, from its heading to the heading of chapter 8.
std::string Capitolo7(const std::string& rtf) {
  const std::string t = TestoDiRtf(rtf).Testo;
  const size_t da = t.find("7. AZIONI");
  const size_t a = t.find("8. COMBINAZIONI DELLE AZIONI");
  if (da == std::string::npos || a == std::string::npos || a < da) return {};
  return t.substr(da, a - da);
}

}  // namespace

TEST(StatoCarichi, ARefusedComputationIsShownAndNoCheckIsPrinted) {
  Progetto p = Copertura();
  ASSERT_FALSE(p.CarichiRifiutati);
  const float g2 = p.G2;
  // A project written with another archive: its comune is not in this one.
  p.CodComune = 99999999;
  std::string messaggio;
  ASSERT_FALSE(CalcolaCarichi(p, &messaggio));
  EXPECT_TRUE(p.CarichiRifiutati);
  EXPECT_FALSE(p.MotivoCarichi.empty());
  EXPECT_EQ(p.MotivoCarichi, messaggio);
  EXPECT_EQ(p.G2, g2);  // kept, but marked

  // The grid says so beside the load analysis button.
  const ModelloGriglia griglia = CostruisciGriglia(p);
  const VoceGriglia* riga = griglia.Trova(idgriglia::CalcoloCarichi);
  ASSERT_NE(riga, nullptr);
  EXPECT_EQ(riga->Valore, "Carichi non calcolati: " + p.MotivoCarichi);
  // Only that row and the site's, whose comune is unknown, are warnings: the trimmers' rows
  // carry their figures beside a button too.
  for (const CategoriaGriglia& c : griglia.Categorie)
    for (const VoceGriglia& v : c.Voci)
      EXPECT_EQ(v.Avviso, v.Id == idgriglia::CalcoloCarichi || v.Id == idgriglia::Regione ||
                              v.Id == idgriglia::Provincia || v.Id == idgriglia::Comune)
          << v.Didascalia;

  // The report: the reason in red in chapter 7, no loads, no member check.
  const DocumentoRelazione d = Relazione(p);
  ScriviArtefatto("relazione-carichi-non-calcolati.rtf", d.Rtf);
  const std::string motivo = "Analisi dei carichi non eseguita: " + p.MotivoCarichi;
  ASSERT_EQ(d.Avvisi.size(), 1u);
  EXPECT_EQ(d.Avvisi[0].rfind(motivo, 0), 0u);
  const std::string cap7 = Capitolo7(d.Rtf);
  EXPECT_NE(cap7.find(motivo), std::string::npos) << cap7;
  EXPECT_EQ(cap7.find("Valori in daN/mq"), std::string::npos);
  EXPECT_EQ(cap7.find("Dati del solaio"), std::string::npos);  // no analysis of other data
  EXPECT_NE(d.Rtf.find("\\cf1 Analisi dei carichi non eseguita"), std::string::npos);
  const std::string testo = TestoDiRtf(d.Rtf).Testo;
  EXPECT_EQ(testo.find("Verifica "), std::string::npos);
  EXPECT_TRUE(GraffeBilanciate(d.Rtf));

  // The bill of materials gives the same reason in red.
  const DocumentoRelazione c = DocumentoRelazioneOComputo(p, 1);
  ScriviArtefatto("computo-carichi-non-calcolati.rtf", c.Rtf);
  EXPECT_NE(c.Rtf.find("\\cf1 Analisi dei carichi non eseguita"), std::string::npos);

  // The comune found again, the loads are the project's once more.
  p.CodComune = Copertura().CodComune;
  ASSERT_TRUE(CalcolaCarichi(p));
  EXPECT_FALSE(p.CarichiRifiutati);
  EXPECT_TRUE(p.MotivoCarichi.empty());
  EXPECT_EQ(CostruisciGriglia(p).Trova(idgriglia::CalcoloCarichi)->Valore, "");
  const std::string rtf = Relazione(p).Rtf;
  EXPECT_EQ(rtf.find("Analisi dei carichi non eseguita"), std::string::npos);
  EXPECT_NE(TestoDiRtf(rtf).Testo.find("Verifica "), std::string::npos);
}

TEST(StatoCarichi, ChapterSevenListsTheLoadsTheChecksUse) {
  // Loads typed in the grid differ from the analysis that follows them: chapter 7 shows both,
  // the ones the checks use first.
  Progetto p = Copertura();
  p.G2 = 333.3f;
  p.Q = 155.5f;
  const std::string cap7 = Capitolo7(Relazione(p).Rtf);
  EXPECT_NE(cap7.find("Valori in daN/mq"), std::string::npos);
  EXPECT_NE(cap7.find(FormatoNum(p.G1, 1)), std::string::npos);
  EXPECT_NE(cap7.find("333.3"), std::string::npos);
  EXPECT_NE(cap7.find("155.5"), std::string::npos);
  EXPECT_NE(cap7.find("Dati del solaio"), std::string::npos);
  EXPECT_LT(cap7.find("Valori in daN/mq"), cap7.find("Dati del solaio"));
}
