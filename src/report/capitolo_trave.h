// The report's beam chapter of one state: the member's frame model, its internal forces, the
// force diagrams and the section checks, written from the state's calculation.
#pragma once

#include <string>
#include <vector>

#include "analysis/calcolo/calcolo_stato.h"
#include "model/codici.h"

struct Progetto;

// Writes the chapter of the state calculated in `c` as an RTF fragment without document header;
// the caption "Diagrammi delle sollecitazioni ante-operam:" (post-operam:) marks where the report
// places the picture. diagrammiPng receives the moment and shear diagrams of both combinations as
// a PNG of 465 x 333 pixels, or stays empty when the model gives no figures (it could not be
// built or its solution did not converge, as the text then says).
std::string ScriviTrave(const Progetto& p, const CalcoloStato& c, std::vector<unsigned char>& diagrammiPng);
// The same for state `stato`, calculated here.
std::string ScriviTrave(const Progetto& p, StatoOpera stato, std::vector<unsigned char>& diagrammiPng);

// The moment and shear diagrams of both combinations as a PNG of 465 x 333 pixels; empty without
// a raster canvas.
std::vector<unsigned char> DiagrammiPng(const DatiDiagrammi& dati);
