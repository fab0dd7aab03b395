// Drawing primitives of the plan: lines, circles, bar symbols, texts and dimensions for every target.
#include "drawing/primitive.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "drawing/canvas.h"
#include "drawing/metrica_testo.h"
#include "drawing/posto_cifra.h"
#include "drawing/registro_disegno.h"
#include "drawing/testo_quota.h"
#include "drawing/vista_piano.h"
#include "model/formato.h"
#include "model/stato.h"

namespace {

bool LayerValido(int layer) { return layer >= 0 && layer < 12; }

bool Schermo(const Destinazione& d) { return d.SulloSchermo() && d.Schermo && d.Vista && d.P; }
bool Dxf(const Destinazione& d) { return d.Tipo == TipoDestinazione::Dxf && d.Dxf && d.P; }

void Registra(const Destinazione& d, const Elemento& e) {
  if (d.Registro) d.Registro->Aggiungi(e);
}

StileLinea Stile(TipoLinea tipo) {
  return tipo == TipoLinea::Tratteggiata || tipo == TipoLinea::Tratteggiata2 ? StileLinea::Punteggiata
                                                                             : StileLinea::Continua;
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
// cifra: a dimension's figure, which the record marks as such.
void TestoOrientato(float x, float y, const std::string& testo, int codice, int layer, AllineaO oriz,
                    AllineaV vert, float angolo, float s, float c, const Destinazione& dest,
                    bool cifra = false) {
  if (!dest.Disegna()) return;
  const float h = AltezzaTesto(codice, dest);
  Elemento e;
  e.Tipo = TipoElemento::Testo;
  e.X1 = x, e.Y1 = y;
  e.Layer = layer;
  e.Testo = testo;
  e.CodiceTesto = codice;
  e.HAlign = oriz, e.VAlign = vert;
  e.Angolo = angolo;
  e.Altezza = h;
  e.Cifra = cifra;
  Registra(dest, e);
  if (!LayerValido(layer)) return;

  if (Schermo(dest)) {
    const VistaPiano& v = *dest.Vista;
    const float hp = v.ScalaVista * h * static_cast<float>(kCellaSchermo);  // pixels
    const float cw = hp * static_cast<float>(kCarattereSchermo);            // pixels
    if (cw <= 1) return;                                                     // too small to read
    // The cell's top-left corner, from the box the font gives the text; the font takes its
    // mean character width in whole pixels, which the text's width follows.
    const RiquadroTesto r = RiquadroSchermo(testo, h, oriz, vert);
    const float u = static_cast<float>(r.U0) * std::nearbyint(cw) / cw, w = static_cast<float>(CimaCella(r));
    const float X = XSchermo(v, x + u * c - w * s), Y = YSchermo(v, y + u * s + w * c);
    TestoGDI(dest, static_cast<int32_t>(std::nearbyint(X)),
             static_cast<int32_t>(std::nearbyint(Y)), hp, cw,
             static_cast<int32_t>(std::nearbyint(angolo)), layer, testo);
  } else if (Dxf(dest)) {
    const ParametriDxf& t = dest.Trasformazione;
    float ax = t.XDxf(x), ay = t.YDxf(y);
    if (vert == AllineaV::Alto) {  // two units below the text line
      ax += 2 * t.ScalaDXF * s;
      ay -= 2 * t.ScalaDXF * c;
    }
    dest.Dxf->TestoDXF(dest.P->NomiLayer[static_cast<size_t>(layer)], TestoPerDxf(testo), ax, ay, h, angolo,
                       Gruppo72(oriz), Gruppo73(vert));
  }
}

}  // namespace

void Linea(float x1, float y1, float x2, float y2, int layer, TipoLinea tipo, const Destinazione& dest) {
  if (!dest.Disegna()) return;
  Elemento e;
  e.Tipo = TipoElemento::Linea;
  e.X1 = x1, e.Y1 = y1, e.X2 = x2, e.Y2 = y2;
  e.Layer = layer;
  e.Tratto = tipo;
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
      stile = Stile(tipo);
    } else {
      return;
    }
    const VistaPiano& v = *dest.Vista;
    dest.Schermo->Linea(XSchermo(v, x1), YSchermo(v, y1), XSchermo(v, x2), YSchermo(v, y2),
                        colore, 1, stile);
  } else if (Dxf(dest) && LayerValido(layer)) {
    const ParametriDxf& t = dest.Trasformazione;
    dest.Dxf->LineaDXF(t.XDxf(x1), t.YDxf(y1), t.XDxf(x2), t.YDxf(y2),
                       dest.P->NomiLayer[static_cast<size_t>(layer)], tipo);
  }
}

void Cerchio(float x, float y, float r, int layer, TipoLinea tipo, const Destinazione& dest) {
  if (!dest.Disegna()) return;
  Elemento e;
  e.Tipo = TipoElemento::Cerchio;
  e.X1 = x, e.Y1 = y, e.Raggio = r;
  e.Layer = layer;
  e.Tratto = tipo;
  Registra(dest, e);
  if (!LayerValido(layer)) return;

  if (Schermo(dest)) {
    const VistaPiano& v = *dest.Vista;
    dest.Schermo->Cerchio(XSchermo(v, x), YSchermo(v, y), r * v.ScalaVista,
                          dest.P->RGBLayer[static_cast<size_t>(layer)], 1, Stile(tipo));
  } else if (Dxf(dest)) {
    const ParametriDxf& t = dest.Trasformazione;
    dest.Dxf->CerchioDXF(t.XDxf(x), t.YDxf(y), r * t.ScalaDXF, dest.P->NomiLayer[static_cast<size_t>(layer)],
                         tipo);
  }
}

void SimboloFerro(float x, float y, float diametro, const Destinazione& dest) {
  Linea(x - 1.5f, y, x + 1.5f, y, LayerQuote, TipoLinea::DelLayer, dest);
  Linea(x, y - 1.5f, x, y + 1.5f, LayerQuote, TipoLinea::DelLayer, dest);
  Cerchio(x, y, diametro / 20, LayerFerri, TipoLinea::DelLayer, dest);
}

float AltezzaTesto(int codice, const Destinazione& dest) {
  const float fattore = dest.SulloSchermo() ? 0.5f : dest.Trasformazione.FattoreDXF;
  switch (codice) {
    case 0: return fattore * 20;
    case 1: return fattore * 25;
    case 2: return fattore * 42;
    case 3: return fattore * 58;
    default: return 0;
  }
}

void TestoAng(float x, float y, const std::string& testo, int codice, int layer, AllineaO oriz, AllineaV vert,
              float angolo, const Destinazione& dest) {
  const float a = GradiRad(angolo);
  TestoOrientato(x, y, testo, codice, layer, oriz, vert, angolo, std::sin(a), std::cos(a), dest);
}

void TestoDir(float x, float y, const std::string& testo, int codice, int layer, AllineaO oriz, AllineaV vert,
              float cx, float cy, const Destinazione& dest) {
  if (cx == 0) return;  // no reading direction
  TestoOrientato(x, y, testo, codice, layer, oriz, vert, RadGradi(std::atan(cy / cx)), cy, cx, dest);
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

// The file's own dimension entity, one decimal in centimetres, its figure where posto says.
void ScriviQuotaDxf2000(const PuntiQuota& k, float h, const PostoCifra& posto, const Destinazione& dest) {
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
  q.spostamentoTesto = posto.Lungo;
  q.scostoTesto = posto.Scosto;
  q.richiamo = posto.Richiamo;
  q.xr1 = posto.XR1, q.yr1 = posto.YR1, q.xr2 = posto.XR2, q.yr2 = posto.YR2;
  dest.Dxf->QuotaDXF2000(q, dest.Trasformazione);
}

// The reading direction of the ordered ends, or the one given.
VersoQuota Verso(float x1, float y1, float x2, float y2, const VersoQuota* dato) {
  if (dato) return *dato;
  VersoQuota v;
  AngoloSinCos(x1, y1, x2, y2, v.Gradi, v.Seno, v.Coseno);
  return v;
}

// A dimension's figure: a text marked as such in the record.
void TestoCifra(float x, float y, const std::string& testo, int layer, const VersoQuota& v,
                const Destinazione& dest) {
  TestoOrientato(x, y, testo, 0, layer, AllineaO::Centro, AllineaV::Basso, v.Gradi, v.Seno, v.Coseno, dest,
                 true);
}

}  // namespace

void Quota(float x1, float y1, float x2, float y2, float xm1, float ym1, float xm2, float ym2,
           const Destinazione& dest, const VersoQuota* verso) {
  if (!dest.Disegna()) return;
  const float h = AltezzaTesto(0, dest);
  const PuntiQuota k{x1, y1, x2, y2, xm1, ym1, xm2, ym2};
  const float L = Distanza(x1, y1, x2, y2);
  const std::string testo = TestoQuota(L);
  RegistraQuota(k, LayerQuote, testo, h, dest);
  const PostoCifra posto = dest.Cifre ? dest.Cifre->Colloca(x1, y1, x2, y2, testo, verso)
                                      : PostoPredefinito(L, testo, FormaCifraDi(dest));
  // R2000 writes the dimension as one entity, also when a pass only records it: the draft of
  // the figures' places then holds no lines the file will not have.
  if (dest.Dxf2000()) {
    if (Dxf(dest)) ScriviQuotaDxf2000(k, h, posto, dest);
    return;
  }
  QuotaConPrimitive(x1, y1, x2, y2, h, LayerQuote, LayerTestoQuote, 1, dest, &posto, verso);
}

void QuotaConPrimitive(float x1, float y1, float x2, float y2, float, int layerLinee,
                       int layerTesto, int codiceUnita, const Destinazione& dest,
                       const PostoCifra* posto, const VersoQuota* verso) {
  const float lato = Distanza(x1, y1, x2, y2);
  const float L = lato / DivisoreUnitaQuota(codiceUnita);
  if (!(L >= 0.001f)) return;
  const std::string testo = TestoQuota(L);
  if (EstremiQuotaDaScambiare(x1, y1, x2, y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const VersoQuota v = Verso(x1, y1, x2, y2, verso);
  const float s = v.Seno, c = v.Coseno, t = kTaccaQuota;
  Linea(x1, y1, x2, y2, layerLinee, TipoLinea::DelLayer, dest);
  for (const auto& [xe, ye] : {std::pair{x1, y1}, std::pair{x2, y2}})
    Linea(xe + t * s, ye - t * c, xe - t * s, ye + t * c, layerLinee, TipoLinea::DelLayer, dest);
  Cerchio(x1, y1, 1.2f, layerLinee, TipoLinea::DelLayer, dest);
  Cerchio(x2, y2, 1.2f, layerLinee, TipoLinea::DelLayer, dest);
  const PostoCifra p = posto ? *posto : PostoPredefinito(lato, testo, FormaCifraDi(dest));
  if (p.Richiamo) Linea(p.XR1, p.YR1, p.XR2, p.YR2, layerLinee, TipoLinea::DelLayer, dest);
  // From the line's middle, along it and across it towards the figure's top.
  TestoCifra((x1 + x2) * 0.5f + p.Lungo * c - p.Scosto * s, (y1 + y2) * 0.5f + p.Lungo * s + p.Scosto * c,
             testo, layerTesto, v, dest);
}

FormaCifra FormaCifraDi(const Destinazione& dest) {
  FormaCifra f;
  const float h = AltezzaTesto(0, dest);
  if (dest.SulloSchermo()) {
    f.Riquadro = [h](const std::string& t) {
      return RiquadroSchermo(t, h, AllineaO::Centro, AllineaV::Basso);
    };
    f.Tacca = kTaccaQuota;
  } else {
    // DXF heights are in DXF units: the figure's in drawing units.
    const ParametriDxf& t = dest.Trasformazione;
    const float scala = t.ScalaDXF > 0 ? t.ScalaDXF : 1;
    const float hd = h / scala;
    if (t.FormatoR12 != 0) {
      // Primitives, the text centred on its bottom.
      f.Riquadro = [hd](const std::string& testo) {
        return RiquadroDxf(testo, hd, Gruppo72(AllineaO::Centro), Gruppo73(AllineaV::Basso));
      };
      f.Tacca = kTaccaQuota;
    } else {
      // The dimension entity's block: the text centred on its baseline (group 73 = 0), the
      // arrows' ticks.
      f.Riquadro = [hd](const std::string& testo) {
        return RiquadroDxf(testo, hd, Gruppo72(AllineaO::Centro), 0);
      };
      f.Tacca = kTaccaFreccia * t.FattoreDXF / scala;
      f.Punto = kPuntoFreccia * t.FattoreDXF / scala;
      f.Sotto = false;
      f.SulLinea = kScostoCifraFreccia * t.FattoreDXF / scala;
    }
  }
  f.Altezza = static_cast<float>(f.Riquadro("0").Altezza);
  return f;
}

PostiCifre::Rettangolo RettangoloTesto(const Elemento& e, const Destinazione& dest) {
  if (dest.SulloSchermo())
    return RettangoloDi(e.X1, e.Y1, e.Angolo, RiquadroSchermo(e.Testo, e.Altezza, e.HAlign, e.VAlign));
  const ParametriDxf& t = dest.Trasformazione;
  const float scala = t.ScalaDXF > 0 ? t.ScalaDXF : 1;
  float x = e.X1, y = e.Y1;
  const float a = GradiRad(e.Angolo);
  if (e.VAlign == AllineaV::Alto) {  // two units below the text line, as TestoOrientato writes it
    x += 2 * std::sin(a);
    y -= 2 * std::cos(a);
  }
  return RettangoloDi(
      x, y, e.Angolo,
      RiquadroDxf(TestoPerDxf(e.Testo), e.Altezza / scala, Gruppo72(e.HAlign), Gruppo73(e.VAlign)));
}

int QuotaFerro(float x1, float y1, float x2, float y2, LatoTesto lato, int layer, int layerTesto,
               const Destinazione& dest) {
  const double L = std::nearbyint(static_cast<double>(Distanza(x1, y1, x2, y2)));
  const int n = static_cast<int>(std::clamp(L, 0.0, static_cast<double>(INT_MAX)));
  if (n == 0 || !dest.Disegna()) return n;
  // The length is a label of the bar schedule, not a measurement to keep tied to the bar: plain
  // text in every target and dialect, which every reader draws alike.
  const float g = AngoloGradi(x1, y1, x2, y2);
  Linea(x1, y1, x2, y2, layer, TipoLinea::DelLayer, dest);
  TestoAng((x1 + x2) / 2, (y1 + y2) / 2, std::to_string(n), 0, layerTesto, AllineaO::Centro,
           lato == LatoTesto::Sopra ? AllineaV::Basso : AllineaV::Alto, g, dest);
  return n;
}

float AngoloRad(float x1, float y1, float x2, float y2) {
  if (QuotaVerticale(x1, x2)) return 1.5707964f;
  return std::atan((y2 - y1) / (x2 - x1));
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
  d.Tipo = TipoDestinazione::Schermo;
  d.P = &p;
  d.Schermo = &tela;
  d.Vista = &vista;
  return d;
}

Destinazione DestinazioneDxf(const Progetto& p, UscitaDxf& uscita, const ParametriDxf& t) {
  Destinazione d;
  d.Tipo = TipoDestinazione::Dxf;
  d.P = &p;
  d.Dxf = &uscita;
  d.Trasformazione = t;
  return d;
}

Destinazione DestinazioneRegistro(const Progetto& p, RegistroDisegno& registro, TipoDestinazione tipo) {
  Destinazione d;
  d.Tipo = tipo;
  d.P = &p;
  d.Registro = &registro;
  return d;
}
