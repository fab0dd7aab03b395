// "Analisi dei carichi" on the screen it has: its panel follows the focus, so that every field
// Tab reaches is in sight and the loads computed show as the keys reach "Ok"; the wheel over a
// list scrolls the panel, and changes the list only when the list has the keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "model/stato.h"
#include "ui/corpo_scorrevole.h"
#include "ui/dlg_carichi.h"
#include "ui/gtk_nativo.h"
#include "ui/griglia_wx.h"

namespace {

class FinestraCarichi : public FinestraMostrataConCasa {
 protected:
  FinestraCarichi() : FinestraMostrataConCasa("casa_carichi_schermo") {}
  // The load analysis opened from its grid row with F4, shown for real; `passi` run inside it.
  void NellAnalisi(const std::function<void(DlgCarichi&, wxScrolledWindow&)>& passi) {
    ASSERT_TRUE(TabNellaGriglia());
    ASSERT_TRUE(VaiAllaRiga("Calcolo carichi"));
    d_.SuModale = [&passi](wxDialog& w) {
      return ModaleGuidato(w, [&] {
        auto& dlg = dynamic_cast<DlgCarichi&>(w);
        wxScrolledWindow* corpo = nullptr;
        for (wxWindow* figlio : dlg.GetChildren())
          if (!corpo) corpo = dynamic_cast<wxScrolledWindow*>(figlio);
        ASSERT_NE(corpo, nullptr);
        passi(dlg, *corpo);
      });
    };
    Premi(WXK_F4);
    Attendi(300);
    ASSERT_EQ(d_.Modali.size(), 1u);
  }
  // A window inside the panel lies whole in its visible part.
  static bool InVista(wxScrolledWindow& corpo, const wxWindow& w) {
    const wxRect r(corpo.ScreenToClient(w.GetScreenPosition()), w.GetSize());
    return wxRect(corpo.GetClientSize()).Contains(r);
  }
  static std::string Schermo() {
    const wxRect s = wxGetClientDisplayRect();
    return std::to_string(s.width) + "x" + std::to_string(s.height);
  }
};

using TastieraCarichi = FinestraCarichi;
using MouseCarichi = FinestraCarichi;

// Tab from the first field to "Ok": every stop inside the panel is in sight as it takes the keys
// ("Categoria del carico variabile" included), and at "Ok" the box of the loads computed is.
TEST_F(TastieraCarichi, IlPannelloSegueIlFuocoFinoAiCarichiRisultanti) {
  int fermate = 0;
  NellAnalisi([&](DlgCarichi& dlg, wxScrolledWindow& corpo) {
    wxButton* ok = dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    wxChoice* categoria = dlg.Scelta("Categoria del carico variabile");
    ASSERT_NE(categoria, nullptr);
    for (int i = 0; i < 40 && ControlloColFuoco(dlg) != ok; ++i) {
      // As the toolkit underneath knows it: wx loses track of a list's keys.
      wxWindow* fuoco = ControlloColFuoco(dlg);
      ASSERT_NE(fuoco, nullptr) << "fermata " << fermate + 1;
      if (corpo.IsDescendant(fuoco)) {
        ++fermate;
        EXPECT_TRUE(InVista(corpo, *fuoco)) << "fermata " << fermate << " fuori vista";
        if (fuoco == categoria) FotografaFinestra(&dlg, "analisi_carichi_categoria_" + Schermo());
      }
      Premi(WXK_TAB);
      AttendiIlSeguito(100);
    }
    ASSERT_EQ(ControlloColFuoco(dlg), ok);
    wxStaticBox* esiti = Trova<wxStaticBox>(&dlg, "Carichi risultanti");
    ASSERT_NE(esiti, nullptr);
    EXPECT_TRUE(InVista(corpo, *esiti));
    FotografaFinestra(&dlg, "analisi_carichi_risultanti_" + Schermo());
    Premi(WXK_ESCAPE);
  });
  EXPECT_GE(fermate, 8);
}

// Six notches of the wheel over "Controsoffitto", which has not the keys: the list keeps its
// choice and the panel scrolls (where it has more than it shows). With the keys in the list, the
// wheel is the list's own.
TEST_F(MouseCarichi, LaRotellaSuUnaSceltaScorreIlPannello) {
  const int controsoffitto = p_.CarI2;
  d_.Risposte = {true};  // "scartarli?" once the list has changed
  NellAnalisi([&](DlgCarichi& dlg, wxScrolledWindow& corpo) {
    wxChoice* lista = dlg.Scelta("Controsoffitto");
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(ControlloColFuoco(dlg), lista);
    MostraNelCorpo(corpo, *lista);  // where a person would have scrolled to
    Attendi(100);
    const int scelta = lista->GetSelection();
    const int cima = corpo.GetViewStart().y;
    int alto = 0, visibile = 0;
    corpo.GetVirtualSize(nullptr, &alto);
    visibile = corpo.GetClientSize().y;
    Muovi(lista, wxPoint(lista->GetSize().x / 3, lista->GetSize().y / 2));
    GiraRotella(6);
    EXPECT_EQ(lista->GetSelection(), scelta);
    if (alto > visibile) {
      EXPECT_GT(corpo.GetViewStart().y, cima);
    }
    FotografaFinestra(&dlg, "analisi_carichi_rotella_" + Schermo());
    GiraRotella(-6);
    EXPECT_EQ(lista->GetSelection(), scelta);
    EXPECT_EQ(corpo.GetViewStart().y, cima);

    // The list with the keys: the wheel chooses in it.
    Clicca(lista);
    Premi(WXK_ESCAPE);  // closes the list the click opened, the keys stay in it
    ASSERT_EQ(ControlloColFuoco(dlg), lista);
    Muovi(lista, wxPoint(lista->GetSize().x / 3, lista->GetSize().y / 2));
    GiraRotella(1);
    EXPECT_NE(lista->GetSelection(), scelta);
    Premi(WXK_ESCAPE);
  });
  EXPECT_EQ(p_.CarI2, controsoffitto);
}

}  // namespace
