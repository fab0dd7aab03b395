// The locality search: matching comuni by name and making the chosen one the project's site.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ArchivioLocalita;
struct Progetto;
struct RecLocalita;

// The archive rows (0-based, archive order) whose comune name begins with the text
// (parteIniziale) or holds it anywhere. Blanks around the text do not count; capitals and
// small letters match alike, accented letters included. An empty text lists every row.
std::vector<int> CercaComune(const ArchivioLocalita& a, std::string_view testo, bool parteIniziale);

// A line of the result list: "Comune  (PROVINCIA)".
std::string RigaRicerca(const RecLocalita& r);

// The archive row a confirmation takes: the only line when the list holds one, otherwise the
// selected line (selezionata, -1 for none); -1 when there is nothing to take.
int RigaConfermata(const std::vector<int>& righe, int selezionata);

// Makes archive row `riga` the site: comune code, lists and indices, altitude, snow zone, and
// the loads recomputed for the new site. False, with nothing changed, for a row outside the
// archive. When the load analysis refuses the data, the loads stay as they were and `avviso`
// (when given) says why; otherwise it is emptied. `avvisoAltitudine` (when given) is the warning
// for a comune whose altitude the table cannot give, empty otherwise. `sostituiti` (when given)
// names the typed loads the recompute replaced, old and new (AvvisoCarichiSostituiti).
bool ScegliComune(Progetto& p, int riga, std::string* avviso = nullptr,
                  std::string* avvisoAltitudine = nullptr, std::string* sostituiti = nullptr);
