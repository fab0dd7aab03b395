// What a snapshot shows (the method and the state of the slab), carried in its name, and the
// pictures a change of method leaves showing the members before it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/codici.h"

struct Progetto;

// The mark a new snapshot's name carries before its extension: the method chosen and the state
// the 3D view shows ("_B_POST", "_C_ANTE"). A plain part of the name, so that the picture list
// any copy of the program reads is unchanged, and the mark goes wherever the picture goes.
std::string EtichettaImmagine(const Progetto& p);

// What a picture's name says of it.
struct OrigineImmagine {
  bool Istantanea = false;  // a snapshot's name: "S", date, time (and what follows)
  std::string Data, Ora;    // "05/03/2026", "14:30:12"
  std::optional<Metodo> MetodoRipreso;  // the method and state it shows: only in the names of
  std::optional<StatoOpera> Stato;      // the snapshots that carry the mark
};

// Reads a picture's name; a name that is no snapshot's says nothing.
OrigineImmagine OrigineDaNome(const std::string& nome);

// The image manager's line for a picture: "05/03/2026 14:30:12 - metodo B, post-operam"; a
// snapshot taken before the mark was written "05/03/2026 14:30:12 - metodo non registrato";
// any other picture by its name.
std::string DescrizioneImmagine(const std::string& nome);

// The pictures a change of method leaves showing the members before it: the new method gives
// the post-operam state new defaults, so every picture but one of the ante-operam state while
// that state has no opening (the untouched slab, drawn the same whatever the method). A picture
// whose name does not say is counted in.
std::vector<std::string> ImmaginiSuperateDalMetodo(const Progetto& p);

// Drops the pictures from the project's list (one entry each) and keeps them among those whose
// files are deleted once the project has been saved over its file (ImmaginiTolte): until then
// the file on disk may still list them.
void TogliImmagini(Progetto& p, const std::vector<std::string>& nomi);
