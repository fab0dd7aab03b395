// Drawing primitives of the plan: lines, circles, bar symbols, texts and dimensions for every target.
#include "drawing/primitive.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "drawing/canvas.h"
#include "drawing/posto_cifra.h"
#include "drawing/registro_disegno.h"
#include "drawing/testo_quota.h"
#include "drawing/vista_piano.h"
#include "model/formato.h"
#include "model/stato.h"

namespace {

bool LayerValido(int layer) { return layer >= 0 && layer < 12; }

bool Schermo(const Destinazione& d) {
  return d.Codice == DestSchermo && d.Schermo && d.Vista && d.P;
}
bool Dxf(const Destinazione& d) {
  return d.Codice != DestSchermo && d.Codice != DestNessuna && d.Dxf && d.P;
}

void Registra(const Destinazione& d, const Elemento& e) {
  if (d.Registro) d.Registro->Aggiungi(e);
}

StileLinea Stile(int tipoLinea) {
  return (tipoLinea == 1 || tipoLinea == 3) ? StileLinea::Punteggiata : StileLinea::Continua;
}

// The bar-label sign of code 157 (U+009D in text read from old files) becomes "Ø" in DXF.
std::string TestoPerDxf(std::string t) {
  const std::string vecchio = "\xC2\x9D";
  for (size_t k = t.find(vecchio); k != std::string::npos; k = t.find(vecchio, k + 2))
    t.replace(k, vecchio.size(), "\xC3\x98");
  return t;
}

// Screen text: the font of the plan with the given cell height and character width, pixels.
void TestoGDI(const Destinazione& d, int32_t x, int32_t y, float altezza, float larghezza,
              int32_t angolo, int layer, const std::string& testo) {
  FontTesto f = FontArial(static_cast<int32_t>(std::nearbyint(altezza)),
                          static_cast<int32_t>(std::nearbyint(larghezza)), 0);
  f.lfEscapement = angolo * 10;
  d.Schermo->Testo(x, y, f, d.P->RGBLayer[static_cast<size_t>(layer)], testo);
}

// Text placed by its anchor, the direction given by cosine and sine, for the screen or DXF.
void TestoOrientato(float x, float y, const std::string& testo, int codice, int layer,
                    int hAlign, int vAlign, float angolo, float s, float c,
                    const Destinazione& dest) {
  if (dest.Codice == DestNessuna) return;
  const float h = AltezzaTesto(codice, dest);
  Elemento e;
  e.Tipo = TipoElemento::Testo;
  e.X1 = x, e.Y1 = y;
  e.Layer = layer;
  e.Testo = testo;
  e.CodiceTesto = codice;
  e.HAlign = hAlign, e.VAlign = vAlign;
  e.Angolo = angolo;
  e.Altezza = h;
  Registra(dest, e);
  if (!LayerValido(layer)) return;

  if (Schermo(dest)) {
    const VistaPiano& v = *dest.Vista;
    const float hp = v.ScalaVista * h * 0.9f;  // pixels
    const float cw = hp * 0.38f;               // pixels
    if (cw <= 1) return;                       // too small to read
    const float px = XSchermo(v, x), py = YSchermo(v, y);
    float X = px, D = 0;
    if (hAlign != 0) {
      const float w = LarghezzaTestoSchermo(testo, v.ScalaVista, cw);
      if (hAlign == 1) {
        X = px - c * w * 0.5f;
        D = s * w * 0.5f;
      } else {
        X = px - c * w;
        D = s * w;
      }
    }
    float Y = py + D;
    if (vAlign == 0) {
      X -= hp * 1.05f * s;
      Y = py + D - c * hp;
    } else if (vAlign == 1) {
      X -= hp * 0.55f * s;
      Y = py + D - c * hp * 0.5f;
    }
    TestoGDI(dest, static_cast<int32_t>(std::nearbyint(X)),
             static_cast<int32_t>(std::nearbyint(Y)), hp, cw,
             static_cast<int32_t>(std::nearbyint(angolo)), layer, testo);
  } else if (Dxf(dest)) {
    const ParametriDxf& t = dest.Trasformazione;
    float ax = t.XDxf(x), ay = t.YDxf(y);
    if (vAlign == 2) {  // two units below the text line
      ax += 2 * t.ScalaDXF * s;
      ay -= 2 * t.ScalaDXF * c;
    }
    dest.Dxf->TestoDXF(dest.P->NomiLayer[static_cast<size_t>(layer)], TestoPerDxf(testo), ax,
                       ay, h, angolo, hAlign, vAlign + 1);
  }
}

}  // namespace

int NumeroCaratteri(const std::string& testo) {
  int n = 0;
  for (unsigned char ch : testo)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

float LarghezzaTestoSchermo(const std::string& testo, float scala, float cw) {
  auto ha = [&](const char* parte) { return testo.find(parte) != std::string::npos; };
  float n = static_cast<float>(NumeroCaratteri(testo));
  // Narrow and wide letters, each counted once by presence.
  if (ha(".")) n -= 0.8f;
  if (ha(" ")) n -= 0.8f;
  if (ha(",")) n -= 0.8f;
  if (ha("tt")) n -= 1.0f;
  else if (ha("t")) n -= 0.6f;
  if (ha("ff")) n -= 1.0f;
  else if (ha("f")) n -= 0.6f;
  if (ha("/")) n -= 0.6f;
  if (ha("m")) n += 0.4f;
  if (ha("\xC3\x98") || ha("\xC2\x9D")) n += 0.5f;
  if (ha("i")) n -= 0.6f;
  if (ha("r")) n -= 0.6f;
  return (scala * 0.5f + cw) * n;
}

void Linea(float x1, float y1, float x2, float y2, int layer, int tipoLinea,
           const Destinazione& dest) {
  if (dest.Codice == DestNessuna) return;
  Elemento e;
  e.Tipo = TipoElemento::Linea;
  e.X1 = x1, e.Y1 = y1, e.X2 = x2, e.Y2 = y2;
  e.Layer = layer;
  e.TipoLinea = tipoLinea;
  Registra(dest, e);

  if (Schermo(dest)) {
    int32_t colore;
    StileLinea stile = StileLinea::Continua;
    if (layer == LayerCiano) {
      colore = QBColor(11);
    } else if (layer == LayerGiallo) {
      colore = QBColor(14);
    } else if (LayerValido(layer)) {
      colore = dest.P->RGBLayer[static_cast<size_t>(layer)];
      stile = Stile(tipoLinea);
    } else {
      return;
    }
    const VistaPiano& v = *dest.Vista;
    dest.Schermo->Linea(XSchermo(v, x1), YSchermo(v, y1), XSchermo(v, x2), YSchermo(v, y2),
                        colore, 1, stile);
  } else if (Dxf(dest) && LayerValido(layer)) {
    const ParametriDxf& t = dest.Trasformazione;
    dest.Dxf->LineaDXF(t.XDxf(x1), t.YDxf(y1), t.XDxf(x2), t.YDxf(y2),
                       dest.P->NomiLayer[static_cast<size_t>(layer)], tipoLinea);
  }
}

void Cerchio(float x, float y, float r, int layer, int tipoLinea, const Destinazione& dest) {
  if (dest.Codice == DestNessuna) return;
  Elemento e;
  e.Tipo = TipoElemento::Cerchio;
  e.X1 = x, e.Y1 = y, e.Raggio = r;
  e.Layer = layer;
  e.TipoLinea = tipoLinea;
  Registra(dest, e);
  if (!LayerValido(layer)) return;

  if (Schermo(dest)) {
    const VistaPiano& v = *dest.Vista;
    dest.Schermo->Cerchio(XSchermo(v, x), YSchermo(v, y), r * v.ScalaVista,
                          dest.P->RGBLayer[static_cast<size_t>(layer)], 1, Stile(tipoLinea));
  } else if (Dxf(dest)) {
    const ParametriDxf& t = dest.Trasformazione;
    dest.Dxf->CerchioDXF(t.XDxf(x), t.YDxf(y), r * t.ScalaDXF,
                         dest.P->NomiLayer[static_cast<size_t>(layer)], tipoLinea);
  }
}

void SimboloFerro(float x, float y, float diametro, const Destinazione& dest) {
  Linea(x - 1.5f, y, x + 1.5f, y, LayerQuote, 0, dest);
  Linea(x, y - 1.5f, x, y + 1.5f, LayerQuote, 0, dest);
  Cerchio(x, y, diametro / 20, LayerFerri, 0, dest);
}

float AltezzaTesto(int codice, const Destinazione& dest) {
  const float fattore = dest.Codice == DestSchermo ? 0.5f : dest.Trasformazione.FattoreDXF;
  switch (codice) {
    case 0: return fattore * 20;
    case 1: return fattore * 25;
    case 2: return fattore * 42;
    case 3: return fattore * 58;
    default: return 0;
  }
}

void TestoAng(float x, float y, const std::string& testo, int codice, int layer, int hAlign,
              int vAlign, float angolo, const Destinazione& dest) {
  const float a = GradiRad(angolo);
  TestoOrientato(x, y, testo, codice, layer, hAlign, vAlign, angolo, std::sin(a), std::cos(a),
                 dest);
}

void TestoDir(float x, float y, const std::string& testo, int codice, int layer, int hAlign,
              int vAlign, float cx, float cy, const Destinazione& dest) {
  if (cx == 0) return;  // no reading direction
  TestoOrientato(x, y, testo, codice, layer, hAlign, vAlign, RadGradi(std::atan(cy / cx)), cy,
                 cx, dest);
}

namespace {

// A dimension line (x1,y1)-(x2,y2) measuring between the points (xe1,ye1) and (xe2,ye2).
struct PuntiQuota {
  float x1, y1, x2, y2;
  float xe1, ye1, xe2, ye2;
};

void RegistraQuota(const PuntiQuota& k, int layer, const std::string& testo, float h,
                   const Destinazione& dest) {
  Elemento e;
  e.Tipo = TipoElemento::Quota;
  e.X1 = k.x1, e.Y1 = k.y1, e.X2 = k.x2, e.Y2 = k.y2;
  e.XM1 = k.xe1, e.YM1 = k.ye1, e.XM2 = k.xe2, e.YM2 = k.ye2;
  e.Layer = layer;
  e.Testo = testo;
  e.Altezza = h;
  Registra(dest, e);
}

// The file's own dimension entity, one decimal in centimetres.
void ScriviQuotaDxf2000(const PuntiQuota& k, float h, float spostamento, const Destinazione& dest) {
  QuotaDxf2000 q;
  q.layerQuota = dest.P->NomiLayer[LayerQuote];
  q.layerTesto = dest.P->NomiLayer[LayerTestoQuote];
  q.decimali = 1;
  q.altezzaTesto = h;
  q.scalaFreccia = 1.0f;
  q.tipoFreccia = 0;
  q.x1 = k.x1, q.y1 = k.y1, q.x2 = k.x2, q.y2 = k.y2;
  q.xe1 = k.xe1, q.ye1 = k.ye1, q.xe2 = k.xe2, q.ye2 = k.ye2;
  q.unita = 1;
  q.stile = "SC25";
  q.coloreTesto = dest.P->ColoriLayer[LayerTestoQuote];
  q.spostamentoTesto = spostamento;
  dest.Dxf->QuotaDXF2000(q, dest.Trasformazione);
}

// Where the figure of a dimension of the target stands along its line, clear of the lines the
// target knows of the picture (none: at the middle).
float SpostamentoCifraQuota(const PuntiQuota& k, const std::string& testo, float h, bool dxf2000,
                            const Destinazione& dest) {
  if (!dest.Linee) return 0;
  const float L = Distanza(k.x1, k.y1, k.x2, k.y2);
  // Text heights and offsets of a DXF target are in DXF units.
  const bool inDxf = dest.Codice != DestSchermo;
  const float scala = inDxf ? dest.Trasformazione.ScalaDXF : 1.0f;
  if (!(scala > 0)) return 0;
  const float scosto = dxf2000 ? ScostoCifraDxf2000(L * scala, static_cast<float>(testo.size()) * h,
                                                    dest.Trasformazione.FattoreDXF) /
                                     scala
                               : ScostoCifraPrimitive(L, testo);
  return SpostamentoCifra(k.x1, k.y1, k.x2, k.y2, testo, h / scala, scosto, *dest.Linee);
}

}  // namespace

void Quota(float x1, float y1, float x2, float y2, float xm1, float ym1, float xm2, float ym2,
           const Destinazione& dest) {
  if (dest.Codice == DestNessuna) return;
  const float h = AltezzaTesto(0, dest);
  const PuntiQuota k{x1, y1, x2, y2, xm1, ym1, xm2, ym2};
  const std::string testo = TestoQuota(Distanza(x1, y1, x2, y2));
  RegistraQuota(k, LayerQuote, testo, h, dest);

  if (Dxf(dest) && dest.Trasformazione.FormatoR12 == 0) {
    ScriviQuotaDxf2000(k, h, SpostamentoCifraQuota(k, testo, h, true, dest), dest);
    return;
  }
  QuotaConPrimitive(x1, y1, x2, y2, h, LayerQuote, LayerTestoQuote, 1, dest,
                    SpostamentoCifraQuota(k, testo, h, false, dest));
}

float ScostoCifraPrimitive(float lunghezza, const std::string& testo) {
  // Past the ticks, which reach 8 off the line.
  return lunghezza < 8.0f * static_cast<float>(NumeroCaratteri(testo)) ? 9.0f : 0.0f;
}

float ScostoCifraDxf2000(float linea, float lunghezzaTesto, float fattore) {
  return (linea >= lunghezzaTesto ? 4.0f : 18.0f) * fattore;
}

void QuotaConPrimitive(float x1, float y1, float x2, float y2, float, int layerLinee,
                       int layerTesto, int codiceUnita, const Destinazione& dest, float spostamento) {
  const float L = Distanza(x1, y1, x2, y2) / DivisoreUnitaQuota(codiceUnita);
  if (!(L >= 0.001f)) return;
  const std::string testo = TestoQuota(L);
  if (EstremiQuotaDaScambiare(x1, y1, x2, y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  float g, s, c;
  AngoloSinCos(x1, y1, x2, y2, g, s, c);
  Linea(x1, y1, x2, y2, layerLinee, 0, dest);
  for (const auto& [xe, ye] : {std::pair{x1, y1}, std::pair{x2, y2}})
    Linea(xe + 8 * s, ye - 8 * c, xe - 8 * s, ye + 8 * c, layerLinee, 0, dest);
  Cerchio(x1, y1, 1.2f, layerLinee, 0, dest);
  Cerchio(x2, y2, 1.2f, layerLinee, 0, dest);
  // Lifted off the line, clear of the ticks, when it would not fit between them; moved along it
  // clear of the drawing's lines.
  const float o = ScostoCifraPrimitive(L, testo);
  const float lato = Distanza(x1, y1, x2, y2);
  const float mx = lato > 0 ? spostamento * (x2 - x1) / lato : 0;
  const float my = lato > 0 ? spostamento * (y2 - y1) / lato : 0;
  TestoAng((x1 + x2) * 0.5f + mx - s * o, (y1 + y2) * 0.5f + my + c * o, testo, 0, layerTesto, 1,
           0, g, dest);
}

int QuotaFerro(float x1, float y1, float x2, float y2, int lato, int layer, int layerTesto,
               const Destinazione& dest) {
  const double L = std::nearbyint(static_cast<double>(Distanza(x1, y1, x2, y2)));
  const int n = static_cast<int>(std::clamp(L, 0.0, static_cast<double>(INT_MAX)));
  if (n == 0 || dest.Codice == DestNessuna) return n;
  // The length is a label of the bar schedule, not a measurement to keep tied to the bar: plain
  // text in every target and dialect, which every reader draws alike.
  const float g = AngoloGradi(x1, y1, x2, y2);
  Linea(x1, y1, x2, y2, layer, 0, dest);
  TestoAng((x1 + x2) / 2, (y1 + y2) / 2, std::to_string(n), 0, layerTesto, 1, lato != 0 ? 0 : 2, g,
           dest);
  return n;
}

float AngoloRad(float x1, float y1, float x2, float y2) {
  float a = 1.5707964f;
  const float dx = x2 - x1;
  if (std::fabs(dx) > 0.001f) a = std::atan((y2 - y1) / dx);
  if (a < -1.04f) a += 3.14159265f;
  return a;
}

float AngoloGradi(float x1, float y1, float x2, float y2) {
  return RadGradi(AngoloRad(x1, y1, x2, y2));
}

void AngoloSinCos(float x1, float y1, float x2, float y2, float& gradi, float& seno,
                  float& coseno) {
  const float a = AngoloRad(x1, y1, x2, y2);
  gradi = RadGradi(a);
  seno = std::sin(a);
  coseno = std::cos(a);
}

float AngoloOpposto(float a) {
  float r = a + 180;
  if (r >= 360) r -= 360;
  return r;
}

float DivisoreUnitaQuota(int codiceUnita) {
  return codiceUnita == 0 ? 0.5f : codiceUnita == 2 ? 2.0f : 1.0f;
}

bool QuotaVerticale(float x1, float x2) { return !(std::fabs(x1 - x2) > 0.0001f); }

bool EstremiQuotaDaScambiare(float x1, float y1, float x2, float y2) {
  return QuotaVerticale(x1, x2) ? y1 > y2 : x1 > x2;
}

Destinazione DestinazioneSchermo(const Progetto& p, Canvas& tela, const VistaPiano& vista) {
  Destinazione d;
  d.Codice = DestSchermo;
  d.P = &p;
  d.Schermo = &tela;
  d.Vista = &vista;
  return d;
}

Destinazione DestinazioneDxf(const Progetto& p, UscitaDxf& uscita, const ParametriDxf& t) {
  Destinazione d;
  d.Codice = DestDxf;
  d.P = &p;
  d.Dxf = &uscita;
  d.Trasformazione = t;
  return d;
}

Destinazione DestinazioneRegistro(const Progetto& p, RegistroDisegno& registro, int codice) {
  Destinazione d;
  d.Codice = codice;
  d.P = &p;
  d.Registro = &registro;
  return d;
}
