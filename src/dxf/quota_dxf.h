// The R2000 linear dimension: an anonymous block with its figure and the DIMENSION entity.
#pragma once

#include <string>

#include "drawing/uscita_dxf.h"

class EmettitoreDxf;
class EstensioneDxf;
struct StatoHandle;

// Extension-line offset from its origin and extension beyond the dimension line, in DXF units,
// as every dimension style of the document declares them (groups 42 and 44).
constexpr float kDimExo = 60, kDimExe = 16;

// The text of a measurement: decimals only when the value rounded to them is not whole, so
// 62.1 keeps its decimal and 249.96 (250.0 once rounded) reads 250.
std::string TestoMisuraQuota(float misura, int decimali);

// Writes the block "*D"n into blocchi and the DIMENSION that shows it into entita, drawing 11
// handles with arrows and 10 without, and adds what it draws to estensione. A dimension
// shorter than 0.0001 writes nothing.
void ScriviQuota2000(EmettitoreDxf& entita, EmettitoreDxf& blocchi, StatoHandle& handle,
                     EstensioneDxf& estensione, const QuotaDxf2000& quota,
                     const ParametriDxf& trasformazione);
