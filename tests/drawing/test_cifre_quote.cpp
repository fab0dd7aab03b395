// The figures of the plan's dimensions: each stands clear of every line of the sheet, and the
// depth of method C's second section is measured at that section's own end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/disegno_solaio.h"
#include "drawing/posto_cifra.h"
#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "foglio_prova.h"
#include "model/formato.h"

namespace {

// Whether the segment (u1, v1)-(u2, v2) has a point inside the box [ua, ub] x [va, vb].
bool TagliaRiquadro(float u1, float v1, float u2, float v2, float ua, float ub, float va, float vb) {
  float t0 = 0, t1 = 1;
  const float du = u2 - u1, dv = v2 - v1;
  // Liang-Barsky clipping against the four sides.
  for (const auto& [p, q] : {std::pair{-du, u1 - ua}, std::pair{du, ub - u1}, std::pair{-dv, v1 - va},
                             std::pair{dv, vb - v1}}) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const float r = q / p;
    if (p < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// Every dimension figure of the record whose box a line of the record cuts, with that line;
// heights read in the record's units, divided by `scala` into drawing units. A line along the
// figure's baseline is the dimension line it stands on.
std::vector<std::string> CifreTagliate(const RegistroDisegno& r, float scala) {
  std::vector<std::string> errori;
  for (const Elemento& t : r.DiTipo(TipoElemento::Testo, LayerTestoQuote)) {
    const float h = t.Altezza / scala, w = LarghezzaTestoStimata(t.Testo, h);
    const float a = GradiRad(t.Angolo), c = std::cos(a), s = std::sin(a);
    const float ua = t.HAlign == 1 ? -w / 2 : t.HAlign == 2 ? -w : 0;
    const float va = t.VAlign == 1 ? -h / 2 : t.VAlign == 2 ? -h : 0;
    for (const Elemento& l : r.DiTipo(TipoElemento::Linea)) {
      auto u = [&](float x, float y) { return (x - t.X1) * c + (y - t.Y1) * s; };
      auto v = [&](float x, float y) { return -(x - t.X1) * s + (y - t.Y1) * c; };
      const float v1 = v(l.X1, l.Y1), v2 = v(l.X2, l.Y2);
      if (std::fabs(v1) < 0.01f && std::fabs(v2) < 0.01f) continue;
      if (!TagliaRiquadro(u(l.X1, l.Y1), v1, u(l.X2, l.Y2), v2, ua, ua + w, va, va + h)) continue;
      std::ostringstream o;
      o << "\"" << t.Testo << "\" at (" << t.X1 << ", " << t.Y1 << ") cut by (" << l.X1 << ", " << l.Y1
        << ")-(" << l.X2 << ", " << l.Y2 << ")";
      errori.push_back(o.str());
    }
  }
  return errori;
}

}  // namespace

// On the screen and in R12, where a figure is a text beside its line, no line of the sheet
// crosses or touches one, in both states of the three methods' default projects.
TEST(CifreQuote, NoLineOfTheSheetCutsAFigure) {
  for (const int metodo : {0, 1, 2}) {
    for (const bool dxf : {false, true}) {
      SCOPED_TRACE(std::string("metodo ") + "ABC"[metodo] + (dxf ? " R12" : " schermo"));
      Progetto p = Predefinito(static_cast<Metodo>(metodo));
      RegistroDisegno r;
      ParametriDxf t;
      t.FormatoR12 = 1;
      if (dxf) {
        UscitaDxfRegistra uscita;
        Destinazione d = DestinazioneDxf(p, uscita, t);
        d.Registro = &r;
        DisegnaSolaio(p, d);
      } else {
        DisegnaSolaio(p, DestinazioneRegistro(p, r));
      }
      ASSERT_GT(r.DiTipo(TipoElemento::Testo, LayerTestoQuote).size(), 20u);
      for (const std::string& e : CifreTagliate(r, dxf ? t.ScalaDXF : 1)) ADD_FAILURE() << e;
    }
  }
}

// A figure is moved off a line across it to the nearest free place, and stays at the middle
// when the line has no room for it. Text "270" 10 high: box 18 wide and a margin of 5 each
// way, so a line across at u forbids the moves within 5 + 9 + 5 = 14 of u; on a line L long
// the figure may move up to L / 2 - 14.
TEST(CifreQuote, TheFigureMovesToTheNearestFreePlace) {
  struct Caso {
    const char* cosa;
    std::vector<float> traversi;  // u of the lines across, from the middle
    float lunghezza;
    float atteso;
  };
  const Caso casi[] = {
      {"nothing crosses", {}, 100, 0},
      {"crossed at the middle: the nearer side, 14 away", {0}, 100, -14},
      {"crossed 4 right of the middle: 14 left of it", {4}, 100, -10},
      {"crossed at -10 and 20: 14 right of the first", {-10, 20}, 100, 4},
      {"no room between the ends (36 long)", {0}, 36, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.cosa);
    RegistroDisegno r;
    for (const float u : k.traversi) {
      Elemento e;
      e.X1 = e.X2 = k.lunghezza / 2 + u;
      e.Y1 = -20;
      e.Y2 = 20;
      r.Aggiungi(e);
    }
    // A line along the dimension line itself, as the chain's neighbours draw it, is no obstacle.
    Elemento lungo;
    lungo.X1 = -50, lungo.X2 = 200, lungo.Y1 = lungo.Y2 = 0;
    r.Aggiungi(lungo);
    EXPECT_NEAR(SpostamentoCifra(0, 0, k.lunghezza, 0, "270", 10, 0, r), k.atteso, 1e-3f);
  }
}

// Method C's second section runs along Y, laid out over LatoY from the plan's x0 (670 for the
// post-operam state of a 510 wide slab): its depth is the slab's, 24, measured at its end
// x0 + LatoY with the line 30 beyond, from its top face yS2 = 0 - dH (dH the depth of the
// deepest member beyond the joists') down by 24; the same on the record and in the DXF.
TEST(CifreQuote, MethodCSecondSectionDepthAtItsOwnEnd) {
  struct Caso {
    const char* cosa;
    float latoY, altezzaX;
    float fine, cima;  // x0 + LatoY, yS2
  };
  const Caso casi[] = {
      {"default", 430, 24, 670 + 430, 0},
      {"LatoY 700, longer than LatoX", 700, 24, 670 + 700, 0},
      {"CordX.Altezza 30: dH 6", 430, 30, 670 + 430, -6},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.cosa);
    Progetto p = Predefinito(Metodo::C);
    p.LatoY = k.latoY;
    p.Stato[1].CordX.Altezza = k.altezzaX;
    RegistroDisegno r;
    UscitaDxfRegistra uscita;
    Destinazione d = DestinazioneDxf(p, uscita, ParametriDxf{});
    d.Registro = &r;
    DisegnaSolaio(p, d);

    const Elemento* quota = nullptr;
    for (const Elemento& e : r.DiTipo(TipoElemento::Quota)) {
      EXPECT_FALSE(e.XM1 == 670 + 510 && e.YM2 == k.cima - 24) << "the second section measured at x0 + LatoX";
      if (e.XM1 == k.fine && e.XM2 == k.fine) quota = &e;
    }
    ASSERT_NE(quota, nullptr);
    EXPECT_EQ(quota->Testo, "24");
    EXPECT_EQ(quota->X1, k.fine + 30);
    EXPECT_EQ(quota->X2, k.fine + 30);
    EXPECT_EQ(quota->YM1, k.cima);
    EXPECT_EQ(quota->YM2, k.cima - 24);
    EXPECT_EQ(quota->Y1, k.cima);
    EXPECT_EQ(quota->Y2, k.cima - 24);

    int nelDxf = 0;
    for (const EntitaDxf& e : uscita.Entita) {
      const QuotaDxf2000& q = e.DatiQuota;
      if (e.Tipo != EntitaDxf::Quota || q.xe1 != k.fine || q.xe2 != k.fine) continue;
      ++nelDxf;
      EXPECT_EQ(q.x1, k.fine + 30);
      EXPECT_EQ(q.ye1, k.cima);
      EXPECT_EQ(q.ye2, k.cima - 24);
      EXPECT_EQ(q.y2, k.cima - 24);
    }
    EXPECT_EQ(nelDxf, 1);
  }
}
