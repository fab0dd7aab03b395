// Entry point of the GUI tests: the toolkit is started once, then every test runs inside it.
#include <gtest/gtest.h>  // before the X11 headers, whose macros clash with it

#include <unistd.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/lingua.h"

namespace {

// The toolkit's complaints (GTK's criticals and warnings), as a user sees them on the console,
// fail the test during which they come: what each test writes there is kept aside, passed on to
// the console when the test ends, and searched. (GTK writes some of them through GLib's
// structured log, which no handler of a domain sees, so the console itself is read.)
class ConsoleDellaProva : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    std::fflush(stderr);
    file_ = std::tmpfile();
    if (!file_) return;
    salvato_ = dup(2);
    dup2(fileno(file_), 2);
  }
  // Runs before the result is printed, and while failures still count for the test.
  void OnTestEnd(const testing::TestInfo&) override {
    if (!file_) return;
    std::fflush(stderr);
    dup2(salvato_, 2);
    close(salvato_);
    std::rewind(file_);
    std::string testo, lamentele;
    char riga[1024];
    while (std::fgets(riga, sizeof riga, file_)) {
      testo += riga;
      const std::string r = riga;
      if (r.find("Gtk-CRITICAL") != std::string::npos || r.find("Gtk-WARNING") != std::string::npos)
        lamentele += r;
    }
    std::fclose(file_);
    file_ = nullptr;
    std::fputs(testo.c_str(), stderr);
    if (!lamentele.empty()) ADD_FAILURE() << "il toolkit si lamenta:\n" << lamentele;
  }

 private:
  std::FILE* file_ = nullptr;
  int salvato_ = -1;
};

// An assertion of wx outside any test fails the run.
bool asserzioneFuoriProva = false;

// A failed check inside wx fails the test, instead of opening wx's dialog that waits for a hand.
void SuAsserzione(const wxString& file, int riga, const wxString& funzione, const wxString& condizione,
                  const wxString& testo) {
  const std::string dove = file.utf8_string() + ":" + std::to_string(riga) + " " + funzione.utf8_string();
  if (testing::UnitTest::GetInstance()->current_test_info())
    ADD_FAILURE() << "asserzione di wx in " << dove << ": " << condizione.utf8_string() << " "
                  << testo.utf8_string();
  else
    asserzioneFuoriProva = true;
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
  testing::UnitTest::GetInstance()->listeners().Append(new ConsoleDellaProva);
  if (!AttendiGestoreFinestre()) {
    std::fprintf(stderr, "il gestore di finestre %s non si e' avviato\n",
                 std::getenv("CALBRIX_GESTORE_FINESTRE"));
    return 1;
  }
  // Without a window manager the toolkit draws the title bars itself, so that the captions
  // show in the screenshots.
  if (!std::getenv("CALBRIX_GESTORE_FINESTRE")) setenv("GTK_CSD", "1", 0);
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
  if (asserzioneFuoriProva) {
    std::fprintf(stderr, "asserzione di wx fuori dalle prove\n");
    esito = 1;
  }
  return esito;
}
