// The report's verdict chapter: every check the tables mark "N.V." listed with its state, member
// and ratio, or one line when every check is satisfied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../comune/progetto_metodo.h"
#include "../comune/prova_rtf.h"
#include "../report_trave/progetto_trave.h"
#include "model/stato.h"
#include "report/documento_rtf.h"
#include "report/relazione.h"

namespace {

// The default project of a method on a floor with these loads (daN/m2).
Progetto ConCarichi(Metodo metodo, float g1, float g2, float q) {
  Progetto p = ProgettoMetodo(metodo);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  prova_trave::CarichiSolaio(p, g1, g2, q);
  return p;
}

// The report's plain text split at the verdict chapter's heading: what comes before it, and the
// chapter itself (the document's last).
struct Parti {
  std::string Prima, Esito;
};
Parti Dividi(const std::string& rtf, const std::string& titolo) {
  const std::string testo = TestoDiRtf(rtf).Testo;
  const size_t k = testo.find("\n" + titolo + "\n");
  EXPECT_NE(k, std::string::npos) << titolo;
  if (k == std::string::npos) return {testo, ""};
  return {testo.substr(0, k), testo.substr(k + 1)};
}

}  // namespace

// Heavy loads on the default slab with few bars in the new members: the existing joist and the
// new members fail. Each verdict the state chapters print "N.V." is one row of the verdict table,
// with the ratio they print; the stiffness verdicts follow. Method B adds the transverse trimmer in
// shear with torsion.
TEST(Esito, ProgettoCheNonVerificaElencaOgniVerificaNonSoddisfatta) {
  for (Metodo metodo : {Metodo::B, Metodo::C}) {
    SCOPED_TRACE(LetteraMetodo(metodo));
    Progetto p = ConCarichi(metodo, 600, 900, 600);
    p.VerifRigAssiale = 1;
    p.VerifRigTangenziale = 0;
    for (DatiCordolo* c : {&p.Stato[StatoOpera::Post].CordX, &p.Stato[StatoOpera::Post].CordY}) {
      c->NFerriSup = c->NFerriInf = 2;
      c->DiamFerri = 10;
    }
    const DocumentoRelazione d = Relazione(p);
    ScriviArtefatto(std::string("relazione-esito-non-verificato-") + LetteraMetodo(metodo) + ".rtf", d.Rtf);
    const Parti t = Dividi(d.Rtf, "13. ESITO DELLE VERIFICHE");
    EXPECT_EQ(t.Esito.find("Tutte le verifiche"), std::string::npos);
    const auto righe = prova_trave::Tabella(d.Rtf, "Le seguenti verifiche non risultano soddisfatte:");
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Stato", "Elemento", "Verifica", "Rapporto"}));
    // The verdicts of the state chapters, before the stiffness chapter.
    const size_t rigidezza = d.Rtf.find("12. VARIAZIONE DELLA RIGIDEZZA ASSIALE");
    ASSERT_NE(rigidezza, std::string::npos);
    const std::string stati = d.Rtf.substr(0, rigidezza);
    EXPECT_EQ(righe.size() - 1, static_cast<size_t>(Conta(stati, "N.V.")));
    const std::string testoStati = TestoDiRtf(stati).Testo;
    for (size_t k = 1; k < righe.size(); ++k) {
      SCOPED_TRACE(k);
      ASSERT_EQ(righe[k].size(), 4u);
      EXPECT_TRUE(righe[k][0] == "Ante-operam" || righe[k][0] == "Post-operam") << righe[k][0];
      EXPECT_GT(std::stod(righe[k][3]), 1.0);
      // The ratio the state chapter prints beside its "N.V.": in a table's cell, or on the line of a
      // torsion sum.
      EXPECT_TRUE(testoStati.find(righe[k][3] + "\t N.V.") != std::string::npos ||
                  testoStati.find(righe[k][3] + "  N.V. (") != std::string::npos)
          << righe[k][3];
    }
    // The existing joist fails in bending before the opening is cut, first in the list.
    EXPECT_EQ(righe[1][0], "Ante-operam");
    EXPECT_EQ(righe[1][1], "Travetto del solaio");
    EXPECT_EQ(righe[1][2].rfind("Flessione, x = ", 0), 0u) << righe[1][2];
    bool torsione = false;
    for (const auto& r : righe) torsione = torsione || r[1] == "Cordolo trasversale in direzione X";
    EXPECT_EQ(torsione, metodo == Metodo::B);
    // The stiffness verdicts of the chapter written, as it prints them.
    const auto rig = prova_trave::Tabella(d.Rtf, "Variazione della rigidezza nel piano del solaio:");
    ASSERT_EQ(rig.size(), 3u);
    EXPECT_EQ(rig[1][0], "Assiale, direzione Y");
    EXPECT_EQ(rig[2][0], "Assiale, direzione X");
  }
}

// Light loads on method C: every check is satisfied, and the chapter says so in one line. Without
// a stiffness chapter it is chapter 12; with both it is 14.
TEST(Esito, ProgettoCheVerificaUnaRiga) {
  for (int rigidezze : {0, 1}) {
    SCOPED_TRACE(rigidezze);
    Progetto p = ConCarichi(Metodo::C, 260, 200, 200);
    p.VerifRigAssiale = p.VerifRigTangenziale = rigidezze;
    p.LimiteVarRigidezza = 50;
    const DocumentoRelazione d = Relazione(p);
    const Parti t = Dividi(d.Rtf, rigidezze ? "14. ESITO DELLE VERIFICHE" : "12. ESITO DELLE VERIFICHE");
    EXPECT_EQ(Conta(t.Prima, "N.V."), 0u);
    EXPECT_EQ(t.Esito, std::string(rigidezze ? "14." : "12.") +
                           " ESITO DELLE VERIFICHE\nTutte le verifiche risultano soddisfatte.\n");
    if (rigidezze) ScriviArtefatto("relazione-esito-verificato.rtf", d.Rtf);
  }
}

// A check that is not made is never counted as satisfied: refused loads leave the members
// unchecked, a topping under 4 cm the stiffness.
TEST(Esito, VerificheNonEseguiteNonSonoSoddisfatte) {
  Progetto p = ConCarichi(Metodo::A, 260, 200, 200);
  p.CarichiRifiutati = true;
  p.MotivoCarichi = "Analisi dei carichi non riuscita.";
  p.SpessoreCappa = 3;
  p.VerifRigAssiale = 1;
  const Parti t = Dividi(Relazione(p).Rtf, "12. ESITO DELLE VERIFICHE");
  EXPECT_EQ(t.Esito.find("Tutte le verifiche"), std::string::npos);
  EXPECT_NE(t.Esito.find("Le verifiche degli elementi strutturali non sono eseguite"), std::string::npos);
  EXPECT_NE(t.Esito.find("Le verifiche sulla variazione di rigidezza non sono eseguite"), std::string::npos);
}
