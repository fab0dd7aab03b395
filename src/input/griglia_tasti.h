// Where the keys that walk the input grid lead the selection, among the rows the grid shows.
#pragma once

enum class TastoGriglia { Nessuno, Su, Giu, Inizio, Fine, PaginaSu, PaginaGiu };

// The position the selection moves to among `righe` rows from `attuale`, a page showing
// `pagina` rows whole: Home and End to the first and the last, Page Up and Page Down by a page
// less one row (the row left behind stays in view), never past either end. -1 when there are no
// rows; the first or the last when nothing is selected (attuale < 0).
int RigaDopoTasto(TastoGriglia tasto, int attuale, int righe, int pagina);

// True for a character that, typed on a selected row, starts its editor holding it: printable
// text, not a control character.
bool AvviaModifica(char32_t carattere);
