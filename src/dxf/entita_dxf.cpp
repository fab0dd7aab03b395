// The plain entity records LINE, CIRCLE and TEXT in both dialects (R2000 with handles, R12 without).
#include "dxf/entita_dxf.h"

#include <string>
#include <tuple>

#include "dxf/emettitore_dxf.h"
#include "dxf/estensione_dxf.h"
#include "dxf/handle_dxf.h"

namespace {

// The fields every entity opens with; R2000 adds its handle, owner and class markers.
void Testa(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto, std::string_view tipo,
           std::string_view layer, std::string_view sottoclasse) {
  if (dialetto.R12) {
    out.Gruppo(0, tipo);
    out.Codice(8);
    out.Testo(layer);
    return;
  }
  TestaEntita2000(out, tipo, handle.NuovoHandle(), StatoHandle::HandleModelSpace, layer);
  out.Gruppo(100, sottoclasse);
}

// A point of the plane: X and Y in free number format, Z as the record spells it ("0" or "0.0").
void Punto(EmettitoreDxf& out, int codiceX, float x, float y, std::string_view z) {
  out.GruppoNumero(codiceX, x);
  out.GruppoNumero(codiceX + 10, y);
  out.Gruppo(codiceX + 20, z);
}

void ScriviTipoLinea(EmettitoreDxf& out, TipoLinea tipo) {
  switch (tipo) {
    case TipoLinea::Tratteggiata:
      out.Gruppo(6, "DASHED");
      break;
    case TipoLinea::Continua:
      out.Gruppo(6, "Continuous");
      break;
    case TipoLinea::Tratteggiata2:
      out.Gruppo(6, "DASHED2");
      break;
    case TipoLinea::DelLayer:
      break;  // the layer's own line type
  }
}

}  // namespace

void TestaEntita2000(EmettitoreDxf& out, std::string_view tipo, std::string_view handle,
                     std::string_view proprietario, std::string_view layer) {
  out.Gruppo(0, tipo);
  out.Gruppo(5, handle);
  out.Gruppo(330, proprietario);
  out.Gruppo(100, "AcDbEntity");
  out.Codice(8);
  out.Testo(layer);
}

void TestoConSegni(EmettitoreDxf& out, std::string_view utf8) {
  constexpr std::string_view kDiametro = "\xC3\x98";  // "Ø" in UTF-8
  if (utf8.find(kDiametro) == std::string_view::npos) {
    out.Testo(utf8);
    return;
  }
  std::string testo(utf8);
  for (size_t k = testo.find(kDiametro); k != std::string::npos; k = testo.find(kDiametro, k + 3))
    testo.replace(k, kDiametro.size(), "%%c");
  out.Testo(testo);
}

void ScriviLinea(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto,
                 const FormaLinea& forma, float x1, float y1, float x2, float y2,
                 std::string_view layer) {
  if (dialetto.R12) {
    out.Gruppo(0, "LINE");
    out.Codice(8);
    out.Testo(layer);
  } else {
    TestaEntita2000(out, "LINE", handle.NuovoHandle(), forma.proprietario, layer);
  }
  if (forma.colore) out.GruppoIntero(62, *forma.colore);
  if (forma.spessore) out.GruppoIntero(370, *forma.spessore);
  if (!dialetto.R12) out.Gruppo(100, "AcDbLine");
  ScriviTipoLinea(out, forma.tipo);
  for (const auto& [codice, x, y] : {std::tuple{10, x1, y1}, std::tuple{11, x2, y2}}) {
    if (forma.decimali < 0) {
      out.GruppoNumero(codice, x);
      out.GruppoNumero(codice + 10, y);
    } else {
      out.GruppoFisso(codice, x, forma.decimali);
      out.GruppoFisso(codice + 10, y, forma.decimali);
    }
    out.Gruppo(codice + 20, forma.z);
  }
}

void ScriviLinea(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto, float x1, float y1, float x2,
                 float y2, std::string_view layer, TipoLinea tipo) {
  FormaLinea forma;
  forma.proprietario = StatoHandle::HandleModelSpace;
  forma.tipo = tipo;
  ScriviLinea(out, handle, dialetto, forma, x1, y1, x2, y2, layer);
}

FormaLinea LineaDiBlocco(std::string_view proprietario) {
  FormaLinea forma;
  forma.proprietario = proprietario;
  forma.decimali = 8;
  forma.z = "0.0";
  return forma;
}

void ScriviCerchio(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto, float x, float y, float r,
                   std::string_view layer, TipoLinea tipo) {
  Testa(out, handle, dialetto, "CIRCLE", layer, "AcDbCircle");
  ScriviTipoLinea(out, tipo);
  Punto(out, 10, x, y, "0");
  out.GruppoNumero(40, r);
}

void ScriviTesto(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto,
                 std::string_view layer, std::string_view testo, float x, float y, float altezza,
                 float angolo, int hAlign, int vAlign) {
  Testa(out, handle, dialetto, "TEXT", layer, "AcDbText");
  const InizioTestoDxf inizio = InizioTesto(testo, x, y, altezza, angolo, hAlign, vAlign);
  Punto(out, 10, inizio.x, inizio.y, "0.0");
  out.GruppoIntero(72, hAlign);
  Punto(out, 11, x, y, "0.0");
  out.GruppoNumero(40, altezza);
  out.Codice(1);
  TestoConSegni(out, testo);
  out.GruppoNumero(50, angolo);
  if (!dialetto.R12) out.Gruppo(100, "AcDbText");
  out.GruppoIntero(73, vAlign);
}
