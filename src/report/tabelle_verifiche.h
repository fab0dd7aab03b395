// The report's tables of the section checks, each written from the record its check returns.
#pragma once

#include <optional>
#include <string>

#include "analysis/checks/flessione.h"
#include "analysis/checks/tabelle_sezione.h"
#include "analysis/checks/taglio.h"
#include "analysis/checks/torsione.h"

// Section data: trimmer or beam; joist with its steel at an end and at mid-span. Nothing for a
// member without data.
std::string TabSezRett(const std::optional<DatiSezioneRett>& d);
std::string TabSezTravetto(const std::optional<DatiSezioneTravetto>& d);

// Bending (or N-M on a pitched slab), one row per governing section.
std::string TabFlessione(const VerificaFlessione& v);
// One row of that table; NM adds the axial-force column.
std::string RigaFlessioneRtf(const RigaFlessione& r, bool NM);

// One-row shear tables: a joist without stirrups, a trimmer or beam with them (its refusal in red).
std::string TabTaglioSenzaStaffe(const VerificaTaglioTravetto& r);
std::string TabTaglioConStaffe(const RisultatoTaglio& r);

// Section and result tables of the transverse trimmer in shear with torsion.
std::string TbTorsione(const RisultatoTorsione& r);
