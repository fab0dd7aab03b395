// Event pumping and screenshots for the GUI tests.
#include "aiuti_gui.h"

#include <gtest/gtest.h>  // before the X11 headers, whose macros clash with it

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/image.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "input/comandi.h"

void Attendi(int millisecondi) {
  wxStopWatch orologio;
  do {
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
    wxMilliSleep(10);
  } while (orologio.Time() < millisecondi);
}

void AttendiIlSeguito(int millisecondi) {
  Attendi(millisecondi);
  wxTheApp->ProcessPendingEvents();
  Attendi(10);
}

bool AttendiFinche(const std::function<bool()>& condizione, int millisecondi) {
  wxStopWatch orologio;
  while (!condizione()) {
    if (orologio.Time() >= millisecondi) return condizione();
    Attendi(20);
  }
  return true;
}

std::string Artefatto(const std::string& nome) {
  // A test run on its own by CTest has a folder of its own, so that tests side by side never
  // share a home or a project; what it leaves there is gathered when it ends.
  const char* propria = std::getenv("CALBRIX_ARTEFATTI_PROVA");
  const std::string cartella = propria && *propria ? propria : CALBRIX_ARTIFACTS;
  std::filesystem::create_directories(cartella);
  return cartella + "/" + nome;
}

wxImage Schermata(wxRect r) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  const int larghezzaSchermo = DisplayWidth(display, DefaultScreen(display));
  const int altezzaSchermo = DisplayHeight(display, DefaultScreen(display));
  const wxRect schermo(0, 0, larghezzaSchermo, altezzaSchermo);
  r = r.IsEmpty() ? schermo : r.Intersect(schermo);
  wxImage immagine;
  XImage* xi = r.IsEmpty() ? nullptr
                           : XGetImage(display, DefaultRootWindow(display), r.x, r.y, r.width, r.height,
                                       AllPlanes, ZPixmap);
  if (xi) {
    immagine.Create(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.width; ++x) {
        const unsigned long px = XGetPixel(xi, x, y);
        immagine.SetRGB(x, y, (px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
      }
    XDestroyImage(xi);
  }
  XCloseDisplay(display);
  return immagine;
}

int RigheTratteggiate(const wxImage& img, int lunghezza) {
  auto diversi = [&](int x1, int x2, int y) {
    return std::abs(img.GetRed(x1, y) - img.GetRed(x2, y)) + std::abs(img.GetGreen(x1, y) - img.GetGreen(x2, y)) +
               std::abs(img.GetBlue(x1, y) - img.GetBlue(x2, y)) > 30;
  };
  int righe = 0;
  for (int y = 0; y < img.GetHeight(); ++y) {
    int corsa = 0, massima = 0;
    for (int x = 0; x + 4 < img.GetWidth(); ++x) {
      const bool periodo2 = diversi(x, x + 1, y) && !diversi(x, x + 2, y);
      const bool periodo4 = diversi(x, x + 2, y) && !diversi(x, x + 4, y);
      corsa = periodo2 || periodo4 ? corsa + 1 : 0;
      massima = std::max(massima, corsa);
    }
    if (massima >= lunghezza) ++righe;
  }
  return righe;
}

namespace {

// Saves the pixels of a screen area (the whole screen for an empty one).
bool FotografaArea(wxRect r, const std::string& nome) {
  const wxImage immagine = Schermata(r);
  return immagine.IsOk() && immagine.SaveFile(Artefatto(nome + ".png"), wxBITMAP_TYPE_PNG);
}

}  // namespace

// The window's title bar, drawn by the toolkit itself, lies just above its client area.
bool FotografaFinestra(wxWindow* finestra, const std::string& nome) {
  finestra->Raise();
  finestra->Update();
  Attendi(400);
  wxRect r = finestra->GetScreenRect();
  r.Inflate(40);
  return FotografaArea(r, nome);
}

bool FotografaSchermo(const std::string& nome) {
  Attendi(400);
  return FotografaArea(wxRect(), nome);
}

namespace {

// The toolkit's own dialogs run their own loop; the same response as the user's Cancel button
// ends them. The function is looked up in the toolkit already loaded, whose headers the tests
// do not need.
void RispostaAnnullaGtk(wxDialog* dialogo) {
  using Risposta = void (*)(void*, int);
  using Tipo = unsigned long (*)();
  using DiTipo = int (*)(void*, unsigned long);
  static const auto risposta = reinterpret_cast<Risposta>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
  static const auto tipoDialogo = reinterpret_cast<Tipo>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_type"));
  static const auto diTipo = reinterpret_cast<DiTipo>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
  constexpr int kAnnullaGtk = -6;  // GTK_RESPONSE_CANCEL
  // Only the toolkit's own dialogs answer a response; wx's are ended as wx ends them.
  void* nativo = dialogo->GetHandle();
  if (risposta && tipoDialogo && diTipo && nativo && diTipo(nativo, tipoDialogo()))
    risposta(nativo, kAnnullaGtk);
  else
    dialogo->EndModal(wxID_CANCEL);
}

}  // namespace

wxRect RettangoloSulloSchermo(wxWindow* finestra) {
  using Misura = void (*)(void*, int*, int*);
  static const auto posizione = reinterpret_cast<Misura>(dlsym(RTLD_DEFAULT, "gtk_window_get_position"));
  static const auto dimensione = reinterpret_cast<Misura>(dlsym(RTLD_DEFAULT, "gtk_window_get_size"));
  if (!posizione || !dimensione || !finestra->GetHandle()) return finestra->GetScreenRect();
  wxRect r;
  posizione(finestra->GetHandle(), &r.x, &r.y);
  dimensione(finestra->GetHandle(), &r.width, &r.height);
  return r;
}

void AnnullaDialogo(wxDialog* dialogo) { RispostaAnnullaGtk(dialogo); }

FotoDialogo::FotoDialogo(std::string nome) : nome_(std::move(nome)) { Register(); }

FotoDialogo::~FotoDialogo() { Unregister(); }

int FotoDialogo::Enter(wxDialog* dialogo) {
  // wx's generic message box passes here twice, from its own ShowModal and its base's.
  if (dialogo == ultimo_) return wxID_NONE;
  ultimo_ = dialogo;
  ++visti_;
  // Once the dialog is on screen, inside its own loop: the picture, then Cancel.
  auto* timer = new wxTimer();
  timer->Bind(wxEVT_TIMER, [this, dialogo, timer](wxTimerEvent&) {
    if (!nome_.empty()) fotografata_ = FotografaSchermo(nome_);
    nome_.clear();
    RispostaAnnullaGtk(dialogo);
    timer->Stop();
    wxTheApp->CallAfter([timer] { delete timer; });
  });
  timer->StartOnce(700);
  return wxID_NONE;  // the dialog is shown
}

void FotoDialogo::Exit(wxDialog*) {}

void InviaComando(wxWindow* finestra, int comando) {
  wxCommandEvent e(wxEVT_MENU, IdWx(comando));
  finestra->GetEventHandler()->ProcessEvent(e);
}

void PremiPulsante(wxWindow* finestra, int id) {
  wxWindow* pulsante = finestra->FindWindow(id);
  if (!pulsante) {
    ADD_FAILURE() << "nessun pulsante " << id << " nella finestra";
    return;
  }
  wxCommandEvent e(wxEVT_BUTTON, id);
  e.SetEventObject(pulsante);
  pulsante->GetEventHandler()->ProcessEvent(e);
}

namespace {

wxPoint PuntoSchermo(wxWindow* w, wxPoint punto) {
  if (punto == wxDefaultPosition) punto = wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2);
  return w->ClientToScreen(punto);
}

}  // namespace

void Muovi(wxWindow* w, wxPoint punto) {
  wxUIActionSimulator mano;
  mano.MouseMove(PuntoSchermo(w, punto));
  Attendi(40);
}

void Clicca(wxWindow* w, wxPoint punto) {
  Muovi(w, punto);
  wxUIActionSimulator mano;
  mano.MouseClick();
  Attendi(100);
}

void DoppioClic(wxWindow* w, wxPoint punto) {
  Muovi(w, punto);
  wxUIActionSimulator mano;
  mano.MouseDblClick();
  Attendi(150);
}

void CliccaPulsante(wxWindow* w, const wxString& didascalia) {
  wxButton* b = Trova<wxButton>(w, didascalia);
  if (!b) {
    ADD_FAILURE() << "nessun pulsante \"" << didascalia.utf8_string() << "\"";
    return;
  }
  Clicca(b);
}

void Digita(wxWindow* campo, const std::string& testo) {
  Clicca(campo);
  wxUIActionSimulator mano;
  mano.Char('a', wxMOD_CONTROL);
  Attendi(30);
  if (testo.empty()) mano.Char(WXK_DELETE);
  else mano.Text(testo.c_str());
  Attendi(100);
}

void Premi(int tasto) {
  wxUIActionSimulator mano;
  mano.Char(tasto);
  Attendi(80);
}

void GiraRotella(int tacche) {
  // The X server's buttons 4 and 5 are the wheel; the test extension is the toolkit's own.
  using Finto = int (*)(Display*, unsigned, int, unsigned long);
  static const auto finto = reinterpret_cast<Finto>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
  Display* display = finto ? XOpenDisplay(nullptr) : nullptr;
  if (!display) {
    ADD_FAILURE() << "rotella non disponibile";
    return;
  }
  const unsigned pulsante = tacche > 0 ? 5 : 4;
  for (int i = 0; i < std::abs(tacche); ++i) {
    finto(display, pulsante, True, 0);
    finto(display, pulsante, False, 0);
    XFlush(display);
    Attendi(30);
  }
  XCloseDisplay(display);
  Attendi(100);
}

namespace {

using FintoTasto = int (*)(Display*, unsigned, int, unsigned long);

FintoTasto TastoFinto() {
  static const auto finto = reinterpret_cast<FintoTasto>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
  return finto;
}

KeySym SimboloX(int tasto) {
  switch (tasto) {
    case WXK_DOWN: return XK_Down;
    case WXK_UP: return XK_Up;
    case WXK_LEFT: return XK_Left;
    case WXK_RIGHT: return XK_Right;
    case WXK_RETURN: return XK_Return;
    case WXK_ESCAPE: return XK_Escape;
    default: return NoSymbol;
  }
}

}  // namespace

void PremiDaFuori(int tasto) {
  const KeySym simbolo = SimboloX(tasto);
  Display* display = TastoFinto() && simbolo != NoSymbol ? XOpenDisplay(nullptr) : nullptr;
  if (!display) {
    ADD_FAILURE() << "tastiera del server X non disponibile per il tasto " << tasto;
    return;
  }
  const unsigned codice = XKeysymToKeycode(display, simbolo);
  TastoFinto()(display, codice, True, 0);
  TastoFinto()(display, codice, False, 0);
  XFlush(display);
  XCloseDisplay(display);
}

void TieniPremuto(int tasto, int volte, int millisecondi) {
  const FintoTasto finto = TastoFinto();
  const KeySym simbolo = tasto == WXK_RETURN || tasto == WXK_ESCAPE ? NoSymbol : SimboloX(tasto);
  Display* display = finto && simbolo != NoSymbol ? XOpenDisplay(nullptr) : nullptr;
  if (!display) {
    ADD_FAILURE() << "tastiera del server X non disponibile per il tasto " << tasto;
    return;
  }
  const unsigned codice = XKeysymToKeycode(display, simbolo);
  // The keys come from a connection and a thread of their own, at their pace, whether or not
  // the program has handled the ones before; the program's loop runs meanwhile.
  std::atomic<bool> finito{false};
  std::thread mano([&] {
    for (int i = 0; i < volte; ++i) {
      finto(display, codice, True, 0);
      finto(display, codice, False, 0);
      XFlush(display);
      std::this_thread::sleep_for(std::chrono::milliseconds(millisecondi));
    }
    finito = true;
  });
  while (!finito) Attendi(5);
  mano.join();
  XCloseDisplay(display);
  Attendi(300);
}

int ModaleGuidato(wxDialog& finestra, const std::function<void()>& passi) {
  finestra.CallAfter([&finestra, passi] {
    Attendi(200);
    passi();
    Attendi(50);
    if (finestra.IsModal()) {
      ADD_FAILURE() << "la finestra \"" << finestra.GetTitle().utf8_string() << "\" e' rimasta aperta";
      finestra.EndModal(wxID_ABORT);
    }
  });
  return finestra.ShowModal();
}

// Opens a list with the pointer and walks to an item with the keyboard, as a person does.
void ScegliVoce(wxChoice* lista, int voce) {
  Clicca(lista);
  Attendi(150);
  for (int passi = voce - lista->GetSelection(); passi != 0; passi += passi > 0 ? -1 : 1)
    Premi(passi > 0 ? WXK_DOWN : WXK_UP);
  Premi(WXK_RETURN);
}

// Found as the list itself places its lines.
wxPoint Riga(wxListBox* lista, int riga) {
  const int x = lista->GetClientSize().x / 3;
  int primo = -1, ultimo = -1;
  for (int y = 0; y < lista->GetClientSize().y; ++y)
    if (lista->HitTest(wxPoint(x, y)) == riga) {
      if (primo < 0) primo = y;
      ultimo = y;
    }
  EXPECT_GE(primo, 0) << "riga " << riga << " non visibile";
  return wxPoint(x, (primo + ultimo) / 2);
}

