// Entry point of the GUI tests: the toolkit is started once, then every test runs inside it.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdlib>

#include "ui/lingua.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The virtual display has no window manager: the toolkit draws the title bars itself, so
  // that the captions show in the screenshots.
  setenv("GTK_CSD", "1", 0);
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
  const int esito = RUN_ALL_TESTS();
  lingua.reset();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return esito;
}
