// Toolkit calls looked up in the toolkit already loaded, whose headers the windows do not need.
#include "ui/gtk_nativo.h"

#include <dlfcn.h>

#include <functional>
#include <utility>

#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace {

struct AllocazioneGtk {  // GtkAllocation
  int x, y, width, height;
};

template <class F>
F Funzione(const char* nome) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nome));
}

// The wx window of a toolkit widget, or of the nearest widget around it that has one, among the
// window `radice` and its descendants.
wxWindow* Cerca(wxWindow& radice, void* widget) {
  if (radice.GetHandle() == widget) return &radice;
  for (wxWindow* figlio : radice.GetChildren())
    if (wxWindow* w = Cerca(*figlio, widget)) return w;
  return nullptr;
}

wxWindow* DiWidget(wxWindow& radice, void* widget) {
  using Padre = void* (*)(void*);
  static const auto padre = Funzione<Padre>("gtk_widget_get_parent");
  for (void* w = widget; w && padre; w = padre(w))
    if (wxWindow* trovata = Cerca(radice, w)) return trovata;
  return nullptr;
}

// What a window's "set-focus" handler follows, freed with the handler.
struct Seguito {
  wxWeakRef<wxTopLevelWindow> Finestra;
  std::function<void(wxWindow&)> Segui;
};

void NuovoFuoco(void*, void* widget, void* dati) {
  auto* seguito = static_cast<Seguito*>(dati);
  wxTopLevelWindow* finestra = seguito->Finestra.get();
  if (!finestra || !widget) return;
  // The handler runs as the keys are about to move: the control is followed once they have.
  if (wxWindow* controllo = DiWidget(*finestra, widget))
    finestra->CallAfter([seguito, controllo = wxWeakRef<wxWindow>(controllo)] {
      if (controllo) seguito->Segui(*controllo);
    });
}

void LiberaSeguito(void* dati, void*) { delete static_cast<Seguito*>(dati); }

}  // namespace

void PreparaPrimaMostra(wxTopLevelWindow& finestra) {
  using Realizzato = int (*)(void*);
  using Imposta = void (*)(void*, const AllocazioneGtk*);
  static const auto realizzato = Funzione<Realizzato>("gtk_widget_get_realized");
  static const auto imposta = Funzione<Imposta>("gtk_widget_set_allocation");
  void* widget = finestra.GetHandle();
  if (!realizzato || !imposta || !widget || realizzato(widget)) return;
  const wxSize lato = finestra.GetSize();
  const AllocazioneGtk a{0, 0, lato.x, lato.y};
  imposta(widget, &a);
}

wxWindow* ControlloColFuoco(wxTopLevelWindow& finestra) {
  using Fuoco = void* (*)(void*);
  static const auto fuoco = Funzione<Fuoco>("gtk_window_get_focus");
  void* widget = fuoco && finestra.GetHandle() ? fuoco(finestra.GetHandle()) : nullptr;
  return widget ? DiWidget(finestra, widget) : nullptr;
}

bool SeguiIlFuoco(wxTopLevelWindow& finestra, std::function<void(wxWindow&)> segui) {
  using Libera = void (*)(void*, void*);
  using Collega = unsigned long (*)(void*, const char*, void (*)(), void*, Libera, int);
  static const auto collega = Funzione<Collega>("g_signal_connect_data");
  if (!collega || !finestra.GetHandle()) return false;
  auto* seguito = new Seguito{&finestra, std::move(segui)};
  collega(finestra.GetHandle(), "set-focus", reinterpret_cast<void (*)()>(&NuovoFuoco), seguito, &LiberaSeguito, 0);
  return true;
}
