// Table pieces shared by the check tables: row definition, header row, verdict cells.
#include "report/tabella_rtf.h"

#include "model/formato.h"
#include "model/rtf.h"

std::string DefinizioneTabella(int n, int passo) {
  std::string t = "\\fs16" + InizioRiga();
  for (int i = 1; i <= n; ++i) t += Cella(i * passo);
  return t;
}

std::string RigaIntestazione(const std::vector<std::string>& titoli) {
  std::string t = "\\intbl\\nowidctlpar ";
  for (size_t i = 0; i < titoli.size(); ++i) t += (i ? "\\cell " : "") + titoli[i];
  return t + FineRiga();
}

std::string CelleEsito(float rapporto, bool verificato) {
  if (!verificato)
    return "\\cell  " + Rosso(FormatoRapporto(rapporto, 3)) + "\\cell  " + Rosso("N.V.") + FineRiga();
  return "\\cell  " + FormatoRapporto(rapporto, 3) + "\\cell  Ok" + FineRiga();
}
