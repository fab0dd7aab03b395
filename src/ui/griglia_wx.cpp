// The wx input grid: text and list rows, in-place buttons with their own captions, events.
#include "ui/griglia_wx.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/odcombo.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "input/griglia_tasti.h"

namespace {

constexpr char kAttributoPulsante[] = "CALBRIX_Pulsante";
constexpr char kPrefisso[] = "voce_";

wxString Wx(const std::string& s) { return wxString::FromUTF8(s); }

constexpr int kMarginePulsante = 8;  // px (at 96 dpi) each side of an in-place button's caption

// The buttons of a cell. The grid's own fit their caption so tightly that the toolkit's border
// touches it: these keep a margin on either side. The vertical scroll bar, drawn over the
// grid's right edge, is kept clear of them by an empty strip at their right.
class PulsantiInCella : public wxPGMultiButton {
 public:
  using wxPGMultiButton::wxPGMultiButton;
  void AggiungiIntero(const wxString& didascalia, int strisciaDestra) {
    const wxSize lato = GetSize();
    auto* pulsante = new wxButton(this, GenId(-2), didascalia, wxPoint(lato.x, 0),
                                  wxSize(wxDefaultCoord, lato.y), wxBU_EXACTFIT);
    pulsante->SetSize(wxSize(pulsante->GetSize().x + 2 * FromDIP(kMarginePulsante), lato.y));
    DoAddButton(pulsante, lato);
    SetSize(wxSize(GetSize().x + strisciaDestra, GetSize().y));
    m_buttonsWidth += strisciaDestra;
  }
};

// A value cell's text: the first click into it, as into a spreadsheet's cell, selects the value
// to be typed over; the next ones place the caret.
void SelezionaAlPrimoClic(wxTextCtrl& testo) {
  testo.Bind(wxEVT_LEFT_DOWN, [&testo](wxMouseEvent& e) {
    if (testo.HasFocus()) {
      e.Skip();
      return;
    }
    testo.SetFocus();
    testo.SelectAll();
  });
}

// The editor of a value row.
class EditorTesto : public wxPGTextCtrlEditor {
 public:
  wxString GetName() const override { return "CALBRIX_EditorTesto"; }

  wxPGWindowList CreateControls(wxPropertyGrid* griglia, wxPGProperty* riga, const wxPoint& pos,
                                const wxSize& dim) const override {
    wxPGWindowList finestre = wxPGTextCtrlEditor::CreateControls(griglia, riga, pos, dim);
    if (auto* testo = wxDynamicCast(finestre.GetPrimary(), wxTextCtrl)) SelezionaAlPrimoClic(*testo);
    return finestre;
  }
};

// A text editor with one button carrying the row's own caption.
class EditorPulsante : public wxPGTextCtrlEditor {
 public:
  wxString GetName() const override { return "CALBRIX_EditorPulsante"; }

  wxPGWindowList CreateControls(wxPropertyGrid* griglia, wxPGProperty* riga, const wxPoint& pos,
                                const wxSize& dim) const override {
    auto* pulsanti = new PulsantiInCella(griglia, dim);
    pulsanti->AggiungiIntero(riga->GetAttribute(kAttributoPulsante).GetString(),
                             wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, griglia));
    wxPGWindowList finestre =
        wxPGTextCtrlEditor::CreateControls(griglia, riga, pos, pulsanti->GetPrimarySize());
    pulsanti->Finalize(griglia, pos);
    finestre.SetSecondary(pulsanti);
    // The row takes no typed value, only what its button opens: a click on it opens that.
    if (auto* testo = wxDynamicCast(finestre.GetPrimary(), wxTextCtrl))
      testo->Bind(wxEVT_LEFT_DOWN, [griglia, riga](wxMouseEvent&) {
        if (auto* g = dynamic_cast<GrigliaWx*>(griglia)) g->PremiPulsanteDopo(riga);
      });
    return finestre;
  }

  bool OnEvent(wxPropertyGrid* griglia, wxPGProperty* riga, wxWindow* controllo,
               wxEvent& evento) const override {
    if (evento.GetEventType() == wxEVT_BUTTON) {
      auto* pulsanti = static_cast<wxPGMultiButton*>(griglia->GetEditorControlSecondary());
      if (pulsanti && evento.GetId() == pulsanti->GetButtonId(0)) {
        if (auto* g = dynamic_cast<GrigliaWx*>(griglia)) g->PremiPulsante(riga);
        return false;
      }
    }
    return wxPGTextCtrlEditor::OnEvent(griglia, riga, controllo, evento);
  }
};

// A category's caption: its dotted frame says where the keys go, so it is drawn only while the
// grid itself has the focus (the grid's own draws it on every selected caption).
class RendererCategoria : public wxPGDefaultRenderer {
 public:
  bool Render(wxDC& dc, const wxRect& r, const wxPropertyGrid* griglia, wxPGProperty* riga, int colonna,
              int voce, int stato) const override {
    if (!griglia->HasFocus()) stato &= ~Selected;
    return wxPGDefaultRenderer::Render(dc, r, griglia, riga, colonna, voce, stato);
  }
};

// A category of the grid, its caption drawn by the renderer above.
class Categoria : public wxPropertyCategory {
 public:
  using wxPropertyCategory::wxPropertyCategory;
  wxPGCellRenderer* GetCellRenderer(int colonna) const override {
    static RendererCategoria renderer;
    return colonna == 0 ? &renderer : wxPropertyCategory::GetCellRenderer(colonna);
  }
};

wxPGEditor* EditorConPulsante() {
  static wxPGEditor* editor = wxPropertyGrid::RegisterEditorClass(new EditorPulsante());
  return editor;
}

wxPGEditor* EditorDiTesto() {
  static wxPGEditor* editor = wxPropertyGrid::RegisterEditorClass(new EditorTesto());
  return editor;
}

// The keys that walk a list.
bool TastoDiLista(const wxKeyEvent& e) {
  switch (e.GetKeyCode()) {
    case WXK_UP: case WXK_DOWN: case WXK_PAGEUP: case WXK_PAGEDOWN: case WXK_HOME: case WXK_END:
      return !e.HasAnyModifiers();
    default:
      return false;
  }
}

}  // namespace

GrigliaWx::GrigliaWx(wxWindow* padre, long stile)
    : wxPropertyGrid(padre, wxID_ANY, wxDefaultPosition, wxDefaultSize, stile | wxPG_TOOLTIPS) {
  // The panel has a fixed width: a compact font lets the long captions show whole.
  wxFont carattere = GetFont();
  carattere.SetPointSize(std::max(7, carattere.GetPointSize() - 1));
  SetFont(carattere);
  // Rows as tall as the toolkit's buttons, so that an in-place button shows whole.
  SetVerticalSpacing(3);
  Bind(wxEVT_PG_CHANGED, &GrigliaWx::OnCambiato, this);
  Bind(wxEVT_PG_SELECTED, &GrigliaWx::OnSelezionato, this);
  // A row that the grid's edge cuts is scrolled into view by the grid as it is selected: after
  // the editor of the row left behind has been hidden and before it is deleted, so that the
  // toolkit sizes a hidden widget and reports a critical error. A click on such a row scrolls
  // it into view first, while that editor is still shown, and then goes on to select it.
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    e.Skip();
    // A click on a caption gives the grid the keys, as a click on a value does (its editor takes
    // them).
    if (!TieneITasti()) SetFocus();
    const int cima = CalcUnscrolledPosition(wxPoint(0, 0)).y;
    wxPGProperty* riga = GetItemAtY(static_cast<unsigned>(std::max(0, cima + e.GetY())));
    if (!riga) return;
    // One click on a value opens what a row that only carries a button opens, or a list: the
    // list once the button is released (the grid closes any list as a click ends).
    if (const DatiRiga* r = Dati(riga); r && e.GetX() > GetSplitterPosition()) {
      if (r->Voce.IdPulsante != 0) PremiPulsanteDopo(riga);
      listaAlRilascio_ = r->Voce.Tipo == TipoVoce::Elenco;
    }
    const wxRect r = GetPropertyRect(riga, riga);
    if (r.y >= cima && r.GetBottom() < cima + GetClientSize().y) return;
    EnsureVisible(riga);
    const int spostamento = CalcUnscrolledPosition(wxPoint(0, 0)).y - cima;
    e.SetPosition(wxPoint(e.GetX(), e.GetY() - spostamento));
  });
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
    e.Skip();
    if (listaAlRilascio_) ApriListaDopo();
    listaAlRilascio_ = false;
  });
  // The grid's keys, seen whether the grid or its editor has the focus.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    // F4 or Alt+Down on a row with a button presses it, as a click does.
    const bool pulsante = e.GetKeyCode() == WXK_F4 || (e.GetKeyCode() == WXK_DOWN && e.GetModifiers() == wxMOD_ALT);
    if (const DatiRiga* r = Dati(GetSelection()); pulsante && r && r->Voce.IdPulsante != 0) {
      PremiPulsante(r->Proprieta);
      return;
    }
    // An open list has the keys: its arrows walk it, Return chooses, Escape closes it.
    if (auto* lista = wxDynamicCast(GetEditorControl(), wxOwnerDrawnComboBox); lista && lista->IsPopupShown()) {
      e.Skip();
      return;
    }
    // Return on a row the keyboard reached opens its editor, its text selected for typing over,
    // or its list.
    const bool invio = e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER;
    if (wxPGProperty* riga = GetSelection(); invio && !e.HasAnyModifiers() && riga && !riga->IsCategory() &&
                                             !IsEditorFocused() && GetEditorControl()) {
      SelectProperty(riga, true);
      if (auto* testo = wxDynamicCast(GetEditorControl(), wxTextCtrl)) testo->SelectAll();
      ApriListaDopo();
      return;
    }
    // A list's choice is made with Return or a click, never by walking it: an arrow on a closed
    // list opens it (the toolkit's would choose, and recompute, at each press).
    if (auto* lista = wxDynamicCast(GetEditorControl(), wxOwnerDrawnComboBox);
        lista && IsEditorFocused() && TastoDiLista(e)) {
      ApriListaDopo();
      return;
    }
    // Home, End, Page Up and Page Down move the selection as the arrows do (the grid's own only
    // scroll, leaving the selected row out of sight); in an open editor they move its caret.
    const int tasto = e.GetKeyCode();
    if (tasto == WXK_HOME || tasto == WXK_END || tasto == WXK_PAGEUP || tasto == WXK_PAGEDOWN) {
      if (IsEditorFocused() || e.HasAnyModifiers() || !GetSelection()) {
        e.Skip();
      } else if (wxPGProperty* riga = RigaDopoTasto(e)) {
        MostraRiga(riga);
        DoSelectProperty(riga);
      }
      return;
    }
    // The keyboard's walk meets the clicks' fault: the grid selects the next row, hiding the
    // editor left behind, and then scrolls. A key that leads to a row the edge cuts scrolls it
    // into view first; the grid then selects it without scrolling.
    e.Skip();
    if (wxPGProperty* riga = RigaDopoTasto(e)) MostraRiga(riga);
  });
  // A printable key on a selected value row starts its editor with that key, as in a
  // spreadsheet: the typed character replaces the value shown.
  Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
    wxPGProperty* riga = GetSelection();
    const DatiRiga* r = Dati(riga);
    if (!r || r->Voce.Tipo != TipoVoce::Testo || IsEditorFocused() || e.ControlDown() || e.AltDown() ||
        e.MetaDown() || !AvviaModifica(static_cast<char32_t>(e.GetUnicodeKey()))) {
      e.Skip();
      return;
    }
    const wxChar carattere = e.GetUnicodeKey();
    SelectProperty(riga, true);
    auto* testo = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    if (!testo || !testo->IsEditable()) return;
    testo->SetValue(wxString(carattere));
    testo->SetInsertionPointEnd();
  });
  // The dotted frame around the selected row says where the keys go: it is drawn again as the
  // focus comes and goes, so that it never stays on a grid that no longer has it.
  for (const auto tipo : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
    Bind(tipo, [this](wxFocusEvent& e) {
      e.Skip();
      CallAfter([this] { Refresh(); });
    });
  // Before the grid's own handler, which places the splitter by the proportions.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    Dividi(GetClientSize().x);
    e.Skip();
  });
}

wxPGProperty* GrigliaWx::RigaDopoTasto(const wxKeyEvent& e) const {
  wxPGProperty* selezionata = GetSelection();
  if (!selezionata || e.HasAnyModifiers()) return nullptr;
  // Right and Left walk as Down and Up (on a category they may open or close it instead, and
  // the row scrolled into view first does no harm).
  TastoGriglia tasto = TastoGriglia::Nessuno;
  switch (e.GetKeyCode()) {
    case WXK_DOWN: case WXK_RIGHT: tasto = TastoGriglia::Giu; break;
    case WXK_UP: case WXK_LEFT: tasto = TastoGriglia::Su; break;
    case WXK_HOME: tasto = TastoGriglia::Inizio; break;
    case WXK_END: tasto = TastoGriglia::Fine; break;
    case WXK_PAGEUP: tasto = TastoGriglia::PaginaSu; break;
    case WXK_PAGEDOWN: tasto = TastoGriglia::PaginaGiu; break;
    default: return nullptr;
  }
  auto* griglia = const_cast<GrigliaWx*>(this);
  std::vector<wxPGProperty*> visibili;
  int attuale = -1;
  for (wxPropertyGridIterator i = griglia->GetIterator(wxPG_ITERATE_VISIBLE); !i.AtEnd(); i.Next()) {
    if (*i == selezionata) attuale = static_cast<int>(visibili.size());
    visibili.push_back(*i);
  }
  const int pagina = GetRowHeight() > 0 ? GetClientSize().y / GetRowHeight() : 1;
  const int nuova = ::RigaDopoTasto(tasto, attuale, static_cast<int>(visibili.size()), pagina);
  return nuova < 0 || nuova == attuale ? nullptr : visibili[static_cast<size_t>(nuova)];
}

void GrigliaWx::MostraRiga(wxPGProperty* riga) {
  const int cima = CalcUnscrolledPosition(wxPoint(0, 0)).y;
  const wxRect r = GetPropertyRect(riga, riga);
  if (r.y >= cima && r.GetBottom() < cima + GetClientSize().y) return;
  // The editors of rows left behind are only hidden until the grid is idle, and keys repeated
  // faster than that leave them waiting: scrolling moves them too, and the toolkit reports the
  // size given to a hidden widget as a critical error. They are of no more use by now.
  DeletePendingObjects();
  EnsureVisible(riga);
}

void GrigliaWx::Mostra(const ModelloGriglia& m) {
  // The rows are new, but the user keeps looking at the same part of the grid.
  const wxPoint vista = GetViewStart();
  // And keeps the row it had selected: a grid in the focus with none takes the next key (Alt
  // and a menu's letter too) to select its first row, and the keyboard user loses the place.
  wxPGProperty* scelta = GetSelection();
  const wxString didascaliaScelta = scelta ? scelta->GetLabel() : wxString();
  const DatiRiga* datiScelta = Dati(scelta);
  const int idScelto = datiScelta ? datiScelta->Voce.Id : 0;
  // The keys stay in the grid when the editor that had them goes with the old rows.
  const bool tasti = TieneITasti();
  Clear();
  // The editor of the row that was selected is only hidden by Clear, to be deleted when idle;
  // scrolling with it still there makes the toolkit size a hidden widget, which it reports as
  // a critical error. Every rebuild runs after the event that asked for it, so the editor is
  // no longer in use.
  DeletePendingObjects();
  righe_.clear();
  // The captions take a little more than half the width, as the grid always showed them.
  SetColumnProportion(0, 58);
  SetColumnProportion(1, 42);
  size_t n = 0;
  for (const CategoriaGriglia& c : m.Categorie) n += c.Voci.size();
  righe_.reserve(n);
  int categoria = 0;
  for (const CategoriaGriglia& c : m.Categorie) {
    auto* cat = new Categoria(Wx(c.Didascalia), wxString::Format("categoria_%d", ++categoria));
    Append(cat);
    for (const VoceGriglia& v : c.Voci) {
      const wxString nome = wxString::Format("%s%zu", kPrefisso, righe_.size());
      wxPGProperty* prop = nullptr;
      if (v.Tipo == TipoVoce::Elenco) {
        wxPGChoices scelte;
        for (size_t i = 0; i < v.Scelte.size(); ++i) scelte.Add(Wx(v.Scelte[i]), static_cast<int>(i));
        auto* elenco = new wxEnumProperty(Wx(v.Didascalia), nome, scelte);
        if (v.Indice >= 0 && static_cast<size_t>(v.Indice) < v.Scelte.size())
          elenco->SetChoiceSelection(v.Indice);
        prop = elenco;
      } else {
        prop = new wxStringProperty(Wx(v.Didascalia), nome, Wx(v.Valore));
        prop->SetEditor(EditorDiTesto());
      }
      AppendIn(cat, prop);
      if (v.IdPulsante != 0) {
        prop->SetAttribute(kAttributoPulsante, Wx(v.TestoPulsante));
        prop->SetEditor(EditorConPulsante());
        // The button shows while the row is selected; otherwise an empty cell names it.
        if (v.Valore.empty()) prop->SetAttribute(wxPG_ATTR_HINT, Wx(v.TestoPulsante));
      }
      // A warning (loads not computed) stands out in red; the sections' figures do not.
      if (v.Avviso) prop->SetTextColour(*wxRED);
      righe_.push_back({v, prop});
    }
    cat->SetExpanded(true);
  }
  didascalie_ = LarghezzaDidascalie();
  Dividi(GetClientSize().x);
  Scroll(vista);
  if (scelta) {
    wxPGProperty* riga = idScelto ? Riga(idScelto) : GetPropertyByLabel(didascaliaScelta);
    if (!riga && HasFocus()) riga = static_cast<wxPropertyGridInterface*>(this)->GetFirst();
    if (riga) SelectProperty(riga, false);
  }
  if (tasti && !HasFocus()) SetFocus();
  Refresh();
}

// The splitter stands just right of the widest caption, so that captions are never cut; on a
// grid too narrow for captions and values both, the values give way (a list still opens on
// its whole choices), down to 30 % of the width. The proportions keep it there as the grid is
// resized.
void GrigliaWx::Dividi(int larghezza) {
  if (larghezza <= 0) return;
  const int didascalie = std::min(didascalie_, larghezza * 70 / 100);
  SetColumnProportion(0, std::max(1, didascalie));
  SetColumnProportion(1, std::max(1, larghezza - didascalie));
  SetSplitterPosition(didascalie);
}

namespace {
constexpr int kRientro = 10;    // px of indent per level below a category
constexpr int kMarginiCella = 14;  // px of padding around a cell's text
constexpr int kPulsante = 24;      // px of a cell's button or a list's drop-down arrow
}  // namespace

int GrigliaWx::LarghezzaDidascalie() const {
  int massimo = 0;
  for (const DatiRiga& r : righe_) {
    const int livello = std::max(0, static_cast<int>(r.Proprieta->GetDepth()) - 1);
    massimo = std::max(massimo, GetTextExtent(r.Proprieta->GetLabel()).x + livello * kRientro);
  }
  return GetMarginWidth() + massimo + kMarginiCella;
}

int GrigliaWx::LarghezzaValori() const {
  int valori = 0;
  for (const DatiRiga& r : righe_) {
    valori = std::max(valori, GetTextExtent(Wx(r.Voce.Valore)).x);
    // A button row: its button with its margins, clear of the scroll bar, beside some text.
    if (!r.Voce.TestoPulsante.empty())
      valori = std::max(valori, GetTextExtent(Wx(r.Voce.TestoPulsante)).x + kPulsante +
                                    2 * FromDIP(kMarginePulsante) +
                                    wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    for (const std::string& scelta : r.Voce.Scelte) valori = std::max(valori, GetTextExtent(Wx(scelta)).x);
  }
  // The list's drop-down button sits inside the value cell.
  return valori + kMarginiCella + kPulsante + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
}

int GrigliaWx::LarghezzaNecessaria() const { return LarghezzaDidascalie() + LarghezzaValori(); }

const GrigliaWx::DatiRiga* GrigliaWx::Dati(wxPGProperty* p) const {
  if (!p) return nullptr;
  const wxString nome = p->GetName();
  unsigned long i = 0;
  if (!nome.StartsWith(kPrefisso) || !nome.Mid(sizeof kPrefisso - 1).ToULong(&i)) return nullptr;
  if (i >= righe_.size() || righe_[i].Proprieta != p) return nullptr;
  return &righe_[i];
}

GrigliaWx::DatiRiga* GrigliaWx::Dati(wxPGProperty* p) {
  return const_cast<DatiRiga*>(static_cast<const GrigliaWx*>(this)->Dati(p));
}

wxPGProperty* GrigliaWx::Riga(int id) const {
  for (const DatiRiga& r : righe_)
    if (r.Voce.Id == id) return r.Proprieta;
  return nullptr;
}

wxPGProperty* GrigliaWx::RigaDidascalia(const std::string& didascalia) const {
  for (const DatiRiga& r : righe_)
    if (r.Voce.Didascalia == didascalia) return r.Proprieta;
  return nullptr;
}

std::string GrigliaWx::TestoPulsante(wxPGProperty* riga) const {
  const DatiRiga* r = Dati(riga);
  return r ? r->Voce.TestoPulsante : std::string();
}

void GrigliaWx::PremiPulsante(wxPGProperty* riga) {
  const DatiRiga* r = Dati(riga);
  if (!r || r->Voce.IdPulsante == 0 || !gestori_.Pulsante) return;
  // Copies: the handler may rebuild the grid.
  const int id = r->Voce.IdPulsante;
  const std::string testo = r->Voce.TestoPulsante;
  gestori_.Pulsante(id, testo);
}

void GrigliaWx::PremiPulsanteDopo(wxPGProperty* riga) {
  const DatiRiga* r = Dati(riga);
  if (!r || r->Voce.IdPulsante == 0) return;
  // By its identifier: the rows may be rebuilt before the press.
  wxTheApp->CallAfter([griglia = wxWeakRef<GrigliaWx>(this), id = r->Voce.Id] {
    if (!griglia) return;
    if (wxPGProperty* attuale = griglia->Riga(id)) griglia->PremiPulsante(attuale);
  });
}

// Once the event under way has run its course: a list opened in the middle of it is closed again
// as the focus settles.
void GrigliaWx::ApriListaDopo() {
  wxTheApp->CallAfter([griglia = wxWeakRef<GrigliaWx>(this)] {
    auto* lista = griglia ? wxDynamicCast(griglia->GetEditorControl(), wxOwnerDrawnComboBox) : nullptr;
    if (lista && !lista->IsPopupShown()) lista->Popup();
  });
}

bool GrigliaWx::TieneITasti() const {
  for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
    if (w == this) return true;
  return false;
}

void GrigliaWx::OnCambiato(wxPropertyGridEvent& e) {
  DatiRiga* r = Dati(e.GetProperty());
  if (!r) return;
  const int id = r->Voce.Id;
  if (r->Voce.Tipo == TipoVoce::Elenco) {
    const int indice = r->Proprieta->GetChoiceSelection();
    if (gestori_.Scelta) gestori_.Scelta(id, indice);
    return;
  }
  const std::string testo = e.GetProperty()->GetValue().GetString().utf8_string();
  const std::optional<std::string> accettata =
      gestori_.Modifica ? gestori_.Modifica(id, testo) : std::nullopt;
  // Refused: the row shows its previous value again; accepted: the value as stored.
  if (accettata) r->Voce.Valore = *accettata;
  SetPropertyValue(r->Proprieta, Wx(r->Voce.Valore));
}

void GrigliaWx::OnSelezionato(wxPropertyGridEvent& e) {
  const DatiRiga* r = Dati(e.GetProperty());
  if (gestori_.Selezione) gestori_.Selezione(r ? r->Voce.Id : 0);
}
