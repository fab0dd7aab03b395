// The main window: controls and layout, the start-up sequence and the exit question.
#include "ui/frm_main.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "drawing/vista_piano.h"
#include "ui/pianta_canvas.h"
#include "model/cartelle.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/impostazioni.h"
#include "model/localita.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "model/cliente_carichi.h"
#include "ui/dialoghi.h"
#include "ui/frm_selettore_colore.h"
#include "ui/griglia_wx.h"
#include "ui/gtk_nativo.h"
#include "ui/vista3d_canvas.h"

namespace {

constexpr int kTwipPerPixel = 15;          // fixed at 96 dpi, so pictures do not follow the screen
constexpr int kLarghezzaFrame1Twip = 4215;  // the right panel never changes width
constexpr double kPuntiDisegno = 8;          // pt, the interface font the twips were laid out for
constexpr int kLatoMinimoVista = 200;                  // px, the views never get smaller
constexpr int kRigheMinime = 8;                        // rows the grid always shows
constexpr int kMargineScheda = 16;                     // px (at 96 dpi) around a tab's caption
constexpr int kSopraFrame1 = 270 / kTwipPerPixel;       // px between the bars and the panel
constexpr int kAltezzaFrame2 = 1035 / kTwipPerPixel;    // px of the 3D display options

// The right panel's width in pixels. Its twips were laid out for an 8-point interface font; a
// larger font makes the panel wider in the same proportion, as a large-font screen makes twips
// wider, so that the grid keeps room for its captions and values.
int LarghezzaFrame1(const wxWindow& finestra) {
  const double scala = std::max(1.0, finestra.GetFont().GetFractionalPointSize() / kPuntiDisegno);
  return static_cast<int>(std::lround(kLarghezzaFrame1Twip * scala / kTwipPerPixel));
}

std::string DataOdierna() {
  const std::time_t ora = std::time(nullptr);
  std::tm locale{};
  localtime_r(&ora, &locale);
  char testo[16];
  std::strftime(testo, sizeof testo, "%Y%m%d", &locale);
  return testo;
}

}  // namespace

std::string FiltraApici(std::string& s) {
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  if (!s.empty() && s.find('"') == s.size() - 1) s.pop_back();
  return s;
}


void ServiziFinestra::Messaggio(const std::string& testo, const std::string& titolo,
                                IconaMessaggio icona) {
  d_.Messaggio(testo, titolo, icona);
}

bool ServiziFinestra::Domanda(const std::string& testo, const std::string& titolo) {
  return d_.Domanda(testo, titolo);
}

Risposta ServiziFinestra::DomandaAnnulla(const std::string& testo, const std::string& titolo) {
  return d_.DomandaAnnulla(testo, titolo);
}

std::optional<std::string> ServiziFinestra::ScegliFile(const DialogoFile& dialogo) {
  return d_.ScegliFile(dialogo);
}

void ServiziFinestra::ImpostaTitolo(const std::string& titolo) {
  finestra_.SetTitle(wxString::FromUTF8(titolo));
}

void ServiziFinestra::ColoreSfondoPianta(int32_t colore) {
  // The platform's colour value keeps red in the low byte.
  finestra_.Pianta()->SetBackgroundColour(ColoreDaRgb(colore));
  finestra_.Pianta()->Refresh();
}

FrmMain::FrmMain(Progetto& p, Dialoghi& d)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(TitoloFinestra(p))), p_(p), d_(d), servizi_(*this, d) {
  CostruisciControlli();
  Bind(wxEVT_CLOSE_WINDOW, &FrmMain::OnChiusura, this);
  Bind(wxEVT_SIZE, &FrmMain::OnSize, this);
}

void FrmMain::CostruisciControlli() {
  auto* radice = new wxPanel(this);
  SSTab2 = new wxNotebook(radice, wxID_ANY);
  Picture2 = new Vista3DCanvas(SSTab2, p_);
  Picture1 = new PiantaCanvas(SSTab2, p_);
  Picture1->DopoEstensione = Picture2->RiadattaScala();
  Picture1->SetBackgroundColour(*wxBLACK);
  SSTab2->AddPage(Picture2, "Vista 3D", true);
  SSTab2->AddPage(Picture1, "Anteprima disegno CAD");
  SSTab2->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &FrmMain::OnScheda, this);

  const int larghezzaFrame1 = LarghezzaFrame1(*this);
  Frame1 = new wxPanel(radice, wxID_ANY, wxDefaultPosition, wxSize(larghezzaFrame1, -1));
  PropertyGrid1 = new GrigliaWx(Frame1, wxPG_SPLITTER_AUTO_CENTER);
  CollegaGriglia();
  auto* frame2 = new wxStaticBoxSizer(wxVERTICAL, Frame1, "Visualizzazione 3D");
  wxWindow* box = frame2->GetStaticBox();
  Option1[0] = new wxRadioButton(box, wxID_ANY, "Ante-operam", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  Option1[1] = new wxRadioButton(box, wxID_ANY, "Post-operam");
  Check1[0] = new wxCheckBox(box, wxID_ANY, "Laterizi");
  Check1[1] = new wxCheckBox(box, wxID_ANY, "Struttura c.a.");
  auto* griglia = new wxGridSizer(2, 2, 4, 8);
  griglia->Add(Option1[0]);
  griglia->Add(Option1[1]);
  griglia->Add(Check1[0]);
  griglia->Add(Check1[1]);
  CollegaOpzioni3D();
  frame2->Add(griglia, 0, wxLEFT | wxTOP, 8);
  frame2->SetMinSize(wxSize(-1, kAltezzaFrame2));

  auto* colonna = new wxBoxSizer(wxVERTICAL);
  colonna->AddSpacer(kSopraFrame1);
  colonna->Add(PropertyGrid1, 1, wxEXPAND | wxLEFT | wxRIGHT, 4);
  colonna->AddSpacer(8);
  // The box keeps a margin below it, so its lower line is never cut by the window's edge.
  colonna->Add(frame2, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  Frame1->SetSizer(colonna);

  auto* riga = new wxBoxSizer(wxHORIZONTAL);
  riga->Add(SSTab2, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 4);
  riga->Add(Frame1, 0, wxEXPAND);
  radice->SetSizer(riga);
  Bind(wxEVT_CHAR_HOOK, &FrmMain::OnTasto, this);
}

// The window's own Tab order: the toolkit's leaves the grid out, so a user who believes to be
// in it would change the 3D options with the arrows. The tabs, the view shown, the grid, the
// chosen state, the two 3D check boxes, and round again.
std::vector<wxWindow*> FrmMain::OrdineTab() const {
  return {SSTab2, SSTab2->GetCurrentPage(), PropertyGrid1, Option1[0]->GetValue() ? Option1[0] : Option1[1],
          Check1[0], Check1[1]};
}

void FrmMain::OnTasto(wxKeyEvent& e) {
  if (e.GetKeyCode() != WXK_TAB || e.ControlDown() || e.AltDown()) {
    e.Skip();
    return;
  }
  const std::vector<wxWindow*> ordine = OrdineTab();
  const int n = static_cast<int>(ordine.size());
  // The stop that holds the focus: the innermost (a page lies inside the tabs, an editor
  // inside the grid).
  int attuale = -1;
  for (wxWindow* w = wxWindow::FindFocus(); w && attuale < 0; w = w->GetParent())
    for (int i = 0; i < n; ++i)
      if (ordine[i] == w) attuale = i;
  const int passo = e.ShiftDown() ? -1 : 1;
  const int prossima = attuale < 0 ? (passo > 0 ? 0 : n - 1) : (attuale + passo + n) % n;
  ordine[prossima]->SetFocusFromKbd();
  if (ordine[prossima] == PropertyGrid1 && !PropertyGrid1->GetSelection())
    PropertyGrid1->SelectProperty(static_cast<wxPropertyGridInterface*>(PropertyGrid1)->GetFirst(), false);
}

// The window stops shrinking where its layout would break: the tabs with both their captions
// whole (narrower, the toolkit squeezes them to nothing and complains on the console) and a
// view beside the right panel, the grid a few rows tall above the 3D options; the bars lie
// outside the client area and are added by the frame.
void FrmMain::AggiornaMinimo() {
  // A tab is its caption with the toolkit's padding on either side; the pages lie below them.
  const int margineScheda = FromDIP(kMargineScheda);
  int schede = margineScheda;
  for (size_t i = 0; i < SSTab2->GetPageCount(); ++i)
    schede += SSTab2->GetTextExtent(SSTab2->GetPageText(i)).x + 2 * margineScheda;
  const int altezzaSchede = SSTab2->GetCharHeight() + 2 * margineScheda;
  SSTab2->SetMinSize(wxSize(std::max(schede, kLatoMinimoVista), altezzaSchede + kLatoMinimoVista));
  PropertyGrid1->SetMinSize(wxSize(-1, kRigheMinime * PropertyGrid1->GetRowHeight()));
  wxSizer* disposizione = Frame1->GetParent()->GetSizer();
  SetMinClientSize(disposizione->GetMinSize());
}

bool FrmMain::Avvio(const std::string& argomento) {
  // Command line: the quotes come off; a name of no existing file is dropped.
  std::string nome = argomento;
  p_.NomeFile = FiltraApici(nome);
  if (!EsisteFile(p_.NomeFile, &servizi_)) p_.NomeFile.clear();
  ImpostaCartelle(p_);
  p_.DataOggi = DataOdierna();
  SSTab2->ChangeSelection(0);
  schedaAttiva_ = 0;
  p_.PassoRot3D = 2;
  p_.Elevazione3D = 22;

  if (!Picture2->InitOpenGL(d_)) return false;

  // Screen size less 250 twips, centred.
  const wxRect schermo = wxDisplay(static_cast<unsigned>(0)).GetGeometry();
  const int margine = 250 / kTwipPerPixel;
  SetSize(schermo.width - margine, schermo.height - margine);
  Centre();

  NuovoProgetto(p_);
  InizializzaMateriali(p_);
  PreparaAnalisiCarichi(p_);

  // Settings come after the constructor so that the saved layers, method and factors hold.
  ApplicaImpostazioni(p_, &servizi_);
  ImpostaColori(p_);
  Picture1->SetBackgroundColour(p_.SfondoChiaro ? *wxWHITE : *wxBLACK);

  ImpostaFinestra();
  const bool adattato = ComandoLineaProgetto();
  LeggiArchivioLocalita(p_, &servizi_);
  // A project named on the command line was read before the archive: its lists, and the loads
  // that follow its site, are made now.
  const OrigineProgetto origine = p_.NomeFile.empty() ? OrigineProgetto::Nuovo
                                  : adattato          ? OrigineProgetto::FileAdattato
                                                      : OrigineProgetto::File;
  PreparaProgettoSostituito(p_, servizi_, origine);
  MostraProgetto();
  Picture1->AdattaDimensioni();
  AggiornaMinimo();
  avviato_ = true;
  DisSCR();
  return true;
}

bool FrmMain::Show(bool mostra) {
  if (mostra && !IsShown()) {
    PreparaPrimaMostra(*this);
    // Once shown the frame knows its bars and borders: the minimum is set again with them.
    CallAfter(&FrmMain::AggiornaMinimo);
  }
  return wxFrame::Show(mostra);
}

bool FrmMain::ComandoLineaProgetto() {
  if (p_.NomeFile.empty()) return false;
  // The data extension is sought in capitals but the path keeps its own case: Linux names
  // are case-sensitive.
  const std::string dato = p_.NomeFile;
  const std::string nome = NomeProgettoRigaComando(dato);
  // Untitled until the file has been read: a refused file must never become the save target.
  p_.NomeFile.clear();
  if (nome.empty()) return false;
  const EsitoFile letto = LeggiFile(p_, nome, &servizi_);
  if (!letto.Ok) return false;
  p_.NomeFile = nome;
  if (const std::string avviso = AvvisoNomeRigaComando(dato, nome); !avviso.empty())
    servizi_.Messaggio(avviso, "Attenzione!", IconaMessaggio::Informazione);
  return !letto.Avviso.empty();
}

void FrmMain::LeggiPosizione() {
  // Read only: the program never writes its placement.
  wxFileConfig impostazioni("CALBRIX", wxEmptyString, wxEmptyString, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
  wxRect r = GetRect();
  auto leggi = [&](const char* chiave, int& valore) {
    wxString testo;
    double twip = 0;
    if (impostazioni.Read(wxString("/Settings/") + chiave, &testo) && testo.ToCDouble(&twip))
      valore = static_cast<int>(static_cast<float>(twip) / kTwipPerPixel);
  };
  leggi("MainLeft", r.x);
  leggi("MainTop", r.y);
  leggi("MainWidth", r.width);
  leggi("MainHeight", r.height);
  SetSize(r);
}

void FrmMain::AggiornaTitolo() { ::AggiornaTitolo(p_, servizi_); }

void FrmMain::MostraProgetto() {
  SetPropertyGrid1();
  // The constructor or the file resets the display options: the controls show them as they now are.
  AggiornaOpzioni3D();
}

void FrmMain::AggiornaOpzioni3D() {
  Option1[0]->SetValue(p_.Stato3D == StatoOpera::Ante);
  Option1[1]->SetValue(p_.Stato3D != StatoOpera::Ante);
  Check1[0]->SetValue(p_.Mostra3DLaterizi != 0);
  Check1[1]->SetValue(p_.Mostra3DStruttura != 0);
}

void FrmMain::DisSCR() {
  if (schedaAttiva_ == 0) {
    Picture2->Render3D();
  } else {
    Picture1->Ridisegna();
  }
}

void FrmMain::OnScheda(wxBookCtrlEvent& e) {
  schedaAttiva_ = e.GetSelection() == 0 ? 0 : 1;
  if (avviato_) DisSCR();
}

int FrmMain::LarghezzaMinimaFrame1() const { return LarghezzaFrame1(*this); }

void FrmMain::OnSize(wxSizeEvent& e) {
  e.Skip();
  if (avviato_) CallAfter(&FrmMain::DopoRidimensionamento);
}

// Once a slab is defined, both views are fitted to their new size and the active one redrawn.
// A size event that leaves the pictures as they were (the toolbar or the panel laid out again
// as a row of the grid is selected) is no resize: the plan's view and the 3D wheel zoom stay.
void FrmMain::DopoRidimensionamento() {
  if (!(p_.LatoX > 0 && p_.LatoY > 0)) return;
  if (Picture1->DimensioniCambiate()) Picture1->AdattaDimensioni();
  Picture2->Resize3D();
  DisSCR();
}

void FrmMain::OnChiusura(wxCloseEvent& e) {
  // Cancel, or a save that did not happen, keeps the program and the project open.
  if (e.CanVeto() && !ConfermaUscita(p_, servizi_)) {
    e.Veto();
    return;
  }
  Destroy();
}
