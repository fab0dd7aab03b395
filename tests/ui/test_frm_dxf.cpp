// The export dialog and the colour picker, opened from the main window's command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/dirctrl.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "dxf/selettore_colore.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "input/griglia_modello.h"
#include "ui/griglia_wx.h"
#include "model/impostazioni.h"
#include "model/stato.h"
#include "input/comandi.h"
#include "ui/dialoghi.h"
#include "ui/frm_dxf.h"
#include "ui/frm_main.h"
#include "ui/frm_selettore_colore.h"

namespace {

namespace fs = std::filesystem;

// The cell of the picker that shows an index.
const CellaColore& CellaDi(int indice) {
  for (const CellaColore& c : CelleColore())
    if (c.Indice == indice) return c;
  return CelleColore()[0];
}

class DxfDaComando : public FinestraConCasa {
 protected:
  DxfDaComando() : FinestraConCasa("casa_dxf") {}
  void SetUp() override {
    FinestraConCasa::SetUp();
    fs::create_directories(casa_ + "/progetti");
    for (const char* nome : {"A.QFS", "b.qfs"}) ASSERT_TRUE(SalvaFile(p_, casa_ + "/progetti/" + nome).Ok);
  }
};

TEST_F(DxfDaComando, ScalaColoreFileEdEsportazione) {
  const std::string dxf = casa_ + "/Piante.dxf";
  d_.File.push_back(dxf);
  d_.SuCartella = [&](const std::string&, const std::string&) {
    return std::optional<std::string>(casa_ + "/progetti");
  };
  d_.SuModale = [&](wxDialog& w) -> int {
    if (auto* s = dynamic_cast<FrmSelettoreColore*>(&w)) {
      return ModaleGuidato(*s, [s] {
        EXPECT_EQ(s->IndiceCorrente(), 1);  // the layer's own colour
        const CellaColore& c = CellaDi(21);
        Clicca(s->Griglia(), wxPoint(c.Destra, c.Basso));  // the edges belong to the cell
        EXPECT_TRUE(FotografaFinestra(s, "selettore_colore"));
        CliccaPulsante(s, "&Ok   ");
      });
    }
    auto& f = dynamic_cast<FrmDXF&>(w);
    return ModaleGuidato(f, [&] {
      EXPECT_EQ(f.Scala(0)->GetValue(), "1.000");
      EXPECT_EQ(f.Scala(1)->GetValue(), "10.000");
      EXPECT_EQ(f.NomeLayer(4)->GetValue(), "QUOTE");
      Clicca(f.PulsanteCartella());
      EXPECT_EQ(f.FileDisponibili()->GetCount(), 2u);
      CliccaPulsante(&f, ">>");
      EXPECT_EQ(f.FileScelti()->GetCount(), 2u);
      Digita(f.Scala(1), "2,5");
      Clicca(f.Campione(1));
      EXPECT_EQ(f.ColoreDialogo(1), 21);
      EXPECT_TRUE(FotografaFinestra(&f, "dialogo_dxf"));
      Digita(f.NomeLayer(5), "TESTI QUOTE");
      CliccaPulsante(&f, "Salva impost.  ");  // the layers go to the settings file
      CliccaPulsante(&f, "Salva file DXF ");
      EXPECT_EQ(f.Avanzamento()->GetValue(), 0);
      CliccaPulsante(&f, "Chiudi   ");
    });
  };
  Esegui(CmdGeneraDXF);
  EXPECT_EQ(d_.Modali, (std::vector<std::string>{"File DXF", "Selettore colore"}));
  EXPECT_FLOAT_EQ(p_.UnitaStampa, 2.5f);
  EXPECT_FLOAT_EQ(p_.FattoreDXF, 0.25f);
  EXPECT_EQ(p_.ColoriLayer[1], 21);
  EXPECT_EQ(f_->UltimoDXF().File, dxf);
  Progetto letto;
  NuovoProgetto(letto);
  letto.CartellaUtente = p_.CartellaUtente;
  ASSERT_TRUE(LeggiIni(letto).Ok);
  EXPECT_EQ(letto.ColoriLayer[1], 21);
  EXPECT_EQ(letto.NomiLayer[5], "TESTI QUOTE");
  EXPECT_TRUE(fs::exists(dxf));
  ASSERT_FALSE(d_.Messaggi.empty());
  EXPECT_NE(d_.Messaggi.back().Testo.find(dxf), std::string::npos);
}

// Each print-scale field through the input domain, typed as a person types: text that is no
// number, zero, a negative value and one beyond a float's reach are refused with the field's
// name and bounds, the typed text kept and focused, and no file is asked for or written.
TEST_F(DxfDaComando, ScalaFuoriDominioRifiutataSenzaScrivereNulla) {
  const std::string dxf = casa_ + "/Piante.dxf";
  d_.File.push_back(dxf);  // the target, were it ever asked for
  d_.SuCartella = [&](const std::string&, const std::string&) {
    return std::optional<std::string>(casa_ + "/progetti");
  };
  d_.SuModale = [&](wxDialog& w) -> int {
    auto& f = dynamic_cast<FrmDXF&>(w);
    return ModaleGuidato(f, [&] {
      Clicca(f.PulsanteCartella());
      CliccaPulsante(&f, ">>");
      const char* nomi[2] = {"Millimetri di stampa", "Unità di disegno"};
      const char* limiti[2] = {"Valori ammessi da 0.1 a 1000 mm.", "Valori ammessi da 0.1 a 100000."};
      for (int campo : {0, 1})
        for (const char* testo : {"abc", "0", "-5", "1e38"}) {
          SCOPED_TRACE(std::string(nomi[campo]) + " " + testo);
          Digita(f.Scala(campo), testo);
          const size_t prima = d_.Messaggi.size();
          CliccaPulsante(&f, "Salva file DXF ");
          ASSERT_EQ(d_.Messaggi.size(), prima + 1);
          const std::string& m = d_.Messaggi.back().Testo;
          EXPECT_EQ(m.rfind(std::string(nomi[campo]) + ": ", 0), 0u) << m;
          EXPECT_NE(m.find(limiti[campo]), std::string::npos) << m;
          EXPECT_EQ(d_.Messaggi.back().Titolo, "Attenzione!");
          EXPECT_EQ(f.Scala(campo)->GetValue().utf8_string(), testo);
          EXPECT_EQ(wxWindow::FindFocus(), f.Scala(campo));
          Digita(f.Scala(campo), campo == 0 ? "1" : "10");
        }
      CliccaPulsante(&f, "Chiudi   ");
    });
  };
  Esegui(CmdGeneraDXF);
  EXPECT_TRUE(d_.DialoghiFile.empty());
  EXPECT_FALSE(fs::exists(dxf));
  EXPECT_FLOAT_EQ(p_.MmStampa, 1);
  EXPECT_FLOAT_EQ(p_.UnitaStampa, 10);
  EXPECT_FLOAT_EQ(p_.FattoreDXF, 1);
}

// "Interasse travetti" changed in the grid and not saved, then the open project exported: the
// user is asked to save it first; answered No, the file draws what the screen shows (70 cm)
// and the project file keeps what was saved (62 cm).
TEST_F(DxfDaComando, ModificaNonSalvataDisegnataComeSulloSchermo) {
  f_->Show();
  const std::string progetto = casa_ + "/progetti/A.QFS", dxf = casa_ + "/Piante.dxf";
  d_.File = {progetto, dxf};  // the open dialog, then the DXF target
  Esegui(CmdApri);
  ASSERT_EQ(p_.NomeFile, progetto);
  ASSERT_FLOAT_EQ(p_.InterasseTravetti, 62);
  // Typed into the grid's row and committed, as with Return.
  GrigliaWx* g = f_->Griglia();
  wxPGProperty* riga = g->Riga(idgriglia::InterasseTravetti);
  ASSERT_NE(riga, nullptr);
  g->SelectProperty(riga, true);
  Attendi(30);
  auto* editore = wxDynamicCast(g->GetEditorControl(), wxTextCtrl);
  ASSERT_NE(editore, nullptr);
  editore->SetValue("70");
  g->CommitChangesFromEditor();
  Attendi(100);
  ASSERT_FLOAT_EQ(p_.InterasseTravetti, 70);

  d_.SuCartella = [&](const std::string&, const std::string&) {
    return std::optional<std::string>(casa_ + "/progetti");
  };
  d_.RisposteAnnulla = {Risposta::No};
  d_.SuModale = [&](wxDialog& w) -> int {
    auto& f = dynamic_cast<FrmDXF&>(w);
    return ModaleGuidato(f, [&] {
      Clicca(f.PulsanteCartella());
      CliccaPulsante(&f, ">>");
      CliccaPulsante(&f, "Salva file DXF ");
      CliccaPulsante(&f, "Chiudi   ");
    });
  };
  Esegui(CmdGeneraDXF);
  ASSERT_EQ(d_.Domande.size(), 1u);
  EXPECT_NE(d_.Domande[0].Testo.find("\"A.QFS\" è tra i file dati da disegnare e ha modifiche non salvate"),
            std::string::npos)
      << d_.Domande[0].Testo;
  std::string testo;
  ASSERT_TRUE(LeggiFileIntero(dxf, testo).Ok);
  // A.QFS drawn from the screen, b.qfs from its file: as many captions of each.
  auto volte = [&](const std::string& parte) {
    size_t n = 0;
    for (size_t k = testo.find(parte); k != std::string::npos; k = testo.find(parte, k + 1)) ++n;
    return n;
  };
  EXPECT_GT(volte("i = 70 cm"), 0u);
  EXPECT_EQ(volte("i = 70 cm"), volte("i = 62 cm"));
  Progetto salvato;
  NuovoProgetto(salvato);
  ASSERT_TRUE(LeggiFile(salvato, progetto).Ok);
  EXPECT_FLOAT_EQ(salvato.InterasseTravetti, 62);
  EXPECT_FLOAT_EQ(p_.InterasseTravetti, 70);
}

// The refusal as the user sees it, in the program's own message box over the dialog.
TEST_F(DxfDaComando, ScalaRifiutataComeLaVedeLUtente) {
  DialoghiWx veri(f_);
  ServiziFinestra servizi(*f_, veri);
  UltimoDisegnoDXF ultimo;
  FrmDXF dialogo(f_, p_, ultimo, servizi, d_, DisegnaPiantaDxf);
  bool vista = false;
  ModaleGuidato(dialogo, [&] {
    Digita(dialogo.Scala(1), "1e38");
    ManoSuModale<wxGenericMessageDialog> mano([&](wxGenericMessageDialog& box) {
      vista = true;
      EXPECT_EQ(box.GetTitle(), "Attenzione!");
      EXPECT_TRUE(FotografaSchermo("dxf_scala_rifiutata"));
      Premi(WXK_RETURN);
    });
    CliccaPulsante(&dialogo, "Salva file DXF ");
    CliccaPulsante(&dialogo, "Chiudi   ");
  });
  EXPECT_TRUE(vista);
  EXPECT_FLOAT_EQ(p_.UnitaStampa, 10);
}

TEST_F(DxfDaComando, ChiudiScartaERipristinaRiportaIValoriSalvati) {
  d_.SuModale = [&](wxDialog& w) -> int {
    if (auto* s = dynamic_cast<FrmSelettoreColore*>(&w)) {
      return ModaleGuidato(*s, [s] {
        const CellaColore& c = CellaDi(250);
        Clicca(s->Griglia(), wxPoint(c.Sinistra, c.Alto));
        CliccaPulsante(s, "&Ok   ");
      });
    }
    auto& f = dynamic_cast<FrmDXF&>(w);
    return ModaleGuidato(f, [&] {
      Digita(f.NomeLayer(2), "ALTRO");
      CliccaPulsante(&f, "Reset impost.");  // the stored name comes back into its field
      EXPECT_EQ(f.NomeLayer(2)->GetValue(), "SEZIONI");
      Clicca(f.Campione(0));
      EXPECT_EQ(f.ColoreDialogo(0), 250);
      // A refused layer name stores nothing of the dialog.
      Digita(f.NomeLayer(3), "A/B");
      Digita(f.Scala(0), "3");
      CliccaPulsante(&f, "Salva impost.  ");
      CliccaPulsante(&f, "Chiudi   ");  // the picked colour was never stored
    });
  };
  Esegui(CmdGeneraDXF);
  EXPECT_EQ(p_.ColoriLayer[0], 6);
  EXPECT_EQ(p_.NomiLayer[3], "TRATTEGGIO");
  EXPECT_FLOAT_EQ(p_.MmStampa, 1.0f);
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_NE(d_.Messaggi[0].Testo.find("Il nome del layer 4"), std::string::npos);
}

// The save dialog of the DXF file opens in the folder the export dialog shows, even for a
// titled project (whose folder the other dialogs start from); a folder typed in the path field
// is taken with Return, and one that is no folder is refused with a message.
TEST_F(DxfDaComando, CartellaDigitataESalvataggioNellaCartellaDXF) {
  const std::string titolato = casa_ + "/titolato", progetti = casa_ + "/progetti";
  fs::create_directories(titolato);
  ASSERT_TRUE(SalvaFile(p_, titolato + "/P.QFS").Ok);
  p_.NomeFile = titolato + "/P.QFS";
  d_.File.push_back(std::nullopt);  // the save dialog cancelled: only where it opened matters
  d_.SuModale = [&](wxDialog& w) -> int {
    auto& f = dynamic_cast<FrmDXF&>(w);
    return ModaleGuidato(f, [&] {
      EXPECT_EQ(f.Cartella()->GetValue().utf8_string(), titolato);
      struct Caso {
        std::string digitato, messaggio;
      };
      const Caso rifiutati[] = {{casa_ + "/manca", "non esiste"},
                                {progetti + "/A.QFS", "è un file"},
                                {"  ", "Indicare"}};
      for (const Caso& c : rifiutati) {
        SCOPED_TRACE(c.digitato);
        const size_t prima = d_.Messaggi.size();
        Digita(f.Cartella(), c.digitato);
        Premi(WXK_RETURN);
        ASSERT_EQ(d_.Messaggi.size(), prima + 1);
        EXPECT_NE(d_.Messaggi.back().Testo.find(c.messaggio), std::string::npos) << d_.Messaggi.back().Testo;
        // The field shows again the folder whose files are listed.
        EXPECT_EQ(f.Cartella()->GetValue().utf8_string(), titolato);
        EXPECT_EQ(p_.CartellaDXF, titolato);
        EXPECT_EQ(f.FileDisponibili()->GetCount(), 1u);
      }
      Digita(f.Cartella(), progetti + "/");
      Premi(WXK_RETURN);
      EXPECT_EQ(p_.CartellaDXF, progetti);
      EXPECT_EQ(f.FileDisponibili()->GetCount(), 2u);
      CliccaPulsante(&f, ">>");
      CliccaPulsante(&f, "Salva file DXF ");
      CliccaPulsante(&f, "Chiudi   ");
    });
  };
  Esegui(CmdGeneraDXF);
  ASSERT_EQ(d_.DialoghiFile.size(), 1u);
  EXPECT_EQ(d_.DialoghiFile[0].Cartella, progetti);
}

// The folder chooser's path field takes a typed folder: Return shows it in the tree, "Ok" gives
// it back; a path that is no folder is refused with a message and the chooser stays open.
TEST_F(DxfDaComando, SceltaCartellaAccettaUnPercorsoDigitato) {
  const std::string progetti = casa_ + "/progetti", sotto = progetti + "/sotto";
  fs::create_directories(sotto);
  std::vector<std::string> avvisi;
  SceltaCartella s(f_, "Cartella dei file dati", progetti,
                   [&](const std::string& testo) { avvisi.push_back(testo); });
  wxButton* ok = Trova<wxButton>(&s, "Ok");
  ASSERT_NE(ok, nullptr);
  const int esito = ModaleGuidato(s, [&] {
    Digita(s.Percorso(), casa_ + "/manca");
    Clicca(ok);
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_NE(avvisi[0].find("non esiste"), std::string::npos);
    EXPECT_TRUE(s.IsModal());
    Digita(s.Percorso(), sotto);
    Premi(WXK_RETURN);
    EXPECT_EQ(s.Albero()->GetPath().utf8_string(), sotto);
    EXPECT_TRUE(s.IsModal());
    Clicca(ok);
  });
  EXPECT_EQ(esito, wxID_OK);
  EXPECT_EQ(avvisi.size(), 1u);
  EXPECT_EQ(s.Cartella(), sotto);
}

// Every swatch of the picker has a visible edge: white (index 7) no longer vanishes into the
// white ground. Read back from the screen.
TEST(SelettoreColore, OgniCampioneHaUnBordoVisibile) {
  FrmSelettoreColore s(nullptr, 1);
  ModaleGuidato(s, [&s] {
    ASSERT_TRUE(FotografaFinestra(s.Griglia(), "selettore_bordi"));
    wxImage foto;
    ASSERT_TRUE(foto.LoadFile(Artefatto("selettore_bordi.png"), wxBITMAP_TYPE_PNG));
    // The photograph covers the grid's rectangle grown by 40 pixels on every side.
    const wxPoint origine = s.Griglia()->GetScreenRect().GetTopLeft() - wxPoint(40, 40);
    auto pixel = [&](int x, int y) {
      const wxPoint p = s.Griglia()->ClientToScreen(wxPoint(x, y)) - origine;
      return wxColour(foto.GetRed(p.x, p.y), foto.GetGreen(p.x, p.y), foto.GetBlue(p.x, p.y));
    };
    for (const int indice : {7, 255, 254}) {
      SCOPED_TRACE(indice);
      const CellaColore& c = CellaDi(indice);
      const int mezzo = (c.Alto + c.Basso) / 2;
      const wxColour dentro = pixel((c.Sinistra + c.Destra) / 2, mezzo);
      const wxColour bordo = pixel(c.Sinistra, mezzo);
      const wxColour fondo = pixel(c.Sinistra - 3, mezzo);  // the gap between cells
      EXPECT_EQ(fondo, *wxWHITE);
      EXPECT_LT(bordo.Red() + bordo.Green() + bordo.Blue(), dentro.Red() + dentro.Green() + dentro.Blue() - 150);
    }
    CliccaPulsante(&s, "Annulla");
  });
}

// The export dialog at the screen's size: whole on a screen of 1280x720 or more; on a smaller
// one within the screen, every control reached by scrolling, the lists at their width and the
// headings whole.
TEST_F(DxfDaComando, DialogoNelloSchermoConOgniControlloRaggiungibile) {
  const wxSize schermo = wxGetDisplaySize();
  const std::string nome = std::to_string(schermo.x) + "x" + std::to_string(schermo.y);
  d_.SuModale = [&](wxDialog& w) -> int {
    auto& f = dynamic_cast<FrmDXF&>(w);
    return ModaleGuidato(f, [&] {
      const wxRect area = wxDisplay(0u).GetClientArea();
      const wxRect r = RettangoloSulloSchermo(&f);
      EXPECT_TRUE(area.Contains(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
      wxScrolledWindow* pannello = f.Pannello();
      const wxSize vista = pannello->GetClientSize(), tutto = pannello->GetVirtualSize();
      if (area.width >= 1280 && area.height >= 720) {
        EXPECT_LE(tutto.x, vista.x);
        EXPECT_LE(tutto.y, vista.y);
      }
      EXPECT_TRUE(FotografaSchermo("dialogo_dxf_" + nome));
      std::vector<wxWindow*> controlli = {f.Scala(0), f.Scala(1), f.R12(), f.NomeLayer(0),
                                          f.NomeLayer(11), f.Campione(11), f.Cartella(),
                                          f.PulsanteCartella(), f.FileDisponibili(), f.FileScelti(),
                                          f.Avanzamento()};
      for (const char* testo : {"File dati  disponibili", "File dati per generazione DXF"})
        controlli.push_back(Trova<wxStaticText>(&f, wxString::FromUTF8(testo)));
      for (const char* testo : {"Reset impost.", "Salva impost.  ", "Salva file DXF ", "Chiudi   "})
        controlli.push_back(Trova<wxButton>(&f, testo));
      int passo = 0, passoY = 0;
      pannello->GetScrollPixelsPerUnit(&passo, &passoY);
      for (wxWindow* c : controlli) {
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(c->GetLabel().utf8_string() + " " + c->GetName().utf8_string());
        // Scrolled as far as it takes to bring the control's corner to the view's corner.
        const wxPoint inVista = pannello->ScreenToClient(c->GetScreenPosition());
        const wxPoint virtuale = pannello->CalcUnscrolledPosition(inVista);
        pannello->Scroll(passo > 0 ? virtuale.x / passo : 0, passoY > 0 ? virtuale.y / passoY : 0);
        Attendi(50);
        const wxRect visibile(pannello->ClientToScreen(wxPoint(0, 0)), vista);
        EXPECT_TRUE(visibile.Contains(c->GetScreenRect()))
            << c->GetScreenRect().x << "," << c->GetScreenRect().y << " in " << visibile.x << ","
            << visibile.y << " " << visibile.width << "x" << visibile.height;
        // Never narrower than it needs: a heading or a button caption whole.
        if (dynamic_cast<wxStaticText*>(c) || dynamic_cast<wxButton*>(c)) {
          EXPECT_GE(c->GetSize().x, c->GetBestSize().x);
        }
      }
      // The lists wide enough for file names.
      EXPECT_GE(f.FileScelti()->GetSize().x, 200);
      EXPECT_GE(f.FileDisponibili()->GetSize().x, 200);
      // Scrolled to it last: the button a person reaches to close.
      CliccaPulsante(&f, "Chiudi   ");
    });
  };
  Esegui(CmdGeneraDXF);
}

TEST(SelettoreColore, AnnullaRendeIlColoreDiPartenza) {
  // No index given: white is selected, and "Annulla" after clicks gives it back.
  FrmSelettoreColore s(nullptr, 0);
  ModaleGuidato(s, [&s] {
    EXPECT_EQ(s.IndiceCorrente(), 7);
    const CellaColore& nero = CellaDi(250);
    Clicca(s.Griglia(), wxPoint(nero.Sinistra + 3, nero.Alto + 3));
    EXPECT_EQ(s.IndiceCorrente(), 250);
    Clicca(s.Griglia(), wxPoint(nero.Destra + 2, nero.Alto + 3));  // in a gap: nothing changes
    EXPECT_EQ(s.IndiceCorrente(), 250);
    CliccaPulsante(&s, "Annulla");
  });
  EXPECT_EQ(s.Risultato(), 7);
}

}  // namespace
