// The section writers of both dialects: R2000 HEADER to EOF, and the R12 HEADER, TABLES and BLOCKS.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/estensione_dxf.h"

class EmettitoreDxf;
struct DialettoDxf;
struct VariabileQuota;
struct StatoHandle;

// The 12 drawing layers as the export dialog stored them: DXF name and AutoCAD colour index.
struct StratiDxf {
  std::array<std::string, 12> NomiLayer;
  std::array<int, 12> ColoriLayer{};
};

// A value of the header known only when it is written: the line "@" + name takes the text.
struct ValoreHeader {
  std::string_view nome;
  std::string testo;
};
// Writes the HEADER variables of the dialect, from the one table of both, each after its code-9
// line; a value line naming one of valori is replaced by its text.
void ScriviVariabiliHeader(EmettitoreDxf& out, DialettoDxf dialetto,
                           const std::vector<ValoreHeader>& valori);
// The framing's extents ("@EXTMIN_X" ... "@EXTMAX_Y"), limits ("@LIMMIN_X" ... "@LIMMAX_Y")
// and sheet ("@PLIMMAX_X", "@PLIMMAX_Y", "@PINSBASE_X", "@PINSBASE_Y", "@PSVPSCALE"), and the
// dash scale ("@LTSCALE").
std::vector<ValoreHeader> ValoriInquadratura(const InquadraturaDxf& q);
// The fields of the active viewport (VPORT "*Active") from its flags to group 78, common to
// both dialects: centred on q's limits, tall enough to show them whole at kAspettoVista.
void ScriviVistaAttiva(EmettitoreDxf& out, const InquadraturaDxf& q);
// A header or table number: four decimals at most, no trailing zeros, one decimal kept.
std::string NumeroHeader(double valore);

// R2000. The HEADER draws the last handle of the export ($HANDSEED), so it is written after
// every other section, though it stands first in the file.
// quote: the variables of the default dimension style, as the style table writes them.
void ScriviHeaderDXF(EmettitoreDxf& out, StatoHandle& handle, const InquadraturaDxf& q,
                     const std::vector<VariabileQuota>& quote);
void ScriviClassiDXF(EmettitoreDxf& out);
// The active view (VPORT) frames q.
void ScriviTabelleDXF(EmettitoreDxf& out, StatoHandle& handle, const StratiDxf& strati,
                      float fattoreDXF, const InquadraturaDxf& q);
// The BLOCKS section up to the dimension blocks: its head, the space and arrow blocks. The
// dimension blocks as collected and the section end follow.
void ScriviTestaBlocchiDXF(EmettitoreDxf& out, StatoHandle& handle);
void ScriviOggettiDXF(EmettitoreDxf& out, StatoHandle& handle);

// Both dialects.
void ScriviFineDXF(EmettitoreDxf& out);

// R12. Its BLOCKS section holds only the dimension blocks collected, none in this dialect.
void IntestazioneDXF12(EmettitoreDxf& out, const InquadraturaDxf& q);
// The active view (VPORT "*ACTIVE") frames q, so that readers open on the drawing.
void TabelleDXF12(EmettitoreDxf& out, const StratiDxf& strati, const InquadraturaDxf& q);
