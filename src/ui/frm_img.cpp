// The image manager window over the core's working list.
#include "ui/frm_img.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "model/file_testo.h"
#include "model/immagini_metodo.h"
#include "model/stato.h"
#include "ui/dialoghi_input.h"

namespace {
constexpr int kLarghezzaLista = 220;      // px, at least
constexpr int kLarghezzaAnteprima = 480;  // px, at most: list and preview share 700 px
constexpr int kAltezzaAnteprima = 287;    // px, the snapshot's aspect
constexpr size_t kMassimoAnteprima = 64u << 20;  // no snapshot comes near it

// A white picture: a new bitmap holds whatever the memory held, which shows as a black box.
wxBitmap AnteprimaVuota(wxSize lato) {
  wxImage bianca(std::max(1, lato.x), std::max(1, lato.y));
  bianca.Clear(255);
  return wxBitmap(bianca);
}
}  // namespace

FrmIMG::FrmIMG(wxWindow* padre, Progetto& p, Interfaccia& ui,
               std::function<bool()> modificheNonSalvate)
    : wxDialog(padre, wxID_ANY, "Gestione immagini della relazione"),
      p_(p), ui_(ui), modificheNonSalvate_(std::move(modificheNonSalvate)),
      g_(ApriGestioneImmagini(p)) {
  // The list as wide as a picture's line (when, method and state), the preview taking the rest,
  // so that the window keeps its width on a small screen.
  const int testo = GetTextExtent(wxString::FromUTF8(DescrizioneImmagine("S20260101000000_B_POST.BMP"))).x;
  const int lista = std::max(FromDIP(kLarghezzaLista), testo + FromDIP(24));
  const int anteprima = std::max(FromDIP(kLarghezzaAnteprima / 2), FromDIP(kLarghezzaLista + kLarghezzaAnteprima) - lista);
  const int altezza = FromDIP(kAltezzaAnteprima);
  List1 = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(lista, altezza));
  Image1 = new wxStaticBitmap(this, wxID_ANY,
                              AnteprimaVuota(wxSize(anteprima, anteprima * kAltezzaAnteprima / kLarghezzaAnteprima)));
  Label1 = new wxStaticText(this, wxID_ANY, "Nessuna immagine disponibile");
  auto* cancella = new wxButton(this, wxID_ANY, "Cancella immagine ");

  auto* destra = new wxBoxSizer(wxVERTICAL);
  destra->Add(Image1, 1, wxEXPAND);
  destra->Add(Label1, 0, wxALIGN_CENTER | wxTOP, 6);
  auto* sinistra = new wxBoxSizer(wxVERTICAL);
  sinistra->Add(List1, 1, wxEXPAND);
  sinistra->Add(cancella, 0, wxEXPAND | wxTOP, 6);
  auto* riga = new wxBoxSizer(wxHORIZONTAL);
  riga->Add(sinistra, 0, wxEXPAND | wxRIGHT, 12);
  riga->Add(destra, 1, wxEXPAND);

  wxSizer* pulsanti =
      RigaOkAnnulla(*this, "Ok  ", "Annulla  ", [this] { Conferma(); }, [this] { Annulla(); });
  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(riga, 1, wxEXPAND | wxALL, 12);
  tutto->Add(pulsanti, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(tutto);

  List1->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { Seleziona(e.GetSelection()); });
  cancella->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CancellaSelezionata(); });
  // Nothing to delete in an empty list.
  cancella->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(List1->GetCount() > 0); });
  AggiornaLista();
  CentreOnParent();
}

void FrmIMG::AggiornaLista() {
  List1->Clear();
  // Each picture by what it shows (when, the method and the state), not by its file's name alone.
  for (const VoceImmagine& v : VociImmagini(p_, g_)) {
    const std::string riga = DescrizioneImmagine(v.Nome);
    List1->Append(wxString::FromUTF8(v.Esiste ? riga : riga + "  (file mancante)"));
  }
  const bool vuota = g_.NomiForm.empty();
  Label1->Show(vuota);
  if (!vuota) List1->SetSelection(g_.Selezione);
  MostraAnteprima();
  Layout();
}

void FrmIMG::Seleziona(int indice) {
  SelezionaImmagine(g_, indice);
  if (!g_.NomiForm.empty()) List1->SetSelection(g_.Selezione);
  MostraAnteprima();
}

void FrmIMG::CancellaSelezionata() {
  if (!CancellaImmagine(g_)) return;
  AggiornaLista();
  // The button is disabled with the last picture gone: the focus it held would be lost, and
  // with it Escape and Return, so it passes to the list first.
  if (List1->IsEmpty()) List1->SetFocus();
}

// The selected snapshot scaled into the preview; a blank preview when there is none or its
// file cannot be read (the list says which files are missing).
void FrmIMG::MostraAnteprima() {
  const wxSize lato = Image1->GetSize();
  wxImage immagine;
  wxLogNull silenzio;  // a missing or damaged file is shown blank, not as an error box
  // Read by the core's reader, which opens only an ordinary file and never waits on it: a FIFO
  // or a device of a picture's name must not hold the window.
  std::string byte;
  if (!g_.NomiForm.empty() &&
      LeggiFileIntero(PercorsoImmagine(p_, g_.NomiForm[g_.Selezione]), byte, kMassimoAnteprima).Ok &&
      [&] {
        wxMemoryInputStream flusso(byte.data(), byte.size());
        return immagine.LoadFile(flusso, wxBITMAP_TYPE_ANY);
      }() &&
      immagine.IsOk()) {
    const double scala = std::min(static_cast<double>(lato.x) / immagine.GetWidth(),
                                  static_cast<double>(lato.y) / immagine.GetHeight());
    immagine.Rescale(std::max(1, static_cast<int>(immagine.GetWidth() * scala)),
                     std::max(1, static_cast<int>(immagine.GetHeight() * scala)),
                     wxIMAGE_QUALITY_HIGH);
    Image1->SetBitmap(wxBitmap(immagine));
  } else {
    Image1->SetBitmap(AnteprimaVuota(lato));
  }
}

void FrmIMG::Conferma() {
  esito_ = ConfermaImmagini(p_, g_, ui_, modificheNonSalvate_ && modificheNonSalvate_());
  // A failed save has been said; the window stays so the user can cancel or try again.
  if (esito_.Annullato) return;
  ChiudiDialogo(*this, wxID_OK);
}

void FrmIMG::Annulla() { ChiudiDialogo(*this, wxID_CANCEL); }
