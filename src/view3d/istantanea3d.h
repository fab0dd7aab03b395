// The save-image command from the images folder onwards: render, name, write, list, save.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "view3d/immagine3d.h"

struct Progetto;
struct Interfaccia;

// Size of the snapshot, pixels: the hidden picture of 10560 x 6315 twips at 15 twips a pixel.
constexpr int kLarghezzaIstantanea = 704;
constexpr int kAltezzaIstantanea = 421;

// Renders the 3D view at the size asked; nothing, with the reason in motivo, on failure.
using Fotografo3D =
    std::function<std::optional<Immagine3D>(int larghezza, int altezza, std::string& motivo)>;

// The name of a new image taken at the time hhmmss: "S" & DataOggi & hhmmss, then the mark of
// what it shows (etichetta: "_B_POST", see EtichettaImmagine; empty when not known) & ".BMP",
// with a suffix "_2", "_3", ... when the project lists that name already or a file of that name
// is in the folder, so that two snapshots in one second never overwrite each other.
std::string NomeNuovaImmagine(const Progetto& p, const std::string& hhmmss, const std::string& etichetta);

// Makes the images folder when it is missing, renders the view, writes the BMP under a new
// name, lists it, records it in the project file and tells the user where it went. Edits the
// user has not saved are not written: the file then takes only the new image list and the
// project stays marked as changed. All of it happens under the project's lock
// (ScritturaCondivisa), taken before anything is made: another copy's list is never written
// over, and values it saved are kept (only the list is written). Refused before anything is
// made, and said: a project file the writer would refuse, or one that is there and that this
// copy cannot read (left as it is); a project that lists the most images already. A folder that
// cannot be used is named with the reason; nothing here throws. A folder that cannot be made, a
// failed render or a failed write is shown and lists nothing; true when the image was listed.
// A project file that cannot be saved afterwards shows its own message in place of the
// announcement, and the picture stays listed in the project, to be saved with it. The picture
// is written as a new file (nothing of that name is replaced or written through) and takes its
// name only once listed; what a killed snapshot left is cleared first. The caller has checked
// the project is titled.
bool SalvaIstantanea3D(Progetto& p, Interfaccia& ui, const Fotografo3D& fotografa,
                       const std::string& hhmmss);

// The local time of day as hhmmss.
std::string OraAttuale();
