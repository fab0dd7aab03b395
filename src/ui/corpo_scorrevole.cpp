// Scrolled dialog bodies: as large as their controls, no larger than the screen allows.
#include "ui/corpo_scorrevole.h"

#include <algorithm>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>

wxSize SpazioSulloSchermo(const wxDialog& dialogo, const wxWindow* padre) {
  const int schermo = wxDisplay::GetFromWindow(padre ? padre : &dialogo);
  const wxRect area =
      wxDisplay(schermo == wxNOT_FOUND ? 0u : static_cast<unsigned>(schermo)).GetClientArea();
  // The title bar and borders the window manager adds, and a little air around them.
  const wxSize cornice = dialogo.FromDIP(wxSize(24, 56));
  return wxSize(std::max(200, area.width - cornice.x), std::max(150, area.height - cornice.y));
}

wxScrolledWindow* NuovoCorpo(wxDialog& dialogo) {
  auto* corpo = new wxScrolledWindow(&dialogo, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL);
  corpo->SetScrollRate(dialogo.FromDIP(10), dialogo.FromDIP(10));
  return corpo;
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
  // The client area, not the whole window: the frame the window manager adds may not be known
  // yet, and a size that guessed it would leave the body short.
  dialogo.SetClientSize(tutto->GetMinSize());
}

void RiadattaCorpo(wxScrolledWindow& corpo) {
  corpo.Layout();
  corpo.FitInside();
}
