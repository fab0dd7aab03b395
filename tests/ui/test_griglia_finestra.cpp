// The input grid in the live main window: typed values accepted or refused with the reason, the
// load-analysis window from its button, screenshots of the grid for the three design methods.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/timer.h>
#include <wx/propgrid/editors.h>
#include <wx/textctrl.h>

#include "aiuti_gui.h"
#include "model/formato.h"
#include "model/localita.h"
#include "model/stato.h"
#include "ui/dlg_carichi.h"
#include "../comune/rifiuti_carichi.h"
#include "ui/frm_main.h"
#include "ui/griglia_wx.h"

namespace {

// Runs the events, those queued for after the current one (the grid's rebuild) included.
void Dopo(int millisecondi = 50) {
  Attendi(millisecondi);
  wxTheApp->ProcessPendingEvents();
  Attendi(10);
}

// Shows the load-analysis window for a screenshot, then presses "Ok" on it.
int FotografaEConferma(DlgCarichi& dlg, const std::string& nome) {
  dlg.Show();
  Attendi(300);
  FotografaFinestra(&dlg, nome);
  dlg.SetReturnCode(wxID_CANCEL);
  PremiPulsante(&dlg, wxID_OK);
  dlg.Hide();
  return dlg.GetReturnCode();
}

// A started and shown main window over a home folder of its own.
class GrigliaFinestra : public testing::Test {
 protected:
  void SetUp() override {
    const std::string casa = Artefatto("casa_griglia");
    std::filesystem::remove_all(casa);
    std::filesystem::create_directories(casa);
    setenv("HOME", casa.c_str(), 1);
    f_ = new FrmMain(p_, d_);
    ASSERT_TRUE(f_->Avvio(""));
    f_->SetSize(40, 40, 1360, 860);
    f_->Show();
    Attendi(300);
    g_ = f_->Griglia();
  }
  void TearDown() override {
    if (f_) f_->Destroy();
    Attendi(50);
  }

  // Types the text into the row's editor and commits it, as the user does with Enter.
  void Digita(int id, const std::string& testo) {
    wxPGProperty* riga = g_->Riga(id);
    ASSERT_NE(riga, nullptr);
    g_->SelectProperty(riga, true);
    Attendi(30);
    auto* campo = wxDynamicCast(g_->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(campo, nullptr);
    campo->SetValue(wxString::FromUTF8(testo));
    g_->CommitChangesFromEditor();
    Dopo();  // the rebuild runs after the event
  }

  // A click on the caption of a row, which selects it as the user does.
  void Clic(int id) {
    wxPGProperty* riga = g_->Riga(id);
    ASSERT_NE(riga, nullptr);
    g_->EnsureVisible(riga);
    Attendi(30);
    const wxRect r = g_->GetPropertyRect(riga, riga);
    const wxPoint punto = g_->CalcScrolledPosition(wxPoint(r.x + 20, r.y + r.height / 2));
    for (wxEventType tipo : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent e(tipo);
      e.SetPosition(punto);
      e.SetEventObject(g_);
      g_->GetEventHandler()->ProcessEvent(e);
    }
    Attendi(30);
  }

  std::string Mostrato(int id) {
    wxPGProperty* riga = g_->Riga(id);
    return riga ? riga->GetValueAsString().utf8_string() : std::string("<assente>");
  }

  // Presses the in-place button of a row as the user does: the row is selected, its button
  // clicked.
  void Premi(const std::string& didascalia) {
    wxPGProperty* riga = g_->RigaDidascalia(didascalia);
    ASSERT_NE(riga, nullptr);
    g_->SelectProperty(riga, true);
    Attendi(30);
    auto* pulsanti = dynamic_cast<wxPGMultiButton*>(g_->GetEditorControlSecondary());
    ASSERT_NE(pulsanti, nullptr);
    auto* pulsante = pulsanti->GetButton(0);
    EXPECT_EQ(pulsante->GetLabel().utf8_string(), g_->TestoPulsante(riga));
    wxCommandEvent clic(wxEVT_BUTTON, pulsante->GetId());
    clic.SetEventObject(pulsante);
    pulsante->GetEventHandler()->ProcessEvent(clic);
    Dopo();
  }

  Progetto p_;
  DialoghiFinti d_;
  FrmMain* f_ = nullptr;
  GrigliaWx* g_ = nullptr;
};

}  // namespace

TEST_F(GrigliaFinestra, TypedValuesAreAcceptedOrRefusedWithTheReason) {
  ASSERT_EQ(Mostrato(1), "510.0");
  Digita(1, "49,9");
  EXPECT_EQ(p_.LatoX, 510.0f);
  EXPECT_EQ(Mostrato(1), "510.0");  // the previous value again
  // and the reason: the field and the sides it takes with the opening as it is (from 145.1 to
  // 169.9 the opening at 120, cut at the side, would start less than 50 cm before it)
  const std::string lati =
      "Valori ammessi da 50 a 145 e da 170 a 3000 cm (il foro e le sue membrature devono restare nel solaio).";
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_EQ(d_.Messaggi[0].Testo, "Lato X: il valore 49.9 cm non è ammesso. " + lati);
  EXPECT_EQ(d_.Messaggi[0].Icona, IconaMessaggio::Esclamazione);
  d_.Messaggi.clear();
  Digita(1, "abc");
  EXPECT_EQ(Mostrato(1), "510.0");
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_EQ(d_.Messaggi[0].Testo, "Lato X: \"abc\" non è un numero. " + lati);
  d_.Messaggi.clear();
  Digita(1, "600,5");
  EXPECT_FLOAT_EQ(p_.LatoX, 600.5f);
  EXPECT_EQ(Mostrato(1), "600.5");  // as stored, with the decimal point

  // An edit that reshapes the opening rebuilds the grid with the new values, and says so.
  ASSERT_EQ(p_.ClasseForo, Metodo::B);
  Digita(1, "100");
  EXPECT_FLOAT_EQ(p_.LatoX, 100);
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_EQ(d_.Messaggi[0].Testo.rfind("Il foro è stato adattato per restare nel solaio:\n", 0), 0u);
  EXPECT_NE(d_.Messaggi[0].Testo.find("Dimensione X del foro (post-operam)"), std::string::npos);
  EXPECT_EQ(d_.Messaggi[0].Icona, IconaMessaggio::Informazione);
  EXPECT_GE(p_.Stato[StatoOpera::Post].DistXForo, 0.0f);
  EXPECT_EQ(Mostrato(31), FormatoNum(p_.Stato[StatoOpera::Post].DimXForo, 1));
  EXPECT_EQ(Mostrato(33), FormatoNum(p_.Stato[StatoOpera::Post].DistXForo, 1));

  // The spacing recomputes the loads and the grid shows them.
  const float g1 = p_.G1;
  Digita(6, "50");
  EXPECT_NE(p_.G1, g1);
  EXPECT_EQ(Mostrato(52), FormatoNum(p_.G1, 1));
}

TEST_F(GrigliaFinestra, ListChoiceAndSelection) {
  wxPGProperty* tipologia = g_->Riga(50);
  ASSERT_NE(tipologia, nullptr);
  g_->ChangePropertyValue(tipologia, 1);  // as a choice in the drop-down
  Dopo();
  EXPECT_EQ(p_.Tipologia, UsoSolaio::CoperturaFalda);
  EXPECT_NE(g_->Riga(160), nullptr);  // the pitch and the snow rows appear
  EXPECT_NE(g_->Riga(55), nullptr);

  p_.Stato3D = StatoOpera::Post;
  Clic(32);
  EXPECT_EQ(g_->GetSelection(), g_->Riga(32));
  EXPECT_EQ(p_.QuotaEvidenziata, 7);
  Clic(3);
  EXPECT_EQ(p_.QuotaEvidenziata, -1);
  Clic(1);
  EXPECT_EQ(p_.QuotaEvidenziata, 0);

  // An empty list (no comune selected) shows the site as unknown, its only choice, and the grid
  // still works.
  p_.IndProvincia = -1;
  f_->SetPropertyGrid1();
  ASSERT_NE(g_->Riga(63), nullptr);
  EXPECT_EQ(g_->Riga(63)->GetChoices().GetCount(), 1u);
  EXPECT_EQ(g_->Riga(63)->GetValueAsString().utf8_string(),
            "Sconosciuto (codice " + CodiceIstat(p_.CodComune) + ")");
  Clic(63);
  EXPECT_EQ(p_.QuotaEvidenziata, -1);
}

TEST_F(GrigliaFinestra, LoadAnalysisFromItsButton) {
  // Floor: screed 7 cm of 500 daN/m3 at start-up. The window sets it to 10 cm; G2 grows by
  // the 3 cm more of screed, (10 - 7) / 100 m x 500 daN/m3 = 15 daN/m2. The topping goes from
  // 4 to 5 cm: G1 of normal-weight concrete (2500 daN/m3) and clay blocks (500 daN/m3) with
  // webs b = 12 cm at i = 62 cm in a depth h = 24 cm is
  //   s/100 x 2500 + b/i x (h - s)/100 x 2500 + (1 - b/i) x (h - s)/100 x 500.
  const float g2 = p_.G2;
  const double b = 12, i = 62, h = 24, s = 5;
  const double g1Atteso = s / 100 * 2500 + b / i * (h - s) / 100 * 2500 + (1 - b / i) * (h - s) / 100 * 500;
  std::string vivo;
  d_.SuModale = [&](wxDialog& w) {
    auto& dlg = dynamic_cast<DlgCarichi&>(w);
    wxTextCtrl* massetto = dlg.Campo("Spessore del massetto");
    EXPECT_NE(massetto, nullptr);
    if (!massetto) return static_cast<int>(wxID_CANCEL);
    massetto->SetValue("10,04");  // the loads follow as the user types; kept to a tenth
    dlg.Campo("Spessore cappa")->SetValue("5,0");
    vivo = dlg.Risultato("Permanente non strutt. G2");
    return FotografaEConferma(dlg, "analisi_carichi");
  };
  Premi("Calcolo carichi");
  ASSERT_EQ(d_.Modali.size(), 1u);
  EXPECT_EQ(d_.Modali[0], "Analisi dei carichi");
  EXPECT_NEAR(p_.G2, g2 + (10.0 - 7.0) / 100 * 500, 0.05);
  EXPECT_EQ(vivo, FormatoNum(p_.G2, 1));
  EXPECT_FLOAT_EQ(p_.CarF4, 10);
  EXPECT_FLOAT_EQ(p_.SpessoreCappa, 5);
  EXPECT_NEAR(p_.G1, g1Atteso, 0.05);
  // The grid shows the new loads and topping.
  EXPECT_EQ(Mostrato(53), FormatoNum(p_.G2, 1));
  EXPECT_EQ(Mostrato(52), FormatoNum(p_.G1, 1));
  EXPECT_EQ(Mostrato(7), "5.0");

  // "Annulla" changes nothing.
  const float g2Ok = p_.G2;
  d_.SuModale = [&](wxDialog& w) {
    dynamic_cast<DlgCarichi&>(w).Campo("Spessore del massetto")->SetValue("20");
    return static_cast<int>(wxID_CANCEL);
  };
  Premi("Calcolo carichi");
  EXPECT_EQ(p_.G2, g2Ok);
  EXPECT_FLOAT_EQ(p_.CarF4, 10);
}

TEST_F(GrigliaFinestra, LoadAnalysisOfARoofTakesTheSiteBack) {
  g_->ChangePropertyValue(g_->Riga(50), 2);  // "Copertura piana in c.a."
  Dopo();
  ASSERT_EQ(p_.Tipologia, UsoSolaio::CoperturaPiana);
  d_.SuModale = [&](wxDialog& w) {
    auto& dlg = dynamic_cast<DlgCarichi&>(w);
    // The fields of other uses are shown but not offered.
    EXPECT_FALSE(dlg.Scelta("Tipo di pavimento")->IsEnabled());
    EXPECT_FALSE(dlg.Scelta("Manto di copertura")->IsEnabled());
    EXPECT_TRUE(dlg.Scelta("Isolante termico")->IsEnabled());
    EXPECT_TRUE(dlg.Campo("Periodo di ritorno neve Tr")->IsEnabled());
    dlg.Campo("Altitudine s.l.m.")->SetValue("600");
    return FotografaEConferma(dlg, "analisi_carichi_copertura");
  };
  Premi("Calcolo carichi");
  EXPECT_DOUBLE_EQ(p_.Altitudine, 600);
  EXPECT_EQ(Mostrato(64), "600.0");
  // Ferrara, snow zone II: qsk = 0.85 [1 + (600/481)^2] kN/m2, mu1 = 0.8 on a flat roof,
  // 1 kN/m2 = 100 daN/m2.
  const double qsk = 0.85 * (1 + (600.0 / 481) * (600.0 / 481));
  EXPECT_NEAR(p_.QNeve, 0.8 * qsk * 100, 0.1);
  EXPECT_EQ(Mostrato(55), FormatoNum(p_.QNeve, 1));
}

TEST_F(GrigliaFinestra, LoadAnalysisRefusesBadFields) {
  for (const RifiutoCarichi& c : RifiutiCarichi()) {
    SCOPED_TRACE(c.Campo);
    d_.Messaggi.clear();
    const float cappa = p_.SpessoreCappa;
    bool confermata = true;
    d_.SuModale = [&](wxDialog& w) {
      auto& dlg = dynamic_cast<DlgCarichi&>(w);
      dlg.Campo(c.Campo)->SetValue(wxString::FromUTF8(c.Testo));
      EXPECT_EQ(dlg.Risultato("Permanente strutturale G1"), "-");  // nothing computed from it
      dlg.SetReturnCode(wxID_CANCEL);
      PremiPulsante(&dlg, wxID_OK);
      confermata = dlg.GetReturnCode() == wxID_OK;
      return static_cast<int>(wxID_CANCEL);  // the window stays open; then the user cancels
    };
    Premi("Calcolo carichi");
    EXPECT_FALSE(confermata);
    ASSERT_EQ(d_.Messaggi.size(), 1u);
    EXPECT_EQ(d_.Messaggi[0].Testo, c.Messaggio);
    EXPECT_EQ(d_.Messaggi[0].Titolo, "Attenzione!");
    EXPECT_EQ(p_.SpessoreCappa, cappa);
  }
}

TEST_F(GrigliaFinestra, ScreenshotsOfTheThreeMethods) {
  const char* nomi[] = {"A", "B", "C"};
  const int usi[] = {0, 1, 2};
  for (int metodo = 0; metodo < 3; ++metodo) {
    p_.ClasseForo = static_cast<Metodo>(metodo);
    DefaultPostOperam(p_);
    f_->SetPropertyGrid1();
    g_->ChangePropertyValue(g_->Riga(50), usi[metodo]);  // the use chosen as the user does
    Dopo();
    g_->SelectProperty(g_->RigaDidascalia(metodo == 0 ? "Travi dir. X" : "Calcolo carichi"), true);
    Attendi(200);
    EXPECT_TRUE(FotografaFinestra(f_->PannelloDestro(), std::string("griglia_metodo_") + nomi[metodo]));
  }
}

TEST_F(GrigliaFinestra, ScreenshotOfARefusedEditAndItsMessage) {
  // "x" typed for the topping: refused, the grid shows the previous value again, and the
  // message the program gives is shown as the user sees it, beside the grid.
  Digita(7, "x");
  EXPECT_EQ(Mostrato(7), "4.0");
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_EQ(d_.Messaggi[0].Testo,
            "Spessore cappa: \"x\" non è un numero. Valori ammessi da 0 a 23 cm (altezza travetti - 1 cm).");
  g_->SelectProperty(g_->Riga(7), true);
  Attendi(100);
  // The toolkit's generic message box, so that the test can close it once photographed; it is
  // centred on the window, whose screen area the photograph takes.
  wxGenericMessageDialog messaggio(f_, wxString::FromUTF8(d_.Messaggi[0].Testo),
                                   wxString::FromUTF8(d_.Messaggi[0].Titolo), wxOK | wxICON_EXCLAMATION);
  bool fotografata = false;
  wxTimer sposta, scatta;
  // Without a window manager the box opens at the screen's corner: it is put over the window.
  sposta.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    messaggio.Move(f_->GetScreenPosition() + wxPoint(300, 320));
    scatta.StartOnce(400);
  });
  scatta.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    // The box first: taking it makes the server draw it, so the window's picture shows it too.
    fotografata = FotografaFinestra(&messaggio, "griglia_valore_rifiutato_messaggio") &&
                  FotografaFinestra(f_, "griglia_valore_rifiutato");
    messaggio.EndModal(wxID_OK);
  });
  sposta.StartOnce(300);
  messaggio.ShowModal();
  EXPECT_TRUE(fotografata);
  Attendi(50);
}

// A comune whose line of the altitude table lies out of bounds, chosen in the grid: the
// altitude row reads "Non nota" and the user is told why, in place of a 0 m that looks measured.
TEST_F(GrigliaFinestra, ComuneConAltitudineFuoriDaiLimiti) {
  const std::filesystem::path programma = Artefatto("programma_altitudini");
  std::filesystem::remove_all(programma);
  std::filesystem::create_directories(programma / "data");
  const std::vector<VoceElenco> comuni = Elenchi(p_).Comuni;
  ASSERT_GE(comuni.size(), 2u);
  const VoceElenco scelto = comuni[p_.IndComune == 0 ? 1 : 0];
  std::ofstream(programma / "data" / "CA2008.dat")
      << scelto.Codice << ",5000\n" << p_.CodComune << ",9\n";
  p_.CartellaProgramma = programma.string();
  g_->ChangePropertyValue(g_->Riga(50), 1);  // a roof: the altitude row is shown
  Dopo();
  ASSERT_EQ(Mostrato(64), "9.0");
  d_.Messaggi.clear();

  g_->ChangePropertyValue(g_->Riga(63), p_.IndComune == 0 ? 1 : 0);
  Dopo();
  ASSERT_EQ(p_.CodComune, scelto.Codice);
  EXPECT_EQ(Mostrato(64), "Non nota");
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_EQ(d_.Messaggi[0].Testo.rfind("Altitudine del comune " + scelto.Nome + " (codice ISTAT " +
                                           CodiceIstat(scelto.Codice) + ") non nota: la riga del comune "
                                           "nell'archivio delle altitudini non è utilizzabile "
                                           "(Altitudine s.l.m.: il valore 5000 m non è ammesso.",
                                       0),
            0u) << d_.Messaggi[0].Testo;
  EXPECT_EQ(d_.Messaggi[0].Icona, IconaMessaggio::Esclamazione);
  g_->SelectProperty(g_->Riga(64), true);
  Attendi(200);
  EXPECT_TRUE(FotografaFinestra(f_->PannelloDestro(), "griglia_altitudine_non_nota"));

  // The altitude the engineer types stands.
  Digita(64, "120");
  EXPECT_EQ(Mostrato(64), "120.0");
  EXPECT_DOUBLE_EQ(p_.Altitudine, 120.0);
}
