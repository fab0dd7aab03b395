// Locality search over the archive and the site change that follows a choice.
#include "input/controlli_ricerca.h"

#include "model/carichi_digitati.h"
#include "model/codifica.h"
#include "model/localita.h"
#include "model/stato.h"
#include "model/ricalcolo_carichi.h"

namespace {

std::string_view SenzaSpazi(std::string_view s) {
  const auto inizio = s.find_first_not_of(' ');
  if (inizio == std::string_view::npos) return {};
  return s.substr(inizio, s.find_last_not_of(' ') - inizio + 1);
}

}  // namespace

std::vector<int> CercaComune(const ArchivioLocalita& a, std::string_view testo, bool parteIniziale) {
  // The archive keeps the names as written ("Agliè"): both sides go to capitals, so that a
  // search typed in small letters finds the same rows as in capitals.
  const std::string cercato = MaiuscoloUtf8(SenzaSpazi(testo));
  std::vector<int> righe;
  for (size_t i = 0; i < a.Righe.size(); ++i) {
    const std::string nome = MaiuscoloUtf8(a.Righe[i].Comune);
    const bool trovato = parteIniziale ? nome.compare(0, cercato.size(), cercato) == 0
                                       : nome.find(cercato) != std::string::npos;
    if (trovato) righe.push_back(static_cast<int>(i));
  }
  return righe;
}

std::string RigaRicerca(const RecLocalita& r) { return r.Comune + "  (" + r.Provincia + ")"; }

int RigaConfermata(const std::vector<int>& righe, int selezionata) {
  if (righe.size() == 1) return righe[0];
  if (selezionata < 0 || selezionata >= static_cast<int>(righe.size())) return -1;
  return righe[selezionata];
}

bool ScegliComune(Progetto& p, int riga, std::string* avviso, std::string* avvisoAltitudine,
                  std::string* sostituiti) {
  const std::vector<RecLocalita>& righe = ArchivioDi(p).Righe;
  if (riga < 0 || riga >= static_cast<int>(righe.size())) return false;
  const RecLocalita& scelta = righe[static_cast<size_t>(riga)];
  // What the user typed over the loads of the old site, to name what the new one replaces.
  const std::vector<CaricoDigitato> digitati = sostituiti ? CarichiDigitati(p) : std::vector<CaricoDigitato>{};
  p.CodComune = scelta.CodiceComune;
  SelezionaLocalita(p);
  CalcolaZonaNeve(p);
  // The site's altitude and snow zone enter the loads: a new site with old loads would be
  // a report that does not match its own locality.
  const std::string messaggio = RicalcolaCarichi(p);
  if (avviso) *avviso = messaggio;
  if (sostituiti) *sostituiti = AvvisoCarichiSostituiti(digitati, p);
  if (avvisoAltitudine) *avvisoAltitudine = AvvisoAltitudineIgnota(p, scelta.Comune);
  return true;
}
