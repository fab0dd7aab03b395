// Screenshots of the main window and the report window under the virtual display, for people
// to look at.
#include <gtest/gtest.h>

#include "aiuti_gui.h"
#include "model/stato.h"
#include "input/comandi.h"
#include "ui/frm_main.h"

#include <wx/intl.h>
#include <wx/stockitem.h>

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

// The real question of "&Nuovo" after an edit, as the toolkit shows it; its Cancel keeps the edit.
TEST(Schermate, NuovoDopoUnaModificaChiedeDiSalvare) {
  Progetto p;
  DialoghiWx d;
  auto* f = new FrmMain(p, d);
  d.ImpostaPadre(f);
  ASSERT_TRUE(f->Avvio(""));
  f->SetSize(40, 40, 1360, 860);
  f->Show();
  Attendi(500);
  p.LatoX = 600;  // an edit, as the grid stores it
  f->SetPropertyGrid1();
  {
    FotoDialogo foto("nuovo_chiede_di_salvare");
    InviaComando(f, CmdNuovo);
    EXPECT_EQ(foto.Visti(), 1);
    EXPECT_TRUE(foto.Fotografata());
  }
  EXPECT_FLOAT_EQ(p.LatoX, 600);  // Cancel: the project stays
  f->Destroy();
  Attendi(100);
}

// The toolkit's save dialog, in Italian like the rest of the program.
TEST(Schermate, DialogoFileInItaliano) {
  EXPECT_EQ(wxGetTranslation("Cancel"), "Annulla");
  EXPECT_EQ(wxGetStockLabel(wxID_SAVE, wxSTOCK_NOFLAGS), "Salva");
  DialoghiWx d;
  DialogoFile salva;
  salva.Salva = true;
  salva.Titolo = "Salva";
  salva.Descrizione = "File Dati (*.QFS)";
  salva.Modello = "*.QFS";
  salva.NomeIniziale = "Solaio001.QFS";
  salva.ConfermaSovrascrittura = true;
  FotoDialogo foto("dialogo_file_italiano");
  EXPECT_FALSE(d.ScegliFile(salva).has_value());  // closed with Cancel
  EXPECT_TRUE(foto.Fotografata());
}
