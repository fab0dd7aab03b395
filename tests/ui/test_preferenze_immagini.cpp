// The colour preferences and the image manager windows, and the main window at 1280 x 800.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "aiuti_gui.h"
#include "drawing/canvas_cairo.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/stato.h"
#include "input/comandi.h"
#include "ui/frm_img.h"
#include "ui/frm_main.h"
#include "ui/frm_pref.h"
#include "ui/griglia_wx.h"

namespace fs = std::filesystem;

namespace {

// Runs one command of the main window with the modal window handed to the check, then closed.
void ConFinestra(FrmMain& f, DialoghiFinti& d, int comando, std::function<void(wxDialog&)> prova) {
  d.SuModale = [&](wxDialog& w) {
    w.Show();
    Attendi(300);
    prova(w);
    w.Hide();
    return wxID_CANCEL;
  };
  InviaComando(&f, comando);
  d.SuModale = nullptr;
}

// The main window started on the default project at 1280 x 800, the smallest size a user meets.
FrmMain* Avvia(Progetto& p, DialoghiFinti& d) {
  auto* f = new FrmMain(p, d);
  if (!f->Avvio("")) return nullptr;
  f->SetSize(0, 0, 1280, 800);
  f->Show();
  return f;
}

TEST(PreferenzeColori, SfondoEColoriDeiLayerConIlPianoRidisegnato) {
  Progetto p;
  DialoghiFinti d;
  FrmMain* f = Avvia(p, d);
  ASSERT_TRUE(f);
  f->Schede()->SetSelection(1);  // the plan tab
  Attendi(400);

  ConFinestra(*f, d, CmdOpzioniColore, [&](wxDialog& w) {
    auto& pref = dynamic_cast<FrmPref&>(w);
    EXPECT_EQ(pref.GetTitle(), "Preferenze colori");
    ASSERT_EQ(pref.Griglia()->GetPropertyByName("layer0") != nullptr, true);
    // Black background keeps the layer colours; only the defaults switch them.
    p.SfondoChiaro = 1;
    ImpostaColori(p);
    const auto chiari = p.RGBLayer;
    pref.ScegliSfondo(0);
    EXPECT_EQ(p.SfondoChiaro, 0);
    EXPECT_EQ(p.RGBLayer, chiari);
    Attendi(300);
    FotografaFinestra(f, "preferenze_colori_nero_pianta");
    pref.ColoriDefault();
    EXPECT_NE(p.RGBLayer, chiari);
    pref.CambiaColore(4, 0x0000FF);  // dimensions in red
    EXPECT_EQ(p.RGBLayer[4], 0x0000FF);
    EXPECT_EQ(pref.Griglia()->GetPropertyByName("layer4")->GetValueAsString().empty(), false);
    Attendi(300);
    FotografaFinestra(&pref, "preferenze_colori_nero");
    pref.ScegliSfondo(1);
    EXPECT_TRUE(pref.Opzione(1)->GetValue());
    pref.ColoriDefault();
    EXPECT_EQ(p.RGBLayer, chiari);
    Attendi(300);
    FotografaFinestra(&pref, "preferenze_colori_bianco");
    FotografaFinestra(f, "preferenze_colori_bianco_pianta");
  });
  EXPECT_EQ(d.Modali.back(), "Preferenze colori");
  f->Destroy();
  Attendi(100);
}

// A 24-bit BMP of w x h pixels in one colour, rows padded to four bytes.
void ScriviBmp(const fs::path& file, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  const int riga = (w * 3 + 3) / 4 * 4;
  const uint32_t dati = riga * h, totale = 54 + dati;
  std::string s(totale, '\0');
  auto u32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (8 * i)); };
  s[0] = 'B'; s[1] = 'M';
  u32(2, totale); u32(10, 54); u32(14, 40); u32(18, w); u32(22, h);
  s[26] = 1; s[28] = 24; u32(34, dati);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = 54 + y * riga + x * 3;
      s[at] = char(b); s[at + 1] = char(g); s[at + 2] = char(r);
    }
  std::ofstream(file, std::ios::binary) << s;
}

TEST(GestioneImmagini, AnteprimaCancellazioneEOk) {
  const fs::path cartella = fs::temp_directory_path() / ("calbrix_gestimg_" + std::to_string(::getpid()));
  fs::remove_all(cartella);
  fs::create_directories(cartella);
  Progetto p;
  DialoghiFinti d;
  FrmMain* f = Avvia(p, d);
  ASSERT_TRUE(f);
  Attendi(300);
  p.NomeFile = (cartella / "Solaio1.QFS").string();
  p.CartellaProgetto = cartella.string();
  ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  // A real snapshot of the 3D view, then two more entries: one of odd width (padded rows), one
  // whose file has gone (shown as missing, not an error).
  InviaComando(f, CmdSalvaImmagine);
  ASSERT_EQ(p.NumImmagini(), 1);
  const fs::path dati = cartella / "Solaio1_Data";
  ScriviBmp(dati / "S2.BMP", 321, 190, 200, 60, 40);
  p.NomiImmagini.push_back("S2.BMP");
  p.NomiImmagini.push_back("S3.BMP");
  ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  SegnaSalvato(p);
  const std::string istantanea = p.NomiImmagini[0];
  d.Messaggi.clear();

  ConFinestra(*f, d, CmdGestioneImmagini, [&](wxDialog& w) {
    auto& img = dynamic_cast<FrmIMG&>(w);
    EXPECT_EQ(img.GetTitle(), "Gestione immagini della relazione");
    ASSERT_EQ(img.Lista()->GetCount(), 3u);
    EXPECT_TRUE(img.Lista()->GetString(2).Contains("mancante"));
    Attendi(200);
    FotografaFinestra(&img, "gestione_immagini");  // the snapshot previewed
    Clicca(img.Lista(), Riga(img.Lista(), 1));
    CliccaPulsante(&img, "Cancella immagine ");
    EXPECT_EQ(img.Lista()->GetCount(), 2u);
    CliccaPulsante(&img, "Ok  ");
  });
  EXPECT_TRUE(d.Messaggi.empty());
  EXPECT_EQ(p.NumImmagini(), 2);  // S2 removed; S3, missing, stays the project's
  EXPECT_FALSE(fs::exists(dati / "S2.BMP"));
  EXPECT_TRUE(fs::exists(dati / istantanea));
  f->Destroy();
  Attendi(100);
  fs::remove_all(cartella);
}

// Every caption of the right panel is whole at the smallest size a user meets.
TEST(Schermate, FinestraPrincipale1280x800) {
  Progetto p;
  DialoghiFinti d;
  FrmMain* f = Avvia(p, d);
  ASSERT_TRUE(f);
  Attendi(800);
  wxPropertyGrid* pg = f->Griglia();
  const int divisore = pg->GetSplitterPosition();
  for (wxPropertyGridIterator it = pg->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
    wxPGProperty* voce = *it;
    if (voce->IsCategory()) continue;
    // The caption starts after the margin and one indent per level below its category.
    const int inizio = pg->GetMarginWidth() + (static_cast<int>(voce->GetDepth()) - 1) * 10 + 4;
    const int testo = pg->GetTextExtent(voce->GetLabel()).x;
    EXPECT_LE(inizio + testo, divisore) << voce->GetLabel().utf8_string();
    // The choices of the slab type ("Copertura a falda in c.a.") fit their cell beside the
    // list's button.
    if (voce->GetLabel() == "Tipologia") {
      for (unsigned i = 0; i < voce->GetChoices().GetCount(); ++i)
        EXPECT_LE(pg->GetTextExtent(voce->GetChoices().GetLabel(i)).x + 24,
                  pg->GetClientSize().x - divisore)
            << voce->GetChoices().GetLabel(i).utf8_string();
    }
  }
  // The 3D options box lies whole inside the window's client area.
  wxWindow* destro = f->PannelloDestro();
  const wxRect pannello = destro->GetScreenRect();
  const wxRect cliente(f->ClientToScreen(wxPoint(0, 0)), f->GetClientSize());
  EXPECT_LE(pannello.GetBottom(), cliente.GetBottom() + 1);
  EXPECT_TRUE(FotografaFinestra(f, "finestra_principale_1280x800"));
  f->Destroy();
  Attendi(100);
}

}  // namespace
