// Values typed into "Analisi dei carichi" that the window refuses, each with the message that
// says why: the same cases for the headless reading and for the window.
#pragma once

#include <string>
#include <vector>

struct RifiutoCarichi {
  std::string Campo, Testo, Messaggio;
};

inline const std::vector<RifiutoCarichi>& RifiutiCarichi() {
  static const std::vector<RifiutoCarichi> casi = {
      {"Spessore cappa", "24",
       "Spessore cappa: il valore 24 cm non è ammesso. Valori ammessi da 0 a 23 cm (altezza travetti - 1 cm)."},
      {"Spessore del massetto", "1e39", "Valore non valido per Spessore del massetto: \"1e39\"."},
      {"Altitudine s.l.m.", "4000,5",
       "Altitudine s.l.m.: il valore 4000.5 m non è ammesso. Valori ammessi da -10 a 4000 m."},
      // Never an altitude of 0 m, which would halve the snow of a mountain site.
      {"Altitudine s.l.m.", "abc", "Valore non valido per Altitudine s.l.m.: \"abc\"."},
      {"Spessore dell'intonaco", "-1",
       "Spessore dell'intonaco: il valore -1 cm non è ammesso. Valori ammessi da 0 a 10 cm."},
  };
  return casi;
}
