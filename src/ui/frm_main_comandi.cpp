// The main window's menu bar, toolbar and command dispatcher.
#include <algorithm>
#include <cctype>
#include <exception>
#include <functional>
#include <optional>

#include <wx/accel.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "drawing/vista_piano.h"
#include "dxf/esportazione_dxf.h"
#include "input/comandi.h"
#include "input/tasti_viste.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"
#include "ui/frm_dxf.h"
#include "ui/frm_img.h"
#include "ui/frm_main.h"
#include "ui/frm_pref.h"
#include "ui/frm_relazione.h"
#include "ui/frm_splash.h"
#include "ui/griglia_wx.h"
#include "ui/pianta_canvas.h"
#include "ui/risorse.h"

namespace {

constexpr int kLatoIcona = 24;  // px

// The icon of a command; a blank square when its file is missing, so the bars still build.
wxBitmap Icona(const char* chiave) {
  wxImage immagine;
  if (chiave && immagine.LoadFile(PercorsoRisorsa(std::string("icone/") + chiave + ".png"),
                                  wxBITMAP_TYPE_PNG))
    return wxBitmap(immagine);
  wxImage vuota(kLatoIcona, kLatoIcona);
  vuota.InitAlpha();
  std::fill_n(vuota.GetAlpha(), kLatoIcona * kLatoIcona, 0);
  return wxBitmap(vuota);
}

// The toolbar shows captions without the menu mnemonic.
wxString SenzaMnemonico(const char* didascalia) {
  wxString t = wxString::FromUTF8(didascalia);
  t.Replace("&", "");
  return t;
}

// A tool's tip: its caption and the key that runs it, where a person looks for it. The plan
// tools' keys work with the plan in the focus.
wxString Suggerimento(const VoceComando& v) {
  const char* tasto = v.Tasto ? v.Tasto : TastoStrumentoPianta(v.Id);
  wxString t = SenzaMnemonico(v.Didascalia);
  if (tasto) t << " (" << wxString::FromUTF8(tasto) << ")";
  return t;
}

}  // namespace

void FrmMain::ImpostaFinestra() {
  LeggiPosizione();

  std::vector<const VoceComando*> file, barra, attrezzi;
  for (const VoceComando& v : TabellaComandi()) {
    if (v.PosFile) file.push_back(&v);
    if (v.PosBarra) barra.push_back(&v);
    if (v.PosToolbar) attrezzi.push_back(&v);
  }
  auto perPosizione = [](auto campo) {
    return [campo](const VoceComando* a, const VoceComando* b) { return a->*campo < b->*campo; };
  };
  std::sort(file.begin(), file.end(), perPosizione(&VoceComando::PosFile));
  std::sort(barra.begin(), barra.end(), perPosizione(&VoceComando::PosBarra));
  std::sort(attrezzi.begin(), attrezzi.end(), perPosizione(&VoceComando::PosToolbar));

  auto* menuBar = new wxMenuBar();
  auto* menuFile = new wxMenu();
  for (const VoceComando* v : file) {
    if (v->GruppoFile) menuFile->AppendSeparator();
    // The key after a tab: the toolkit shows it beside the item and runs the item with it.
    wxString didascalia = wxString::FromUTF8(v->Didascalia);
    if (v->Tasto) didascalia << "\t" << v->Tasto;
    auto* voce = new wxMenuItem(menuFile, IdWx(v->Id), didascalia);
    voce->SetBitmap(Icona(v->Icona));
    menuFile->Append(voce);
  }
  menuBar->Append(menuFile, "&File");
  // A wx menu bar holds menus, not commands: each of these commands gets a menu of its own
  // with the command as its one item, under the same caption.
  for (const VoceComando* v : barra) {
    auto* menu = new wxMenu();
    menu->Append(IdWx(v->Id), wxString::FromUTF8(v->Didascalia));
    menuBar->Append(menu, wxString::FromUTF8(v->Didascalia));
  }
  SetMenuBar(menuBar);

  wxToolBar* barraStrumenti = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT, wxID_ANY, "Standard");
  barraStrumenti->SetToolBitmapSize(wxSize(kLatoIcona, kLatoIcona));
  for (const VoceComando* v : attrezzi) {
    if (v->GruppoToolbar) barraStrumenti->AddSeparator();
    barraStrumenti->AddTool(IdWx(v->Id), SenzaMnemonico(v->Didascalia), Icona(v->Icona), Suggerimento(*v));
  }
  barraStrumenti->Realize();

  // The toolbar takes no focus: the commands it alone holds answer their keys too (those of the
  // menus' items come with the items).
  std::vector<wxAcceleratorEntry> tasti;
  for (const VoceComando& v : TabellaComandi()) {
    wxAcceleratorEntry tasto;
    if (v.Tasto && !v.PosFile && !v.PosBarra && tasto.FromString(v.Tasto)) {
      tasto.Set(tasto.GetFlags(), tasto.GetKeyCode(), IdWx(v.Id));
      tasti.push_back(tasto);
    }
  }
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(tasti.size()), tasti.data()));

  for (const VoceComando& v : TabellaComandi()) {
    Bind(wxEVT_MENU, &FrmMain::OnComando, this, IdWx(v.Id));
    if (v.SoloPianta) Bind(wxEVT_UPDATE_UI, &FrmMain::OnAggiornaComando, this, IdWx(v.Id));
  }
}

void FrmMain::OnComando(wxCommandEvent& e) {
  // A key or a tool reaches the command while a value typed in the grid may still be in its
  // editor: it is entered first, so that "Salva" writes what the user sees.
  PropertyGrid1->CommitChangesFromEditor();
  Esegui(ComandoDaIdWx(e.GetId()));
}

// The six plan tools work only while the plan tab is shown.
void FrmMain::OnAggiornaComando(wxUpdateUIEvent& e) { e.Enable(schedaAttiva_ != 0); }

void FrmMain::Esegui(int comando) {
  ultimoComando_ = comando;
  try {
    switch (comando) {
      case CmdNuovo:
        if (!ConfermaAbbandono(p_, servizi_, "di creare un nuovo progetto", "Nuovo progetto")) break;
        ProgettoNuovo(p_, servizi_);
        Picture1->AdattaVista();
        MostraProgetto();
        DisSCR();
        break;
      case CmdApri:
        if (!ConfermaAbbandono(p_, servizi_, "di aprire un altro progetto", "Apertura progetto")) break;
        if (ApriFile(p_, servizi_)) Picture1->AdattaVista();
        MostraProgetto();
        ZoomTutto(Picture1->Vista());
        DisSCR();
        break;
      case CmdSalva:
        SalvaProgetto(p_, servizi_);
        break;
      case CmdSalvaConNome:
        ::SalvaConNome(p_, servizi_);
        break;
      case CmdOpzioniColore:
        FinestraModale(comando);
        DisSCR();
        break;
      case CmdEsci:
        Close();
        break;
      case CmdGeneraDXF:
      case CmdGestioneImmagini:
        FinestraModale(comando);
        break;
      case CmdInformazioni: {
        FrmSplash splash(this);
        d_.Modale(splash);
        break;
      }
      case CmdZoom:
      case CmdVistaPrecedente:
      case CmdVistaTotale:
      case CmdAvvicina:
      case CmdAllontana:
      case CmdTrascina:
        Picture1->Strumento(comando);
        break;
      case CmdCriteri:
        FinestraModale(comando);
        SetPropertyGrid1();
        DisSCR();
        break;
      case CmdRelazione:
        MostraRelazione(0);
        break;
      case CmdComputo:
        MostraRelazione(1);
        break;
      case CmdSalvaImmagine:
        SalvaImmagine();
        break;
      default:
        break;  // 1044 and every number outside the table do nothing
    }
  } catch (const std::exception& errore) {
    // Nothing thrown below may unwind through the toolkit.
    d_.Messaggio(errore.what(), "Attenzione!", IconaMessaggio::Esclamazione);
  }
  // Saved, replaced or changed by a dialog: the caption's mark follows.
  if (comando != CmdEsci) AggiornaTitolo();
}

// The modal windows of the dispatcher: design criteria, colour preferences, image manager and
// DXF export.
void FrmMain::FinestraModale(int comando) {
  switch (comando) {
    case CmdCriteri:
      MostraCriteri(this, p_, d_);
      break;
    case CmdOpzioniColore: {
      // Every colour choice recolours the plan at once, whichever tab is in front.
      FrmPref pref(this, p_, servizi_, [this] { Picture1->Ridisegna(); });
      d_.Modale(pref);
      break;
    }
    case CmdGestioneImmagini: {
      FrmIMG img(this, p_, servizi_, [this] { return ModificheNonSalvate(); });
      d_.Modale(img);
      break;
    }
    case CmdGeneraDXF:
      MostraFrmDXF(this, p_, ultimoDXF_, servizi_, d_, DisegnaPiantaDxf);
      break;
    default:
      break;
  }
}

void FrmMain::MostraRelazione(int modo) {
  FrmRelazione relazione(this, p_, d_, modo);
  relazione.Carica();
  d_.Modale(relazione);
}

void FrmMain::SalvaImmagine() {
  if (Anonimo(p_.NomeFile) &&
      d_.Domanda("Per inserire delle viste tridimensionali nella relazione è prima necessario "
                 "salvare il modello. Vuoi salvare?",
                 "Attenzione!"))
    ::SalvaConNome(p_, servizi_);
  if (LimiteImmaginiRaggiunto(p_)) {
    d_.Messaggio(MessaggioLimiteImmagini(), "Attenzione!", IconaMessaggio::Esclamazione);
    return;
  }
  if (Anonimo(p_.NomeFile)) {
    d_.Messaggio("Modello non definito. Impossibile salvare l'immagine.", "Attenzione!",
                 IconaMessaggio::Esclamazione);
    return;
  }
  SalvaImmagine3D();
}

bool FrmMain::ModificheNonSalvate() const { return ProgettoModificato(p_); }
