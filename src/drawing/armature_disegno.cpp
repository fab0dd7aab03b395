// Reinforcement drawings of the new members and of the joists, straight and tilted, through the plan primitives.
#include "drawing/armature_disegno.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/membrature.h"
#include "drawing/primitive.h"
#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/materiali.h"
#include "model/stato.h"

namespace {

const char* const kDiametro = "\xC3\x98";  // the diameter sign of the bar labels

// A number as the labels have always written it: a blank before a value of 0 or more.
std::string S(int v) { return (v >= 0 ? " " : "") + std::to_string(v); }

const DatiCordolo& Blocco(const Progetto& p, StatoOpera stato, Direzione dir) {
  return CordoloDi(p.Stato[stato], dir);
}

// The untilted frame of the plan's second section.
const Riferimento kPiano{};

// The top or the bottom bars of a member: in place, then their shape below with each piece's
// length and the label with the length the bill counts.
void FerriLongitudinali(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float x1, float x2,
                        float y, float dH, bool superiori, const Destinazione& dest) {
  const DatiCordolo& t = Blocco(p, stato, dir);
  const float cv = t.Copriferro, h = t.Altezza, H = p.AltezzaTravetti;
  const float LP = LunghezzaPiega(p, stato, dir);
  const float xa = x1 + cv, xb = x2 - cv;
  // Top bars lie 1 cm under the member's top cover and bend down; bottom bars the reverse.
  const float yb = superiori ? y - H + h - cv - 1 : y - H + cv + 1;
  const float verso = superiori ? -1.0f : 1.0f;
  LineaRif(r, xa, yb, xb, yb, LayerFerri, TipoLinea::DelLayer, dest);
  LineaRif(r, xa, yb, xa, yb + verso * LP, LayerFerri, TipoLinea::DelLayer, dest);
  LineaRif(r, xb, yb, xb, yb + verso * LP, LayerFerri, TipoLinea::DelLayer, dest);

  const float yq = yb - H - (superiori ? 35 : 50) - dH;
  float ax, ay, bx, by, lx, ly;
  PuntoRif(r, xa, yq, ax, ay);
  PuntoRif(r, xb, yq, bx, by);
  QuotaFerro(ax, ay, bx, by, LatoTesto::Sotto, LayerFerri, LayerTestoFerri, dest);
  PuntoRif(r, xa, yq + verso * LP, lx, ly);
  QuotaFerro(ax, ay, lx, ly, LatoTesto::Sopra, LayerFerri, LayerTestoFerri, dest);
  PuntoRif(r, xb, yq + verso * LP, lx, ly);
  QuotaFerro(bx, by, lx, ly, LatoTesto::Sotto, LayerFerri, LayerTestoFerri, dest);

  const int n = superiori ? t.NFerriSup : t.NFerriInf;
  const std::string etichetta = EtichettaFerro(n, t.DiamFerri, FerroDritto(t, LP, x1, x2).Lunghezza);
  if (r.Ruotato) {
    float mx, my;
    PuntoRif(r, (xa + xb) / 2, yq, mx, my);
    TestoDir(mx, my, etichetta, 1, LayerTestoTitoli, AllineaO::Centro, AllineaV::Basso, r.c, r.s, dest);
  } else {
    TestoAng((xa + xb) / 2, yq, etichetta, 1, LayerTestoTitoli, AllineaO::Centro, AllineaV::Basso, 0, dest);
  }
}

// The stirrups in place over x1..x2, then the stirrup shape, upright, from its corner (px, py).
void StaffeRif(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float x1, float x2, float y,
               float px, float py, const Destinazione& dest) {
  const DatiCordolo& t = Blocco(p, stato, dir);
  const float cv = t.Copriferro, h = t.Altezza, H = p.AltezzaTravetti;
  const FilaStaffe f = StaffeMembro(t, x1, x2);
  for (int k = 0; k < f.Numero; ++k) {
    const float xk = f.Posizione(k);
    LineaRif(r, xk, y - H + cv, xk, y - H + h - cv, LayerFerri, TipoLinea::DelLayer, dest);
  }

  const float w = t.Base - 2 * cv, hs = h - 2 * cv;
  QuotaFerro(px, py, px + w, py, LatoTesto::Sopra, LayerFerri, LayerTestoFerri, dest);
  QuotaFerro(px + w, py, px + w, py - hs, LatoTesto::Sotto, LayerFerri, LayerTestoFerri, dest);
  Linea(px, py - hs, px + w, py - hs, LayerFerri, TipoLinea::DelLayer, dest);
  Linea(px, py, px, py - hs, LayerFerri, TipoLinea::DelLayer, dest);
  // Two hooks of ten diameters at the top left corner, pointing into the stirrup.
  const int d = t.DiamStaffe;
  const float k45 = static_cast<float>(d) / 1.4142135623731f;
  Linea(px + 1, py, px + 1 + k45, py - k45, LayerFerri, TipoLinea::DelLayer, dest);
  Linea(px, py - 1, px + k45, py - 1 - k45, LayerFerri, TipoLinea::DelLayer, dest);
  TestoAng(px + k45, py - k45, std::to_string(d), 0, LayerTestoFerri, AllineaO::Centro, AllineaV::Alto, 0,
           dest);
  TestoAng(px, py - hs - 12, std::string("St. ") + kDiametro + S(d) + "/" + FormatoNumInt(t.PassoStaffe, 1),
           1, LayerTestoTitoli, AllineaO::Inizio, AllineaV::Basso, 0, dest);
  TestoAng(px, py - hs - 22, "L = " + (" " + FormatoNumInt(f.Lunghezza, 1)), 1, LayerTestoTitoli,
           AllineaO::Inizio, AllineaV::Basso, 0, dest);
}

// The bar symbols of one face of a section detail, with their leader and label on request.
void BarreDettaglio(const DatiCordolo& t, const Riferimento& r, float xo, float yBarre, int n,
                    float dx, float dy, int richiami, const Destinazione& dest) {
  if (n < 1) return;
  const float cv = t.Copriferro, b = t.Base;
  // One bar stands in the middle; more are spread between the stirrup's inner corners.
  const float passo = n > 1 ? (b - 2 * cv - 2) / static_cast<float>(n - 1) : 0;
  const float primo = n > 1 ? xo + cv + 1 : xo + b / 2;
  float xN = primo;
  for (int i = 0; i < n; ++i) {
    const float xi = primo + static_cast<float>(i) * passo;
    float X, Y;
    PuntoRif(r, xi, yBarre, X, Y);
    SimboloFerro(X, Y, static_cast<float>(t.DiamFerri), dest);
    if (richiami) LineaRif(r, xi, yBarre, xi + dx, yBarre + dy, LayerQuote, TipoLinea::DelLayer, dest);
    xN = xi;
  }
  if (!richiami) return;
  LineaRif(r, primo + dx, yBarre + dy, xN + 35, yBarre + dy, LayerQuote, TipoLinea::DelLayer, dest);
  const std::string etichetta = std::to_string(n) + " " + kDiametro + std::to_string(t.DiamFerri);
  if (r.Ruotato) {
    float X, Y;
    PuntoRif(r, xN + 13, yBarre + dy, X, Y);
    TestoDir(X, Y, etichetta, 0, LayerTestoTitoli, AllineaO::Inizio, AllineaV::Basso, r.c, r.s, dest);
  } else {
    TestoAng(xN + 13, yBarre + dy, etichetta, 0, LayerTestoTitoli, AllineaO::Inizio, AllineaV::Basso, 0,
             dest);
  }
}

void DettaglioRif(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float xo, float yo,
                  int richiami, const Destinazione& dest) {
  const DatiCordolo& t = Blocco(p, stato, dir);
  const float cv = t.Copriferro, b = t.Base, h = t.Altezza;
  LineaRif(r, xo + cv, yo + cv, xo + cv, yo + h - cv, LayerFerri, TipoLinea::DelLayer, dest);
  LineaRif(r, xo + b - cv, yo + cv, xo + b - cv, yo + h - cv, LayerFerri, TipoLinea::DelLayer, dest);
  LineaRif(r, xo + cv, yo + cv, xo + b - cv, yo + cv, LayerFerri, TipoLinea::DelLayer, dest);
  LineaRif(r, xo + cv, yo + h - cv, xo + b - cv, yo + h - cv, LayerFerri, TipoLinea::DelLayer, dest);
  BarreDettaglio(t, r, xo, yo + h - cv - 1, t.NFerriSup, 8, 8, richiami, dest);
  BarreDettaglio(t, r, xo, yo + cv + 1, t.NFerriInf, 13, -13, richiami, dest);
}

// A joist's lattice girder: two chords and a zigzag of 20 cm teeth centred on the span a..b,
// drawn along the span at the offsets v0 (first chord) and v1 (second chord) across it.
template <typename Punto>
void Traliccio(float a, float b, Punto punto, const Destinazione& dest) {
  const float L = b - a;
  // Teeth of 20 cm; a span shorter than one tooth still gets one, and no span a runaway loop.
  const double denti = std::nearbyint(static_cast<double>(L) - 20);
  const int m = static_cast<int>(std::clamp(std::trunc(denti / 20), -1.0, 10000.0));
  const float o = (L - 20 - 20 * static_cast<float>(m)) / 2;
  for (int j = 0; j <= 2 * m; j += 2) {
    punto(a + o + 10 * j, 0, a + o + 10 * (j + 1), 1);
    punto(a + o + 10 * (j + 1), 1, a + o + 10 * (j + 2), 0);
  }
  punto(a + o, 1, b - o, 1);
}

std::string EtichettaTraliccio(int codice) {
  return std::string(codice == 1 ? "traliccio " : "2 tralicci ") + kDiametro + " 5";
}

}  // namespace

std::string EtichettaFerro(int n, int diametro, float lunghezza) {
  return std::to_string(n) + " " + kDiametro + std::to_string(diametro) + "  L=" +
         FormatoNumInt(lunghezza, 1);
}

std::string EtichettaTravetto(int n, int diametro, const char* posizione) {
  return S(n) + " " + kDiametro + S(diametro) + posizione;
}

void FerriSuperiori(const Progetto& p, StatoOpera stato, Direzione dir, float x1, float x2, float y, float dH,
                    const Destinazione& dest) {
  FerriLongitudinali(p, stato, dir, kPiano, x1, x2, y, dH, true, dest);
}

void FerriInferiori(const Progetto& p, StatoOpera stato, Direzione dir, float x1, float x2, float y, float dH,
                    const Destinazione& dest) {
  FerriLongitudinali(p, stato, dir, kPiano, x1, x2, y, dH, false, dest);
}

void FerriSuperioriRuotati(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float x1,
                           float x2, float y, float dH, const Destinazione& dest) {
  FerriLongitudinali(p, stato, dir, r, x1, x2, y, dH, true, dest);
}

void FerriInferioriRuotati(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float x1,
                           float x2, float y, float dH, const Destinazione& dest) {
  FerriLongitudinali(p, stato, dir, r, x1, x2, y, dH, false, dest);
}

void Staffe(const Progetto& p, StatoOpera stato, Direzione dir, float x1, float x2, float y, float dH,
            const Destinazione& dest) {
  StaffeRif(p, stato, dir, kPiano, x1, x2, y, x2 + 60, y - 35 - p.AltezzaTravetti - dH, dest);
}

void StaffeRuotate(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float x1, float x2,
                   float y, float dH, const Destinazione& dest) {
  float px, py;
  PuntoRif(r, x2 + 80, y - 35 - p.AltezzaTravetti - dH, px, py);
  StaffeRif(p, stato, dir, r, x1, x2, y, px, py, dest);
}

void FerroInferiorePiegato(const Progetto& p, StatoOpera stato, float x1, float x2, float y, float dH,
                           const Destinazione& dest) {
  const DatiCordolo& t = Blocco(p, stato, Direzione::X);
  const float H = p.AltezzaTravetti, cv = t.Copriferro;
  // The plan origin of the state: the label is centred on the beam's run, x1..x2, in it.
  const float xs0 = stato == StatoOpera::Ante ? 30 : p.LatoX + 160;

  const FerroPiegato f = CoordTrAinf(p, stato, x1, x2);
  const float yq = -H - 60 - dH;
  for (int i = 1; i <= f.n; ++i) {
    Linea(f.X[i - 1], y + f.Y[i - 1], f.X[i], y + f.Y[i], LayerFerri, TipoLinea::DelLayer, dest);
    QuotaFerro(f.X[i - 1], y + f.Y[i - 1] + yq, f.X[i], y + f.Y[i] + yq,
               i == 1 ? LatoTesto::Sopra : LatoTesto::Sotto, LayerFerri, LayerTestoFerri, dest);
  }
  // The label gives the length the bill counts: the same pieces, measured from the slab origin.
  const float L = FerroPiegatoA(p, stato, x1 - xs0, x2 - xs0).Lunghezza;
  TestoAng((x1 + x2) / 2, (y - H + cv + 1) + yq, EtichettaFerro(t.NFerriInf, t.DiamFerri, L), 1,
           LayerTestoTitoli, AllineaO::Centro, AllineaV::Basso, 0, dest);
}

void DisegnaArmTravetti(const Progetto& p, StatoOpera stato, float x, float y1, float y2,
                        const Destinazione& dest) {
  const FerriTravetto f = FerriTravettiPrincipali(p);
  auto linea = [&](float xa, float ya, float xb, float yb) {
    Linea(xa, ya, xb, yb, LayerFerri, TipoLinea::DelLayer, dest);
  };
  auto etichetta = [&](float xt, float yt, const std::string& testo) {
    TestoAng(xt, yt, testo, 1, LayerTestoTitoli, AllineaO::Centro, AllineaV::Alto, 90, dest);
  };
  // Each row: its line beside x, a hook of 10 cm at each bar end towards the joist, its label
  // at the middle of the bar's run on the slab.
  struct Riga {
    const RunFerro& run;
    float dx, gancio;
    int n, diam;
    const char* pos;
    float yEtichetta;
  };
  const float ym = (y1 + y2) / 2;
  const Riga righe[] = {
      {f.Sup[0], -35, 10, p.ArmTrav.NSup[0], p.ArmTrav.DiamSup[0], " sup.", ym},
      {f.Sup[1], -20, 10, p.ArmTrav.NSup[1], p.ArmTrav.DiamSup[1], " sup.", y1 + p.ArmTrav.LungSup[1] / 2},
      {f.Sup[2], -20, 10, p.ArmTrav.NSup[2], p.ArmTrav.DiamSup[2], " sup.", y2 - p.ArmTrav.LungSup[2] / 2},
      {f.Inf[0], 5, -10, p.ArmTrav.NInf[0], p.ArmTrav.DiamInf[0], " inf.", ym},
      {f.Inf[1], 20, -10, p.ArmTrav.NInf[1], p.ArmTrav.DiamInf[1], " inf.", y1 + p.ArmTrav.LungInf[1] / 2},
      {f.Inf[2], 20, -10, p.ArmTrav.NInf[2], p.ArmTrav.DiamInf[2], " inf.", y2 - p.ArmTrav.LungInf[2] / 2},
  };
  for (int k = 0; k < 6; ++k) {
    const Riga& r = righe[k];
    if (!r.run.Presente) continue;
    const float xr = x + r.dx;
    linea(xr, y1 + r.run.Da, xr, y1 + r.run.A);
    // The continuous rows are hooked at both ends, the pieces at their end in the support.
    linea(xr, y1 + r.run.Da, xr + r.gancio, y1 + r.run.Da);
    if (k == 0 || k == 3) linea(xr, y1 + r.run.A, xr + r.gancio, y1 + r.run.A);
    etichetta(xr, r.yEtichetta, EtichettaTravetto(r.n, DiametroDaIndice(r.diam), r.pos));
  }

  if (p.ArmTrav.Traliccio != 0) {
    const float xl = p.ArmTrav.NInf[2] > 0 || p.ArmTrav.NInf[1] != 0 ? x + 45 : x + 35;
    linea(xl, y1 - 5, xl, y2 + 5);
    Traliccio(y1, y2, [&](float a, float va, float b, float vb) {
      linea(xl - 10 * va, a, xl - 10 * vb, b);
    }, dest);
    etichetta(xl, ym, EtichettaTraliccio(p.ArmTrav.Traliccio));
  }
}

void DisegnaArmTravSec(const Progetto& p, StatoOpera stato, float x0, float y, float x1, float x2,
                       const Destinazione& dest) {
  const ArmaturaTravetti& a = p.Stato[stato].ArmTravSec;
  // An opening over the whole span leaves no strip for a secondary joist, and no bar to show.
  const TravettiSecondari t = PosizioniTravSec(p, stato);
  if (t.NumSotto() + t.NumSopra() == 0) return;
  // The bars where the bill prices them: through the beams along Y to their far cover, or into
  // the support.
  const FerriSecondari f = FerriTravettiSecondari(p, stato);
  auto linea = [&](float u1, float v1, float u2, float v2) {
    Linea(u1, v1, u2, v2, LayerFerri, TipoLinea::DelLayer, dest);
  };
  auto etichetta = [&](float xt, float yt, int n, int diam, const char* pos) {
    TestoAng(xt, yt, EtichettaTravetto(n, DiametroDaIndice(diam), pos), 1, LayerTestoTitoli, AllineaO::Centro,
             AllineaV::Alto, 0, dest);
  };
  // One row at height v, its hooks turned by `gancio` (down for the top bars, up for the bottom).
  auto riga = [&](const FerroSecondario& b, float v, float gancio) {
    const float da = x0 + b.Da, fine = x0 + b.A;
    linea(da, v, fine, v);
    if (b.GancioDa) linea(da, v, da, v + gancio);
    if (b.GancioA) linea(fine, v, fine, v + gancio);
  };
  if (f.Sup[0].Presente) {
    riga(f.Sup[0], y + 20, -GancioTravSec);
    etichetta((x1 + x2) / 2, y + 20, a.NSup[0], a.DiamSup[0], " sup.");
  }
  const float yr = f.Sup[0].Presente ? y + 35 : y + 20;
  if (f.Sup[1].Presente) {
    riga(f.Sup[1], yr, -GancioTravSec);
    etichetta(x1 + a.LungSup[1] / 2, yr, a.NSup[1], a.DiamSup[1], " sup.");
  }
  if (f.Sup[2].Presente) {
    riga(f.Sup[2], yr, -GancioTravSec);
    etichetta(x2 - a.LungSup[2] / 2, yr, a.NSup[2], a.DiamSup[2], " sup.");
  }
  if (f.Inf[0].Presente) {
    riga(f.Inf[0], y - 5, GancioTravSec);
    etichetta((x1 + x2) / 2, y - 5, a.NInf[0], a.DiamInf[0], " inf.");
  }
  // The bottom start and end pieces, below the continuous row.
  const float yi = f.Inf[0].Presente ? y - 15 : y - 5;
  if (f.Inf[1].Presente) {
    riga(f.Inf[1], yi, GancioTravSec);
    etichetta(x1 + a.LungInf[1] / 2, yi, a.NInf[1], a.DiamInf[1], " inf.");
  }
  if (f.Inf[2].Presente) {
    riga(f.Inf[2], yi, GancioTravSec);
    etichetta(x2 - a.LungInf[2] / 2, yi, a.NInf[2], a.DiamInf[2], " inf.");
  }
  if (a.Traliccio != 0) {
    linea(x1 - 5, y - 25, x2 + 5, y - 25);
    Traliccio(x1, x2, [&](float u1, float v1, float u2, float v2) {
      linea(u1, y - 25 + 10 * v1, u2, y - 25 + 10 * v2);
    }, dest);
    TestoAng((x1 + x2) / 2, y - 25, EtichettaTraliccio(a.Traliccio), 1, LayerTestoTitoli, AllineaO::Centro,
             AllineaV::Alto, 0, dest);
  }
}

void DettaglioSezione(const Progetto& p, StatoOpera stato, Direzione dir, float xo, float yo, int richiami,
                      const Destinazione& dest) {
  DettaglioRif(p, stato, dir, kPiano, xo, yo, richiami, dest);
}

void DettaglioSezioneRuotato(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float xo,
                             float yo, int richiami, const Destinazione& dest) {
  DettaglioRif(p, stato, dir, r, xo, yo, richiami, dest);
}
