// The main window driven as a person drives it: menu items and toolbar buttons through the
// toolkit's own command events, grid cells and in-place buttons, the colour preferences, the
// plan and 3D pictures under the real mouse and wheel, the about box; and the console kept free
// of the toolkit's complaints.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/menu.h>
#include <wx/odcombo.h>
#include <wx/vlbox.h>
#include <wx/notebook.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/editors.h>
#include <wx/radiobut.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <X11/Xlib.h>

#include "../input/griglia_prova.h"
#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "drawing/vista_piano.h"
#include "input/comandi.h"
#include "input/controlli_armatura.h"
#include "input/controlli_sezione.h"
#include "input/griglia_modello.h"
#include "model/cliente_carichi.h"
#include "model/dominio.h"
#include "model/impostazioni.h"
#include "model/stato.h"
#include "ui/frm_main.h"
#include "ui/frm_pref.h"
#include "ui/frm_splash.h"
#include "ui/griglia_wx.h"
#include "ui/pianta_canvas.h"
#include "ui/vista3d_canvas.h"

namespace fs = std::filesystem;

namespace {

// Runs the events, those queued for after the current one (the grid's rebuild) included.
void Dopo(int millisecondi = 80) {
  Attendi(millisecondi);
  wxTheApp->ProcessPendingEvents();
  Attendi(20);
}

// Everything written on the console (file descriptor 2) while it lives.
class CatturaConsole {
 public:
  CatturaConsole() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    salvato_ = dup(2);
    dup2(fileno(file_), 2);
  }
  ~CatturaConsole() { Testo(); std::fclose(file_); }
  // What was written so far; the console is given back at the first call.
  std::string Testo() {
    if (salvato_ >= 0) {
      std::fflush(stderr);
      dup2(salvato_, 2);
      close(salvato_);
      salvato_ = -1;
    }
    std::rewind(file_);
    std::ostringstream s;
    char riga[512];
    while (std::fgets(riga, sizeof riga, file_)) s << riga;
    return s.str();
  }

 private:
  std::FILE* file_ = nullptr;
  int salvato_ = -1;
};

// The toolkit's complaints a user would see on the console.
bool LamenteleGtk(const std::string& console) {
  return console.find("Gtk-CRITICAL") != std::string::npos ||
         console.find("Gtk-WARNING") != std::string::npos;
}

// A real wheel notch through the X server at the pointer: button 4 away from the user, 5
// towards, 6 and 7 sideways. The test extension is the one the toolkit has loaded already.
bool Rotella(int pulsanteX) {
  using Finto = int (*)(Display*, unsigned, int, unsigned long);
  static const auto finto = reinterpret_cast<Finto>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
  if (!finto) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  finto(display, static_cast<unsigned>(pulsanteX), True, 0);
  finto(display, static_cast<unsigned>(pulsanteX), False, 0);
  XFlush(display);
  XCloseDisplay(display);
  Attendi(150);
  return true;
}

// A wheel event of any rotation, as a smooth-scrolling wheel sends it, through the window's
// own event processing.
void RotellaFine(wxWindow* w, int rotazione, wxMouseWheelAxis asse = wxMOUSE_WHEEL_VERTICAL) {
  wxMouseEvent e(wxEVT_MOUSEWHEEL);
  e.SetEventObject(w);
  e.SetPosition(wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2));
  e.m_wheelRotation = rotazione;
  e.m_wheelDelta = 120;
  e.m_wheelAxis = asse;
  w->GetEventHandler()->ProcessEvent(e);
  Attendi(50);
}

// The main window started and shown as the program shows it on the smallest screen a user
// meets, 1280 x 800 (the screen less 250 twips), over a home folder of its own.
class EventiFinestra : public FinestraConCasa {
 protected:
  EventiFinestra() : FinestraConCasa("casa_eventi") {}
  void SetUp() override {
    FinestraConCasa::SetUp();
    const int margine = 250 / 15;
    f_->SetSize(0, 0, 1280 - margine, 800 - margine);
    f_->Show();
    f_->Raise();
    Attendi(400);
    g_ = f_->Griglia();
  }

  // A menu item chosen: the menu sends its command event as the toolkit does on a click.
  // False when no menu holds the command or nothing handled it.
  bool Menu(int comando) {
    wxMenu* menu = nullptr;
    if (!f_->GetMenuBar()->FindItem(IdWx(comando), &menu) || !menu) return false;
    const bool gestito = menu->SendEvent(IdWx(comando));
    Dopo();
    return gestito;
  }
  // A toolbar button pressed, after the toolbar has asked which buttons are enabled; false
  // when the toolbar has no such button or it is disabled.
  bool Attrezzo(int comando) {
    wxToolBar* barra = f_->GetToolBar();
    f_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    if (!barra->FindById(IdWx(comando)) || !barra->GetToolEnabled(IdWx(comando))) return false;
    barra->OnLeftClick(IdWx(comando), false);
    Dopo();
    return true;
  }
  void Scheda(int n) {
    f_->Schede()->SetSelection(static_cast<size_t>(n));
    Dopo(300);
  }
  // The pointer to a point of a window (client pixels), where the user would put it.
  void Punta(wxWindow* w, wxPoint punto) {
    sim_.MouseMove(w->ClientToScreen(punto));
    Attendi(60);
  }
  // The screen point of the middle of a grid row's value cell.
  wxPoint CellaValore(wxPGProperty* riga) {
    g_->EnsureVisible(riga);
    Attendi(30);
    const wxRect r = g_->GetPropertyRect(riga, riga);
    return g_->CalcScrolledPosition(wxPoint(g_->GetSplitterPosition() + 30, r.y + r.height / 2));
  }
  // A click on a row's value cell, which selects it and opens its editor.
  void ClicCella(wxPGProperty* riga) {
    Punta(g_, CellaValore(riga));
    sim_.MouseClick();
    Attendi(200);
  }
  // A click on a row's caption, which selects it.
  void ClicDidascalia(wxPGProperty* riga) {
    const wxPoint valore = CellaValore(riga);
    Punta(g_, wxPoint(g_->GetSplitterPosition() / 2, valore.y));
    sim_.MouseClick();
    Attendi(200);
  }
  // The grid of design method `metodo` with its post-operam defaults; the row of that caption.
  wxPGProperty* RigaDelMetodo(int metodo, const char* didascalia) {
    p_.ClasseForo = static_cast<Metodo>(metodo);
    DefaultPostOperam(p_);
    f_->SetPropertyGrid1();
    Dopo();
    return g_->RigaDidascalia(didascalia);
  }
  // The in-place button of the selected row, or nullptr.
  wxButton* PulsanteInLoco() {
    auto* pulsanti = dynamic_cast<wxPGMultiButton*>(g_->GetEditorControlSecondary());
    return pulsanti ? dynamic_cast<wxButton*>(pulsanti->GetButton(0)) : nullptr;
  }

  GrigliaWx* g_ = nullptr;
  wxUIActionSimulator sim_;
};

// Every command of the menu bar and of the toolbar reaches the dispatcher and does its work:
// a modal window opens, a question is asked, the project or the plan's window changes. The six
// plan tools are disabled on the 3D tab and work on the plan tab.
TEST_F(EventiFinestra, MenuEBarraEseguonoOgniComando) {
  struct Caso {
    int comando;
    bool pianta;                      // run on the plan tab
    std::function<void()> prepara;
    std::function<void()> verifica;
  };
  const VistaPiano& v = f_->Pianta()->Vista();
  FinestraVista prima;
  size_t modali = 0, file = 0, domande = 0;
  auto larghezza = [&v] { return v.Vista.XMax - v.Vista.XMin; };
  auto modale = [&](const char* titolo) {
    return [&, titolo] {
      ASSERT_EQ(d_.Modali.size(), modali + 1);
      EXPECT_EQ(d_.Modali.back(), titolo);
    };
  };
  const std::vector<Caso> casi = {
      {CmdNuovo, false, [&] { p_.LatoX = 700; },
       [&] {
         EXPECT_EQ(d_.Domande.size(), domande + 1);  // the edits are not lost unasked
         EXPECT_FLOAT_EQ(p_.LatoX, 510);
       }},
      {CmdApri, false, nullptr, [&] { EXPECT_EQ(d_.DialoghiFile.size(), file + 1); }},
      {CmdSalva, false, nullptr, [&] { EXPECT_EQ(d_.DialoghiFile.size(), file + 1); }},
      {CmdSalvaConNome, false, nullptr, [&] { EXPECT_EQ(d_.DialoghiFile.size(), file + 1); }},
      {CmdOpzioniColore, false, nullptr, modale("Preferenze colori")},
      {CmdEsci, false,
       [&] {
         p_.LatoX = 700;
         d_.RisposteAnnulla.push_back(Risposta::Annulla);
       },
       [&] {
         EXPECT_EQ(d_.Domande.size(), domande + 1);
         EXPECT_TRUE(f_->IsShown());  // cancelled: the program and its edits stay
         EXPECT_FLOAT_EQ(p_.LatoX, 700);
       }},
      {CmdGeneraDXF, false, nullptr, modale("File DXF")},
      {CmdInformazioni, false, nullptr, modale("")},
      {CmdZoom, true, nullptr, [&] { EXPECT_EQ(v.ModoMouse, MouseZoom); }},
      {CmdVistaPrecedente, true, [&] { ZoomPiu(f_->Pianta()->Vista()); prima = v.Vista; },
       [&] { EXPECT_GT(larghezza(), prima.XMax - prima.XMin); }},
      {CmdVistaTotale, true, [&] { ZoomPiu(f_->Pianta()->Vista()); prima = v.Vista; },
       [&] { EXPECT_LE(v.Vista.XMin, v.EstXMin + 0.01f); }},
      {CmdAvvicina, true, [&] { prima = v.Vista; },
       [&] { EXPECT_NEAR(larghezza(), 0.9f * (prima.XMax - prima.XMin), 0.01f); }},
      {CmdAllontana, true, [&] { prima = v.Vista; },
       [&] { EXPECT_NEAR(larghezza(), 1.1f * (prima.XMax - prima.XMin), 0.01f); }},
      {CmdTrascina, true, nullptr, [&] { EXPECT_EQ(v.ModoMouse, MousePan); }},
      {CmdCriteri, false, nullptr, modale("Criteri di progetto")},
      {CmdRelazione, false, nullptr,
       [&] {
         ASSERT_EQ(d_.Modali.size(), modali + 1);
         EXPECT_EQ(d_.Modali.back(), "Relazione di calcolo");
       }},
      {CmdComputo, false, nullptr,
       [&] {
         ASSERT_EQ(d_.Modali.size(), modali + 1);
         EXPECT_EQ(d_.Modali.back(), "Computo materiali");
       }},
      {CmdSalvaImmagine, false, nullptr,
       [&] {
         EXPECT_EQ(d_.Domande.size(), domande + 1);  // save first? No:
         ASSERT_FALSE(d_.Messaggi.empty());
         EXPECT_EQ(d_.Messaggi.back().Testo, "Modello non definito. Impossibile salvare l'immagine.");
       }},
      {CmdGestioneImmagini, false, nullptr, modale("Gestione immagini della relazione")},
  };
  for (const VoceComando& voce : TabellaComandi()) {
    const auto caso = std::find_if(casi.begin(), casi.end(),
                                   [&](const Caso& c) { return c.comando == voce.Id; });
    ASSERT_NE(caso, casi.end()) << "nessun caso per il comando " << voce.Id;
    for (bool daMenu : {true, false}) {
      if (daMenu ? !(voce.PosFile || voce.PosBarra) : !voce.PosToolbar) continue;
      SCOPED_TRACE(testing::Message() << voce.Didascalia << (daMenu ? " dal menu" : " dalla barra"));
      Scheda(caso->pianta ? 1 : 0);
      if (voce.SoloPianta) {
        // On the 3D tab the plan tools are disabled: a press on them does nothing.
        Scheda(0);
        EXPECT_FALSE(Attrezzo(voce.Id));
        Scheda(1);
      }
      f_->Pianta()->Vista().ModoMouse = MouseNessuno;
      if (caso->prepara) caso->prepara();
      modali = d_.Modali.size();
      file = d_.DialoghiFile.size();
      domande = d_.Domande.size();
      f_->Esegui(0);  // forget the last command, so that this one must be seen to arrive
      if (daMenu) {
        EXPECT_TRUE(Menu(voce.Id));
      }
      else
        EXPECT_TRUE(Attrezzo(voce.Id));
      EXPECT_EQ(f_->UltimoComando(), voce.Id);
      caso->verifica();
    }
  }
}

// Every numeric cell refuses a text that is not a number with the field's own message, and
// keeps showing its value; a value with a decimal comma is shown as stored once accepted; a
// whole-number cell refuses a fraction. The text goes in as the user's committed edit.
TEST_F(EventiFinestra, CelleNumericheDellaGriglia) {
  // A pitched roof with method C shows every numeric row there is.
  p_.ClasseForo = Metodo::C;
  DefaultPostOperam(p_);
  p_.Tipologia = UsoSolaio::CoperturaFalda;
  CalcolaCarichi(p_);  // the roof's own snow load: no load differs from the analysis
  f_->SetPropertyGrid1();
  Dopo();
  const ModelloGriglia modello = CostruisciGriglia(p_);
  int numeriche = 0;
  for (const CategoriaGriglia& c : modello.Categorie)
    for (const VoceGriglia& voce : c.Voci) {
      if (voce.Tipo != TipoVoce::Testo || voce.IdPulsante != 0 || voce.Id == 0) continue;
      SCOPED_TRACE(voce.Didascalia);
      ++numeriche;
      wxPGProperty* riga = g_->Riga(voce.Id);
      ASSERT_NE(riga, nullptr);
      const std::string prima = riga->GetValueAsString().utf8_string();
      d_.Messaggi.clear();
      g_->ChangePropertyValue(riga, "abc");
      Dopo();
      riga = g_->Riga(voce.Id);
      EXPECT_EQ(riga->GetValueAsString().utf8_string(), prima);
      ASSERT_EQ(d_.Messaggi.size(), 1u);
      EXPECT_NE(d_.Messaggi[0].Testo.find("\"abc\" non è un numero. Valori ammessi da "), std::string::npos)
          << d_.Messaggi[0].Testo;
    }
  EXPECT_EQ(numeriche, 26);

  struct Caso {
    int id;
    const char* testo;
    const char* mostrato;  // "" when refused: the previous value stays
    bool messaggio;
  };
  const Caso casi[] = {
      {1, "600,5", "600.5", false},  {7, "4,04", "4.0", false},  {56, "0,7", "0.70", false},
      {65, "502,6", "", true},       {65, "50", "50", false},    {64, "12,34", "12.3", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    wxPGProperty* riga = g_->Riga(c.id);
    ASSERT_NE(riga, nullptr);
    const std::string prima = riga->GetValueAsString().utf8_string();
    d_.Messaggi.clear();
    g_->ChangePropertyValue(riga, c.testo);
    Dopo();
    riga = g_->Riga(c.id);
    EXPECT_EQ(riga->GetValueAsString().utf8_string(), *c.mostrato ? c.mostrato : prima);
    EXPECT_EQ(d_.Messaggi.size(), c.messaggio ? 1u : 0u);
  }
  EXPECT_EQ(p_.TrNeve, 50);
}

// The same through the keyboard: the cell clicked, the text typed, Enter.
TEST_F(EventiFinestra, CellaDigitataDallaTastiera) {
  struct Caso {
    const char* testo;
    float lato;
    const char* mostrato;
    size_t messaggi;
  };
  const Caso casi[] = {{"abc", 510, "510.0", 1}, {"49,9", 510, "510.0", 1}, {"600,5", 600.5f, "600.5", 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    d_.Messaggi.clear();
    ClicCella(g_->Riga(1));
    auto* campo = wxDynamicCast(g_->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(campo, nullptr);
    campo->SelectAll();
    sim_.Text(c.testo);
    sim_.Char(WXK_RETURN);
    Dopo(300);
    EXPECT_FLOAT_EQ(p_.LatoX, c.lato);
    EXPECT_EQ(g_->Riga(1)->GetValueAsString().utf8_string(), c.mostrato);
    EXPECT_EQ(d_.Messaggi.size(), c.messaggi);
    // The plan fits the slab's sheet (2 LatoX + 280 cm wide) and the 3D view centres the slab:
    // refitted for a side accepted, left as they were for one refused.
    EXPECT_FLOAT_EQ(f_->Pianta()->Vista().EstXMax, 2 * c.lato + 280);
    const Parametri3D& vista3d = f_->Vista3D()->Vista();
    EXPECT_NEAR(vista3d.Offset3D[0], -c.lato * vista3d.Zoom3D * 0.5f, 1e-3f);
  }
}

// Text typed into a row that carries only a button, then Return: the refusal names the row
// typed in and that row's own button, and the row keeps what it showed.
TEST_F(EventiFinestra, TestoNelleRigheAPulsante) {
  for (const RigaAPulsante& c : kRigheAPulsante) {
    SCOPED_TRACE(c.riga);
    wxPGProperty* riga = RigaDelMetodo(c.metodo, c.riga);
    const DatiCordolo x = p_.Stato[StatoOpera::Post].CordX, y = p_.Stato[StatoOpera::Post].CordY;
    ASSERT_NE(riga, nullptr);
    const wxString mostrato = riga->GetValueAsString();
    ClicCella(riga);
    auto* campo = wxDynamicCast(g_->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(campo, nullptr);
    campo->SelectAll();
    d_.Messaggi.clear();
    sim_.Text("35");
    sim_.Char(WXK_RETURN);
    Dopo(300);
    ASSERT_EQ(d_.Messaggi.size(), 1u);
    EXPECT_EQ(d_.Messaggi[0].Testo, c.Rifiuto());
    EXPECT_EQ(g_->RigaDidascalia(c.riga)->GetValueAsString(), mostrato);
    EXPECT_EQ(p_.Stato[StatoOpera::Post].CordX.Base, x.Base);
    EXPECT_EQ(p_.Stato[StatoOpera::Post].CordY.Base, y.Base);
  }
}

// Every list cell takes a new choice into the project.
TEST_F(EventiFinestra, CelleAElenco) {
  struct Caso {
    int id;
    int scelta;
    std::function<int()> valore;
  };
  const Caso casi[] = {
      {3, 5, [&] { return p_.IndCls; }},
      {9, 2, [&] { return p_.IndAcciaio; }},
      {70, 0, [&] { return p_.LivConoscenza; }},
      {38, 6, [&] { return p_.Stato[StatoOpera::Post].IndClsCordoli; }},
      {42, 1, [&] { return p_.Stato[StatoOpera::Post].IndAcciaioCordoli; }},
      {50, 2, [&] { return static_cast<int>(p_.Tipologia); }},  // the list's positions are the codes
      {61, 3, [&] { return p_.IndRegione; }},
      {62, 1, [&] { return p_.IndProvincia; }},
      {63, 2, [&] { return p_.IndComune; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.id);
    wxPGProperty* riga = g_->Riga(c.id);
    ASSERT_NE(riga, nullptr);
    ASSERT_NE(c.valore(), c.scelta);
    g_->ChangePropertyValue(riga, c.scelta);
    Dopo();
    EXPECT_EQ(c.valore(), c.scelta);
    EXPECT_EQ(g_->Riga(c.id)->GetChoiceSelection(), c.scelta);  // and the rebuilt grid shows it
  }
}

// Every in-place button, clicked with the mouse on the row selected by a click on its caption,
// opens its window with the member or set it names; each button shows its whole caption inside
// the grid.
TEST_F(EventiFinestra, PulsantiInLocoDellaGriglia) {
  struct Caso {
    int metodo;
    const char* riga;
    std::string finestra;  // the title of the modal window, or its start: it names the member or set
  };
  const Caso casi[] = {
      {1, "Armatura travetti", TitoloArmatura(Famiglia::Solaio)},
      {1, "Cordoli cerchiatura dir. X", TitoloSezione(36)},
      {1, "Cordoli cerchiatura dir. Y", TitoloSezione(37)},
      {0, "Travi dir. X", TitoloSezione(36)},
      {2, "Travi dir. Y", TitoloSezione(37)},
      {2, "Armatura travetti secondari", TitoloArmatura(Famiglia::Post)},
      {1, "Calcolo carichi", ""},
      {1, "Aiuto per località", "Ricerca comune"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.riga);
    wxPGProperty* riga = RigaDelMetodo(c.metodo, c.riga);
    ASSERT_NE(riga, nullptr);
    ClicDidascalia(riga);
    ASSERT_EQ(g_->GetSelection(), riga);
    wxButton* pulsante = PulsanteInLoco();
    ASSERT_NE(pulsante, nullptr);
    // The caption whole: as wide as it asks to be, and inside the grid's visible width.
    EXPECT_EQ(pulsante->GetLabel().utf8_string(), g_->TestoPulsante(riga));
    EXPECT_GE(pulsante->GetSize().x, pulsante->GetBestSize().x);
    const wxRect nellaGriglia(g_->ScreenToClient(pulsante->GetScreenPosition()), pulsante->GetSize());
    EXPECT_TRUE(wxRect(g_->GetClientSize()).Contains(nellaGriglia));
    const size_t modali = d_.Modali.size();
    Punta(pulsante, wxPoint(pulsante->GetSize().x / 2, pulsante->GetSize().y / 2));
    sim_.MouseClick();
    Dopo(300);
    ASSERT_EQ(d_.Modali.size(), modali + 1);
    EXPECT_EQ(d_.Modali.back().rfind(c.finestra, 0), 0u) << d_.Modali.back();
  }
  // The list of the slab use shows its longest choice whole, in the load category.
  ClicCella(g_->Riga(50));
  wxWindow* elenco = g_->GetEditorControl();
  ASSERT_NE(elenco, nullptr);
  EXPECT_GE(elenco->GetSize().x, elenco->GetBestSize().x);
  EXPECT_LE(g_->ScreenToClient(elenco->GetScreenPosition()).x + elenco->GetSize().x, g_->GetClientSize().x);
  FotografaFinestra(f_, "griglia_pulsanti_in_loco");
}


// Runs the script inside the modal window once it is on screen; the script closes the window
// as the user would. A window left open is closed after 30 s, and the test says so.
void DentroModale(DialoghiFinti& d, std::function<void(wxDialog&)> copione) {
  d.SuModale = [copione](wxDialog& w) {
    w.CallAfter([&w, copione] {
      Attendi(300);
      copione(w);
    });
    wxTimer sicurezza;
    sicurezza.Bind(wxEVT_TIMER, [&w](wxTimerEvent&) {
      if (w.IsModal()) w.EndModal(wxID_ABORT);
    });
    sicurezza.StartOnce(30000);
    const int esito = w.ShowModal();
    EXPECT_NE(esito, wxID_ABORT) << "la finestra non si è chiusa";
    return esito;
  };
}

// The control of kind T inside a window with that caption (blanks included), or nullptr.
template <typename T>
T* Controllo(wxWindow* finestra, const std::string& didascalia) {
  for (wxWindow* figlio : finestra->GetChildren()) {
    if (auto* c = dynamic_cast<T*>(figlio); c && c->GetLabel().utf8_string() == didascalia) return c;
    if (T* c = Controllo<T>(figlio, didascalia)) return c;
  }
  return nullptr;
}

wxButton* Pulsante(wxWindow* finestra, const std::string& didascalia) {
  return Controllo<wxButton>(finestra, didascalia);
}

// A click of the real mouse in the middle of a window.
void Clic(wxUIActionSimulator& sim, wxWindow* w) {
  sim.MouseMove(w->ClientToScreen(wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2)));
  Attendi(60);
  sim.MouseClick();
  Attendi(250);
}

// The colour preferences opened from the menu: every layer row recolours the plan at once,
// whether the colour comes from the picker or is typed by its Italian name; the choices speak
// Italian; background, defaults, save and close answer the mouse.
TEST_F(EventiFinestra, PreferenzeColori) {
  Scheda(1);  // the plan in front, to see it recoloured
  PiantaCanvas* pianta = f_->Pianta();
  const std::string ini = casa_ + "/KRT4.ini";
  fs::remove(ini);
  bool finito = false;
  DentroModale(d_, [&](wxDialog& w) {
    auto& pref = dynamic_cast<FrmPref&>(w);
    wxPropertyGrid* griglia = pref.Griglia();
    // From the picker: the value the picker gives is a colour.
    for (int i = 0; i < 12; ++i) {
      SCOPED_TRACE(i);
      wxPGProperty* riga = griglia->GetPropertyByName(wxString::Format("layer%d", i));
      ASSERT_NE(riga, nullptr);
      const wxColour nuovo(10 * i, 255 - 10 * i, 128);
      const int disegni = pianta->Disegni();
      wxVariant valore;
      valore << nuovo;
      griglia->ChangePropertyValue(riga, valore);
      Attendi(30);
      EXPECT_EQ(p_.RGBLayer[i], nuovo.Red() | nuovo.Green() << 8 | nuovo.Blue() << 16);
      EXPECT_GT(pianta->Disegni(), disegni);  // at once, on the plan
    }
    // Typed by name in the row's cell, then Enter.
    wxPGProperty* bordo = griglia->GetPropertyByName("layer1");
    griglia->EnsureVisible(bordo);
    const wxRect r = griglia->GetPropertyRect(bordo, bordo);
    sim_.MouseMove(griglia->ClientToScreen(
        griglia->CalcScrolledPosition(wxPoint(griglia->GetSplitterPosition() + 40, r.y + r.height / 2))));
    Attendi(60);
    sim_.MouseClick();
    Attendi(250);
    // The "..." button opens the colour picker; cancelled, it leaves the colour as it was.
    {
      FotoDialogo selettore("preferenze_colori_selettore");
      const int32_t prima = p_.RGBLayer[1];
      wxWindow* puntini = griglia->GetEditorControlSecondary();
      ASSERT_NE(puntini, nullptr);
      Clic(sim_, puntini);
      Attendi(1500);
      EXPECT_EQ(selettore.Visti(), 1);
      EXPECT_EQ(p_.RGBLayer[1], prima);
      Punta(griglia, griglia->CalcScrolledPosition(
                         wxPoint(griglia->GetSplitterPosition() + 40, r.y + r.height / 2)));
      sim_.MouseClick();  // back into the cell
      Attendi(250);
    }
    auto* campo = dynamic_cast<wxTextEntry*>(griglia->GetEditorControl());
    ASSERT_NE(campo, nullptr);  // a cell that takes typing
    campo->SelectAll();
    sim_.Text("Blu");
    sim_.Char(WXK_RETURN);
    Attendi(300);
    EXPECT_EQ(p_.RGBLayer[1], 0xFF0000);  // blue, 0x00BBGGRR
    EXPECT_EQ(bordo->GetValueAsString(), "Blu");
    // A name the list does not know is refused with a word, once, and the layer keeps its
    // colour. The message is a real box that takes the focus from the cell, closed by Return.
    {
      const size_t messaggi = d_.Messaggi.size();
      d_.SuMessaggio = [&pref](const DialoghiFinti::Richiesta& r) {
        wxGenericMessageDialog box(&pref, wxString::FromUTF8(r.Testo), wxString::FromUTF8(r.Titolo), wxOK);
        box.CallAfter([] {
          Attendi(400);
          Premi(WXK_RETURN);
        });
        box.ShowModal();
      };
      Punta(griglia, griglia->CalcScrolledPosition(
                         wxPoint(griglia->GetSplitterPosition() + 40, r.y + r.height / 2)));
      sim_.MouseClick();  // into the cell
      Attendi(250);
      auto* cella = dynamic_cast<wxTextEntry*>(griglia->GetEditorControl());
      ASSERT_NE(cella, nullptr);
      cella->SelectAll();
      sim_.Text("pippo");
      sim_.Char(WXK_RETURN);
      Attendi(300);
      wxTheApp->ProcessPendingEvents();
      Attendi(1500);  // time for a second box, had the cell handed the text in again
      wxTheApp->ProcessPendingEvents();
      Attendi(100);
      FotografaSchermo("preferenze_colori_nome_rifiutato");
      EXPECT_EQ(p_.RGBLayer[1], 0xFF0000);
      EXPECT_EQ(bordo->GetValueAsString(), "Blu");
      ASSERT_EQ(d_.Messaggi.size(), messaggi + 1);
      EXPECT_NE(d_.Messaggi.back().Testo.find("\"pippo\""), std::string::npos) << d_.Messaggi.back().Testo;
      EXPECT_EQ(d_.Messaggi.back().Titolo, "Attenzione!");
      d_.SuMessaggio = nullptr;
    }
    // The picker's entry chosen from the drop-down list opens the picker; cancelled, it brings
    // no colour: layer and row keep theirs.
    {
      FotoDialogo selettoreElenco("");
      auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(griglia->GetEditorControl());
      ASSERT_NE(combo, nullptr);
      Punta(combo, wxPoint(combo->GetClientSize().x - 8, combo->GetClientSize().y / 2));
      sim_.MouseClick();  // the drop-down arrow
      Attendi(300);
      auto* elenco = dynamic_cast<wxVListBox*>(combo->GetPopupControl()->GetControl());
      ASSERT_NE(elenco, nullptr);
      const size_t ultima = elenco->GetItemCount() - 1;
      elenco->ScrollToRow(ultima);
      Attendi(100);
      const wxRect voce = elenco->GetItemRect(ultima);
      Punta(elenco, wxPoint(voce.x + 30, voce.y + voce.height / 2));
      sim_.MouseClick();
      Attendi(300);
      sim_.Char(WXK_RETURN);  // the choice confirmed: the picker opens
      Attendi(1500);
      EXPECT_EQ(selettoreElenco.Visti(), 1);
      EXPECT_EQ(p_.RGBLayer[1], 0xFF0000);
      EXPECT_EQ(bordo->GetValueAsString(), "Blu");
    }
    // Italian names throughout the choices, the picker's entry included.
    const wxPGChoices& scelte = bordo->GetChoices();
    ASSERT_GT(scelte.GetCount(), 1u);
    for (unsigned i = 0; i < scelte.GetCount(); ++i)
      for (const char* inglese : {"Black", "Navy", "Blue", "Red", "White", "Custom", "Maroon", "Aqua"})
        EXPECT_NE(scelte.GetLabel(i), inglese);
    EXPECT_EQ(scelte.GetLabel(scelte.GetCount() - 1), "Personalizzato...");
    Attendi(300);
    FotografaSchermo("preferenze_colori_pianta_ricolorata");

    // "Nero", then "Bianco": the background alone changes, and the plan with it.
    const auto colori = p_.RGBLayer;
    Clic(sim_, pref.Opzione(p_.SfondoChiaro ? 0 : 1));
    const int sfondo = p_.SfondoChiaro;
    Clic(sim_, pref.Opzione(sfondo ? 0 : 1));
    EXPECT_NE(p_.SfondoChiaro, sfondo);
    EXPECT_EQ(p_.RGBLayer, colori);
    // The defaults of that background.
    Progetto atteso = p_;
    ImpostaColori(atteso);
    Clic(sim_, Pulsante(&pref, "Colori default      "));
    EXPECT_EQ(p_.RGBLayer, atteso.RGBLayer);
    EXPECT_EQ(griglia->GetPropertyByName("layer0")->GetValue().GetType(), "wxColour");
    Clic(sim_, Pulsante(&pref, "Salva preferenze "));
    EXPECT_TRUE(fs::exists(ini));
    finito = true;
    Clic(sim_, Pulsante(&pref, "Chiudi   "));
  });
  EXPECT_TRUE(Menu(CmdOpzioniColore));
  d_.SuModale = nullptr;
  EXPECT_TRUE(finito);
  EXPECT_EQ(d_.Modali.back(), "Preferenze colori");
}

// Escape closes the colour preferences, as it closes the other dialogs.
TEST_F(EventiFinestra, PreferenzeColoriSiChiudonoConEsc) {
  DentroModale(d_, [](wxDialog&) { Premi(WXK_ESCAPE); });
  EXPECT_TRUE(Menu(CmdOpzioniColore));
  d_.SuModale = nullptr;
  EXPECT_EQ(d_.Modali.back(), "Preferenze colori");
}

// The plan under the real mouse: the zoom window by dragging and by two clicks, with no band
// left behind; the pan tool and the middle button drag the drawing; the wheel zooms one step
// per notch (a smooth wheel's small turns added up), and a sideways scroll does not zoom.
TEST_F(EventiFinestra, PiantaColMouse) {
  Scheda(1);
  PiantaCanvas* c = f_->Pianta();
  VistaPiano& v = c->Vista();
  const wxSize dim = c->GetClientSize();
  ASSERT_GT(dim.x, 400);
  ASSERT_GT(dim.y, 300);
  // A rectangle wider than the picture's shape: the zoom keeps its width.
  const wxPoint a(dim.x / 4, dim.y / 2 - 40), b(dim.x / 4 + 300, dim.y / 2 + 40);
  enum class Gesto { Trascina, DueClic };
  for (Gesto gesto : {Gesto::Trascina, Gesto::DueClic}) {
    SCOPED_TRACE(gesto == Gesto::Trascina ? "trascinando" : "con due clic");
    ASSERT_TRUE(Attrezzo(CmdVistaTotale));
    const VistaPiano prima = v;
    ASSERT_TRUE(Attrezzo(CmdZoom));
    Punta(c, a);
    sim_.MouseDown();
    if (gesto == Gesto::DueClic) sim_.MouseUp();
    Attendi(60);
    Punta(c, (a + b) / 2);
    Punta(c, b);
    EXPECT_EQ(v.ModoMouse, MousePrimoAngolo);
    EXPECT_GT(v.RettFocus.right, v.RettFocus.left);  // the band follows the mouse
    if (gesto == Gesto::DueClic) sim_.MouseDown();
    sim_.MouseUp();
    Attendi(300);
    EXPECT_EQ(v.ModoMouse, MouseNessuno);
    EXPECT_EQ(v.RettFocus.right, 0);
    EXPECT_NEAR(v.Vista.XMin, XMondo(prima, a.x), 0.5);
    EXPECT_NEAR(v.Vista.XMax, XMondo(prima, b.x), 0.5);
  }
  FotografaFinestra(f_, "pianta_zoom_trascinato_senza_banda");

  // The pan tool with the left button, then the middle button from no tool: the drawing
  // follows the mouse, 100 pixels to the right.
  for (int pulsante : {wxMOUSE_BTN_LEFT, wxMOUSE_BTN_MIDDLE}) {
    SCOPED_TRACE(pulsante);
    if (pulsante == wxMOUSE_BTN_LEFT) {
      ASSERT_TRUE(Attrezzo(CmdTrascina));
    }
    const float xMin = v.Vista.XMin;
    Punta(c, wxPoint(200, 200));
    sim_.MouseDown(pulsante);
    Punta(c, wxPoint(250, 200));
    Punta(c, wxPoint(300, 200));
    sim_.MouseUp(pulsante);
    Attendi(200);
    EXPECT_NEAR(v.Vista.XMin, xMin - 100 / v.ScalaVista, 0.5);
    EXPECT_EQ(v.ModoMouse, MouseNessuno);
    EXPECT_FALSE(c->HasCapture());
  }

  // The wheel at the middle of the picture.
  Punta(c, wxPoint(dim.x / 2, dim.y / 2));
  auto larga = [&v] { return v.Vista.XMax - v.Vista.XMin; };
  struct Caso {
    const char* nome;
    std::function<void()> gira;
    float rapporto;  // of the window's width after and before
  };
  const Caso casi[] = {
      {"una tacca avanti", [] { Rotella(4); }, 0.9f},
      {"una tacca indietro", [] { Rotella(5); }, 1.0f / 0.9f},
      {"di lato", [] { Rotella(6); Rotella(6); }, 1.0f},
      {"un terzo di tacca", [c] { RotellaFine(c, 40); }, 1.0f},
      {"altri due terzi", [c] { RotellaFine(c, 40); RotellaFine(c, 40); }, 0.9f},
      {"di lato, fine", [c] { RotellaFine(c, 240, wxMOUSE_WHEEL_HORIZONTAL); }, 1.0f},
      {"tre tacche in un evento", [c] { RotellaFine(c, -360); }, 1.1f * 1.1f * 1.1f},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    const float prima = larga();
    k.gira();
    Attendi(100);
    EXPECT_NEAR(larga() / prima, k.rapporto, 0.02);
  }
}

// The 3D view under the real mouse: a drag turns it, the wheel zooms one step per notch and a
// sideways scroll does not.
TEST_F(EventiFinestra, Vista3DColMouse) {
  Scheda(0);
  Vista3DCanvas* c = f_->Vista3D();
  const wxSize dim = c->GetClientSize();
  const int azimut = p_.Azimut3D;
  Punta(c, wxPoint(dim.x / 2, dim.y / 2));
  sim_.MouseDown();
  Punta(c, wxPoint(dim.x / 2 + 40, dim.y / 2 + 2));
  Punta(c, wxPoint(dim.x / 2 + 80, dim.y / 2 + 4));
  sim_.MouseUp();
  Attendi(200);
  EXPECT_NE(p_.Azimut3D, azimut);
  EXPECT_EQ((p_.Azimut3D - azimut + 360) % p_.PassoRot3D, 0);
  const int dopo = p_.Azimut3D;
  Punta(c, wxPoint(dim.x / 2 + 200, dim.y / 2));  // no button: no turn
  EXPECT_EQ(p_.Azimut3D, dopo);

  struct Caso {
    const char* nome;
    std::function<void()> gira;
    float rapporto;
  };
  const Caso casi[] = {
      {"una tacca avanti", [] { Rotella(4); }, 1.05f},
      {"una tacca indietro", [] { Rotella(5); }, 0.95f},
      {"di lato", [] { Rotella(6); }, 1.0f},
      {"mezza tacca", [c] { RotellaFine(c, 60); }, 1.0f},
      {"l'altra mezza", [c] { RotellaFine(c, 60); }, 1.05f},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    const float prima = c->Vista().Zoom3D;
    k.gira();
    EXPECT_NEAR(c->Vista().Zoom3D / prima, k.rapporto, 1e-3);
  }
}

// The wheel's zoom of the 3D view stays where the user put it while rows of the grid are
// selected, dimension rows that mark the view included.
TEST_F(EventiFinestra, Vista3DLoZoomRestaAllaSelezione) {
  Scheda(0);
  Vista3DCanvas* c = f_->Vista3D();
  const wxSize dim = c->GetClientSize();
  Punta(c, wxPoint(dim.x / 2, dim.y / 2));
  const float base = c->Vista().Zoom3D;
  for (int i = 0; i < 6; ++i) Rotella(4);
  const float zoom = c->Vista().Zoom3D;
  ASSERT_NEAR(zoom / base, std::pow(1.05f, 6.0f), 1e-3);
  for (const char* voce : {"Base travetti", "Lato X", "Calcestruzzo", "Dimensione X del foro"}) {
    SCOPED_TRACE(voce);
    wxPGProperty* riga = g_->GetPropertyByLabel(wxString::FromUTF8(voce));
    ASSERT_NE(riga, nullptr);
    ClicCella(riga);
    Dopo(300);
    EXPECT_FLOAT_EQ(c->Vista().Zoom3D, zoom);
  }
  FotografaFinestra(f_, "vista3d_zoom_dopo_la_selezione");
  // A real resize fits the view to its new size and resets the wheel.
  f_->SetSize(f_->GetSize() - wxSize(120, 60));
  Dopo(400);
  EXPECT_NE(c->GetClientSize(), dim);
  EXPECT_FLOAT_EQ(c->Vista().Zoom3D, c->Vista().Zoom3DBase);
}

// The 3D display options and the tabs answer the mouse at once, and a click on a dimension's
// row marks it in the 3D view.
TEST_F(EventiFinestra, OpzioniVista3DSchedeESelezione) {
  Vista3DCanvas* vista = f_->Vista3D();
  wxWindow* pannello = f_->PannelloDestro();
  struct Caso {
    const char* controllo;
    std::function<int()> valore;
    int atteso;
  };
  const Caso casi[] = {
      {"Laterizi", [&] { return p_.Mostra3DLaterizi; }, 0},
      {"Laterizi", [&] { return p_.Mostra3DLaterizi; }, 1},
      {"Struttura c.a.", [&] { return p_.Mostra3DStruttura; }, 1},
      {"Ante-operam", [&] { return static_cast<int>(p_.Stato3D); }, 0},
      {"Post-operam", [&] { return static_cast<int>(p_.Stato3D); }, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.controllo);
    wxWindow* w = Controllo<wxCheckBox>(pannello, c.controllo);
    if (!w) w = Controllo<wxRadioButton>(pannello, c.controllo);
    ASSERT_NE(w, nullptr);
    const int fotogrammi = vista->FotogrammiDisegnati();
    Clic(sim_, w);
    // Shown at once: with the click delivered, the view has drawn again.
    AttendiFinche([&] { return c.valore() == c.atteso && vista->FotogrammiDisegnati() > fotogrammi; });
    EXPECT_EQ(c.valore(), c.atteso);
    EXPECT_GT(vista->FotogrammiDisegnati(), fotogrammi);
  }
  // The tabs: the plan drawn when it comes in front, the 3D view again when it does.
  const int disegni = f_->Pianta()->Disegni();
  Scheda(1);
  AttendiFinche([&] { return f_->SchedaAttiva() == 1 && f_->Pianta()->Disegni() > disegni; });
  EXPECT_EQ(f_->SchedaAttiva(), 1);
  EXPECT_GT(f_->Pianta()->Disegni(), disegni);
  const int fotogrammi = vista->FotogrammiDisegnati();
  Scheda(0);
  AttendiFinche([&] { return f_->SchedaAttiva() == 0 && vista->FotogrammiDisegnati() > fotogrammi; });
  EXPECT_EQ(f_->SchedaAttiva(), 0);
  EXPECT_GT(vista->FotogrammiDisegnati(), fotogrammi);
  // A click on "Lato X" marks the slab's side in 3D; on a material, nothing.
  ClicCella(g_->Riga(1));
  AttendiFinche([&] { return p_.QuotaEvidenziata == 0; });
  EXPECT_EQ(p_.QuotaEvidenziata, 0);
  ClicCella(g_->Riga(3));
  AttendiFinche([&] { return p_.QuotaEvidenziata == -1; });
  EXPECT_EQ(p_.QuotaEvidenziata, -1);
}

// The about box from its menu shows the version and closes at a click of the mouse.
TEST_F(EventiFinestra, InformazioniSu) {
  std::string testo;
  long durata = 0;
  d_.SuModale = [&](wxDialog& w) {
    auto& splash = dynamic_cast<FrmSplash&>(w);
    testo = splash.TestoLabel().utf8_string();
    wxClientDC dc(&splash);
    dc.SetFont(splash.CarattereLabel());
    EXPECT_LE(dc.GetTextExtent(splash.TestoLabel()).x, FrmSplash::RiquadroLabel().width);  // never cut
    w.CallAfter([&] {
      Attendi(300);
      FotografaFinestra(&w, "informazioni_versione");
      Clic(sim_, &w);
    });
    wxStopWatch orologio;
    const int esito = w.ShowModal();
    durata = orologio.Time();
    return esito;
  };
  EXPECT_TRUE(Menu(CmdInformazioni));
  d_.SuModale = nullptr;
  EXPECT_EQ(testo, "versione 2024.01.0005");
  EXPECT_LT(durata, 2900);  // the click, not the timer, closed it
}

// Start-up, the about box and a change of slab type leave no complaint of the toolkit on the
// console, also with the grid scrolled down when the type changes. The console is watched from
// before the window is made.
class ConsoleFinestra : public FinestraConCasa {
 protected:
  ConsoleFinestra() : FinestraConCasa("casa_console") {}
  CatturaConsole console_;
};

TEST_F(ConsoleFinestra, NessunaLamenteleDelToolkit) {
  f_->Show();
  Attendi(500);
  d_.SuModale = [](wxDialog& w) {
    w.CallAfter([&w] {
      Attendi(400);
      w.EndModal(wxID_OK);
    });
    return w.ShowModal();
  };
  Esegui(CmdInformazioni);
  d_.SuModale = nullptr;
  EXPECT_EQ(d_.Modali.size(), 1u);
  GrigliaWx* g = f_->Griglia();
  for (int tipologia : {1, 2, 0}) {
    g->SelectProperty(g->Riga(1), true);  // a row with an editor, then scrolled away from
    g->Scroll(0, 8);
    Dopo();
    g->ChangePropertyValue(g->Riga(50), tipologia);
    Dopo(200);
    EXPECT_EQ(p_.Tipologia, static_cast<UsoSolaio>(tipologia));  // the list's positions are the codes
  }
  f_->Destroy();
  f_ = nullptr;
  Attendi(100);
  const std::string testo = console_.Testo();
  EXPECT_FALSE(LamenteleGtk(testo)) << testo;
}

// Rows that the grid's bottom edge cuts in half, clicked with the real mouse on their visible
// part, at several scroll positions: each is selected and shown whole, with no complaint of the
// toolkit on the console.
TEST_F(ConsoleFinestra, RigheTagliateDalBordoDellaGriglia) {
  f_->Show();
  Attendi(600);
  GrigliaWx* g = f_->Griglia();
  wxUIActionSimulator sim;
  const int alto = g->GetClientSize().y;
  int cliccate = 0;
  for (int passo = 0; passo < 12 && cliccate < 7; ++passo) {
    g->Scroll(0, passo);
    Dopo(150);
    // The first row that begins inside the grid and ends below its edge.
    const int inizio = g->CalcUnscrolledPosition(wxPoint(0, 0)).y;
    wxPGProperty* tagliata = nullptr;
    for (wxPropertyGridIterator it = g->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
      const wxRect r = g->GetPropertyRect(*it, *it);
      if (!(*it)->IsCategory() && r.y - inizio < alto - 4 && r.GetBottom() - inizio >= alto) {
        tagliata = *it;
        break;
      }
    }
    if (!tagliata) continue;
    SCOPED_TRACE(tagliata->GetLabel().utf8_string());
    ++cliccate;
    const wxRect r = g->GetPropertyRect(tagliata, tagliata);
    const int y = (r.y - inizio + alto) / 2;  // inside the visible part
    sim.MouseMove(g->ClientToScreen(wxPoint(g->GetSplitterPosition() + 30, y)));
    Attendi(80);
    // By its caption: a row that only carries a button opens its window at the click, and the
    // grid is rebuilt after it.
    const wxString didascalia = tagliata->GetLabel();
    sim.MouseClick();
    Dopo(400);
    ASSERT_NE(g->GetSelection(), nullptr);
    EXPECT_EQ(g->GetSelection()->GetLabel(), didascalia);
    // A list opens at the click; Escape closes it, as the next click elsewhere would.
    if (auto* lista = wxDynamicCast(g->GetEditorControl(), wxOwnerDrawnComboBox); lista && lista->IsPopupShown()) {
      sim.Char(WXK_ESCAPE);
      Dopo(200);
    }
  }
  EXPECT_GT(cliccate, 0) << "nessuna riga tagliata dal bordo";
  f_->Destroy();
  f_ = nullptr;
  Attendi(100);
  const std::string testo = console_.Testo();
  EXPECT_FALSE(LamenteleGtk(testo)) << testo;
}

// The window manager's own resize (Alt and the right button dragged, as in openbox) from the
// window's lower right corner to the point `verso` of the screen.
void RidimensionaColGestore(wxTopLevelWindow* w, wxPoint verso) {
  wxUIActionSimulator sim;
  const wxRect r = w->GetScreenRect();
  sim.MouseMove(r.GetBottomRight() - wxPoint(r.width / 6, r.height / 6));
  Attendi(150);
  sim.KeyDown(WXK_ALT);
  Attendi(50);
  sim.MouseDown(wxMOUSE_BTN_RIGHT);
  Attendi(150);
  const wxPoint da = wxGetMousePosition();
  for (int passo = 1; passo <= 10; ++passo) {
    sim.MouseMove(da + (verso - da) * passo / 10);
    Attendi(60);
  }
  sim.MouseUp(wxMOUSE_BTN_RIGHT);
  Attendi(50);
  sim.KeyUp(WXK_ALT);
  Attendi(800);
  wxTheApp->ProcessPendingEvents();
  Attendi(200);
}

// Shrunk by the window manager as far as it goes, the window stops at its minimum, where its
// layout holds: the tabs whole, the views beside the right panel and never over the 3D
// options, the grid some rows tall; enlarged again, it fills the room. No complaint of the
// toolkit on the console at any moment.
TEST_F(ConsoleFinestra, RidottaAlMinimoEIngrandita) {
  f_->Show();
  Attendi(800);
  const wxSize minimo = f_->GetMinSize();
  RidimensionaColGestore(f_, wxPoint(0, 0));
  const wxSize ridotta = f_->GetSize();
  EXPECT_LT(ridotta.x, 1000);  // the window manager did shrink it
  EXPECT_GE(ridotta.x, minimo.x);
  EXPECT_GE(ridotta.y, minimo.y);
  const wxRect schermo = wxDisplay(0u).GetGeometry();
  EXPECT_TRUE(schermo.Contains(f_->GetScreenRect()));  // the minimum fits the screen
  wxNotebook* schede = f_->Schede();
  EXPECT_GE(schede->GetSize().x, schede->GetMinSize().x);
  EXPECT_GE(schede->GetSize().y, schede->GetMinSize().y);
  EXPECT_FALSE(schede->GetScreenRect().Intersects(f_->PannelloDestro()->GetScreenRect()));
  const wxRect cliente(f_->ClientToScreen(wxPoint(0, 0)), f_->GetClientSize());
  EXPECT_TRUE(cliente.Contains(schede->GetScreenRect()));
  EXPECT_TRUE(cliente.Contains(f_->PannelloDestro()->GetScreenRect()));
  for (const char* opzione : {"Ante-operam", "Post-operam"}) {
    wxRadioButton* b = Trova<wxRadioButton>(f_->PannelloDestro(), opzione);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(cliente.Contains(b->GetScreenRect())) << opzione;
    EXPECT_FALSE(schede->GetScreenRect().Intersects(b->GetScreenRect())) << opzione;
  }
  for (const char* opzione : {"Laterizi", "Struttura c.a."}) {
    wxCheckBox* b = Trova<wxCheckBox>(f_->PannelloDestro(), opzione);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(cliente.Contains(b->GetScreenRect())) << opzione;
  }
  EXPECT_GE(f_->Griglia()->GetClientSize().y, 6 * f_->Griglia()->GetRowHeight());
  // Both views drawn at the minimum.
  f_->Schede()->SetSelection(1);
  Dopo(300);
  FotografaFinestra(f_, "finestra_minima_pianta");
  f_->Schede()->SetSelection(0);
  Dopo(300);
  FotografaFinestra(f_, "finestra_minima");
  RidimensionaColGestore(f_, wxPoint(schermo.width - 2, schermo.height - 2));
  EXPECT_GT(f_->GetSize().x, ridotta.x);
  EXPECT_GT(f_->GetSize().y, ridotta.y);
  f_->Destroy();
  f_ = nullptr;
  Attendi(100);
  const std::string testo = console_.Testo();
  EXPECT_FALSE(LamenteleGtk(testo)) << testo;
}

}  // namespace
