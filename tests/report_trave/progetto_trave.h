// Test projects for the beam chapter: the default project with its loads, and RTF helpers.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "../comune/progetto_metodo.h"
#include "../comune/prova_rtf.h"
#include "../comune/testo_rtf.h"
#include "model/stato.h"
#include "report/documento_rtf.h"  // GraffeBilanciate

namespace prova_trave {

// Loads of a floor (daN/m2) as the load analysis would give them.
inline void CarichiSolaio(Progetto& p, float g1, float g2, float q) {
  p.Tipologia = UsoSolaio::Solaio;
  p.AngoloFalda = 0;
  p.G1 = g1;
  p.G2 = g2;
  p.Q = q;
  p.QNeve = 0;
  p.Psi0Q = 0.7f;
}

// The default project with G1 260, G2 320, Q 200 daN/m2.
inline Progetto ProgettoDefault() {
  Progetto p;
  NuovoProgetto(p);
  CarichiSolaio(p, 260, 320, 200);
  return p;
}

// The default project of a design method with G1 260, G2 320, Q 200 daN/m2.
inline Progetto ProgettoMetodoCaricato(Metodo metodo) {
  Progetto p = ProgettoMetodo(metodo);
  CarichiSolaio(p, 260, 320, 200);
  return p;
}

// A PNG as the RTF picture the report window inserts: 465 x 333 pixels, 6975 x 5000 twips.
inline std::string ImmaginePng(const std::vector<unsigned char>& png) {
  std::string t = "{\\pict\\pngblip\\picw465\\pich333\\picwgoal6975\\pichgoal5000 ";
  char buf[3];
  for (size_t i = 0; i < png.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%02x", png[i]);
    t += buf;
    if (i % 64 == 63) t += "\n";
  }
  return t + "}";
}

}  // namespace prova_trave

namespace prova_trave {

// Plain text of a table cell: the reader's text with the blanks around it trimmed.
inline std::string TestoCella(const std::string& rtf) {
  const std::string t = TestoSemplice(rtf);
  const size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

// The rows of the table that follows the n-th occurrence of `titolo` (its header row first),
// each row as its cells' plain text. A row closed by its last \cell has no empty cell after it.
inline std::vector<std::vector<std::string>> Tabella(const std::string& rtf, const std::string& titolo,
                                                     int n = 0) {
  size_t i = rtf.find(titolo);
  for (int k = 0; k < n && i != std::string::npos; ++k) i = rtf.find(titolo, i + titolo.size());
  std::vector<std::vector<std::string>> righe;
  if (i == std::string::npos) return righe;
  i = rtf.find("\\intbl", i);
  const size_t fine = rtf.find("\\pard", i);
  if (i == std::string::npos || fine == std::string::npos) return righe;
  const std::string corpo = rtf.substr(i, fine - i);
  size_t inizio = 0;
  for (size_t r = corpo.find("\\row", 0); r != std::string::npos; r = corpo.find("\\row", inizio)) {
    const std::string riga = corpo.substr(inizio, r - inizio);
    std::vector<std::string> celle;
    size_t c0 = 0;
    for (size_t c = riga.find("\\cell", 0); c != std::string::npos; c = riga.find("\\cell", c0)) {
      // \cellx belongs to a row definition, not to a cell mark.
      if (riga.compare(c, 6, "\\cellx") == 0) {
        c0 = c + 6;
        continue;
      }
      celle.push_back(TestoCella(riga.substr(c0, c - c0)));
      c0 = c + 5;
    }
    const std::string resto = TestoCella(riga.substr(c0));
    if (!resto.empty()) celle.push_back(resto);
    righe.push_back(celle);
    inizio = r + 4;
  }
  return righe;
}

// The number at the start of a cell ("215.0  ( nodo B )" gives 215).
inline double Numero(const std::string& cella) { return std::stod(cella); }

}  // namespace prova_trave
