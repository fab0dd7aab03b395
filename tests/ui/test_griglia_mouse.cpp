// The input grid by mouse, through the X server's pointer and keyboard: a click on a caption gives
// the grid the keys, a click on a value opens its editor ready to be typed over, a list moves
// without committing until Return, and a row that only carries a button opens with one click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/odcombo.h>
#include <wx/propgrid/editors.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "model/localita.h"
#include "model/stato.h"
#include "ui/griglia_wx.h"
#include "ui/vista3d_canvas.h"

namespace {

class MouseGriglia : public FinestraMostrataConCasa {
 protected:
  MouseGriglia() : FinestraMostrataConCasa("casa_griglia_mouse") {}

  enum class Cella { Didascalia, Valore };
  // The middle of a row's caption or value, in the grid's client coordinates; the row is
  // scrolled into view first, as a person scrolls to it.
  wxPoint Punto(const std::string& didascalia, Cella cella) {
    GrigliaWx* g = f_->Griglia();
    wxPGProperty* riga = g->RigaDidascalia(didascalia);
    EXPECT_NE(riga, nullptr) << didascalia;
    if (!riga) return wxPoint(0, 0);
    g->EnsureVisible(riga);
    Attendi(100);
    const wxRect r = g->GetPropertyRect(riga, riga);
    const int y = r.y - g->CalcUnscrolledPosition(wxPoint(0, 0)).y + r.height / 2;
    const int divisore = g->GetSplitterPosition();
    const int x = cella == Cella::Didascalia ? divisore / 2 : divisore + (g->GetClientSize().x - divisore) / 4;
    return wxPoint(x, y);
  }
  void ClicSu(const std::string& didascalia, Cella cella) {
    Clicca(f_->Griglia(), Punto(didascalia, cella));
    AttendiIlSeguito(200);
  }
  static void Tasto(int tasto) {
    Premi(tasto);
    AttendiIlSeguito(200);
  }
  static void Scrivi(const char* testo) {
    wxUIActionSimulator().Text(testo);
    Attendi(100);
  }
  wxString Selezionata() const {
    wxPGProperty* s = f_->Griglia()->GetSelection();
    return s ? s->GetLabel() : wxString();
  }
};

// A click on "Lato Y"'s caption selects the row and gives the grid the keys: a value typed goes
// into the row, and Down walks the grid, not the 3D view.
TEST_F(MouseGriglia, UnClicSullaDidascaliaPoiLaTastiera) {
  Clicca(f_->Vista3D());  // the keys start in the 3D view, as after turning it with the mouse
  Attendi(200);
  ASSERT_FALSE(NellaGriglia());
  ClicSu("Lato Y", Cella::Didascalia);
  EXPECT_TRUE(NellaGriglia());
  EXPECT_EQ(Selezionata(), "Lato Y");
  FotografaFinestra(f_, "griglia_clic_didascalia");
  Scrivi("460");
  Tasto(WXK_RETURN);
  EXPECT_FLOAT_EQ(p_.LatoY, 460);
  const int elevazione = p_.Elevazione3D;
  ASSERT_TRUE(VaiAllaRiga("Lato Y"));
  Premi(WXK_DOWN);
  EXPECT_NE(Selezionata(), "Lato Y");
  EXPECT_EQ(p_.Elevazione3D, elevazione);
}

// A click on a value opens its editor with the old text selected: what is typed replaces it,
// whether the row was chosen before (its editor already on show) or not.
TEST_F(MouseGriglia, UnClicSulValorePoiLaTastiera) {
  struct Caso {
    const char* riga;
    bool sceltaPrima;
    const char* testo;
    float Progetto::*campo;
    float atteso;
  };
  const Caso casi[] = {
      {"Lato Y", false, "500", &Progetto::LatoY, 500},
      {"Lato X", true, "520", &Progetto::LatoX, 520},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.riga);
    if (c.sceltaPrima) ClicSu(c.riga, Cella::Didascalia);
    ASSERT_EQ(c.sceltaPrima, Selezionata() == c.riga);
    ClicSu(c.riga, Cella::Valore);
    ASSERT_TRUE(f_->Griglia()->IsEditorFocused());
    auto* campo = wxDynamicCast(f_->Griglia()->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(campo, nullptr);
    long da = 0, a = 0;
    campo->GetSelection(&da, &a);
    EXPECT_EQ(da, 0);
    EXPECT_EQ(a, campo->GetLastPosition());
    FotografaFinestra(f_, std::string("griglia_clic_valore_") + (c.sceltaPrima ? "scelta" : "nuova"));
    Scrivi(c.testo);
    EXPECT_EQ(campo->GetValue(), c.testo);
    Tasto(WXK_RETURN);
    EXPECT_FLOAT_EQ(p_.*c.campo, c.atteso);
  }
  EXPECT_TRUE(d_.Messaggi.empty());
}

// The "Comune" list, opened with a click or with Return: the arrows walk it without choosing
// (no recompute at each press), Return or a click on a line chooses; the keys stay in the grid
// after the rebuild that follows, so that Up walks the grid.
TEST_F(MouseGriglia, LaListaDelComuneSceglieSoloConInvioOUnClic) {
  struct Caso {
    const char* nome;
    bool apreConClic, sceglieConClic;
  };
  for (const Caso& c : {Caso{"clic, Invio", true, false}, Caso{"Invio, Invio", false, false},
                        Caso{"clic, clic sulla riga", true, true}}) {
    SCOPED_TRACE(c.nome);
    const int32_t prima = p_.CodComune;
    const size_t indice = static_cast<size_t>(p_.IndComune);
    const std::vector<VoceElenco> comuni = Elenchi(p_).Comuni;
    ASSERT_GT(comuni.size(), indice + 2);
    if (c.apreConClic) {
      ClicSu("Comune", Cella::Valore);
    } else {
      ASSERT_TRUE(TabNellaGriglia());
      ASSERT_TRUE(VaiAllaRiga("Comune"));
      Tasto(WXK_RETURN);
    }
    auto* lista = wxDynamicCast(f_->Griglia()->GetEditorControl(), wxOwnerDrawnComboBox);
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->IsPopupShown());
    Tasto(WXK_DOWN);
    Tasto(WXK_DOWN);
    EXPECT_EQ(p_.CodComune, prima) << "scelto camminando nella lista";
    FotografaSchermo(std::string("griglia_lista_comune_") + (c.apreConClic ? "clic" : "invio"));
    if (c.sceglieConClic) {
      auto* righe = dynamic_cast<wxVListBox*>(lista->GetPopupControl()->GetControl());
      ASSERT_NE(righe, nullptr);
      const wxRect r = righe->GetItemRect(indice + 2);
      ASSERT_FALSE(r.IsEmpty());
      Clicca(righe, wxPoint(r.x + r.width / 3, r.y + r.height / 2));
      AttendiIlSeguito(300);
    } else {
      Tasto(WXK_RETURN);
    }
    EXPECT_EQ(p_.CodComune, comuni[indice + 2].Codice);
    EXPECT_TRUE(NellaGriglia());
    EXPECT_EQ(Selezionata(), "Comune");
    Tasto(WXK_UP);
    EXPECT_EQ(Selezionata(), "Provincia");
  }
}

// A row that only carries a button ("Aiuto per località", "Calcolo carichi", "Armatura
// travetti") opens its window with one click on its value, whether the row was chosen before or
// not.
TEST_F(MouseGriglia, UnClicApreLaRigaConIlPulsante) {
  struct Caso {
    const char* riga;
    bool sceltaPrima;
    const char* finestra;
  };
  const Caso casi[] = {
      {"Aiuto per località", false, "Ricerca comune"},
      {"Calcolo carichi", false, "Analisi dei carichi"},
      {"Armatura travetti", true, "Armature travetti"},
      {"Aiuto per località", true, "Ricerca comune"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.riga) + (c.sceltaPrima ? ", gia' scelta" : ""));
    if (c.sceltaPrima) ClicSu(c.riga, Cella::Didascalia);
    const size_t prima = d_.Modali.size();
    ClicSu(c.riga, Cella::Valore);
    ASSERT_EQ(d_.Modali.size(), prima + 1);
    EXPECT_EQ(d_.Modali.back(), c.finestra);
  }
}

}  // namespace
