// The report window: document build, HTML view with in-memory pictures, and saving.
#include "ui/frm_relazione.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/html/htmlwin.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "model/cartelle.h"
#include "model/file_testo.h"
#include "model/stato.h"
#include "report/relazione.h"
#include "ui/corpo_scorrevole.h"
#include "ui/dialoghi.h"

namespace {

constexpr int kTwipPerPixel = 15;
constexpr int kMargineCornice = 3;  // px between the document and its focus frame

// Pictures of open report windows are kept apart by a running number.
int prossimoDocumento = 0;

void RegistraFileSystemMemoria() {
  static bool fatto = false;
  if (!fatto) {
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    fatto = true;
  }
}

}  // namespace

FrmRelazione::FrmRelazione(wxWindow* padre, Progetto& p, Dialoghi& d, int modo)
    : wxDialog(padre, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      p_(p),
      d_(d),
      computo_(modo != 0) {
  RegistraFileSystemMemoria();
  SetTitle(computo_ ? "Computo materiali" : "Relazione di calcolo");

  // The document in a thin frame of its own, dotted while the keys are in the document (its
  // arrows and page keys scroll it): the document's window draws no mark of the focus itself.
  cornice_ = new wxPanel(this);
  RichTextBox1 = new wxHtmlWindow(cornice_, wxID_ANY, wxDefaultPosition,
                                  wxSize(11475 / kTwipPerPixel, 8955 / kTwipPerPixel));
  RichTextBox1->SetStandardFonts(10, "Liberation Sans", "Liberation Mono");
  auto* dentro = new wxBoxSizer(wxVERTICAL);
  dentro->Add(RichTextBox1, 1, wxEXPAND | wxALL, kMargineCornice);
  cornice_->SetSizer(dentro);
  cornice_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(cornice_);
    if (!RichTextBox1->HasFocus()) return;
    dc.SetPen(wxPen(cornice_->GetForegroundColour(), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(cornice_->GetClientSize()).Deflate(1));
  });
  for (const auto tipo : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
    RichTextBox1->Bind(tipo, [this](wxFocusEvent& e) {
      e.Skip();
      cornice_->Refresh();
    });
  const wxSize pulsante(2415 / kTwipPerPixel, 495 / kTwipPerPixel);
  PushButton1 = new wxButton(this, wxID_ANY, computo_ ? "Salva computo " : "Salva relazione ",
                             wxDefaultPosition, pulsante);
  // The cancel id gives Escape the meaning of "Chiudi ".
  PushButton2 = new wxButton(this, wxID_CANCEL, "Chiudi ", wxDefaultPosition, pulsante);
  PushButton1->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Salva(); });
  PushButton2->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (IsModal()) EndModal(wxID_CANCEL); else Hide();
  });

  auto* pulsanti = new wxBoxSizer(wxHORIZONTAL);
  pulsanti->Add(PushButton1, 0, wxRIGHT, 12);
  pulsanti->Add(PushButton2);
  auto* colonna = new wxBoxSizer(wxVERTICAL);
  colonna->Add(cornice_, 1, wxEXPAND | wxALL, 8 - kMargineCornice);
  colonna->Add(pulsanti, 0, wxALIGN_CENTER | wxBOTTOM, 8);
  SetSizer(colonna);
  // The design size where the screen has room for it; on a smaller screen the window stands
  // whole on it and the document scrolls inside.
  RichTextBox1->SetMinSize(FromDIP(wxSize(300, 200)));
  const wxSize spazio = SpazioSulloSchermo(*this, padre);
  SetClientSize(std::min(12435 / kTwipPerPixel, spazio.x), std::min(9915 / kTwipPerPixel, spazio.y));
  CentreOnParent();
}

FrmRelazione::~FrmRelazione() { RilasciaImmagini(); }

wxWindow* FrmRelazione::Documento() const { return RichTextBox1; }

void FrmRelazione::Carica() {
  const DocumentoRelazione documento = DocumentoRelazioneOComputo(p_, computo_ ? 1 : 0);
  for (const std::string& avviso : documento.Avvisi)
    d_.Messaggio(avviso, "Attenzione!", IconaMessaggio::Esclamazione);
  MostraDocumento(documento.Rtf);
}

void FrmRelazione::MostraDocumento(const std::string& rtf) {
  RilasciaImmagini();
  documentoRTF_ = rtf;
  documento_ = LeggiRtf(rtf);
  const std::string prefisso = "relazione" + std::to_string(++prossimoDocumento) + "_";
  for (std::size_t k = 0; k < documento_.Immagini.size(); ++k) {
    const ImmagineRtf& im = documento_.Immagini[k];
    const std::string nome = prefisso + std::to_string(k) + "." + (im.Formato == "jpeg" ? "jpg" : "png");
    wxMemoryFSHandler::AddFileWithMimeType(nome, im.Dati.data(), im.Dati.size(),
                                           im.Formato == "jpeg" ? "image/jpeg" : "image/png");
    immaginiMemoria_.push_back(nome);
  }
  const std::string html = DocumentoHtml(documento_, [&](int k) { return "memory:" + immaginiMemoria_[k]; });
  RichTextBox1->SetPage(wxString::FromUTF8(html));
}

void FrmRelazione::RilasciaImmagini() {
  for (const std::string& nome : immaginiMemoria_) wxMemoryFSHandler::RemoveFile(nome);
  immaginiMemoria_.clear();
}

bool FrmRelazione::Salva() {
  // Every save proposes the same name: the report its own, the bill of materials the bill's, so
  // that the bill is never offered the report's name.
  if (p_.NomeRelazione.empty()) p_.NomeRelazione = "RelazioneSolaio.rtf";
  const std::string proposto = computo_ ? "ComputoSolaio.rtf" : p_.NomeRelazione;
  const std::optional<std::string> percorso = ScegliFileDa(
      p_,
      {.Salva = true,
       .Titolo = "Salva",
       .Descrizione = "File (*.rtf)",
       .Modello = "*.rtf",
       .NomeIniziale = proposto,
       .EstensionePredefinita = "rtf",
       .ConfermaSovrascrittura = true,
       .Cartella = {}},  // the usual folder (CartellaInizialeDialogo)
      [this](const DialogoFile& f) { return d_.ScegliFile(f); });
  if (!percorso) return false;  // cancelled: nothing is written
  const EsitoFile esito = ScriviFileSicuro(*percorso, documentoRTF_);
  if (!esito.Ok) {
    // The document stays in the window; the user may try another place.
    d_.Messaggio(esito.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  return true;
}
