// Screenshots of the main window and the report window under the virtual display, for people
// to look at.
#include <gtest/gtest.h>

#include "aiuti_gui.h"
#include "model/stato.h"
#include "ui/frm_main.h"

TEST(Schermate, FinestraPrincipale) {
  Progetto p;
  DialoghiFinti d;
  auto* f = new FrmMain(p, d);
  ASSERT_TRUE(f->Avvio(""));
  // The virtual display has no window manager: a size that fits the screen whole.
  f->SetSize(40, 40, 1360, 860);
  f->Show();
  Attendi(800);
  EXPECT_TRUE(FotografaFinestra(f, "finestra_principale"));
  f->Destroy();
  Attendi(100);
}
