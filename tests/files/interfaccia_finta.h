// A recording stand-in for the main window's services, for tests of core routines.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/interfaccia.h"

struct InterfacciaFinta : Interfaccia {
  struct Voce {
    std::string testo, titolo;
  };
  std::vector<Voce> messaggi;
  std::vector<DialogoFile> dialoghi;
  std::deque<std::optional<std::string>> scelte;  // answers of the next file dialogs
  std::vector<std::string> titoli;
  std::vector<int32_t> sfondi;
  std::vector<Voce> domande;
  std::deque<Risposta> risposte;  // answers of the next questions; default No


  void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio) override {
    messaggi.push_back({testo, titolo});
  }
  bool Domanda(const std::string& testo, const std::string& titolo) override {
    return DomandaAnnulla(testo, titolo) == Risposta::Si;
  }
  Risposta DomandaAnnulla(const std::string& testo, const std::string& titolo) override {
    domande.push_back({testo, titolo});
    if (risposte.empty()) return Risposta::No;
    const Risposta r = risposte.front();
    risposte.pop_front();
    return r;
  }
  std::optional<std::string> ScegliFile(const DialogoFile& d) override {
    dialoghi.push_back(d);
    if (scelte.empty()) return std::nullopt;
    auto s = scelte.front();
    scelte.pop_front();
    return s;
  }
  void ImpostaTitolo(const std::string& t) override { titoli.push_back(t); }
  void ColoreSfondoPianta(int32_t c) override { sfondi.push_back(c); }
};
