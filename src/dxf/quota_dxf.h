// The R2000 linear dimension: an anonymous block with its figure and the DIMENSION entity.
#pragma once

#include <string>

#include "drawing/uscita_dxf.h"

class EmettitoreDxf;
class EstensioneDxf;
struct StatoHandle;

// The text of a measurement: decimals only when the value rounded to them is not whole, so
// 62.1 keeps its decimal and 249.96 (250.0 once rounded) reads 250.
std::string TestoMisuraQuota(float misura, int decimali);

// Writes the block "*D"n into blocchi and the DIMENSION that shows it into entita, drawing 11
// handles with arrows and 10 without (one more for a leader to the figure), and adds what it
// draws to estensione. The figure stands where the drawing placed it. The definition
// points lie on the measured points and the dimension line; the entity carries, as overrides,
// what its style sets apart from the header's default style. A dimension shorter than 0.0001
// writes nothing.
void ScriviQuota2000(EmettitoreDxf& entita, EmettitoreDxf& blocchi, StatoHandle& handle,
                     EstensioneDxf& estensione, const QuotaDxf2000& quota,
                     const ParametriDxf& trasformazione);
