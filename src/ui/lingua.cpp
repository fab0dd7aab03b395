// The toolkit in Italian: its own dialogs and stock buttons speak the program's language.
#include "ui/lingua.h"

#include <clocale>

#include <wx/intl.h>
#include <wx/log.h>

std::unique_ptr<wxLocale> LinguaItaliana() {
  wxLogNull silenzio;  // a missing locale is no reason to stop the program with a message
  auto lingua = std::make_unique<wxLocale>();
  lingua->Init(wxLANGUAGE_ITALIAN, wxLOCALE_LOAD_DEFAULT);
  std::setlocale(LC_NUMERIC, "C");
  return lingua;
}
