// The report's beam chapter of one state: the member's frame model, its internal forces, the
// force diagrams and the section checks.
#pragma once

#include <string>
#include <vector>

#include "model/codici.h"

struct Progetto;

// Writes the chapter of state `stato` as an RTF fragment without
// document header; the caption "Diagrammi delle sollecitazioni ante-operam:" (post-operam:) marks
// where the report places the picture. diagrammiPng receives the moment and shear diagrams of
// both combinations as a PNG of 465 x 333 pixels, or stays empty when the model gives no figures
// (it could not be built or its solution did not converge, as the text then says).
std::string ScriviTrave(const Progetto& p, StatoOpera stato, std::vector<unsigned char>& diagrammiPng);
