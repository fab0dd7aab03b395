// The joist reinforcement window over the reinforcement checks.
#include "ui/frm_travetti.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/materiali.h"
#include "input/controlli_armatura.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"

namespace {

wxString Wx(const std::string& s) { return wxString::FromUTF8(s); }

// The cross-section of a joist with none, one or two lattice girders, beside their options.
class ImmagineTralicci : public wxPanel {
 public:
  explicit ImmagineTralicci(wxWindow* padre) : wxPanel(padre, wxID_ANY, wxDefaultPosition, padre->FromDIP(wxSize(150, 60))) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxAutoBufferedPaintDC dc(this);
      dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
      dc.Clear();
      const wxSize s = GetClientSize();
      const int w = s.x / 3;
      for (int n = 0; n < 3; ++n) {
        const int x0 = n * w + w / 2;
        dc.SetPen(wxPen(wxColour(120, 120, 120)));
        dc.SetBrush(wxBrush(wxColour(225, 225, 225)));
        dc.DrawRectangle(x0 - 12, 8, 24, s.y - 16);  // the joist web
        dc.SetPen(wxPen(wxColour(200, 30, 30), 2));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        for (int g = 0; g < n; ++g) {
          const int xc = n == 1 ? x0 : x0 - 6 + 12 * g;
          // A lattice girder in section: the top bar and the two bottom bars, tied.
          dc.DrawLine(xc, 14, xc - 4, s.y - 14);
          dc.DrawLine(xc, 14, xc + 4, s.y - 14);
        }
      }
    });
  }
};

}  // namespace

FrmTravetti::FrmTravetti(wxWindow* padre, const Progetto& p, Dialoghi& d, Famiglia fam)
    : wxDialog(padre, wxID_ANY, Wx(TitoloArmatura(fam))),
      p_(p),
      d_(d),
      fam_(fam),
      armatura_(ArmaturaDaProgetto(p, fam)) {
  const bool secondari = StatoDellaFamiglia(fam).has_value();
  const TestiArmatura testi = TestiDaArmatura(armatura_);

  wxArrayString numeri, diametri, vincoli, reti;
  for (int i = 0; i <= 4; ++i) numeri.push_back(Wx(VoceNumeroFerri(i)));
  for (int i = 0; i <= 4; ++i) diametri.push_back(Wx(VoceDiametro(i)));
  for (int i = 0; i <= 4; ++i) vincoli.push_back(Wx(NomeVincolo(i)));
  for (int i = 0; i <= 6; ++i) reti.push_back(Wx(NomeRete(i)));

  // Bars: one column per row of bars, top and bottom lines.
  auto* distribuzione = new wxStaticBoxSizer(wxVERTICAL, this, "Distribuzione armatura dei travetti ");
  wxWindow* boxD = distribuzione->GetStaticBox();
  auto* barre = new wxFlexGridSizer(4, wxSize(14, 6));
  barre->Add(new wxStaticText(boxD, wxID_ANY, wxString()));
  for (const char* colonna : {"Armatura corrente", "Spezzoni tratto iniziale", "Spezzoni tratto finale"})
    barre->Add(new wxStaticText(boxD, wxID_ANY, colonna), 0, wxALIGN_CENTER);
  for (int lato = 0; lato < 2; ++lato) {
    barre->Add(new wxStaticText(boxD, wxID_ANY, lato == 0 ? "Sup." : "Inf."), 0, wxALIGN_CENTER_VERTICAL);
    for (int k = 0; k < 3; ++k) {
      auto& numero = lato == 0 ? ComboBox1[k] : ComboBox3[k];
      auto& diametro = lato == 0 ? ComboBox2[k] : ComboBox4[k];
      numero = Lista(boxD, numeri, lato == 0 ? armatura_.NSup[k] : armatura_.NInf[k]);
      diametro = Lista(boxD, diametri, lato == 0 ? armatura_.DiamSup[k] : armatura_.DiamInf[k]);
      auto* cella = new wxBoxSizer(wxHORIZONTAL);
      cella->Add(numero, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
      cella->Add(diametro, 0, wxALIGN_CENTER_VERTICAL);
      if (k > 0) {
        auto* etichetta = new wxStaticText(boxD, wxID_ANY, "L =");
        auto*& lunghezza = lato == 0 ? Text1[k - 1] : Text2[k - 1];
        lunghezza = new wxTextCtrl(boxD, wxID_ANY, Wx(lato == 0 ? testi.LungSup[k - 1] : testi.LungInf[k - 1]),
                                   wxDefaultPosition, FromDIP(wxSize(60, -1)), wxTE_RIGHT);
        cella->Add(etichetta, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
        cella->Add(lunghezza, 0, wxALIGN_CENTER_VERTICAL);
        // The secondary joists have no bottom start or end pieces to set.
        if (secondari && lato == 1) {
          numero->Hide();
          diametro->Hide();
          etichetta->Hide();
          lunghezza->Hide();
        }
      }
      barre->Add(cella, 0, wxALIGN_CENTER_VERTICAL);
    }
  }
  distribuzione->Add(barre, 0, wxALL, 6);

  auto* tralicci = new wxStaticBoxSizer(wxHORIZONTAL, this, "Armature tralicciate ");
  wxWindow* boxT = tralicci->GetStaticBox();
  auto* opzioni = new wxBoxSizer(wxVERTICAL);
  const char* nomiTralicci[3] = {"Nessuna", "Un traliccio Ø 5", "Due  tralicci Ø 5"};
  for (int i = 0; i < 3; ++i) {
    Option2[i] = new wxRadioButton(boxT, wxID_ANY, Wx(nomiTralicci[i]), wxDefaultPosition, wxDefaultSize,
                                   i == 0 ? wxRB_GROUP : 0);
    opzioni->Add(Option2[i], 0, wxALL, 3);
  }
  if (armatura_.Traliccio >= 0 && armatura_.Traliccio <= 2) Option2[armatura_.Traliccio]->SetValue(true);
  tralicci->Add(opzioni, 0, wxALL, 4);
  tralicci->Add(new ImmagineTralicci(boxT), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

  auto* estremita = new wxStaticBoxSizer(wxVERTICAL, this, Wx("Vincoli alle estremità"));
  wxWindow* boxV = estremita->GetStaticBox();
  auto* grigliaV = new wxFlexGridSizer(3, wxSize(10, 6));
  grigliaV->Add(new wxStaticText(boxV, wxID_ANY, wxString()));
  grigliaV->Add(new wxStaticText(boxV, wxID_ANY, "Iniziale"), 0, wxALIGN_CENTER);
  grigliaV->Add(new wxStaticText(boxV, wxID_ANY, "Finale"), 0, wxALIGN_CENTER);
  grigliaV->Add(new wxStaticText(boxV, wxID_ANY, "Massimo"), 0, wxALIGN_CENTER_VERTICAL);
  ComboBox6[0] = Lista(boxV, vincoli, armatura_.VincMaxIni);
  ComboBox6[1] = Lista(boxV, vincoli, armatura_.VincMaxFin);
  grigliaV->Add(ComboBox6[0]);
  grigliaV->Add(ComboBox6[1]);
  grigliaV->Add(new wxStaticText(boxV, wxID_ANY, "Minimo"), 0, wxALIGN_CENTER_VERTICAL);
  ComboBox7[0] = Lista(boxV, vincoli, armatura_.VincMinIni);
  ComboBox7[1] = Lista(boxV, vincoli, armatura_.VincMinFin);
  grigliaV->Add(ComboBox7[0]);
  grigliaV->Add(ComboBox7[1]);
  estremita->Add(grigliaV, 0, wxALL, 6);

  auto* ripartizione = new wxStaticBoxSizer(wxHORIZONTAL, this, "Armatura di ripartizione ");
  ripartizione->Add(new wxStaticText(ripartizione->GetStaticBox(), wxID_ANY, "Rete elettrosaldata "), 0,
                    wxALIGN_CENTER_VERTICAL | wxALL, 6);
  ComboBox5 = Lista(ripartizione->GetStaticBox(), reti, armatura_.IndRete);
  ripartizione->Add(ComboBox5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);

  auto* copriferri = new wxStaticBoxSizer(wxHORIZONTAL, this, "Copriferri [cm] ");
  const char* nomiCopr[2] = {"Superiore", "Inferiore"};
  for (int i = 0; i < 2; ++i) {
    copriferri->Add(new wxStaticText(copriferri->GetStaticBox(), wxID_ANY, nomiCopr[i]), 0,
                    wxALIGN_CENTER_VERTICAL | wxALL, 6);
    Text3[i] = new wxTextCtrl(copriferri->GetStaticBox(), wxID_ANY, Wx(i == 0 ? testi.CoprSup : testi.CoprInf),
                              wxDefaultPosition, FromDIP(wxSize(60, -1)), wxTE_RIGHT);
    copriferri->Add(Text3[i], 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
  }

  wxSizer* pulsanti = RigaOkAnnulla(*this, "Ok  ", "Annulla", [this] { Conferma(); }, [this] { Annulla(); });

  // Laid out no wider than the bars above, so that the dialog fits a screen 800 pixels wide:
  // the mesh over the covers beside the trusses, the end restraints beside the buttons.
  auto* reteECopriferri = new wxBoxSizer(wxVERTICAL);
  reteECopriferri->Add(ripartizione, 0, wxEXPAND | wxBOTTOM, 6);
  reteECopriferri->Add(copriferri, 0, wxEXPAND);
  auto* centro = new wxBoxSizer(wxHORIZONTAL);
  centro->Add(tralicci, 0, wxEXPAND | wxRIGHT, 10);
  centro->Add(reteECopriferri, 0, wxEXPAND);
  auto* basso = new wxBoxSizer(wxHORIZONTAL);
  basso->Add(estremita, 0, wxEXPAND | wxRIGHT, 10);
  basso->AddStretchSpacer();
  basso->Add(pulsanti, 0, wxALIGN_BOTTOM);

  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(distribuzione, 0, wxEXPAND | wxALL, 10);
  tutto->Add(centro, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  tutto->Add(basso, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(tutto);
  CentreOnParent();
  // The window opens on its first field, the number of bars of the first row, where the eye
  // begins to read it. Once shown: a list takes the focus only once the toolkit has made it,
  // and until then the window would give it to its first text field.
  // The field it gave the focus to would still show its text selected, as if it had it.
  CallAfter([this] {
    if (auto* campo = dynamic_cast<wxTextCtrl*>(FindFocus())) campo->SelectNone();
    ComboBox1[0]->SetFocus();
  });
}

wxChoice* FrmTravetti::Lista(wxWindow* padre, const wxArrayString& voci, int& campo) {
  auto* lista = new wxChoice(padre, wxID_ANY, wxDefaultPosition, wxDefaultSize, voci);
  if (campo >= 0 && campo < static_cast<int>(voci.size())) lista->SetSelection(campo);
  lista->Bind(wxEVT_CHOICE, [&campo](wxCommandEvent& e) { campo = e.GetSelection(); });
  return lista;
}

void FrmTravetti::Conferma() {
  int traliccio = 0;
  for (int i = 1; i <= 2; ++i)
    if (Option2[i]->GetValue()) traliccio = i;
  TestiArmatura t;
  for (int k = 0; k < 2; ++k) {
    t.LungSup[k] = Text1[k]->GetValue().utf8_string();
    t.LungInf[k] = Text2[k]->GetValue().utf8_string();
  }
  t.CoprSup = Text3[0]->GetValue().utf8_string();
  t.CoprInf = Text3[1]->GetValue().utf8_string();
  const EsitoArmatura esito = ControllaArmatura(p_, fam_, traliccio, t, armatura_, [this](const std::string& testo) {
    return d_.Domanda(testo, "Attenzione!");
  });
  if (!esito.Valido) {
    // The rows shortened below 10 cm have lost their bars in the copy: the lists say so.
    for (int k = 1; k <= 2; ++k) {
      ComboBox1[k]->SetSelection(armatura_.NSup[k]);
      ComboBox3[k]->SetSelection(armatura_.NInf[k]);
    }
    if (!esito.Messaggio.empty()) d_.Messaggio(esito.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
    return;
  }
  confermato_ = true;
  ChiudiDialogo(*this, wxID_OK);
}

void FrmTravetti::Annulla() { ChiudiDialogo(*this, wxID_CANCEL); }
