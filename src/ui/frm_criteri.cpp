// The design criteria window over the criteria copy, with the picture of the three methods.
#include "ui/frm_criteri.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/impostazioni.h"
#include "model/stato.h"
#include "model/ricalcolo_carichi.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"

namespace {

// The settings writer reports its failures to the user through the dialogs.
class AvvisiDialoghi : public Interfaccia {
 public:
  explicit AvvisiDialoghi(Dialoghi& d) : d_(d) {}
  void Messaggio(const std::string& t, const std::string& ti, IconaMessaggio i) override { d_.Messaggio(t, ti, i); }
  bool Domanda(const std::string& t, const std::string& ti) override { return d_.Domanda(t, ti); }
  std::optional<std::string> ScegliFile(const DialogoFile& f) override { return d_.ScegliFile(f); }
  void ImpostaTitolo(const std::string&) override {}
  void ColoreSfondoPianta(int32_t) override {}

 private:
  Dialoghi& d_;
};

// The picture of the three methods, A, B and C from left to right: the slab with its joists, the
// opening, and the new members drawn thick.
class ImmagineMetodi : public wxPanel {
 public:
  explicit ImmagineMetodi(wxWindow* padre) : wxPanel(padre, wxID_ANY, wxDefaultPosition, padre->FromDIP(wxSize(380, 150))) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ImmagineMetodi::OnPaint, this);
  }
  // The picture repeats the method options for the mouse: the keyboard chooses among the
  // options, which show where the focus is; a stop here would show nothing.
  bool AcceptsFocus() const override { return false; }
  bool AcceptsFocusFromKeyboard() const override { return false; }

 private:
  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize s = GetClientSize();
    // One part a method, as MetodoDaPunto reads a click.
    const int w = s.x / kNumeroMetodi;
    for (const Metodo m : TuttiIMetodi()) Schizzo(dc, wxRect(static_cast<int>(m) * w + 12, 10, w - 24, s.y - 38), m);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(wxFontInfo(11).Bold());
    for (const Metodo m : TuttiIMetodi())
      dc.DrawLabel(wxString(LetteraMetodo(m)), wxRect(static_cast<int>(m) * w, s.y - 26, w, 22), wxALIGN_CENTER);
  }

  // The opening's share of the sketch, in percent of its width and height (left, top, width,
  // height): long along the joists (A), middling (B), long across them (C).
  static wxRect ForoDelMetodo(Metodo m) {
    switch (m) {
      case Metodo::A: return {45, 15, 14, 70};
      case Metodo::B: return {33, 30, 34, 40};
      case Metodo::C: return {20, 38, 60, 24};
    }
    return {};
  }

  static void Schizzo(wxDC& dc, const wxRect& r, Metodo metodo) {
    const wxRect q = ForoDelMetodo(metodo);
    const wxRect foro(r.x + r.width * q.x / 100, r.y + r.height * q.y / 100, r.width * q.width / 100,
                      r.height * q.height / 100);

    dc.SetPen(wxPen(wxColour(150, 150, 150), 1));
    dc.SetBrush(wxBrush(wxColour(235, 235, 235)));
    dc.DrawRectangle(r);
    // Joists run along Y, side by side along X.
    dc.SetPen(wxPen(wxColour(90, 90, 90), 2));
    for (int x = r.x + 8; x < r.GetRight(); x += 14) dc.DrawLine(x, r.y, x, r.GetBottom());
    dc.SetPen(wxPen(wxColour(150, 150, 150), 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(foro);

    // The new members, drawn thick, as the method table says what each method builds.
    dc.SetPen(wxPen(wxColour(200, 30, 30), 5));
    const int l = foro.GetLeft(), t = foro.GetTop(), d = foro.GetRight(), b = foro.GetBottom();
    const OpereMetodo opere = Opere(metodo);
    if (opere.Cerchiatura) {
      // A ring of trimmers round the opening.
      dc.DrawRectangle(wxRect(l - 3, t - 3, foro.width + 6, foro.height + 6));
      return;
    }
    if (opere.MembriX) {
      // Two transverse beams along X; resting on the joists beside the opening, they reach them.
      const int oltre = opere.TraviSuiTravetti ? 20 : 0;
      dc.DrawLine(l - oltre, t - 3, d + oltre, t - 3);
      dc.DrawLine(l - oltre, b + 3, d + oltre, b + 3);
    }
    if (opere.MembriY) {
      // Two beams along Y from support to support.
      dc.DrawLine(l - 3, r.y, l - 3, r.GetBottom());
      dc.DrawLine(d + 3, r.y, d + 3, r.GetBottom());
    }
    if (opere.TravettiSecondari) {
      // The zone between the beams rebuilt with secondary joists.
      dc.SetPen(wxPen(wxColour(30, 90, 200), 2));
      for (int y = r.y + 6; y < t - 3; y += 9) dc.DrawLine(l, y, d, y);
      for (int y = b + 6; y < r.GetBottom(); y += 9) dc.DrawLine(l, y, d, y);
    }
  }
};

}  // namespace

FrmCrit::FrmCrit(wxWindow* padre, Progetto& p, Dialoghi& d)
    : wxDialog(padre, wxID_ANY, "Criteri di progetto"), p_(p), d_(d) {
  const ValoriCriteri v = CriteriDaProgetto(p);
  metodoScelto_ = v.MetodoScelto;

  auto* metodo = new wxStaticBoxSizer(wxVERTICAL, this, "Metodo di intervento");
  wxWindow* boxMetodo = metodo->GetStaticBox();
  for (const ::Metodo m : TuttiIMetodi()) {
    const size_t i = static_cast<size_t>(m);
    Option3[i] = new wxRadioButton(boxMetodo, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   i == 0 ? wxRB_GROUP : 0);
    auto* testo = new wxStaticText(boxMetodo, wxID_ANY, wxString::FromUTF8(DidascaliaMetodo(m)));
    // Narrow enough that the dialog fits a screen 800 pixels wide.
    testo->Wrap(FromDIP(370));
    // A click on the caption chooses the method as a click on its button does.
    testo->Bind(wxEVT_LEFT_DOWN, [this, m](wxMouseEvent&) { ScegliMetodo(m); });
    auto* riga = new wxBoxSizer(wxHORIZONTAL);
    riga->Add(Option3[i], 0, wxALIGN_TOP | wxRIGHT, 4);
    riga->Add(testo, 1);
    metodo->Add(riga, 0, wxEXPAND | wxALL, 4);
    Option3[i]->Bind(wxEVT_RADIOBUTTON, [this, m](wxCommandEvent&) { metodoScelto_ = m; });
  }
  Image1 = new ImmagineMetodi(boxMetodo);
  Image1->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { ClicImmagine(e.GetX()); });
  metodo->Add(Image1, 0, wxALIGN_CENTER | wxALL, 6);
  if (MetodoNoto(metodoScelto_)) Metodo(metodoScelto_)->SetValue(true);

  auto* coeff = new wxStaticBoxSizer(wxVERTICAL, this, "Coefficienti parziali carichi ");
  auto* grigliaCoeff = new wxFlexGridSizer(2, wxSize(10, 6));
  const char* nomiGamma[3] = {"Gamma G1", "Gamma G2", "Gamma Q"};
  for (int i = 0; i < 3; ++i) {
    grigliaCoeff->Add(new wxStaticText(coeff->GetStaticBox(), wxID_ANY, nomiGamma[i]), 0, wxALIGN_CENTER_VERTICAL);
    Text3[i] = new wxTextCtrl(coeff->GetStaticBox(), wxID_ANY, wxString::FromUTF8(v.Gamma[i]), wxDefaultPosition,
                              FromDIP(wxSize(70, -1)), wxTE_RIGHT);
    grigliaCoeff->Add(Text3[i]);
  }
  coeff->Add(grigliaCoeff, 0, wxALL, 6);

  auto* rig = new wxStaticBoxSizer(wxVERTICAL, this, "Valutazione rigidezze Ante/Post  operam");
  wxWindow* boxRig = rig->GetStaticBox();
  Check2[0] = new wxCheckBox(boxRig, wxID_ANY, "Rigidezza assiale");
  Check2[1] = new wxCheckBox(boxRig, wxID_ANY, "Rigidezza tangenziale");
  Check3 = new wxCheckBox(boxRig, wxID_ANY, "Contributo dei travetti");
  Check1 = new wxCheckBox(boxRig, wxID_ANY, "Applica FC ai moduli elastici");
  Check2[0]->SetValue(v.VerifRigAssiale != 0);
  Check2[1]->SetValue(v.VerifRigTangenziale != 0);
  Check3->SetValue(v.ContributoTravetti != 0);
  Check1->SetValue(v.ApplicaFCModuli != 0);
  for (wxCheckBox* c : {Check2[0], Check2[1], Check3, Check1}) rig->Add(c, 0, wxALL, 3);
  auto* rigaLimite = new wxBoxSizer(wxHORIZONTAL);
  rigaLimite->Add(new wxStaticText(boxRig, wxID_ANY, "Verifica positiva per valori entro"), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  Text1 = new wxTextCtrl(boxRig, wxID_ANY, wxString::FromUTF8(v.LimiteVarRigidezza), wxDefaultPosition,
                         FromDIP(wxSize(60, -1)), wxTE_RIGHT);
  rigaLimite->Add(Text1, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  rigaLimite->Add(new wxStaticText(boxRig, wxID_ANY, "% ( + / - )"), 0, wxALIGN_CENTER_VERTICAL);
  rig->Add(rigaLimite, 0, wxALL, 3);

  auto* piega = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString());
  piega->Add(new wxStaticText(piega->GetStaticBox(), wxID_ANY, "Lunghezza massima piega dei ferri"), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 6);
  Text2 = new wxTextCtrl(piega->GetStaticBox(), wxID_ANY, wxString::FromUTF8(v.LungMaxPiega), wxDefaultPosition,
                         FromDIP(wxSize(60, -1)), wxTE_RIGHT);
  piega->Add(Text2, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
  piega->Add(new wxStaticText(piega->GetStaticBox(), wxID_ANY, "cm"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);

  auto* salva = new wxButton(this, wxID_ANY, "Salva criteri  ");
  auto* ok = new wxButton(this, wxID_OK, "&Ok   ");
  auto* annulla = new wxButton(this, wxID_CANCEL, "&Annulla");
  PulsantePredefinito(*this, *ok);
  auto* pulsanti = new wxBoxSizer(wxVERTICAL);
  pulsanti->Add(salva, 0, wxEXPAND | wxBOTTOM, 8);
  pulsanti->AddStretchSpacer();
  pulsanti->Add(ok, 0, wxEXPAND | wxBOTTOM, 8);
  pulsanti->Add(annulla, 0, wxEXPAND);

  auto* destra = new wxBoxSizer(wxVERTICAL);
  destra->Add(coeff, 0, wxEXPAND | wxBOTTOM, 8);
  destra->Add(rig, 0, wxEXPAND | wxBOTTOM, 8);
  destra->Add(piega, 0, wxEXPAND | wxBOTTOM, 8);
  destra->Add(pulsanti, 1, wxEXPAND);

  auto* tutto = new wxBoxSizer(wxHORIZONTAL);
  tutto->Add(metodo, 0, wxEXPAND | wxALL, 10);
  tutto->Add(destra, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(tutto);
  CentreOnParent();

  salva->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SalvaCriteri(); });
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Conferma(); });
  annulla->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Annulla(); });
}

void FrmCrit::ScegliMetodo(::Metodo metodo) {
  if (!MetodoNoto(metodo)) return;
  Metodo(metodo)->SetValue(true);
  metodoScelto_ = metodo;
}

void FrmCrit::ClicImmagine(int x) { ScegliMetodo(MetodoDaPunto(x, Image1->GetClientSize().x)); }

ValoriCriteri FrmCrit::Valori() const {
  ValoriCriteri v;
  v.MetodoScelto = metodoScelto_;
  v.LimiteVarRigidezza = Text1->GetValue().utf8_string();
  v.LungMaxPiega = Text2->GetValue().utf8_string();
  for (int i = 0; i < 3; ++i) v.Gamma[i] = Text3[i]->GetValue().utf8_string();
  v.VerifRigAssiale = Check2[0]->GetValue() ? 1 : 0;
  v.VerifRigTangenziale = Check2[1]->GetValue() ? 1 : 0;
  v.ContributoTravetti = Check3->GetValue() ? 1 : 0;
  v.ApplicaFCModuli = Check1->GetValue() ? 1 : 0;
  return v;
}

bool FrmCrit::LeggiFrm() {
  const ValoriCriteri valori = Valori();
  // A typed opening is never replaced by a default one unasked, nor are pictures of the earlier
  // members left in the report unasked; the answer that keeps the method keeps the old method
  // chosen and the project as it was.
  const DomandaCriteri domanda = DomandaPrimaDeiCriteri(p_, valori);
  std::vector<std::string> togli;
  Risposta risposta = Risposta::Si;
  if (!domanda.Superate.empty())
    risposta = d_.DomandaAnnulla(domanda.Testo, "Criteri di progetto");
  else if (!domanda.Testo.empty() && !d_.Domanda(domanda.Testo, "Criteri di progetto"))
    risposta = Risposta::Annulla;
  if (risposta == Risposta::Annulla) {
    ScegliMetodo(CriteriDaProgetto(p_).MetodoScelto);
    return false;
  }
  if (risposta == Risposta::Si) togli = domanda.Superate;
  const EsitoCriteri esito = ::LeggiFrm(p_, valori, togli);
  if (!esito.Valido) {
    d_.Messaggio(esito.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  copiato_ = true;
  if (!esito.Adattamento.empty())
    d_.Messaggio(esito.Adattamento, "Attenzione!", IconaMessaggio::Informazione);
  // The criteria are in; loads that could not follow the new method are said, not hidden.
  if (!esito.AvvisoCarichi.empty())
    d_.Messaggio(AvvisoCarichiNonRicalcolati(esito.AvvisoCarichi), "Attenzione!", IconaMessaggio::Esclamazione);
  if (!esito.CarichiSostituiti.empty())
    d_.Messaggio(esito.CarichiSostituiti, "Attenzione!", IconaMessaggio::Esclamazione);
  return true;
}

void FrmCrit::SalvaCriteri() {
  if (!LeggiFrm()) return;
  AvvisiDialoghi avvisi(d_);
  ScriviIni(p_, &avvisi);
}

void FrmCrit::Conferma() {
  if (LeggiFrm()) ChiudiDialogo(*this, wxID_OK);
}

void FrmCrit::Annulla() { ChiudiDialogo(*this, wxID_CANCEL); }
