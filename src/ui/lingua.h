// The toolkit in Italian: its own dialogs and stock buttons speak the program's language.
#pragma once

#include <memory>

class wxLocale;

// Sets the toolkit's language to Italian and loads its Italian catalogue; kept alive as long as
// the windows. Number text keeps the decimal point whatever the language (LC_NUMERIC "C"): the
// program writes and reads its own figures with a point. Without the Italian locale on the
// machine the toolkit's texts that need it stay in English, silently.
std::unique_ptr<wxLocale> LinguaItaliana();
