// The colour picker "Selettore colore": the 255 colour indices as a grid of coloured squares.
#include "ui/frm_selettore_colore.h"

#include <string>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dxf/colori_aci.h"
#include "dxf/selettore_colore.h"
#include "ui/dialoghi_input.h"

wxColour ColoreDaRgb(int32_t rgb) {
  return wxColour(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

wxColour BordoCampione() { return wxColour(96, 96, 96); }

FrmSelettoreColore::FrmSelettoreColore(wxWindow* padre, int32_t indice)
    : wxDialog(padre, wxID_ANY, "Selettore colore") {
  indiceIniziale_ = indiceCorrente_ = IndiceInizialeSelettore(indice);
  // Closing by the window's own control hands back what it was given.
  risultato_ = indice;

  auto* cornice = new wxStaticBoxSizer(wxVERTICAL, this, " CAD Color Index: ");
  Picture1 = new wxPanel(cornice->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(606, 301));
  Picture1->SetBackgroundStyle(wxBG_STYLE_PAINT);
  Picture1->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintGriglia(); });
  Picture1->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { Clic(e.GetX(), e.GetY()); });
  Picture1->Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) { Clic(e.GetX(), e.GetY()); });
  Picture1->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { Passaggio(e.GetX(), e.GetY()); });
  cornice->Add(Picture1, 0, wxALL, 4);

  IndiceColore = new wxStaticText(this, wxID_ANY, "Indice colore:");
  Label1 = new wxStaticText(this, wxID_ANY, "");
  auto* canali = new wxBoxSizer(wxVERTICAL);
  canali->Add(Label1);
  for (auto& l : Label2) {
    l = new wxStaticText(this, wxID_ANY, "");
    canali->Add(l);
  }
  auto* campioni = new wxBoxSizer(wxHORIZONTAL);
  for (auto& p : PictSel) {
    p = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(78, 78), wxBORDER_SIMPLE);
    campioni->Add(p, 0, wxRIGHT, 6);
  }
  auto* ok = new wxButton(this, wxID_ANY, "&Ok   ");
  // The cancel id: Escape answers as "Annulla" does.
  auto* annulla = new wxButton(this, wxID_CANCEL, "Annulla");
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Ok(); });
  annulla->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Annulla(); });
  // The window's own close control hands back what the picker was given, not "Annulla"'s index.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { ChiudiDialogo(*this, wxID_CANCEL); });

  auto* sotto = new wxBoxSizer(wxHORIZONTAL);
  sotto->Add(IndiceColore, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  sotto->Add(canali, 0, wxRIGHT, 12);
  sotto->Add(campioni, 0, wxRIGHT, 12);
  sotto->AddStretchSpacer();
  sotto->Add(ok, 0, wxALIGN_BOTTOM | wxRIGHT, 6);
  sotto->Add(annulla, 0, wxALIGN_BOTTOM);
  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(cornice, 0, wxALL, 8);
  tutto->Add(sotto, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(tutto);
  CentreOnParent();

  PictSel[1]->SetBackgroundColour(ColoreDaRgb(ColoreACI(indiceIniziale_)));
  Seleziona(indiceCorrente_);
}

void FrmSelettoreColore::Seleziona(int32_t indice) {
  indiceCorrente_ = indice;
  ColoreRGB c;
  RgbACI(indice, c);
  Label1->SetLabel("id colore =  " + std::to_string(indice));
  Label2[0]->SetLabel("R = " + std::to_string(c.R));
  Label2[1]->SetLabel("G = " + std::to_string(c.G));
  Label2[2]->SetLabel("B = " + std::to_string(c.B));
  IndiceColore->SetLabel(std::to_string(indice));
  PictSel[0]->SetBackgroundColour(ColoreDaRgb(ColoreACI(indice)));
  PictSel[0]->Refresh();
  Picture1->Refresh();
}

void FrmSelettoreColore::Clic(int x, int y) {
  const int cella = CellaInPunto(x, y);
  if (cella < 0) return;
  Seleziona(CelleColore()[static_cast<size_t>(cella)].Indice);
}

void FrmSelettoreColore::Passaggio(int x, int y) {
  const int cella = CellaInPunto(x, y);
  if (cella < 0) return;
  const int32_t indice = CelleColore()[static_cast<size_t>(cella)].Indice;
  IndiceColore->SetLabel(std::to_string(indice));
  // The selected cell keeps its red frame only: no blue one over it.
  const int nuova = indice == indiceCorrente_ ? -1 : cella;
  if (nuova != cellaPassaggio_) {
    cellaPassaggio_ = nuova;
    Picture1->Refresh();
  }
}

void FrmSelettoreColore::Ok() {
  risultato_ = indiceCorrente_;
  ChiudiDialogo(*this, wxID_OK);
}

void FrmSelettoreColore::Annulla() {
  risultato_ = indiceIniziale_;
  ChiudiDialogo(*this, wxID_CANCEL);
}

void FrmSelettoreColore::OnPaintGriglia() {
  wxAutoBufferedPaintDC dc(Picture1);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  auto cornice = [&](const CellaColore& c, const wxColour& colore) {
    dc.SetPen(wxPen(colore, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(c.Sinistra - 2, c.Alto - 2, c.Destra - c.Sinistra + 5, c.Basso - c.Alto + 5);
  };
  const CellaColore* selezionata = nullptr;
  for (const CellaColore& c : CelleColore()) {
    const wxColour colore = ColoreDaRgb(c.Colore);
    dc.SetPen(wxPen(BordoCampione()));
    dc.SetBrush(wxBrush(colore));
    dc.DrawRectangle(c.Sinistra, c.Alto, c.Destra - c.Sinistra + 1, c.Basso - c.Alto + 1);
    if (c.Indice == indiceCorrente_) selezionata = &c;
  }
  if (cellaPassaggio_ >= 0) cornice(CelleColore()[static_cast<size_t>(cellaPassaggio_)], *wxBLUE);
  if (selezionata) cornice(*selezionata, *wxRED);
}
