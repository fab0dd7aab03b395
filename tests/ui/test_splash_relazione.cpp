// The about box and the report window: closing rules, document view, saving.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/button.h>
#include <wx/stopwatch.h>

#include "aiuti_gui.h"
#include "model/file_testo.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "ui/frm_relazione.h"
#include "ui/frm_splash.h"

TEST(FrmSplash, ShowsTheVersionOverThePicture) {
  FrmSplash s(nullptr);
  EXPECT_EQ(s.TestoLabel(), "versione 2024.01.0005");
  EXPECT_EQ(s.GetClientSize(), wxSize(455, 265));
  s.Show();
  Attendi(300);
  EXPECT_TRUE(FotografaFinestra(&s, "informazioni"));
}

TEST(FrmSplash, ClosesByItselfAfterThreeSeconds) {
  FrmSplash s(nullptr);
  wxStopWatch orologio;
  s.ShowModal();
  EXPECT_GE(orologio.Time(), 2900);
  EXPECT_LT(orologio.Time(), 6000);
}

TEST(FrmSplash, ClosesAtOnceOnAClick) {
  FrmSplash s(nullptr);
  s.CallAfter([&s] {
    wxMouseEvent clic(wxEVT_LEFT_DOWN);
    clic.SetEventObject(&s);
    s.GetEventHandler()->ProcessEvent(clic);
  });
  wxStopWatch orologio;
  s.ShowModal();
  EXPECT_LT(orologio.Time(), 1500);
}

namespace {

// A document as the report writes it: chapter titles, a table, a picture.
std::string DocumentoProva() {
  std::string png;
  EXPECT_TRUE(LeggiFileIntero(std::string(CALBRIX_SOURCE_DIR) + "/data/presentazione.png", png).Ok);
  std::string esadecimale;
  char cifre[3];
  for (unsigned char c : png) {
    std::snprintf(cifre, sizeof cifre, "%02x", c);
    esadecimale += cifre;
  }
  std::string d = IntestazioneRTF();
  d += TestoNero("RELAZIONE DI CALCOLO", 32, false, true) + "\\par \\par ";
  d += TestoNero("6. MATERIALI", 24, false, true) + "\\par ";
  d += TestoNero("Calcestruzzo esistente: f", 20, false, false) + Pedice("ck") +
       TestoNero(" = 250 daN/cm", 20, false, false) + Apice(2) + "\\par ";
  d += "\\pard" + TabRTF(1) + TabRTF(6) + TestoNero("\\tab " + std::string("Coefficiente ") , 20, false, false) +
       Simbolo("g") + Pedice("c") + "\\tab = 1.50\\par \\pard ";
  d += TestoNero("12. VARIAZIONE DELLA RIGIDEZZA ASSIALE", 24, false, true) + "\\par ";
  d += InizioRiga() + Cella(2272) + Cella(4544) + Cella(6816) + TestoNero(" Stato", 20, false, true) +
       "\\cell  Rigidezza [daN/cm]\\cell  Variazione" + FineRiga();
  d += InizioRiga() + Cella(2272) + Cella(4544) + Cella(6816) +
       TestoNero(" Ante-operam\\cell  1250000\\cell  -", 20, false, false) + FineRiga();
  d += InizioRiga() + Cella(2272) + Cella(4544) + Cella(6816) +
       TestoNero(" Post-operam\\cell  1187500\\cell  ", 20, false, false) + PercNV(5, 1) + FineRiga();
  d += "\\par " + TestoNero("Figura 1", 20, false, false) + "\\par ";
  d += "{\\pict\\pngblip\\picw455\\pich265\\picwgoal6825\\pichgoal3975 " + esadecimale + "}\\par ";
  d += ChiusuraRTF();
  return d;
}

struct RelazioneProva : testing::Test {
  void SetUp() override {
    NuovoProgetto(p);
    cartella = Artefatto("relazione_ui");
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
  }
  Progetto p;
  DialoghiFinti d;
  std::string cartella;
};

}  // namespace

TEST_F(RelazioneProva, CaptionsFollowTheDocumentKind) {
  struct Caso {
    int modo;
    const char* titolo;
    const char* pulsante;
    const char* testo;
  };
  const Caso casi[] = {
      {0, "Relazione di calcolo", "Salva relazione ", "1. ORIGINE E CARATTERISTICHE DEI CODICI DI CALCOLO"},
      {1, "Computo materiali", "Salva computo ", "COMPUTO DEI MATERIALI"},
      {7, "Computo materiali", "Salva computo ", "COMPUTO DEI MATERIALI"}};  // any nonzero
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.modo);
    FrmRelazione r(nullptr, p, d, c.modo);
    r.Carica();
    EXPECT_EQ(r.GetTitle(), c.titolo);
    EXPECT_EQ(r.PulsanteSalva()->GetLabel(), c.pulsante);
    EXPECT_NE(r.Testo().find(c.testo), std::string::npos);
  }
}

// Each document proposes its own name, the same at every save, whichever was saved before:
// the report its report name, the bill of materials the bill's.
TEST_F(RelazioneProva, SavingWritesTheDocumentsBytesAndProposesTheSameName) {
  struct Caso {
    int modo;
    const char* proposto;
  };
  const Caso casi[] = {{0, "RelazioneSolaio.rtf"}, {1, "ComputoSolaio.rtf"}, {0, "RelazioneSolaio.rtf"}};
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.proposto);
    FrmRelazione r(nullptr, p, d, c.modo);
    r.MostraDocumento(DocumentoProva());
    const std::string primo = cartella + "/Prima" + std::to_string(++n) + ".rtf";
    const std::string secondo = cartella + "/Seconda" + std::to_string(n) + ".rtf";
    d.File = {primo, secondo};
    d.DialoghiFile.clear();
    r.Show();
    Attendi(300);
    Clicca(r.PulsanteSalva());
    Clicca(r.PulsanteSalva());
    for (const std::string& f : {primo, secondo}) {
      std::string scritto;
      ASSERT_TRUE(LeggiFileIntero(f, scritto).Ok);
      EXPECT_EQ(scritto, r.DocumentoRTF());
    }
    ASSERT_EQ(d.DialoghiFile.size(), 2u);
    for (const DialogoFile& df : d.DialoghiFile) {
      EXPECT_TRUE(df.Salva);
      EXPECT_EQ(df.NomeIniziale, c.proposto);
      EXPECT_EQ(df.Modello, "*.rtf");
      EXPECT_EQ(df.EstensionePredefinita, "rtf");
      EXPECT_TRUE(df.ConfermaSovrascrittura);
    }
  }
}

TEST_F(RelazioneProva, CancelWritesNothingAndAWriteErrorKeepsTheDocument) {
  FrmRelazione r(nullptr, p, d, 0);
  r.MostraDocumento(DocumentoProva());
  const std::string documento = r.DocumentoRTF();
  r.Show();
  Attendi(300);
  Clicca(r.PulsanteSalva());  // cancelled
  EXPECT_EQ(d.DialoghiFile.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(cartella));
  EXPECT_TRUE(d.Messaggi.empty());

  d.File.push_back(cartella + "/manca/Relazione.rtf");
  Clicca(r.PulsanteSalva());
  ASSERT_EQ(d.Messaggi.size(), 1u);
  EXPECT_EQ(d.Messaggi[0].Titolo, "Attenzione!");
  EXPECT_EQ(r.DocumentoRTF(), documento);
  EXPECT_TRUE(std::filesystem::is_empty(cartella));
}

TEST_F(RelazioneProva, TheViewHoldsTheTablesAndThePicture) {
  FrmRelazione r(nullptr, p, d, 0);
  r.MostraDocumento(DocumentoProva());
  const std::string testo = r.Testo();
  EXPECT_NE(testo.find("6. MATERIALI\n"), std::string::npos);
  EXPECT_NE(testo.find("\tCoefficiente \u03b3c\t= 1.50\n"), std::string::npos);
  EXPECT_NE(testo.find("Post-operam\t 1187500\t 5%  N.V.\n"), std::string::npos);
  r.Show();
  Attendi(500);
  EXPECT_TRUE(FotografaFinestra(&r, "finestra_relazione"));
}

// The loads table of a frame model: each group header stands over its three columns.
TEST_F(RelazioneProva, GroupHeadersSpanTheirColumns) {
  std::string corpo = "Modello di calcolo e carichi distribuiti:\\par " + InizioRiga() + Cella(1100) +
                      Cella(4400) + Cella(7700) +
                      "\\intbl\\nowidctlpar  Tratto\\cell  Carichi ortogonali [daN/cm]\\cell  Carichi assiali [daN/cm]" +
                      FineRiga() + "\\pard " + InizioRiga();
  for (int i = 1; i <= 7; ++i) corpo += Cella(1100 * i);
  corpo += "\\intbl\\nowidctlpar \\cell  g1\\cell  g2\\cell  q\\cell  g1\\cell  g2\\cell  q" + FineRiga();
  corpo += "\\intbl  A-B\\cell  -1.22\\cell  -0.40\\cell  -0.28\\cell  -1.22\\cell  -0.40\\cell  -0.28" +
           FineRiga() + "\\pard\\par ";
  FrmRelazione r(nullptr, p, d, 0);
  r.MostraDocumento(IntestazioneRTF() + corpo + ChiusuraRTF());
  EXPECT_NE(r.Testo().find(" Tratto\t Carichi ortogonali [daN/cm]\t Carichi assiali [daN/cm]\n"), std::string::npos);
  r.Show();
  Attendi(500);
  EXPECT_TRUE(FotografaFinestra(&r, "finestra_relazione_intestazioni"));
}

TEST_F(RelazioneProva, TheRealReportWithItsWarning) {
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  p.G1 = 277.4f;
  p.G2 = 263.5f;
  p.Q = 200;
  p.Psi0Q = 0.7f;
  p.SpessoreCappa = 3.9f;  // too thin for the stiffness chapters: the window says so
  FrmRelazione r(nullptr, p, d, 0);
  r.Carica();
  ASSERT_EQ(d.Messaggi.size(), 1u);
  EXPECT_EQ(d.Messaggi[0].Titolo, "Attenzione!");
  EXPECT_NE(d.Messaggi[0].Testo.find("almeno 4 cm"), std::string::npos);
  const std::string testo = r.Testo();
  const size_t azioni = testo.find("7. AZIONI"), analisi = testo.find("Dati del solaio");
  ASSERT_NE(analisi, std::string::npos);
  EXPECT_LT(azioni, analisi);
  EXPECT_LT(analisi, testo.find("8. COMBINAZIONI DELLE AZIONI"));
  r.Show();
  Attendi(500);
  EXPECT_TRUE(FotografaFinestra(&r, "finestra_relazione_completa"));
}

using TastieraRelazione = RelazioneProva;

// The document shows where the keys are: its frame is dotted while Tab has brought the keys into
// it (its arrows and page keys scroll it), and plain once they have moved on to a button.
TEST_F(TastieraRelazione, IlDocumentoMostraIlFuoco) {
  FrmRelazione r(nullptr, p, d, 0);
  r.MostraDocumento(DocumentoProva());
  r.Show();
  Attendi(500);
  const auto cornice = [&](const std::string& nome) {
    Attendi(300);
    FotografaFinestra(&r, nome);
    return Schermata(r.Cornice()->GetScreenRect());
  };
  for (int i = 0; i < 6 && wxWindow::FindFocus() != r.Documento(); ++i) Premi(WXK_TAB);
  ASSERT_EQ(wxWindow::FindFocus(), r.Documento());
  EXPECT_GT(RigheTratteggiate(cornice("relazione_fuoco_nel_testo")), 0);
  for (int i = 0; i < 6 && wxWindow::FindFocus() == r.Documento(); ++i) Premi(WXK_TAB);
  ASSERT_NE(wxWindow::FindFocus(), r.Documento());
  EXPECT_EQ(RigheTratteggiate(cornice("relazione_fuoco_fuori")), 0);
  r.Hide();
}
