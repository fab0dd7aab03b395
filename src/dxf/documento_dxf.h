// One DXF document built in memory: the entity sink of the drawing pass and the assembled file.
#pragma once

#include <string>

#include "drawing/uscita_dxf.h"
#include "dxf/emettitore_dxf.h"
#include "dxf/entita_dxf.h"
#include "dxf/entita_scritte.h"
#include "dxf/estensione_dxf.h"
#include "dxf/handle_dxf.h"
#include "dxf/sezioni_dxf.h"

// Receives the entities of every project drawn into one export, in the dialect fixed at
// construction, and assembles the whole document once the drawings are done. A line, circle or
// text already written, and a line of no length, are not written again.
class DocumentoDxf : public UscitaDxf {
 public:
  explicit DocumentoDxf(int formatoR12);

  void LineaDXF(float x1, float y1, float x2, float y2, const std::string& layer, TipoLinea tipo) override;
  void CerchioDXF(float x, float y, float r, const std::string& layer, TipoLinea tipo) override;
  void TestoDXF(const std::string& layer, const std::string& testo, float x, float y,
                float altezza, float angolo, int hAlign, int vAlign) override;
  void QuotaDXF2000(const QuotaDxf2000& quota, const ParametriDxf& trasformazione) override;

  // The file's bytes (Windows-1252, CR LF): R2000 from HEADER to EOF, or the R12 sections.
  // fattoreDXF sizes the dimension styles and the sheet. Call once, after the last drawing:
  // the entities are handed over into the document, not copied.
  std::string Componi(const StratiDxf& strati, float fattoreDXF);

  bool R12() const { return dialetto_.R12; }
  const StatoHandle& Handle() const { return handle_; }
  const EmettitoreDxf& Entita() const { return entita_; }
  const EmettitoreDxf& Blocchi() const { return blocchi_; }
  // The box of everything written so far, in DXF units.
  const EstensioneDxf& Estensione() const { return estensione_; }

 private:
  DialettoDxf dialetto_;
  StatoHandle handle_;
  EmettitoreDxf entita_, blocchi_;
  EstensioneDxf estensione_;
  EntitaScritte scritte_;  // each entity once
};
