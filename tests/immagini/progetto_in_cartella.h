// A new project titled <cartella>/Solaio1.QFS, its images folder "\Solaio1_Data" made empty: the
// starting point of the tests on a project's pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "../files/interfaccia_finta.h"
#include "../files/processo_figlio.h"
#include "../report_doc/progetto_carichi.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"
#include "view3d/istantanea3d.h"

inline void ProgettoInCartella(Progetto& p, const std::filesystem::path& cartella) {
  std::filesystem::remove_all(cartella);
  std::filesystem::create_directories(cartella / "Solaio1_Data");
  NuovoProgetto(p);
  p.NomeFile = (cartella / "Solaio1.QFS").string();
  p.CartellaProgetto = cartella.string();
  p.CartellaDati = "\\Solaio1_Data";
}

// A project with loads, saved as <cartella>/Solaio1.QFS without pictures and marked as saved.
inline Progetto ProgettoSalvato(const std::filesystem::path& cartella) {
  Progetto p = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  p.NomeFile = (cartella / "Solaio1.QFS").string();
  p.CartellaProgetto = cartella.string();
  p.DataOggi = "20261213";
  EXPECT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  SegnaSalvato(p);
  return p;
}

// A small snapshot of one colour.
inline Fotografo3D FotografoUnColore() {
  return [](int, int, std::string&) -> std::optional<Immagine3D> {
    Immagine3D img;
    img.Larghezza = 8;
    img.Altezza = 6;
    img.RGB.assign(8 * 6 * 3, 120);
    return img;
  };
}

// Another copy of the program, run as the user uid (with the groups given, the first its own, and
// the umask umaschera), that opens p's project file and takes a snapshot at the time ora:
// "salvata" or "non salvata", each picture it then lists ("mancante:" before one it cannot see),
// and its warnings. nullopt when the test cannot become that user.
inline std::optional<std::string> IstantaneaComeUtente(const Progetto& p, uid_t uid,
                                                       std::vector<gid_t> gruppi, mode_t umaschera,
                                                       const std::string& ora) {
  return processo_figlio::ComeUtente(uid, std::move(gruppi), umaschera, [&] {
    Progetto q = p;
    NuovoProgetto(q);
    if (!LeggiFile(q, p.NomeFile).Ok) return std::string("illeggibile");
    q.NomeFile = p.NomeFile;
    q.DataOggi = p.DataOggi;
    SegnaSalvato(q);
    InterfacciaFinta ui;
    std::string testo = SalvaIstantanea3D(q, ui, FotografoUnColore(), ora) ? "salvata" : "non salvata";
    for (const VoceImmagine& v : VociImmagini(q, ApriGestioneImmagini(q)))
      testo += std::string(" ") + (v.Esiste ? "" : "mancante:") + v.Nome;
    for (const auto& m : ui.messaggi)
      if (m.titolo == "Attenzione!") testo += "\n" + m.testo;
    return testo;
  });
}
