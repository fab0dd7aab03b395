// The export dialog "File DXF": print scale, layer names and colours, dialect, project files.
#include "ui/frm_dxf.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "dxf/colori_aci.h"
#include "model/cartelle.h"
#include "model/impostazioni.h"
#include "model/interfaccia.h"
#include "model/stato.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"
#include "ui/frm_selettore_colore.h"

namespace {

// Black or white text, whichever reads on the swatch.
wxColour TestoSu(int32_t rgb) {
  const int luce = (rgb & 0xFF) * 3 + ((rgb >> 8) & 0xFF) * 6 + ((rgb >> 16) & 0xFF);
  return luce > 1280 ? *wxBLACK : *wxWHITE;
}

std::vector<std::string> Voci(const wxListBox* lista) {
  std::vector<std::string> v;
  for (unsigned i = 0; i < lista->GetCount(); ++i) v.push_back(lista->GetString(i).utf8_string());
  return v;
}

void Riempi(wxListBox* lista, const std::vector<std::string>& voci) {
  lista->Clear();
  for (const auto& v : voci) lista->Append(wxString::FromUTF8(v));
}

// The swatch's face: the layer's colour with its index written on it.
wxBitmap FacciaCampione(wxWindow* w, int indice) {
  const int32_t rgb = ColoreACI(indice);
  const wxSize lato = w->FromDIP(wxSize(44, 20));
  wxBitmap faccia(lato);
  wxMemoryDC dc(faccia);
  dc.SetBackground(wxBrush(ColoreDaRgb(rgb)));
  dc.Clear();
  dc.SetFont(w->GetFont());
  dc.SetPen(wxPen(BordoCampione()));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(wxRect(lato));
  dc.SetTextForeground(TestoSu(rgb));
  dc.DrawLabel(std::to_string(indice), wxRect(lato), wxALIGN_CENTER);
  dc.SelectObject(wxNullBitmap);
  return faccia;
}

wxButton* Pulsante(wxWindow* padre, const char* testo, const char* suggerimento,
                   long stile = 0) {
  auto* b = new wxButton(padre, wxID_ANY, wxString::FromUTF8(testo), wxDefaultPosition,
                         wxDefaultSize, stile);
  b->SetToolTip(wxString::FromUTF8(suggerimento));
  return b;
}

}  // namespace

FrmDXF::FrmDXF(wxWindow* padre, Progetto& p, UltimoDisegnoDXF& ultimo, Interfaccia& ui, Dialoghi& d,
               DisegnoDxf disegno)
    : wxDialog(padre, wxID_ANY, "File DXF", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      p_(p), ultimo_(ultimo), ui_(ui), d_(d), disegno_(std::move(disegno)) {
  // Every control stands on a panel that scrolls when the screen is smaller than the dialog.
  pannello_ = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxVSCROLL | wxHSCROLL);
  wxWindow* const pan = pannello_;
  // Scale and dialect.
  auto* frame2 = new wxStaticBoxSizer(wxHORIZONTAL, pan, "Scala di stampa programma CAD");
  wxWindow* s2 = frame2->GetStaticBox();
  const char* etichette[2] = {"mm =", "unità"};
  for (int i = 0; i < 2; ++i) {
    Text2[i] = new wxTextCtrl(s2, wxID_ANY, "", wxDefaultPosition, wxSize(80, -1));
    Text2[i]->Bind(wxEVT_SET_FOCUS, [this, i](wxFocusEvent& e) {
      Text2[i]->CallAfter([t = Text2[i]] { t->SelectAll(); });
      e.Skip();
    });
    frame2->Add(Text2[i], 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    frame2->Add(new wxStaticText(s2, wxID_ANY, wxString::FromUTF8(etichette[i])), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  }
  auto* guida = new wxButton(s2, wxID_ANY, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  guida->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    ui_.Messaggio(kGuidaStampa, "Guida stampa", IconaMessaggio::Informazione);
  });
  frame2->Add(guida, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
  Check1 = new wxCheckBox(pan, wxID_ANY, wxString::FromUTF8("DXF compatibilità R12"));

  // The 12 layers: name and colour swatch, in three columns of four, read down each column.
  auto* frame1 = new wxStaticBoxSizer(wxVERTICAL, pan, "Colore LAYER");
  wxWindow* s1 = frame1->GetStaticBox();
  auto* griglia = new wxFlexGridSizer(6, 4, 12);
  std::array<int, 12> ordine{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) ordine[static_cast<size_t>(r * 3 + c)] = c * 4 + r;
  for (int i = 0; i < 12; ++i) {
    Text1[i] = new wxTextCtrl(s1, wxID_ANY, "", wxDefaultPosition, wxSize(140, -1));
    Label2[i] = new wxBitmapButton(s1, wxID_ANY, FacciaCampione(this, 7));
    Label2[i]->SetToolTip("Scegli il colore del layer");
    Label2[i]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { ScegliColore(i); });
  }
  for (const int i : ordine) {
    griglia->Add(Text1[i], 0, wxALIGN_CENTER_VERTICAL);
    griglia->Add(Label2[i], 0, wxALIGN_CENTER_VERTICAL);
  }
  frame1->Add(griglia, 0, wxALL, 4);

  // Project files: the folder's own and the ones to export, in drawing order.
  Dir1 = new wxTextCtrl(pan, wxID_ANY, "", wxDefaultPosition, wxSize(260, -1), wxTE_PROCESS_ENTER);
  Dir1->SetToolTip("Cartella dei file dati: Invio mostra i suoi file");
  Dir1->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { CartellaDigitata(); });
  sfoglia_ = new wxButton(pan, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  sfoglia_->SetToolTip("Scegli la cartella dei file dati");
  sfoglia_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SfogliaCartelle(); });
  auto* cartella = new wxBoxSizer(wxHORIZONTAL);
  cartella->Add(Dir1, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
  cartella->Add(sfoglia_, 0, wxALIGN_CENTER_VERTICAL);
  File1 = new wxListBox(pan, wxID_ANY, wxDefaultPosition, wxSize(250, 100), 0, nullptr,
                        wxLB_EXTENDED);
  File1->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { AggiungiSelezionati(); });
  List1 = new wxListBox(pan, wxID_ANY, wxDefaultPosition, wxSize(250, 100), 0, nullptr,
                        wxLB_EXTENDED);
  auto* aggiungi = Pulsante(pan, ">", "Aggiungi file", wxBU_EXACTFIT);
  auto* rimuovi = Pulsante(pan, "<", "Rimuovi file", wxBU_EXACTFIT);
  auto* aggiungiTutti = Pulsante(pan, ">>", "Aggiungi tutti i file", wxBU_EXACTFIT);
  auto* rimuoviTutti = Pulsante(pan, "<<", "Rimuovi tutti i file", wxBU_EXACTFIT);
  aggiungi->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AggiungiSelezionati(); });
  rimuovi->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RimuoviFile(); });
  aggiungiTutti->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AggiungiTutti(); });
  rimuoviTutti->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RimuoviTutti(); });
  auto* frecce = new wxGridSizer(2, 2, 4, 4);
  for (auto* b : {aggiungi, rimuovi, aggiungiTutti, rimuoviTutti}) {
    b->SetMinSize(FromDIP(wxSize(44, -1)));
    frecce->Add(b, 0, wxEXPAND);
  }

  auto* disponibili = new wxBoxSizer(wxVERTICAL);
  disponibili->Add(new wxStaticText(pan, wxID_ANY, "File dati  disponibili"));
  disponibili->Add(cartella, 0, wxEXPAND | wxTOP | wxBOTTOM, 3);
  disponibili->Add(File1, 1, wxEXPAND);
  auto* scelti = new wxBoxSizer(wxVERTICAL);
  scelti->Add(new wxStaticText(pan, wxID_ANY, "File dati per generazione DXF"));
  scelti->Add(List1, 1, wxEXPAND | wxTOP, 3);
  auto* file = new wxBoxSizer(wxHORIZONTAL);
  file->Add(disponibili, 1, wxEXPAND);
  file->Add(frecce, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
  file->Add(scelti, 1, wxEXPAND);

  auto* reset = Pulsante(pan, "Reset impost.", "Reset impostazioni");
  auto* salvaImp = Pulsante(pan, "Salva impost.  ", "Salva impostazioni");
  auto* salvaDxf = Pulsante(pan, "Salva file DXF ", "Salva il disegno in un file DXF");
  auto* chiudi = Pulsante(pan, "Chiudi   ", "Chiudi");
  // Escape closes the dialog as "Chiudi   " does.
  chiudi->SetId(wxID_CANCEL);
  reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ResetImpostazioni(); });
  salvaImp->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SalvaImpostazioni(); });
  salvaDxf->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SalvaFileDXF(); });
  chiudi->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChiudiDialogo(*this, wxID_CANCEL); });
  avviso_ = new wxStaticText(pan, wxID_ANY, "");
  avviso_->SetForegroundColour(wxColour(192, 0, 0));
  ProgressBar1 = new wxGauge(pan, wxID_ANY, 100);
  auto* pulsanti = new wxBoxSizer(wxHORIZONTAL);
  for (auto* b : {reset, salvaImp, salvaDxf, chiudi}) pulsanti->Add(b, 0, wxRIGHT, 6);

  // Scale and dialect above, the layers, then the files, progress and buttons: narrow and low
  // enough to stand whole on a screen of 800 x 600.
  auto* scala = new wxBoxSizer(wxHORIZONTAL);
  scala->Add(frame2, 0);
  scala->Add(Check1, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 16);
  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(scala, 0, wxLEFT | wxRIGHT | wxTOP, 8);
  tutto->Add(frame1, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  tutto->Add(file, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  tutto->Add(avviso_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  tutto->Add(ProgressBar1, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  tutto->Add(pulsanti, 0, wxALIGN_RIGHT | wxALL, 8);
  pannello_->SetSizer(tutto);
  // What the dialog says of the open project, as wide as the layers' box, before the dialog is
  // sized to its contents.
  const AperturaFrmDXF apertura = AperturaDXF(p_, ultimo_);
  larghezzaAvviso_ = std::max(FromDIP(200), frame1->GetMinSize().x);
  MostraAvviso(apertura.Avviso);
  auto* esterno = new wxBoxSizer(wxVERTICAL);
  esterno->Add(pannello_, 1, wxEXPAND);
  SetSizer(esterno);
  // The whole dialog where the screen has room for it, else as much as it has, centred there.
  SetClientSize(tutto->GetMinSize());
  AdattaAlloSchermo(*this, padre, GetSize());
  Layout();
  pannello_->SetScrollRate(FromDIP(10), FromDIP(10));

  // The dialog starts from the project that is open: its folder, its file listed and selected.
  CambiaCartella(apertura.Cartella);
  Riempi(List1, apertura.Elenco);
  if (apertura.ApertoNeiFile >= 0) File1->SetSelection(apertura.ApertoNeiFile);
  if (apertura.Aperto >= 0) List1->SetSelection(apertura.Aperto);
  AggiornaFrm();
}

void FrmDXF::MostraColore(int riga, int indice) {
  Label2[riga]->SetBitmap(FacciaCampione(this, indice));
  Label2[riga]->Refresh();
}

void FrmDXF::AggiornaFrm() {
  const CampiFrmDXF c = ::AggiornaFrm(p_);
  Text2[0]->ChangeValue(c.MmStampa);
  Text2[1]->ChangeValue(c.UnitaStampa);
  for (int i = 0; i < 12; ++i) {
    ColoriLayerDialogo[i] = c.ColoriLayerDialogo[i];
    MostraColore(i, c.ColoriLayerDialogo[i]);
    Text1[i]->ChangeValue(wxString::FromUTF8(c.NomiLayer[i]));
  }
  Check1->SetValue(c.FormatoR12);
}

bool FrmDXF::LeggiFrmDXF() {
  CampiFrmDXF c;
  c.MmStampa = Text2[0]->GetValue().utf8_string();
  c.UnitaStampa = Text2[1]->GetValue().utf8_string();
  for (int i = 0; i < 12; ++i) {
    c.NomiLayer[i] = Text1[i]->GetValue().utf8_string();
    c.ColoriLayerDialogo[i] = ColoriLayerDialogo[i];
  }
  c.FormatoR12 = Check1->GetValue();
  if (const auto errore = ::LeggiFrmDXF(c, p_)) {
    ui_.Messaggio(*errore, "Attenzione!", IconaMessaggio::Esclamazione);
    // The refused scale keeps what was typed, selected, for the user to mend.
    if (c.ScalaRifiutata >= 0) {
      wxTextCtrl* campo = Text2[static_cast<size_t>(c.ScalaRifiutata)];
      campo->SetFocus();
      campo->SelectAll();
    }
    return false;
  }
  Text2[0]->ChangeValue(c.MmStampa);
  Text2[1]->ChangeValue(c.UnitaStampa);
  return true;
}

void FrmDXF::SalvaImpostazioni() {
  if (LeggiFrmDXF()) ScriviIni(p_, &ui_);
}

void FrmDXF::SalvaFileDXF() {
  if (!LeggiFrmDXF()) return;
  wxBusyCursor attesa;
  SalvaDXF(p_, ultimo_, Voci(List1), ui_, disegno_, [this](int percento) {
    ProgressBar1->SetValue(percento);
    ProgressBar1->Update();
  });
  // The open project may have been saved into the folder shown: its file is listed there now.
  Riempi(File1, FileProgettoCartella(p_.CartellaDXF));
  MostraAvviso(AvvisoProgettoApertoDXF(p_));
}

void FrmDXF::MostraAvviso(const std::string& testo) {
  avviso_->SetLabel(wxString::FromUTF8(testo));
  avviso_->Wrap(larghezzaAvviso_);
  avviso_->Show(!testo.empty());
  pannello_->Layout();
  pannello_->FitInside();
}

void FrmDXF::ResetImpostazioni() {
  ImpostaColori(p_);
  AggiornaFrm();
}

void FrmDXF::ScegliColore(int riga) {
  Text1[riga]->SetBackgroundColour(*wxBLACK);
  Text1[riga]->SetForegroundColour(*wxWHITE);
  Text1[riga]->Refresh();
  FrmSelettoreColore selettore(this, ColoriLayerDialogo[riga]);
  d_.Modale(selettore);
  ColoriLayerDialogo[riga] = selettore.Risultato();
  MostraColore(riga, ColoriLayerDialogo[riga]);
  Text1[riga]->SetBackgroundColour(*wxWHITE);
  Text1[riga]->SetForegroundColour(*wxBLACK);
  Text1[riga]->Refresh();
}

void FrmDXF::SfogliaCartelle() {
  const auto scelta = d_.ScegliCartella("Cartella dei file dati", p_.CartellaDXF);
  if (scelta && !scelta->empty()) CambiaCartella(*scelta);
}

void FrmDXF::CartellaDigitata() {
  const ::CartellaDigitata c = ControllaCartellaDigitata(Dir1->GetValue().utf8_string());
  if (c.Errore) {
    ui_.Messaggio(*c.Errore, "Attenzione!", IconaMessaggio::Esclamazione);
    // The folder shown stays the one whose files are listed.
    Dir1->ChangeValue(wxString::FromUTF8(p_.CartellaDXF));
    Dir1->SetInsertionPointEnd();
    return;
  }
  CambiaCartella(c.Cartella);
}

void FrmDXF::CambiaCartella(const std::string& cartella) {
  p_.CartellaDXF = cartella;
  RicordaCartella(p_, cartella);
  Dir1->ChangeValue(wxString::FromUTF8(cartella));
  Dir1->SetInsertionPointEnd();
  Riempi(File1, FileProgettoCartella(cartella));
  List1->Clear();
}

void FrmDXF::AggiungiSelezionati() {
  wxArrayInt scelte;
  File1->GetSelections(scelte);
  std::vector<std::string> selezionati;
  for (const int i : scelte) selezionati.push_back(File1->GetString(static_cast<unsigned>(i)).utf8_string());
  std::vector<std::string> lista = Voci(List1);
  AggiungiFileDXF(lista, selezionati);
  Riempi(List1, lista);
}

void FrmDXF::AggiungiTutti() { Riempi(List1, Voci(File1)); }

void FrmDXF::RimuoviFile() {
  wxArrayInt scelte;
  if (List1->GetSelections(scelte) > 0) List1->Delete(static_cast<unsigned>(scelte[0]));
}

void FrmDXF::RimuoviTutti() { List1->Clear(); }

void MostraFrmDXF(wxWindow* padre, Progetto& p, UltimoDisegnoDXF& ultimo, Interfaccia& ui, Dialoghi& d,
                  DisegnoDxf disegno) {
  FrmDXF dialogo(padre, p, ultimo, ui, d, std::move(disegno));
  d.Modale(dialogo);
}
