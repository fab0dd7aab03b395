// The section writers of both dialects: R2000 HEADER to EOF, and the R12 HEADER, TABLES and BLOCKS.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class EmettitoreDxf;
struct StatoHandle;

// The 12 drawing layers as the export dialog stored them: DXF name and AutoCAD colour index.
struct StratiDxf {
  std::array<std::string, 12> NomiLayer;
  std::array<int, 12> ColoriLayer{};
};

// One header variable: its name, then code and value lines in pairs, exactly as written.
using VoceHeader = std::vector<std::string_view>;
// Writes the variables of a HEADER, each after a code-9 line spelt as the dialect spells it
// ("9" or "  9"). With a handle state, a value "@HANDSEED" becomes the next handle.
void ScriviVociHeader(EmettitoreDxf& out, const std::vector<VoceHeader>& voci,
                      std::string_view codiceNome, StatoHandle* handle);

// R2000. The HEADER draws the last handle of the export ($HANDSEED), so it is written after
// every other section, though it stands first in the file.
void ScriviHeaderDXF(EmettitoreDxf& out, StatoHandle& handle);
void ScriviClassiDXF(EmettitoreDxf& out);
void ScriviTabelleDXF(EmettitoreDxf& out, StatoHandle& handle, const StratiDxf& strati,
                      float fattoreDXF);
void ScriviBlocchiDXF(EmettitoreDxf& out, StatoHandle& handle, const EmettitoreDxf& blocchi);
void ScriviOggettiDXF(EmettitoreDxf& out, StatoHandle& handle);

// Both dialects.
void ScriviEntitaDXF(EmettitoreDxf& out, const EmettitoreDxf& entita);
void ScriviFineDXF(EmettitoreDxf& out);

// R12.
void IntestazioneDXF12(EmettitoreDxf& out);
void TabelleDXF12(EmettitoreDxf& out, const StratiDxf& strati);
void BlocchiDXF12(EmettitoreDxf& out, const EmettitoreDxf& blocchi);
