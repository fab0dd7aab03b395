// The colour preferences window.
#include "ui/frm_pref.h"

#include <iterator>

#include <wx/button.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "drawing/canvas.h"
#include "model/impostazioni.h"
#include "model/interfaccia.h"
#include "model/stato.h"
#include "ui/dialoghi_input.h"
#include "ui/frm_selettore_colore.h"

namespace {

// The program keeps colours as 0x00BBGGRR.
int32_t ColoreProgramma(const wxColour& c) { return c.Red() | (c.Green() << 8) | (c.Blue() << 16); }

// The named colours of the list, in Italian; the last entry opens the colour picker. A name
// comes before the longer names it begins ("Blu", "Blu notte"), so that a name typed whole
// picks its own colour.
constexpr const char* kNomiColori[] = {
    "Nero",    "Bianco",   "Rosso",   "Verde",     "Blu",       "Giallo",         "Ciano",
    "Fucsia",  "Grigio",   "Argento", "Bordeaux",  "Blu notte", "Porpora",        "Verde petrolio",
    "Oliva",   "Marrone",  "Arancione", "Verde lime", "Personalizzato...", nullptr};
const wxColour kColori[] = {
    {0, 0, 0},       {255, 255, 255}, {255, 0, 0},   {0, 128, 0},   {0, 0, 255},
    {255, 255, 0},   {0, 255, 255},   {255, 0, 255}, {128, 128, 128}, {192, 192, 192},
    {128, 0, 0},     {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 0},
    {165, 42, 42},   {255, 165, 0},   {0, 255, 0}};
// The value of each entry: the colour's place in kColori; the picker's entry is the toolkit's
// mark for a colour of the user's own, so that choosing it opens the picker.
const long kValoriColori[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                              wxPG_COLOUR_CUSTOM};
static_assert(std::size(kNomiColori) == std::size(kColori) + 2, "one name per colour, the picker, the end");
static_assert(std::size(kValoriColori) == std::size(kColori) + 1, "one value per entry");

// A colour cell the user may type in (a colour name, or red, green, blue as "(0,0,255)"),
// with its list of named colours and a "..." button that opens the colour picker.
class EditorColore : public wxPGComboBoxEditor {
 public:
  wxString GetName() const override { return "CALBRIX_EditorColore"; }

  wxPGWindowList CreateControls(wxPropertyGrid* griglia, wxPGProperty* riga, const wxPoint& pos,
                                const wxSize& dim) const override {
    // The button as high as the row, at its right end; the typing cell takes the rest.
    const int lato = dim.y - 2;
    wxWindow* pulsante = griglia->GenerateEditorButton(wxPoint(pos.x + dim.x - lato, pos.y + 1), dim);
    const wxSize cella(dim.x - pulsante->GetSize().x, dim.y);
    wxWindow* campo = wxPGComboBoxEditor::CreateControls(griglia, riga, pos, cella).m_primary;
    return wxPGWindowList(campo, pulsante);
  }

  static wxPGEditor* Registrato() {
    static wxPGEditor* editor = wxPropertyGrid::RegisterEditorClass(new EditorColore());
    return editor;
  }
};

// A layer colour row: the toolkit's colour row speaks English, this one Italian. Its value is a
// wxColour, as a colour row's is.
class ColoreLayer : public wxSystemColourProperty {
 public:
  // `rifiutato` hears of a typed text that names no colour.
  ColoreLayer(const wxString& etichetta, const wxString& nome, const wxColour& colore,
              std::function<void(const wxString&)> rifiutato)
      : wxSystemColourProperty(etichetta, nome, kNomiColori, kValoriColori, &Scelte(), colore),
        rifiutato_(std::move(rifiutato)) {
    m_flags |= wxPG_PROP_TRANSLATE_CUSTOM;
    m_value << colore;
    const int indice = ColToInd(colore);
    SetIndex(indice < 0 ? static_cast<int>(m_choices.GetCount()) - 1 : indice);
  }

  wxString ValueToString(wxVariant& valore, int flag = 0) const override {
    // The text cell shows the name (or the red, green, blue figures) of the colour itself.
    return wxSystemColourProperty::ValueToString(valore, flag | wxPG_PROPERTY_SPECIFIC);
  }
  // A typed text is a name of the list, the picker's entry, or a colour the toolkit reads
  // ("(0,0,255)", "#0000FF"). Anything else is refused, and the row keeps its colour: the
  // toolkit would otherwise take an unknown name for no colour at all.
  bool StringToValue(wxVariant& valore, const wxString& testo, int flag = 0) const override {
    wxString t = testo;
    t.Trim(true).Trim(false);
    bool noto = false;
    for (unsigned i = 0; i < m_choices.GetCount(); ++i) noto = noto || t.CmpNoCase(m_choices.GetLabel(i)) == 0;
    if (!noto) {
      wxString rgb = t;
      rgb.Replace(" ", "");
      if (rgb.StartsWith("(") && rgb.Freq(',') == 2) rgb = "rgb" + rgb;
      noto = wxColour().Set(rgb);
    }
    if (!noto) {
      if (rifiutato_) rifiutato_(t);
      return false;
    }
    return wxSystemColourProperty::StringToValue(valore, t, flag);
  }
  wxColour GetColour(int indice) const override {
    const int v = m_choices.GetValue(static_cast<unsigned>(indice));
    return v >= 0 && static_cast<size_t>(v) < std::size(kColori) ? kColori[v] : wxColour();
  }

 protected:
  wxVariant DoTranslateVal(wxColourPropertyValue& v) const override {
    wxVariant valore;
    valore << v.m_colour;
    return valore;
  }

 private:
  static wxPGChoices& Scelte() {
    static wxPGChoices scelte;
    return scelte;
  }
  std::function<void(const wxString&)> rifiutato_;
};

}  // namespace

FrmPref::FrmPref(wxWindow* padre, Progetto& p, Interfaccia& ui, std::function<void()> ridisegna)
    : wxDialog(padre, wxID_ANY, "Preferenze colori", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      p_(p), ui_(ui), ridisegna_(std::move(ridisegna)) {
  auto* frame1 = new wxStaticBoxSizer(wxHORIZONTAL, this, "Colore sfondo anteprima CAD");
  Option1[1] = new wxRadioButton(frame1->GetStaticBox(), wxID_ANY, "Bianco", wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
  Option1[0] = new wxRadioButton(frame1->GetStaticBox(), wxID_ANY, "Nero");
  frame1->Add(Option1[1], 0, wxALL, 6);
  frame1->Add(Option1[0], 0, wxALL, 6);

  PropertyGrid1 = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(360, 330)),
                                     wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED);
  auto* salva = new wxButton(this, wxID_ANY, "Salva preferenze ");
  // The cancel id gives Escape the meaning of "Chiudi   ", as in the other dialogs.
  auto* chiudi = new wxButton(this, wxID_CANCEL, "Chiudi   ");
  auto* predefiniti = new wxButton(this, wxID_ANY, "Colori default      ");
  auto* pulsanti = new wxBoxSizer(wxHORIZONTAL);
  pulsanti->Add(predefiniti, 0, wxRIGHT, 6);
  pulsanti->AddStretchSpacer();
  pulsanti->Add(salva, 0, wxRIGHT, 6);
  pulsanti->Add(chiudi, 0);

  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(frame1, 0, wxEXPAND | wxALL, 12);
  tutto->Add(PropertyGrid1, 1, wxEXPAND | wxLEFT | wxRIGHT, 12);
  tutto->Add(pulsanti, 0, wxEXPAND | wxALL, 12);
  SetSizerAndFit(tutto);

  Option1[1]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ScegliSfondo(1); });
  Option1[0]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ScegliSfondo(0); });
  PropertyGrid1->Bind(wxEVT_PG_CHANGED, &FrmPref::OnValoreCambiato, this);
  salva->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SalvaPreferenze(); });
  chiudi->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChiudiDialogo(*this, wxID_CLOSE); });
  predefiniti->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ColoriDefault(); });

  PannelloColori();
  Option1[p_.SfondoChiaro != 0 ? 1 : 0]->SetValue(true);
  CentreOnParent();
}

void FrmPref::PannelloColori() {
  PropertyGrid1->Clear();
  PropertyGrid1->Append(new wxPropertyCategory("Colori"));
  for (int i = 0; i < 12; ++i) {
    auto* voce = new ColoreLayer(wxString::FromUTF8(p_.NomiLayer[i]), wxString::Format("layer%d", i),
                                 ColoreDaRgb(p_.RGBLayer[i]),
                                 [this](const wxString& testo) { ColoreRifiutato(testo); });
    voce->SetClientData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    PropertyGrid1->Append(voce);
    voce->SetEditor(EditorColore::Registrato());
  }
  PropertyGrid1->ExpandAll();
}

// The background alone changes: the layer colours stay until the defaults are asked for.
void FrmPref::ScegliSfondo(int indice) {
  p_.SfondoChiaro = indice != 0 ? 1 : 0;
  Option1[p_.SfondoChiaro]->SetValue(true);  // the same choice when it comes from elsewhere
  ui_.ColoreSfondoPianta(QBColor(p_.SfondoChiaro ? 15 : 0));
  PannelloColori();
  if (ridisegna_) ridisegna_();
}

void FrmPref::CambiaColore(int layer, int32_t colore) {
  if (layer < 0 || layer >= 12) return;
  p_.RGBLayer[layer] = colore;
  if (ridisegna_) ridisegna_();
}

// Said once the grid has finished with the typed text. The cell shows the layer's colour again
// before the message comes: the message takes the focus from the cell, which would otherwise
// hand the same text in a second time.
void FrmPref::ColoreRifiutato(const wxString& testo) {
  if (rifiutoInAttesa_) return;
  rifiutoInAttesa_ = true;
  CallAfter([this, testo] {
    if (wxPGProperty* voce = PropertyGrid1->GetSelection()) voce->RefreshEditor();
    ui_.Messaggio("Colore non riconosciuto: \"" + testo.utf8_string() +
                      "\". Scegliere un colore dell'elenco, scriverne il nome (per esempio \"Blu\") o "
                      "scrivere rosso, verde e blu da 0 a 255 tra parentesi, per esempio \"(0,0,255)\". "
                      "Il colore del layer non è cambiato.",
                  "Attenzione!", IconaMessaggio::Esclamazione);
    rifiutoInAttesa_ = false;
  });
}

void FrmPref::ColoriDefault() {
  ImpostaColori(p_);
  PannelloColori();
  if (ridisegna_) ridisegna_();
}

// The settings file keeps the background and the base colours; a layer colour picked here one
// by one lasts until the program ends.
void FrmPref::SalvaPreferenze() {
  const EsitoFile esito = ScriviIni(p_, &ui_);
  (void)esito;  // a failure has been shown by the writer
}

void FrmPref::OnValoreCambiato(wxPropertyGridEvent& e) {
  wxPGProperty* voce = e.GetProperty();
  if (!voce || voce->IsCategory()) return;
  auto* colore = dynamic_cast<wxSystemColourProperty*>(voce);
  if (!colore) return;
  const int layer = static_cast<int>(reinterpret_cast<intptr_t>(voce->GetClientData()));
  // The row's value is a wxColour, never a wxColourPropertyValue: the row reads its own value,
  // whichever form it holds.
  const wxVariant valore = voce->GetValue();
  const wxColour scelto = colore->GetVal(&valore).m_colour;
  if (!scelto.IsOk()) {
    // No colour came of it (a picker closed without one): the row shows the layer's colour again.
    wxVariant attuale;
    attuale << ColoreDaRgb(p_.RGBLayer[layer]);
    voce->SetValue(attuale);
    return;
  }
  CambiaColore(layer, ColoreProgramma(scelto));
}
