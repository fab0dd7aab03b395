// Entry point of the GUI tests: the toolkit is started once, then every test runs inside it.
#include <gtest/gtest.h>  // before the X11 headers, whose macros clash with it

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

#include "ui/lingua.h"

namespace {

// The toolkit's complaints (GTK's criticals and warnings, which a user sees on the console) fail
// the test during which they come. One that comes outside any test fails the run.
bool lamenteleFuoriProva = false;

constexpr int kLivelloCritico = 1 << 3;   // G_LOG_LEVEL_CRITICAL
constexpr int kLivelloAvviso = 1 << 4;    // G_LOG_LEVEL_WARNING
constexpr int kRicorsivoFatale = 3;       // G_LOG_FLAG_RECURSION | G_LOG_FLAG_FATAL
using FunzioneLog = void (*)(const char*, int, const char*, void*);

void SuLamentela(const char* dominio, int livello, const char* testo, void*) {
  const std::string riga = std::string(dominio ? dominio : "") +
                           ((livello & kLivelloCritico) ? "-CRITICAL: " : "-WARNING: ") +
                           (testo ? testo : "");
  std::fprintf(stderr, "%s\n", riga.c_str());
  if (testing::UnitTest::GetInstance()->current_test_info())
    ADD_FAILURE() << "il toolkit si lamenta: " << riga;
  else
    lamenteleFuoriProva = true;
}

// A failed check inside wx fails the test, instead of opening wx's dialog that waits for a hand.
void SuAsserzione(const wxString& file, int riga, const wxString& funzione, const wxString& condizione,
                  const wxString& testo) {
  const std::string dove = file.utf8_string() + ":" + std::to_string(riga) + " " + funzione.utf8_string();
  if (testing::UnitTest::GetInstance()->current_test_info())
    ADD_FAILURE() << "asserzione di wx in " << dove << ": " << condizione.utf8_string() << " "
                  << testo.utf8_string();
  else
    lamenteleFuoriProva = true;
}

// Looked up in the toolkit's own library, already loaded, whose headers the tests do not need.
void AscoltaLamentele() {
  using Imposta = unsigned (*)(const char*, int, FunzioneLog, void*);
  const auto imposta = reinterpret_cast<Imposta>(dlsym(RTLD_DEFAULT, "g_log_set_handler"));
  if (!imposta) return;
  for (const char* dominio : {"Gtk", "Gdk"})
    imposta(dominio, kLivelloCritico | kLivelloAvviso | kRicorsivoFatale, SuLamentela, nullptr);
}

// True once a window manager has taken the screen (it names its check window on the root).
bool GestorePresente(Display* display) {
  const Atom controllo = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom tipo = None;
  int formato = 0;
  unsigned long quanti = 0, resto = 0;
  unsigned char* dati = nullptr;
  const bool presente =
      XGetWindowProperty(display, DefaultRootWindow(display), controllo, 0, 1, False, XA_WINDOW,
                         &tipo, &formato, &quanti, &resto, &dati) == Success &&
      tipo == XA_WINDOW && quanti == 1;
  if (dati) XFree(dati);
  return presente;
}

// Under a window manager (CALBRIX_GESTORE_FINESTRE names it) the tests wait until it runs, so
// that every window is placed and framed by it as on a person's desktop.
bool AttendiGestoreFinestre() {
  if (!std::getenv("CALBRIX_GESTORE_FINESTRE")) return true;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  bool presente = false;
  for (int i = 0; i < 200 && !(presente = GestorePresente(display)); ++i) wxMilliSleep(50);
  XCloseDisplay(display);
  return presente;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!AttendiGestoreFinestre()) {
    std::fprintf(stderr, "il gestore di finestre %s non si e' avviato\n",
                 std::getenv("CALBRIX_GESTORE_FINESTRE"));
    return 1;
  }
  // Without a window manager the toolkit draws the title bars itself, so that the captions
  // show in the screenshots.
  if (!std::getenv("CALBRIX_GESTORE_FINESTRE")) setenv("GTK_CSD", "1", 0);
  AscoltaLamentele();
  wxSetAssertHandler(SuAsserzione);
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    fprintf(stderr, "wxWidgets non avviato: serve un display (xvfb-run)\n");
    return 1;
  }
  wxInitAllImageHandlers();
  // Italian as in the program, so that the toolkit's own texts are tested as users see them.
  auto lingua = LinguaItaliana();
  // An active loop, so that pending events can be run between the steps of a test.
  wxGUIEventLoop ciclo;
  wxEventLoopActivator attivo(&ciclo);
  int esito = RUN_ALL_TESTS();
  lingua.reset();
  wxTheApp->OnExit();
  wxEntryCleanup();
  // A filter that names no test (a test renamed or removed) is a failure, not a silent pass.
  if (testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    std::fprintf(stderr, "nessuna prova scelta dal filtro\n");
    esito = 1;
  }
  if (lamenteleFuoriProva) {
    std::fprintf(stderr, "il toolkit si e' lamentato fuori dalle prove\n");
    esito = 1;
  }
  return esito;
}
