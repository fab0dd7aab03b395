// Table pieces shared by the check tables: row definition, header row, verdict cells.
#pragma once

#include <string>
#include <vector>

// "\fs16", the row definition and one cell every `passo` twips up to n cells.
std::string DefinizioneTabella(int n, int passo = 1100);

// Header row: each title as written (with its leading blank), every cell closed.
std::string RigaIntestazione(const std::vector<std::string>& titoli);

// The last two cells of a check row and the row end: the ratio with 3 decimals and "Ok", or both in
// red with "N.V." when the check is not satisfied (its verdict, decided by the check; the ratio is
// then never printed as 1.000: FormatoRapporto).
std::string CelleEsito(float rapporto, bool verificato);
