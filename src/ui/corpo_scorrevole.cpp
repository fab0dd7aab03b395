// Scrolled dialog bodies: as large as their controls, no larger than the screen allows.
#include "ui/corpo_scorrevole.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "ui/gtk_nativo.h"

wxSize SpazioSulloSchermo(const wxDialog& dialogo, const wxWindow* padre) {
  const int schermo = wxDisplay::GetFromWindow(padre ? padre : &dialogo);
  const wxRect area =
      wxDisplay(schermo == wxNOT_FOUND ? 0u : static_cast<unsigned>(schermo)).GetClientArea();
  // The title bar and borders the window manager adds, and a little air around them.
  const wxSize cornice = dialogo.FromDIP(wxSize(24, 56));
  return wxSize(std::max(200, area.width - cornice.x), std::max(150, area.height - cornice.y));
}

namespace {

// A scrolled body that follows the focus to the control itself. The toolkit's own scrolling
// shows the body's child that holds the control, a whole box of fields: taller than the view,
// the box shows its top and the control that has the keys may stay out of sight; and it never
// hears of a list taking the keys.
class CorpoScorrevole : public wxScrolledWindow {
 public:
  explicit CorpoScorrevole(wxDialog& dialogo)
      : wxScrolledWindow(&dialogo, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL) {
    const bool seguito = SeguiIlFuoco(dialogo, [corpo = wxWeakRef<wxScrolledWindow>(this)](wxWindow& controllo) {
      if (corpo) MostraNelCorpo(*corpo, controllo);
    });
    if (!seguito)
      Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& e) {
        if (wxWindow* fuoco = wxWindow::FindFocus(); fuoco && fuoco != this) MostraNelCorpo(*this, *fuoco);
        e.Skip();
      });
  }

 protected:
  bool ShouldScrollToChildOnFocus(wxWindow*) override { return false; }
};

// The body's controls as the eye and the hand meet them. The wheel over a list that does not
// have the keys scrolls the body: the toolkit's list would take the notch as a new choice,
// changing a datum the user only scrolled past. A field that gives up the keys gives up its
// selection too, so that only the field with the keys looks ready for typing.
void PreparaControlli(wxScrolledWindow& corpo, wxWindow& finestra) {
  for (wxWindow* figlio : finestra.GetChildren()) {
    if (auto* campo = dynamic_cast<wxTextCtrl*>(figlio))
      campo->Bind(wxEVT_KILL_FOCUS, [campo](wxFocusEvent& e) {
        const long punto = campo->GetInsertionPoint();
        campo->SetSelection(punto, punto);
        e.Skip();
      });
    if (auto* lista = dynamic_cast<wxChoice*>(figlio)) {
      lista->Bind(wxEVT_MOUSEWHEEL, [&corpo, lista](wxMouseEvent& e) {
        auto* dialogo = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(lista));
        if (dialogo && ControlloColFuoco(*dialogo) == lista) {
          e.Skip();
          return;
        }
        // As many lines as the body's own wheel scrolls, notch by notch.
        const int righe = e.GetWheelDelta() > 0 ? e.GetWheelRotation() / e.GetWheelDelta() * e.GetLinesPerAction() : 0;
        if (e.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL && righe != 0)
          corpo.Scroll(-1, std::max(0, corpo.GetViewStart().y - righe));
      });
    }
    PreparaControlli(corpo, *figlio);
  }
}

}  // namespace

wxScrolledWindow* NuovoCorpo(wxDialog& dialogo) {
  auto* corpo = new CorpoScorrevole(dialogo);
  corpo->SetScrollRate(dialogo.FromDIP(10), dialogo.FromDIP(10));
  return corpo;
}

namespace {

// The first unit of the view along one axis that shows [cima, fondo] of the whole area, the
// view's length being alto and its current first pixel vista; the top wins when both ends
// cannot be seen at once. Up rounds down, down rounds up, so that the whole control is in view.
int UnitaInVista(int cima, int fondo, int vista, int alto, int passo) {
  int nuova = vista;
  if (cima < vista) {
    nuova = cima;
  } else if (fondo > vista + alto) {
    nuova = std::min(cima, fondo - alto);
  }
  if (nuova == vista) return vista / passo;
  return nuova < vista ? std::max(0, nuova) / passo : (nuova + passo - 1) / passo;
}

}  // namespace

void MostraNelCorpo(wxScrolledWindow& corpo, const wxWindow& finestra) {
  if (!corpo.IsDescendant(const_cast<wxWindow*>(&finestra))) return;
  int passoX = 0, passoY = 0;
  corpo.GetScrollPixelsPerUnit(&passoX, &passoY);
  if (passoX <= 0 || passoY <= 0) return;
  // Where the control lies in the body's whole area, with a little air around it; on a narrow
  // screen the body scrolls sideways too.
  const int aria = corpo.FromDIP(6);
  const wxPoint inizio = corpo.CalcUnscrolledPosition(corpo.ScreenToClient(finestra.GetScreenPosition()));
  const wxPoint vista = corpo.CalcUnscrolledPosition(wxPoint(0, 0));
  const wxSize lato = corpo.GetClientSize();
  const wxSize grande = finestra.GetSize();
  const int x = UnitaInVista(inizio.x - aria, inizio.x + grande.x + aria, vista.x, lato.x, passoX);
  const int y = UnitaInVista(inizio.y - aria, inizio.y + grande.y + aria, vista.y, lato.y, passoY);
  if (wxPoint(x, y) != corpo.GetViewStart()) corpo.Scroll(x, y);
}

void DimensionaCorpo(wxDialog& dialogo, wxScrolledWindow& corpo, wxSizer* contenuto, wxSizer* tutto,
                     wxSize spazio) {
  corpo.SetSizer(contenuto);
  const wxSize voluto = contenuto->GetMinSize();
  corpo.SetMinSize(voluto);
  dialogo.SetSizer(tutto);
  // What the dialog needs besides the body: buttons, margins.
  const wxSize resto = tutto->GetMinSize() - voluto;
  wxSize lato(std::min(voluto.x, spazio.x - resto.x), std::min(voluto.y, spazio.y - resto.y));
  // A scroll bar one way takes room the other way.
  const int barra = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &corpo);
  if (lato.y < voluto.y) lato.x = std::min(voluto.x + barra, spazio.x - resto.x);
  if (lato.x < voluto.x) lato.y = std::min(voluto.y + barra, spazio.y - resto.y);
  corpo.SetMinSize(lato);
  corpo.FitInside();
  PreparaControlli(corpo, corpo);
  // The client area, not the whole window: the frame the window manager adds may not be known
  // yet, and a size that guessed it would leave the body short.
  dialogo.SetClientSize(tutto->GetMinSize());
}

void RiadattaCorpo(wxScrolledWindow& corpo) {
  corpo.Layout();
  corpo.FitInside();
}
