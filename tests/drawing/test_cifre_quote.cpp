// The figures of the plan's dimensions stand clear of every line and every other text, on the
// screen and in both DXF dialects; the depths are measured where the sections have them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../comune/foro_prova.h"
#include "../comune/prova_dxf.h"
#include "drawing/disegno_solaio.h"
#include "drawing/metrica_testo.h"
#include "drawing/posto_cifra.h"
#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "dxf/documento_dxf.h"
#include "dxf/esportazione_dxf.h"
#include "foglio_prova.h"
#include "model/formato.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

// ---- Plane geometry of the check, independent of the placement's own ----

struct Punto {
  double x, y;
};
struct Tratto {
  Punto a, b;
  std::string layer;
};
// A text's glyph box: from `o` along (c, s) over [u0, u1] and across over [v0, v1].
struct Scatola {
  Punto o;
  double c, s, u0, u1, v0, v1;
  std::string testo, layer;
  double altezza;  // capital height
  Punto Angolo(int k) const {
    const double u = k == 0 || k == 3 ? u0 : u1, v = k < 2 ? v0 : v1;
    return {o.x + u * c - v * s, o.y + u * s + v * c};
  }
};

double Croce(Punto o, Punto a, Punto b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool SiTagliano(Punto p1, Punto p2, Punto q1, Punto q2) {
  const double d1 = Croce(q1, q2, p1), d2 = Croce(q1, q2, p2), d3 = Croce(p1, p2, q1), d4 = Croce(p1, p2, q2);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

double DaPuntoATratto(Punto p, Punto a, Punto b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double TraTratti(Punto p1, Punto p2, Punto q1, Punto q2) {
  if (SiTagliano(p1, p2, q1, q2)) return 0;
  return std::min({DaPuntoATratto(p1, q1, q2), DaPuntoATratto(p2, q1, q2), DaPuntoATratto(q1, p1, p2),
                   DaPuntoATratto(q2, p1, p2)});
}

bool Dentro(const Scatola& b, Punto p) {
  const double u = (p.x - b.o.x) * b.c + (p.y - b.o.y) * b.s, v = -(p.x - b.o.x) * b.s + (p.y - b.o.y) * b.c;
  return u >= b.u0 && u <= b.u1 && v >= b.v0 && v <= b.v1;
}

double DaScatolaATratto(const Scatola& b, Punto a, Punto e) {
  if (Dentro(b, a) || Dentro(b, e)) return 0;
  double d = 1e30;
  for (int k = 0; k < 4; ++k) d = std::min(d, TraTratti(b.Angolo(k), b.Angolo((k + 1) % 4), a, e));
  return d;
}

double TraScatole(const Scatola& a, const Scatola& b) {
  for (int k = 0; k < 4; ++k)
    if (Dentro(a, b.Angolo(k)) || Dentro(b, a.Angolo(k))) return 0;
  double d = 1e30;
  for (int k = 0; k < 4; ++k) d = std::min(d, DaScatolaATratto(b, a.Angolo(k), a.Angolo((k + 1) % 4)));
  return d;
}

// What one target shows: its lines (circles as their bounding squares' sides), its texts, and
// which of those are dimension figures.
struct Vista {
  std::vector<Tratto> linee;
  std::vector<Scatola> testi;
  std::vector<bool> cifra;
  std::string layerQuote;  // the dimension lines' layer: a figure stands on (or under) one
};

void Cerchio(Vista& v, double x, double y, double r, const std::string& layer) {
  const Punto p[4] = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}};
  for (int k = 0; k < 4; ++k) v.linee.push_back({p[k], p[(k + 1) % 4], layer});
}

// Every figure whose box has a line or another text within half its height, described. A
// dimension line parallel to the figure that does not reach into its box is the one it stands
// on (or hangs under).
std::vector<std::string> CifreNonLibere(const Vista& v) {
  std::vector<std::string> errori;
  for (size_t i = 0; i < v.testi.size(); ++i) {
    if (!v.cifra[i]) continue;
    const Scatola& f = v.testi[i];
    const double m = 0.5 * f.altezza * (1 - 1e-3);
    auto errore = [&](const std::string& cosa, double d) {
      std::ostringstream o;
      o << "\"" << f.testo << "\" at (" << f.o.x << ", " << f.o.y << "): " << cosa << " at " << d / f.altezza
        << " heights";
      errori.push_back(o.str());
    };
    for (const Tratto& l : v.linee) {
      const double d = DaScatolaATratto(f, l.a, l.b);
      if (d >= m) continue;
      const double lungo = std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
      const bool parallela = lungo > 0 && std::fabs(((l.b.x - l.a.x) * -f.s + (l.b.y - l.a.y) * f.c) / lungo) < 1e-3;
      if (parallela && d > 0 && l.layer == v.layerQuote) continue;
      std::ostringstream o;
      o << "line (" << l.a.x << ", " << l.a.y << ")-(" << l.b.x << ", " << l.b.y << ") " << l.layer;
      errore(o.str(), d);
    }
    for (size_t j = 0; j < v.testi.size(); ++j) {
      if (j == i) continue;
      const double d = TraScatole(f, v.testi[j]);
      if (d < m) errore("text \"" + v.testi[j].testo + "\"", d);
    }
  }
  return errori;
}

// The sheet as the screen draws it, in drawing units: texts in the boxes of their font.
Vista VistaSchermo(const Progetto& p) {
  RegistroDisegno r;
  const Destinazione d = DestinazioneRegistro(p, r);
  DisegnaSolaio(p, d);
  Vista v;
  v.layerQuote = "4";
  for (const Elemento& e : r.Elementi) {
    if (e.Tipo == TipoElemento::Linea) v.linee.push_back({{e.X1, e.Y1}, {e.X2, e.Y2}, std::to_string(e.Layer)});
    if (e.Tipo == TipoElemento::Cerchio) Cerchio(v, e.X1, e.Y1, e.Raggio, std::to_string(e.Layer));
    if (e.Tipo != TipoElemento::Testo) continue;
    const PostiCifre::Rettangolo q = RettangoloTesto(e, d);
    v.testi.push_back({{q.X, q.Y}, q.C, q.S, q.U0, q.U1, q.V0, q.V1, e.Testo, "", FormaCifraDi(d).Altezza});
    v.cifra.push_back(e.Cifra);
  }
  return v;
}

// The DXF document of the project alone, as the export writes it.
std::string DocumentoDi(Progetto p, int r12) {
  p.FormatoR12 = r12;
  const ParametriDxf t = ParametriEsportazione(p);
  DocumentoDxf doc(r12);
  DisegnaPiantaDxf(p, doc, t);
  StratiDxf strati;
  strati.NomiLayer = p.NomiLayer;
  strati.ColoriLayer = p.ColoriLayer;
  return doc.Componi(strati, t.FattoreDXF);
}

// A record's groups, code to value (the first of each code, and every one of 10, 20, 11, 21).
using Record = std::vector<std::pair<int, std::string>>;
double Num(const Record& r, int codice, double altro = 0) {
  for (const auto& [c, v] : r)
    if (c == codice) return std::stod(v);
  return altro;
}
std::string Txt(const Record& r, int codice) {
  for (const auto& [c, v] : r)
    if (c == codice) return v;
  return "";
}

// The document as a reader that aligns its texts shows it: lines and circles of the entities and
// of the dimension blocks, the arrows inserted in them expanded, and every text in the box of
// Arial's widths at its alignment point (groups 11, 72, 73).
Vista VistaDxf(const std::string& documento) {
  const std::vector<std::string> righe = RigheDxf(documento);
  std::vector<std::pair<std::string, Record>> record;  // the block it stands in ("" for entities)
  std::string sezione, blocco;
  for (size_t i = 0; i + 1 < righe.size(); i += 2) {
    const int codice = std::stoi(righe[i]);
    const std::string& valore = righe[i + 1];
    if (codice == 0) {
      if (valore == "SECTION") {
        sezione = righe[i + 3];
        i += 2;
        continue;
      }
      if (valore == "BLOCK") blocco = "?";
      record.push_back({sezione == "BLOCKS" ? blocco : "", {{0, valore}}});
      continue;
    }
    if (record.empty()) continue;
    record.back().second.push_back({codice, valore});
    if (codice == 2 && Txt(record.back().second, 0) == "BLOCK") blocco = valore;
  }
  std::map<std::string, std::vector<Record>> blocchi;
  for (const auto& [b, r] : record)
    if (!b.empty()) blocchi[b].push_back(r);

  Vista v;
  v.layerQuote = "QUOTE";
  auto aggiungi = [&](const Record& r, auto&& aggiungiAncora) -> void {
    const std::string tipo = Txt(r, 0), layer = Txt(r, 8);
    if (tipo == "LINE") v.linee.push_back({{Num(r, 10), Num(r, 20)}, {Num(r, 11), Num(r, 21)}, layer});
    if (tipo == "CIRCLE") Cerchio(v, Num(r, 10), Num(r, 20), Num(r, 40), layer);
    if (tipo == "TEXT") {
      std::string t = Txt(r, 1);
      const double h = Num(r, 40), a = Num(r, 50) * M_PI / 180;
      const RiquadroTesto q = RiquadroDxf(t, h, static_cast<int>(Num(r, 72)), static_cast<int>(Num(r, 73)));
      const bool allineato = Num(r, 72) != 0 || Num(r, 73) != 0;
      const Punto o = allineato ? Punto{Num(r, 11), Num(r, 21)} : Punto{Num(r, 10), Num(r, 20)};
      v.testi.push_back({o, std::cos(a), std::sin(a), q.U0, q.U0 + q.Larghezza, q.Base - q.Discesa,
                         q.Base + q.Altezza, t, layer, h});
      v.cifra.push_back(layer == "TESTO_QUOTE");
    }
    if (tipo == "INSERT") {
      // An arrow: its lines and dot scaled, turned and moved.
      const double sx = Num(r, 41, 1), sy = Num(r, 42, 1), a = Num(r, 50) * M_PI / 180;
      const Punto p{Num(r, 10), Num(r, 20)};
      auto mappa = [&](double x, double y) {
        return Punto{p.x + sx * x * std::cos(a) - sy * y * std::sin(a), p.y + sx * x * std::sin(a) + sy * y * std::cos(a)};
      };
      for (const Record& e : blocchi[Txt(r, 2)]) {
        if (Txt(e, 0) == "LINE") v.linee.push_back({mappa(Num(e, 10), Num(e, 20)), mappa(Num(e, 11), Num(e, 21)), layer});
        if (Txt(e, 0) == "CIRCLE") {
          const Punto c = mappa(Num(e, 10), Num(e, 20));
          Cerchio(v, c.x, c.y, Num(e, 40) * sx, layer);
        }
      }
    }
    if (tipo == "DIMENSION")
      for (const Record& e : blocchi[Txt(r, 2)]) aggiungiAncora(e, aggiungiAncora);
  };
  for (const auto& [b, r] : record)
    if (b.empty()) aggiungi(r, aggiungi);
  return v;
}

// The projects of the check: a method's default, with an opening at a corner, a 40 x 40
// opening, a roof pitched at 30 degrees, or members 30 deep.
struct Variante {
  const char* nome;
  void (*applica)(Progetto&);
};
const Variante kVarianti[] = {
    {"predefinito", [](Progetto&) {}},
    {"angolo", [](Progetto& p) { PosizionaForo(p, 0, 0, 100, 120); }},
    {"foro40", [](Progetto& p) { PosizionaForo(p, p.Stato[StatoOpera::Post].DistXForo, p.Stato[StatoOpera::Post].DistYForo, 40, 40); }},
    {"falda30",
     [](Progetto& p) {
       p.Tipologia = UsoSolaio::CoperturaFalda;
       p.AngoloFalda = 30;
     }},
    {"profondo",
     [](Progetto& p) {
       p.Stato[StatoOpera::Post].CordX.Altezza = 30;
       p.Stato[StatoOpera::Post].CordY.Altezza = 30;
     }},
};

}  // namespace

// No figure's Arial box has a line or another text within half its height, on the screen and
// in the files of both dialects, over the three methods' plans. The drawings are written under
// build/artifacts/cifre_quote for people to look at.
TEST(CifreQuote, ArialBoxesClearOfLinesAndTexts) {
  const std::filesystem::path cartella = std::filesystem::path(CALBRIX_ARTIFACTS) / "cifre_quote";
  std::filesystem::create_directories(cartella);
  for (const int metodo : {0, 1, 2})
    for (const Variante& k : kVarianti) {
      Progetto p = Predefinito(static_cast<Metodo>(metodo));
      k.applica(p);
      const std::string nome = std::string("ABC").substr(static_cast<size_t>(metodo), 1) + "_" + k.nome;
      for (const int bersaglio : {0, 1, 2}) {
        SCOPED_TRACE(nome + (bersaglio == 0 ? " schermo" : bersaglio == 1 ? " R12" : " R2000"));
        Vista v;
        if (bersaglio == 0) {
          v = VistaSchermo(p);
        } else {
          const std::string doc = DocumentoDi(p, bersaglio == 1 ? 1 : 0);
          std::ofstream(cartella / (nome + (bersaglio == 1 ? "_r12.dxf" : "_r2000.dxf")), std::ios::binary) << doc;
          v = VistaDxf(doc);
        }
        const auto cifre = std::count(v.cifra.begin(), v.cifra.end(), true);
        EXPECT_GT(cifre, 20);
        for (const std::string& e : CifreNonLibere(v)) ADD_FAILURE() << e;
      }
#ifdef CALBRIX_HAVE_CAIRO
      p.SfondoChiaro = 1;
      ImpostaColori(p);
      VistaPiano vista = VistaFoglio(p);
      CanvasCairo tela(1600, 1000);
      DisegnaSolaio(p, DestinazioneSchermo(p, tela, vista));
      std::string errore;
      EXPECT_TRUE(tela.SalvaPng((cartella / (nome + ".png")).string(), errore)) << errore;
#endif
    }
}

// Where a figure goes, in order: on its line nearest the middle, under it, lifted over the ticks,
// beyond the chain's end, and on a leader. A figure 30 wide and 10 high (margin 5), ticks 8 off
// the line, on a horizontal line 100 long from (0, 0) unless said; lines across at u, along at v.
TEST(CifreQuote, FigureTakesTheFirstFreePlace) {
  FormaCifra forma;
  forma.Altezza = 10;
  forma.Tacca = 8;
  forma.Riquadro = [](const std::string&) {
    RiquadroTesto r;
    r.U0 = -15, r.Larghezza = 30, r.Altezza = 10;
    return r;
  };
  // 0.02 is kept beyond every margin, so that rounding never brings a figure within it.
  constexpr float e = 0.02f;
  struct Caso {
    const char* cosa;
    float lunghezza;
    std::vector<float> traverso;  // x of lines across from y -40 to 40
    std::vector<float> lungo;     // y of lines along, from x -200 to 300
    float lungo_atteso, scosto_atteso;
    bool richiamo;
  };
  const Caso casi[] = {
      {"free: the middle", 100, {}, {}, 0, 0, false},
      // 15 of the half box and 5 of the margin either side of the line across.
      {"crossed at the middle: 20 aside", 100, {50}, {}, -20 - e, 0, false},
      {"crossed 4 right of the middle", 100, {54}, {}, -16 - e, 0, false},
      {"a line 12 over the line: under it", 100, {}, {12}, 0, -10, false},
      // Lifted: the box's foot 5 over the ticks' 8.
      {"too short for the figure: lifted", 30, {}, {}, 0, 13 + e, false},
      {"lifted over a line 18 up: as far under", 30, {}, {18}, 0, -23 - e, false},
      // Beyond the end: 5 past the tick and half the box.
      {"no room over or under: beyond the end", 30, {}, {18, -18}, 35 + e, 0, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.cosa);
    RegistroDisegno r;
    auto linea = [&](float x1, float y1, float x2, float y2) {
      Elemento l;
      l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
      r.Aggiungi(l);
    };
    linea(0, 0, k.lunghezza, 0);
    for (const float x : k.traverso) linea(x, -40, x, 40);
    for (const float y : k.lungo) linea(-200, y, 300, y);
    Elemento q;
    q.Tipo = TipoElemento::Quota;
    q.X2 = k.lunghezza;
    r.Aggiungi(q);
    PostiCifre posti(r, forma, {}, false);
    const PostoCifra c = posti.Colloca(0, 0, k.lunghezza, 0, "270");
    EXPECT_NEAR(c.Lungo, k.lungo_atteso, 1e-3f);
    EXPECT_NEAR(c.Scosto, k.scosto_atteso, 1e-3f);
    EXPECT_EQ(c.Richiamo, k.richiamo);
  }

  // Inside a chain, with no room over or under it: on a leader from the line, the figure's foot
  // 5 + 10 beyond the ticks' reach, the leader stopping 5 short of it.
  RegistroDisegno r;
  for (const float x : {-30.0f, 30.0f}) {
    Elemento q;
    q.Tipo = TipoElemento::Quota;
    q.X1 = x, q.X2 = x + 30;
    r.Aggiungi(q);
  }
  for (const float y : {17.0f, -17.0f}) {
    Elemento l;
    l.X1 = -40, l.X2 = 70, l.Y1 = l.Y2 = y;
    r.Aggiungi(l);
  }
  PostiCifre posti(r, forma, {}, false);
  const PostoCifra c = posti.Colloca(0, 0, 30, 0, "270");
  EXPECT_TRUE(c.Richiamo);
  EXPECT_NEAR(c.Scosto, 8 + 5 + e + 10, 1e-3f);
  EXPECT_NEAR(c.YR2, c.Scosto - 5 - e, 1e-3f);
  EXPECT_NEAR(c.YR1, 0, 1e-3f);
  // The next figure keeps clear of it: the same place is taken no more.
  const PostoCifra d = posti.Colloca(0, 0, 30, 0, "270");
  EXPECT_FALSE(d.Lungo == c.Lungo && d.Scosto == c.Scosto);
}

// Method C's second section runs along Y, laid out over LatoY from the plan's x0 (670 for the
// post-operam state of a 510 wide slab): its depth is the slab's, 24, measured at its end
// x0 + LatoY with the line 30 beyond, from its top face yS2 = 0 - dH (dH the depth of the
// deepest member beyond the joists') down by 24; the same on the record and in the DXF.
TEST(CifreQuote, MethodCSecondSectionDepthAtItsOwnEnd) {
  struct Caso {
    const char* cosa;
    float latoY, altezzaY;
    float fine, cima;  // x0 + LatoY, yS2
  };
  const Caso casi[] = {
      {"default", 430, 24, 670 + 430, 0},
      {"LatoY 700, longer than LatoX", 700, 24, 670 + 700, 0},
      {"CordY.Altezza 30: dH 6", 430, 30, 670 + 430, -6},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.cosa);
    Progetto p = Predefinito(Metodo::C);
    p.LatoY = k.latoY;
    p.Stato[StatoOpera::Post].CordY.Altezza = k.altezzaY;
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
    EXPECT_EQ(quota->YM1, k.cima);
    EXPECT_EQ(quota->YM2, k.cima - 24);

    // A beam along Y deeper than the slab, seen beyond the cut: its outline is closed at the
    // section's end as at its start.
    int chiusure = 0;
    for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerTravetti))
      chiusure += e.X1 == k.fine && e.X2 == k.fine && std::min(e.Y1, e.Y2) == k.cima &&
                  std::max(e.Y1, e.Y2) == k.cima - 24 + k.altezzaY;
    EXPECT_EQ(chiusure, k.altezzaY > 24 ? 1 : 0);
  }
}

// A depth is measured where the section has it. Default method A, post-operam plan at
// x0 = 670, y0 = 180; joists of 12 every 62 from x 1 (faces 62k + 1 and 62k + 13); the opening
// from x 150 to 240: the beam along X rests on the joists at 137 and 249 and ends 5 beyond
// them, at 120 and 266 (x 790 and 936). The second section's top face lies at
// yS2 = y0 - 180 - dH, dH the depth of the deepest member built beyond the joists' 24.
TEST(CifreQuote, DepthsWhereTheSectionsHaveThem) {
  struct Caso {
    const char* cosa;
    float altezzaX, altezzaY, distX;
    float faccia, linea, fondo, cima;  // measured face, dimension line, measured soffit and top
  };
  const Caso casi[] = {
      // The beam 30 deep ends inside the slab: on its end face at 936; the next joist face of
      // the section at 62 x 5 + 1 = 311 (x 981) is 45 off, so the line stands 20 beyond.
      {"beam 30 deep in the middle of the slab", 30, 24, 150, 936, 956, -30, 0},
      // The opening against the far side: the beam runs 20 into the support, to x 1200, where
      // the section ends: the line 30 beyond it.
      {"opening at the far side", 24, 24, 420, 1200, 1230, -24, 0},
      // Members along Y are not built in method A: their depth lowers nothing.
      {"members along Y of method A, not built", 24, 30, 150, 1100, 1130, -24, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.cosa);
    Progetto p = Predefinito(Metodo::A);
    p.Stato[StatoOpera::Post].CordX.Altezza = k.altezzaX;
    p.Stato[StatoOpera::Post].CordY.Altezza = k.altezzaY;
    p.Stato[StatoOpera::Post].DistXForo = k.distX;
    RegistroDisegno r;
    DisegnaSolaio(p, DestinazioneRegistro(p, r));
    const float altezza = k.altezzaY == 30 ? 24 : k.altezzaX;
    if (k.altezzaY == 30) {
      // The third view's end: the slab's 24 at u = LatoY (x 1100), its soffit at
      // yS3 = yS2 - 140 - 2 (dH + 24) = -188.
      const Elemento* q = nullptr;
      for (const Elemento& e : r.DiTipo(TipoElemento::Quota))
        if (e.XM1 == k.faccia && e.XM2 == k.faccia) q = &e;
      ASSERT_NE(q, nullptr);
      EXPECT_EQ(q->Testo, "24");
      EXPECT_FLOAT_EQ(q->X1, k.linea);
      EXPECT_FLOAT_EQ(std::min(q->YM1, q->YM2), -188);
      EXPECT_FLOAT_EQ(std::max(q->YM1, q->YM2), -164);
      continue;
    }
    int trovate = 0;
    for (const Elemento& e : r.DiTipo(TipoElemento::Quota)) {
      if (e.Testo != FormatoNumInt(altezza, 0) || e.XM1 != e.XM2 || e.YM1 > 0 || e.YM1 < -40) continue;
      if (e.XM1 == 670 + 510 && altezza != 24) ADD_FAILURE() << "measured at the slab's side, 24 deep";
      if (e.XM1 != k.faccia) continue;
      ++trovate;
      EXPECT_FLOAT_EQ(e.X1, k.linea);
      EXPECT_FLOAT_EQ(std::min(e.YM1, e.YM2), k.fondo);
      EXPECT_FLOAT_EQ(std::max(e.YM1, e.YM2), k.cima);
    }
    EXPECT_EQ(trovate, 1);
  }
}

// On a roof pitched at 30 degrees a depth across the tilted view reads along -60 degrees, never
// turned past the vertical; at 45 degrees the ticks that two dimensions of a chain share are
// written once in R12, their ends equal to the last bit.
TEST(CifreQuote, TiltedViewsReadUprightAndShareTheirTicks) {
  Progetto p = Predefinito(Metodo::A);
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 30;
  RegistroDisegno r;
  DisegnaSolaio(p, DestinazioneRegistro(p, r));
  int inclinate = 0;
  for (const Elemento& e : r.DiTipo(TipoElemento::Testo)) {
    EXPECT_GT(e.Angolo, -90.001f) << e.Testo;
    EXPECT_LE(e.Angolo, 90.001f) << e.Testo;
    inclinate += e.Cifra && std::fabs(e.Angolo + 60) < 1e-3f;
  }
  EXPECT_GE(inclinate, 1);

  p.AngoloFalda = 45;
  const std::vector<std::string> righe = RigheDxf(DocumentoDi(p, 1));
  std::vector<std::array<double, 4>> linee;
  for (size_t i = 0; i + 1 < righe.size(); i += 2) {
    if (righe[i] != "  0" || righe[i + 1] != "LINE") continue;
    std::array<double, 4> l{};
    for (size_t j = i + 2; j + 1 < righe.size() && righe[j] != "  0"; j += 2) {
      const int c = std::stoi(righe[j]);
      if (c == 10 || c == 20 || c == 11 || c == 21) l[static_cast<size_t>((c % 10) * 2 + c / 10 - 1)] = std::stod(righe[j + 1]);
    }
    if (std::make_pair(l[2], l[3]) < std::make_pair(l[0], l[1])) l = {l[2], l[3], l[0], l[1]};
    linee.push_back(l);
  }
  ASSERT_GT(linee.size(), 100u);
  int quasiUguali = 0;
  for (size_t i = 0; i < linee.size(); ++i)
    for (size_t j = i + 1; j < linee.size(); ++j) {
      double d = 0;
      for (size_t c = 0; c < 4; ++c) d = std::max(d, std::fabs(linee[i][c] - linee[j][c]));
      quasiUguali += d < 1e-3;
    }
  EXPECT_EQ(quasiUguali, 0);
}
