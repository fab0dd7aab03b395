// Toolkit calls looked up in the toolkit already loaded, whose headers the windows do not need.
#include "ui/gtk_nativo.h"

#include <dlfcn.h>

#include <wx/toplevel.h>

namespace {

struct AllocazioneGtk {  // GtkAllocation
  int x, y, width, height;
};

template <class F>
F Funzione(const char* nome) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nome));
}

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
