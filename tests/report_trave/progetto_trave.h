// Test projects for the beam chapter: the default project with its loads, and RTF helpers.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "model/stato.h"

namespace prova_trave {

// Loads of a floor (daN/m2) as the load analysis would give them, with the components normal to
// a level slab in daN/cm2 that the report driver writes before any chapter.
inline void CarichiSolaio(Progetto& p, float g1, float g2, float q) {
  p.Tipologia = 0;
  p.AngoloFalda = 0;
  p.G1 = g1;
  p.G2 = g2;
  p.Q = q;
  p.QNeve = 0;
  p.Psi0Q = 0.7f;
  p.G1Perp = g1 / 10000;
  p.G2Perp = g2 / 10000;
  p.QPerp = q / 10000;
  p.G1Par = p.G2Par = p.QPar = 0;
}

// The default project with G1 260, G2 320, Q 200 daN/m2.
inline Progetto ProgettoDefault() {
  Progetto p;
  NuovoProgetto(p);
  CarichiSolaio(p, 260, 320, 200);
  return p;
}

// The default project with the design method changed, its post-operam state reset to that
// method's defaults as the criteria dialog does.
inline Progetto ProgettoMetodo(int metodo) {
  Progetto p = ProgettoDefault();
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  return p;
}

// Occurrences of a text.
inline int Conta(const std::string& testo, const std::string& cosa) {
  int n = 0;
  for (size_t i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + cosa.size())) ++n;
  return n;
}

// Braces balance and never close more than they opened (escaped braces excluded).
inline bool GraffeBilanciate(const std::string& rtf) {
  int livello = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++livello;
    if (rtf[i] == '}' && --livello < 0) return false;
  }
  return livello == 0;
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
