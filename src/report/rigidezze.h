// The report's chapters on the change of in-plane stiffness of the slab, axial and tangential.
#pragma once

#include <string>

#include "report/rigidezze_calcolo.h"

struct Progetto;

// The axial chapter ("12. VARIAZIONE DELLA RIGIDEZZA ASSIALE") and the tangential one ("13." or
// "12." when the axial one is not written), complete as RTF text: the figures of
// CalcolaRigidezze, written. The project is only read.
std::string ScriviRigidezzeAs(const Progetto& p);
std::string ScriviRigidezzeTg(const Progetto& p);
// The chapter of the figures r (axial or tangential as r.Tangenziale says).
std::string ScriviRigidezze(const Progetto& p, const RigidezzeSolaio& r);

// The verdict of a direction as the chapter prints it: the change with "%  Ok" or a red
// "%  N.V.", or a red note when the stiffness before the opening is not positive.
std::string VerdettoDirezione(const DirezioneRigidezza& d);

// Heads of the stiffness tables: part, count, section, length, modulus, stiffness.
std::string TabeRigidAs();
std::string TabeRigidTg();

// One row for `n` equal rectangular parts b x h (cm) of length L (cm) and modulus (daN/cmq);
// K = n b h modulus / L (daN/cm). A part without length has no stiffness to show: K = 0, "-".
std::string RigaRigid(const std::string& descrizione, int n, float b, float h, float L,
                      float modulo, float& K);
// As RigaRigid for T parts: area (altezza - spessoreAli) anima + spessoreAli ali.
std::string RigaRigidT(const std::string& descrizione, int n, float ali, float anima,
                       float altezza, float spessoreAli, float L, float modulo, float& K);

// The verdict of a percentage change P = (Kp - Ka) 100 / Ka against the limit (%): "%  Ok" when
// |P| is within it, red "%  N.V." otherwise, and a red note when Ka is not positive.
std::string VerdettoRigidezza(float Ka, float Kp, float limite);
