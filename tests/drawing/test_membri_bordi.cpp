// The bill, the plan (second section and third view), the report picture and the 3D view show
// the members of an opening as worked by hand, in every position: inside the slab, against each
// side, in each corner, over a whole span and ending inside the last joist, for each design
// method and for members shallower than, as deep as and deeper than the joists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../comune/foro_prova.h"
#include "drawing/canvas_registra.h"
#include "drawing/primitive.h"
#include "foglio_prova.h"
#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "report/computo.h"
#include "report/figure_solaio.h"
#include "view3d/registra3d.h"
#include "view3d/scena3d.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

// What one reader shows of the members of one direction.
struct MembriDirezione {
  int Membri = 0;                 // members built
  std::multiset<float> Ferri;     // developed length of each bar of one member, cm
  int StaffePerMembro = 0;        // stirrups in one member's row
};

// The bill: its bar and stirrup rows and its concrete.
struct Bill {
  std::map<char, MembriDirezione> Dir;
  std::string Volume;  // as printed, m3
};

Bill LeggiComputo(Progetto& p) {
  Bill b;
  const std::string doc = Computo(p);
  const std::regex longi(R"(\\intbl  dir\. ([XY])\\cell  (sup|inf)\.\\cell  (2 x )?(\d+)\\cell  \\'d8 \d+\\cell  ([0-9.]+))");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), longi); it != std::sregex_iterator(); ++it) {
    MembriDirezione& d = b.Dir[(*it)[1].str()[0]];
    d.Membri = (*it)[3].matched ? 2 : 1;
    for (int k = 0; k < std::stoi((*it)[4]); ++k) d.Ferri.insert(std::stof((*it)[5]));
  }
  const std::regex staffe(R"(\\intbl  dir\. ([XY])\\cell  (2 x )?(\d+)\\cell  \\'d8 \d+\\cell  [0-9.]+\\cell)");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), staffe); it != std::sregex_iterator(); ++it)
    b.Dir[(*it)[1].str()[0]].StaffePerMembro = std::stoi((*it)[3]);
  std::smatch v;
  if (std::regex_search(doc, v, std::regex(R"(Volume calcestruzzo = ([0-9.]+) mc)"))) b.Volume = v[1];
  return b;
}

// The secondary joists of method C as a reader shows them: how many are laid, the length of
// each row of bars (one joist's), their concrete (m3: the webs and the topping of the strips
// they rebuild between the beams).
struct Secondari {
  int Travetti = 0;
  std::multiset<float> Righe;
  double Volume = 0;
};

Secondari SecondariNelComputo(const std::string& doc) {
  Secondari s;
  const std::regex riga(R"(\\intbl  (continue|di inizio|di fine)\\cell  (sup|inf)\.\\cell  (\d+) x (\d+)\\cell  \\'d8 \d+\\cell  ([0-9.]+))");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), riga); it != std::sregex_iterator(); ++it) {
    s.Travetti = std::stoi((*it)[3]);
    s.Righe.insert(std::stof((*it)[5]));
  }
  return s;
}

// The 3D view lays the secondary joists and the topping of their strips between x1 and x2 (cm).
Secondari SecondariIn3D(const std::vector<Chiamata3D>& solaio, float x1, float x2, float H, float t) {
  Secondari s;
  for (const Chiamata3D& c : solaio) {
    if (std::fabs(c.A.X - x1) > 1e-3f || std::fabs(c.B.X - x2) > 1e-3f) continue;
    s.Volume += std::fabs(double{c.B.X - c.A.X} * (c.B.Y - c.A.Y) * (c.B.Z - c.A.Z)) * 1e-6;
    s.Travetti += std::fabs(std::min(c.A.Z, c.B.Z)) < 1e-3f && std::fabs(std::max(c.A.Z, c.B.Z) - (H - t)) < 1e-3f;
  }
  return s;
}

// The plan draws one joist's bars beside its strip, 60 under the slab's top side: each row a
// line with a hook of 10 at each end where it has one; the row's length is its pieces' sum.
Secondari SecondariInPianta(const RegistroDisegno& r, const Progetto& p) {
  Secondari s;
  const float x0 = p.LatoX + 160, y = 180 + p.LatoY - 60;
  const std::vector<Elemento> ferri = r.DiTipo(TipoElemento::Linea, LayerFerri);
  const auto nellaFascia = [&](const Elemento& e) {
    return e.X1 > x0 - 40 && e.X2 > x0 - 40 && std::min(e.Y1, e.Y2) > y - 30 && std::max(e.Y1, e.Y2) < y + 40;
  };
  for (const Elemento& e : ferri) {
    if (!nellaFascia(e) || e.Y1 != e.Y2) continue;
    float L = PezzoIntero(e.X2 - e.X1);
    for (const Elemento& g : ferri)
      if (nellaFascia(g) && g.X1 == g.X2 && (g.X1 == e.X1 || g.X1 == e.X2) && (g.Y1 == e.Y1 || g.Y2 == e.Y1))
        L += PezzoIntero(g.Y2 - g.Y1);
    s.Righe.insert(L);
  }
  return s;
}

// The 3D view: its member concrete, and each strip as a bar (open) or a stirrup (closed loop).
struct Vista {
  std::map<char, MembriDirezione> Dir;
  double Volume = 0;  // m3
  std::vector<Chiamata3D> Scatole, Solaio;
  float ZMin = 1e9f, ZMax = -1e9f;  // cm, the lowest and highest point of any bar
  std::set<float> Correnti;         // cm, heights of the bars' level runs
};

Vista Leggi3D(Progetto& p) {
  Vista v;
  p.Stato3D = StatoOpera::Post;
  p.Mostra3DStruttura = 1;
  Renderer3DRegistra r;
  DisegnaScena3D(p, r);
  v.Scatole = r.Scatole(3);
  v.Solaio = r.Scatole(0);
  for (const Chiamata3D& c : v.Scatole)
    v.Volume += double{c.B.X - c.A.X} * (c.B.Y - c.A.Y) * (c.B.Z - c.A.Z) * 1e-6;
  std::map<char, int> staffe;
  std::map<char, std::vector<float>> ferri;
  for (const Chiamata3D& s : r.DiTipo(Chiamata3D::Tipo::Striscia)) {
    const Punto3D& a = s.Punti.front();
    const Punto3D& b = s.Punti[2];
    if (s.Punti.size() == 5) {  // a stirrup lies square to its member
      ++staffe[a.X == b.X ? 'X' : 'Y'];
      continue;
    }
    // A bar: its pieces each taken to a whole cm, as the bill's schedule adds them.
    float L = 0;
    for (const Punto3D& q : s.Punti) {
      v.ZMin = std::min(v.ZMin, q.Z);
      v.ZMax = std::max(v.ZMax, q.Z);
    }
    for (size_t k = 1; k < s.Punti.size(); ++k) {
      const Punto3D& q = s.Punti[k - 1];
      const Punto3D& w = s.Punti[k];
      if (q.Z == w.Z) v.Correnti.insert(q.Z);
      L += PezzoIntero(std::hypot(w.X - q.X, w.Y - q.Y, w.Z - q.Z));
    }
    const Punto3D& z = s.Punti.back();
    ferri[std::fabs(z.X - a.X) > std::fabs(z.Y - a.Y) ? 'X' : 'Y'].push_back(L);
  }
  const std::vector<Membro> membri = MembriForo(p, StatoOpera::Post);
  for (char d : {'X', 'Y'}) {
    const int n = ContaMembri(membri, d == 'X' ? Direzione::X : Direzione::Y);
    v.Dir[d].Membri = n;
    if (n == 0) continue;
    v.Dir[d].StaffePerMembro = staffe[d] / n;
    // Every member of a direction has the same bars: the first member's share.
    const std::vector<float>& f = ferri[d];
    v.Dir[d].Ferri.insert(f.begin(), f.begin() + static_cast<long>(f.size()) / n);
  }
  return v;
}

// The plan: the bar labels of the second section (members along X) and of the third view
// (members along Y), the stirrups standing in each, the members' labels in plan, and what the
// third view of methods B and C draws.
struct Pianta {
  std::map<char, MembriDirezione> Dir;
  bool EtichettaX = false, EtichettaY = false;
  int EstremiAperti = 0;  // ends of members embedded in a support that the plan leaves open
  bool TitoloTerzaVista = false;  // "Cordolo dir. Y" or "Trave Y" below the second section
  int ContornoTerzaVista = 0;     // outline lines and dimensions in the third view's band
  std::set<std::string> QuoteTerzaVista;  // the third view's dimension texts, 20 under it
  bool PiegatoInAlto = false;     // method A: the bent bar's top run under the beam's top
};

constexpr float kH = 24;  // cm, the joists' depth

// Rows of the post-operam sheet (slab corner at LatoX + 160, 180): a member deeper than the
// joists lowers the second section by the excess dH and the third view by three times it.
struct Righe {
  float YS2, YS3;
};
Righe RigheFoglio(float altezza) {
  const float dH = std::max(altezza - kH, 0.0f);
  return {-dH, -dH - 140 - 2 * (dH + kH)};
}

Pianta LeggiPianta(Progetto& p, float altezza) {
  Pianta pi;
  const Righe rg = RigheFoglio(altezza);
  const RegistroDisegno r = Foglio(p);
  const float x0 = p.LatoX + 160, y0 = 180;
  const std::regex etichetta(R"((\d+) \S+  L=([0-9.]+))");
  for (const Elemento& e : r.DiTipo(TipoElemento::Testo, LayerTestoTitoli)) {
    std::smatch m;
    // The members' labels stand in the plan, above the section titles of the same words.
    const bool inPianta = e.Y1 > 180;
    pi.EtichettaX |= inPianta && (e.Testo == "Trave X" || e.Testo == "Cordolo X");
    pi.EtichettaY |= inPianta && (e.Testo == "Trave Y" || e.Testo == "Cordolo Y");
    pi.TitoloTerzaVista |= !inPianta && e.X1 > x0 - 1 && (e.Testo == "Trave Y" || e.Testo == "Cordolo dir. Y");
    if (!std::regex_match(e.Testo, m, etichetta)) continue;
    // Labels of the post-operam state, below its plan: the second section's are above the third
    // view's.
    if (e.X1 < p.LatoX + 100) continue;
    const char d = e.Y1 > rg.YS3 + kH ? 'X' : 'Y';
    for (int k = 0; k < std::stoi(m[1]); ++k) pi.Dir[d].Ferri.insert(std::stof(m[2]));
  }
  // The third view's band, from 20 under its soffit (its dimensions) to 5 over its top.
  const auto nellaTerzaVista = [&](const Elemento& e) {
    const float basso = rg.YS3 - 21, alto = rg.YS3 + altezza + 5;
    return e.X1 > x0 - 40 && std::min(e.Y1, e.Y2) > basso && std::max(e.Y1, e.Y2) < alto;
  };
  for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerBordo)) pi.ContornoTerzaVista += nellaTerzaVista(e);
  for (const Elemento& e : r.DiTipo(TipoElemento::Quota)) {
    pi.ContornoTerzaVista += nellaTerzaVista(e);
    if (nellaTerzaVista(e) && std::fabs(e.Y1 - (rg.YS3 - 20)) < 1e-3f) pi.QuoteTerzaVista.insert(e.Testo);
  }
  // Each end that runs into a support is closed across the member's faces, where the bill and
  // the 3D view end its concrete.
  auto chiusa = [&](float xa, float ya, float xb, float yb) {
    for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerBordo)) {
      const bool avanti = std::fabs(e.X1 - xa) < 1e-3f && std::fabs(e.Y1 - ya) < 1e-3f &&
                          std::fabs(e.X2 - xb) < 1e-3f && std::fabs(e.Y2 - yb) < 1e-3f;
      const bool indietro = std::fabs(e.X1 - xb) < 1e-3f && std::fabs(e.Y1 - yb) < 1e-3f &&
                            std::fabs(e.X2 - xa) < 1e-3f && std::fabs(e.Y2 - ya) < 1e-3f;
      if (avanti || indietro) return true;
    }
    return false;
  };
  for (const Membro& m : MembriForo(p, StatoOpera::Post))
    for (int estremo : {1, 2}) {
      if (!(estremo == 1 ? m.Sostegno1 : m.Sostegno2)) continue;
      const float a = estremo == 1 ? m.Cls1 : m.Cls2;
      pi.EstremiAperti += m.Dir == Direzione::X ? !chiusa(x0 + a, y0 + m.Faccia1, x0 + a, y0 + m.Faccia2)
                                     : !chiusa(x0 + m.Faccia1, y0 + a, x0 + m.Faccia2, y0 + a);
    }
  // The stirrups: in the second section (along X) the member stands on the joists' soffit
  // yS2 - H; in the third view (along Y) on its soffit yS3.
  for (char d : {'X', 'Y'}) {
    const DatiCordolo& t = d == 'X' ? p.Stato[StatoOpera::Post].CordX : p.Stato[StatoOpera::Post].CordY;
    const float base = d == 'X' ? rg.YS2 - kH : rg.YS3;
    const float y1 = base + t.Copriferro, y2 = base + t.Altezza - t.Copriferro;
    for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerFerri))
      pi.Dir[d].StaffePerMembro += e.X1 == e.X2 && e.X1 > p.LatoX + 100 &&
                                   std::fabs(std::min(e.Y1, e.Y2) - y1) < 1e-3f &&
                                   std::fabs(std::max(e.Y1, e.Y2) - y2) < 1e-3f;
  }
  // Method A, slab before the opening: the bent bar's top run, from the cover to the joist's
  // far face, 1 cm inside the cover under the beam's own top.
  const TrattiMembro tx = TrattiDelMembro(p, StatoOpera::Post, Direzione::X);
  if (p.ClasseForo == Metodo::A && tx.Presente) {
    const float yt = rg.YS2 - kH + altezza - 3.5f;
    for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerFerri))
      pi.PiegatoInAlto |= std::fabs(e.Y1 - yt) < 1e-3f && std::fabs(e.Y2 - yt) < 1e-3f &&
                          std::fabs(std::min(e.X1, e.X2) - (x0 + tx.Ferri1 + 2.5f)) < 1e-3f &&
                          std::fabs(std::max(e.X1, e.X2) - (x0 + tx.Ferri1 + 12)) < 1e-3f;
  }
  return pi;
}

// The report picture: the area of member grey inside the opening zone, cm2, sampled every cm.
double AreaGrigiaNellaZona(Progetto& p) {
  CanvasRegistra tela(LarghezzaFiguraSolaio * 10, AltezzaFiguraSolaio * 10);
  const float scala = DisSolRela(p, StatoOpera::Post, tela);
  struct R {
    double x1, y1, x2, y2;
    int32_t c;
  };
  std::vector<R> rett;
  for (const Operazione& o : tela.DiTipo(TipoOperazione::RiquadroPieno)) {
    // Back from pixels to slab cm (the slab's corner lies at 50, 30 of the picture's plan).
    auto cx = [&](double x) { return x / scala - 40 - 50; };
    auto cy = [&](double y) { return (tela.Altezza() - y) / scala - 40 - 30; };
    rett.push_back({std::min(cx(o.X1), cx(o.X2)), std::min(cy(o.Y1), cy(o.Y2)),
                    std::max(cx(o.X1), cx(o.X2)), std::max(cy(o.Y1), cy(o.Y2)), o.Colore});
  }
  const GeometriaStato g = GeometriaDelloStato(p, StatoOpera::Post);
  const float x1 = g.ZonaForoXIni, x2 = g.ZonaForoXFin;
  const float y1 = g.ZonaForoYIni, y2 = g.ZonaForoYFin;
  double area = 0;
  for (double x = x1 + 0.5; x < x2; x += 1)
    for (double y = y1 + 0.5; y < y2; y += 1) {
      int32_t colore = -1;
      for (const R& q : rett)
        if (x > q.x1 && x < q.x2 && y > q.y1 && y < q.y2) colore = q.c;  // the last drawn shows
      area += colore == RGBColore(175, 175, 175);
    }
  return area;
}

// The footprint of the 3D members inside the opening zone, cm2.
double AreaMembri3DNellaZona(const Progetto& p, const std::vector<Chiamata3D>& scatole) {
  const GeometriaStato g = GeometriaDelloStato(p, StatoOpera::Post);
  double area = 0;
  for (const Chiamata3D& c : scatole) {
    const double w = std::min<double>(c.B.X, g.ZonaForoXFin) - std::max<double>(c.A.X, g.ZonaForoXIni);
    const double h = std::min<double>(c.B.Y, g.ZonaForoYFin) - std::max<double>(c.A.Y, g.ZonaForoYIni);
    if (w > 0 && h > 0) area += w * h;
  }
  return area;
}

// The members of one direction worked by hand on the default slab (510 x 430, joists 12 wide with
// faces at 1 + 62 i .. 13 + 62 i, supports 20 deep) for the 100 x 120 test opening: how many are
// built, the run of their bars and the length their stirrups fill (cm). Method A beams rest on
// the first whole joist each side and pass 5 beyond it (12 + 5 = 17), their stirrups stop
// 12 + 24 - 8 = 28 short of the beam's ends; method B trimmers of 35 (along X) and 25 (along Y)
// wide run to the outer faces of the crossing ones and are stirred between their inner faces;
// method C beams of 20 span the slab, 430 + 2 x 20.
struct Lato {
  int n;
  float ferri, staffe;
  int nStaffe;          // stirrups at 15 in the row: staffe / 15 taken down, plus one
  bool appoggio1 = false, appoggio2 = false;  // the run ends in a support (method A)
};
struct Atteso {
  const char* posizione;
  Lato x, y;
};
const Lato kNessuno{0, 0, 0, 0};

// Method A. Inside: zone 150..250, joist 2 ends at 137, joist 5 starts at 311 (joist 4, 249..261,
// is cut): 120..328, stirred 148..300. At the left side: -20..125 + 17 = 142, stirred 0..114.
// At the right side: 385 - 17 = 368..530, stirred 396..510. Ending inside the last joist
// (zone 403..503): no whole joist after it to rest on, so the beam runs into the support as at
// the side itself, 368..530, stirred 396..510, its bottom bar straight there.
const Atteso kMetodoA[] = {
    {"interno", {2, 208, 152, 11}, kNessuno},
    {"lato sinistro", {2, 162, 114, 8, true, false}, kNessuno},
    {"lato destro", {2, 162, 114, 8, false, true}, kNessuno},
    {"lato inferiore", {1, 208, 152, 11}, kNessuno},
    {"lato superiore", {1, 208, 152, 11}, kNessuno},
    {"angolo in basso a sinistra", {1, 162, 114, 8, true, false}, kNessuno},
    {"angolo in basso a destra", {1, 162, 114, 8, false, true}, kNessuno},
    {"angolo in alto a sinistra", {1, 162, 114, 8, true, false}, kNessuno},
    {"angolo in alto a destra", {1, 162, 114, 8, false, true}, kNessuno},
    {"intera luce in X", {2, 550, 510, 35, true, true}, kNessuno},
    {"intera luce in Y", kNessuno, kNessuno},
    {"zona che finisce nell'ultimo travetto", {2, 162, 114, 8, false, true}, kNessuno},
};
// Method B. Inside: zone 125..275 by 115..305, openings 150 by 120 between the trimmers. At a
// side the trimmers of the other direction run 20 into the support: 145 = 20 + 125 along X,
// 175 = 20 + 155 along Y, stirred to the slab side. Over a whole length: 20 + 510 + 20 along X,
// 20 + 430 + 20 along Y. Ending inside the last joist: zone 353..503.
const Atteso kMetodoB[] = {
    {"interno", {2, 150, 100, 7}, {2, 190, 120, 9}},
    {"lato sinistro", {2, 145, 100, 7}, {1, 190, 120, 9}},
    {"lato destro", {2, 145, 100, 7}, {1, 190, 120, 9}},
    {"lato inferiore", {1, 150, 100, 7}, {2, 175, 120, 9}},
    {"lato superiore", {1, 150, 100, 7}, {2, 175, 120, 9}},
    {"angolo in basso a sinistra", {1, 145, 100, 7}, {1, 175, 120, 9}},
    {"angolo in basso a destra", {1, 145, 100, 7}, {1, 175, 120, 9}},
    {"angolo in alto a sinistra", {1, 145, 100, 7}, {1, 175, 120, 9}},
    {"angolo in alto a destra", {1, 145, 100, 7}, {1, 175, 120, 9}},
    {"intera luce in X", {2, 550, 510, 35}, kNessuno},
    {"intera luce in Y", kNessuno, {2, 470, 430, 29}},
    {"zona che finisce nell'ultimo travetto", {2, 150, 100, 7}, {2, 190, 120, 9}},
};
// Method C: a beam of 470 stirred over 430 on each X side where slab remains.
const Lato kTraveC{1, 470, 430, 29}, kDueTraviC{2, 470, 430, 29};
const Atteso kMetodoC[] = {
    {"interno", kNessuno, kDueTraviC},
    {"lato sinistro", kNessuno, kTraveC},
    {"lato destro", kNessuno, kTraveC},
    {"lato inferiore", kNessuno, kDueTraviC},
    {"lato superiore", kNessuno, kDueTraviC},
    {"angolo in basso a sinistra", kNessuno, kTraveC},
    {"angolo in basso a destra", kNessuno, kTraveC},
    {"angolo in alto a sinistra", kNessuno, kTraveC},
    {"angolo in alto a destra", kNessuno, kTraveC},
    {"intera luce in X", kNessuno, kNessuno},
    {"intera luce in Y", kNessuno, kDueTraviC},
    {"zona che finisce nell'ultimo travetto", kNessuno, kDueTraviC},
};

// The bars of one member as the schedule lists them: 3 top and 3 bottom of 12 mm, cover 2.5,
// legs of 15 (the design limit; h - 5 is 15 or more for every depth here). A straight bar is
// its run less two covers plus two legs. A method A beam's bottom bar, at an end with slab
// beyond, comes down a leg, runs over the joist (12 - 2.5 = 9.5, taken to 10) and drops at
// 45 degrees from 1 cm under the cover at the beam's top to 1 cm over it at the soffit, a rise
// of h - 7: the diagonal is (h - 7) sqrt 2 and ends d = 12 + h - 7 in from the run's end; at an
// end in a support it is a leg of 15 from the cover. Each piece taken to a whole cm, halves to
// even, as the schedule writes it.
std::multiset<float> FerriAttesi(int metodo, char dir, const Lato& l, float h) {
  std::multiset<float> f;
  if (l.n == 0) return f;
  const float dritto = l.ferri - 5 + 30;
  for (int k = 0; k < 3; ++k) f.insert(dritto);
  if (metodo != 0 || dir != 'X') {
    for (int k = 0; k < 3; ++k) f.insert(dritto);
    return f;
  }
  const double salita = h - 7.0, d = 12 + salita;
  const double testa = 15 + 10 + std::nearbyint(salita * std::sqrt(2.0));
  const double e1 = l.appoggio1 ? 2.5 : d, e2 = l.appoggio2 ? 2.5 : d;
  const double piegato = (l.appoggio1 ? 15 : testa) + std::nearbyint(l.ferri - e1 - e2) +
                         (l.appoggio2 ? 15 : testa);
  for (int k = 0; k < 3; ++k) f.insert(static_cast<float>(piegato));
  return f;
}

// The members of state 1 of p, with trimmers h deep, against what was worked by hand: bill, 3D
// view, plan and report picture alike.
void ControllaMembri(Progetto& p, int metodo, const Atteso& a, float h) {
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  for (DatiCordolo* t : {&s.CordX, &s.CordY}) t->Altezza = h;

  const Bill bill = LeggiComputo(p);
  const Vista v = Leggi3D(p);
  const Pianta pi = LeggiPianta(p, h);
  for (char d : {'X', 'Y'}) {
    SCOPED_TRACE(d);
    const auto trova = [&](const std::map<char, MembriDirezione>& m) {
      const auto it = m.find(d);
      return it == m.end() ? MembriDirezione{} : it->second;
    };
    const Lato& l = d == 'X' ? a.x : a.y;
    const std::multiset<float> ferri = FerriAttesi(metodo, d, l, h);
    const MembriDirezione b = trova(bill.Dir), g = trova(v.Dir), q = trova(pi.Dir);
    // Members, bars and stirrups: the bill prices and the 3D view builds what was worked
    // by hand.
    EXPECT_EQ(b.Membri, l.n);
    EXPECT_EQ(g.Membri, l.n);
    EXPECT_EQ(b.Ferri, ferri);
    EXPECT_EQ(g.Ferri, ferri);
    EXPECT_EQ(b.StaffePerMembro, l.nStaffe);
    EXPECT_EQ(g.StaffePerMembro, l.nStaffe);
    // The plan labels the members that are built and draws one of them, in the second
    // section (along X) or in the third view (along Y), with the same bars and row.
    EXPECT_EQ(l.n > 0, d == 'X' ? pi.EtichettaX : pi.EtichettaY);
    EXPECT_EQ(q.Ferri, ferri);
    if (metodo != 0 || d == 'X') {
      EXPECT_EQ(q.StaffePerMembro, l.nStaffe);
    }
  }
  EXPECT_EQ(pi.EstremiAperti, 0);
  // Methods B and C show a member along Y in the third view: where none is built the view
  // and its title are left out.
  if (metodo != 0) {
    EXPECT_EQ(pi.TitoloTerzaVista, a.y.n > 0);
    EXPECT_EQ(pi.ContornoTerzaVista > 0, a.y.n > 0) << pi.ContornoTerzaVista;
    // Its span: method B's trimmer between the outer faces of those along X (or from the
    // support), its bars' run; method C's beam over the slab's 430.
    if (a.y.n > 0) {
      EXPECT_EQ(pi.QuoteTerzaVista.count(std::to_string(static_cast<int>(metodo == 1 ? a.y.ferri : 430))), 1u);
    }
  }
  // The bars run 1 cm inside the covers of their own member, which stands on the joists'
  // soffit: at 3.5 and h - 3.5, the bent bar of method A rising to the beam's own top; no
  // leg leaves the member.
  if (a.x.n + a.y.n > 0) {
    EXPECT_EQ(v.Correnti, (std::set<float>{3.5f, h - 3.5f}));
    EXPECT_GE(v.ZMin, 0.0f);
    EXPECT_LE(v.ZMax, h);
  }
  if (metodo == 0 && a.x.n > 0 && !a.x.appoggio1) {
    EXPECT_TRUE(pi.PiegatoInAlto);
  }
  // Method C: the secondary joists the 3D view lays are those the bill prices, each with the
  // rows of bars the plan draws.
  double volume3D = v.Volume;
  if (metodo == 2) {
    const std::string doc = Computo(p);
    const GeometriaStato g = GeometriaDelloStato(p, StatoOpera::Post);
    const float x1 = g.SolaioPrimaX ? g.ZonaForoXIni + p.Stato[StatoOpera::Post].CordY.Base : 0;
    const float x2 = g.SolaioDopoX ? g.ZonaForoXFin - p.Stato[StatoOpera::Post].CordY.Base : p.LatoX;
    const Secondari sb = SecondariNelComputo(doc);
    const Secondari sg = SecondariIn3D(v.Solaio, x1, x2, p.AltezzaTravetti, p.SpessoreCappa);
    const Secondari sp = SecondariInPianta(Foglio(p), p);
    // An opening over the whole span in Y leaves no strip for them: none is laid, priced or
    // drawn with its bars.
    const bool interaY = std::string(a.posizione) == "intera luce in Y";
    EXPECT_EQ(sb.Travetti > 0, !interaY);
    EXPECT_EQ(sb.Travetti, sg.Travetti);
    EXPECT_EQ(sb.Righe, sp.Righe);
    // One top and one bottom row a joist: from 2.5 inside the far face of a beam (20 wide) or
    // of the embedment (20 deep) to the same at the other end, hooked 10 at each end: over
    // the 100 of the opening 100 + 2 x 20 - 2 x 2.5 + 2 x 10, over the slab's 510 in X
    // 510 + 2 x 20 - 5 + 20.
    const float ferri = std::string(a.posizione) == "intera luce in X" ? 565 : 155;
    if (!interaY) {
      EXPECT_EQ(sb.Righe, (std::multiset<float>{ferri, ferri}));
    }
    volume3D += sg.Volume;
  }
  // The concrete: the bill's volume is that of the 3D members, and the report picture shows
  // the 3D members' footprint inside the opening zone.
  EXPECT_EQ(bill.Volume, FormatoNum(static_cast<float>(volume3D), 2));
  EXPECT_NEAR(AreaGrigiaNellaZona(p), AreaMembri3DNellaZona(p, v.Scatole), 1.0);
}

}  // namespace

TEST(MembriAiBordi, ComeCalcolatoAManoInComputoPiantaFiguraE3D) {
  const std::vector<PosizioneForo> posizioni = PosizioniDiProva();
  const Atteso* tabelle[] = {kMetodoA, kMetodoB, kMetodoC};
  for (int metodo : {0, 1, 2})
    for (size_t i = 0; i < posizioni.size(); ++i)
      for (float h : {20.0f, 24.0f, 40.0f}) {
        const PosizioneForo& k = posizioni[i];
        const Atteso& a = tabelle[metodo][i];
        SCOPED_TRACE(testing::Message() << "metodo " << metodo << ", " << k.nome << ", h " << h);
        ASSERT_STREQ(a.posizione, k.nome);
        Progetto p = Predefinito(static_cast<Metodo>(metodo));
        PosizionaForo(p, k);
        ControllaMembri(p, metodo, a, h);
      }
}

// A method A zone that starts within a joist of the slab's side (DistX 5, DimX 90: zone 5..95,
// the first joist 1..13 is cut) leaves slab before it but no whole joist to rest on: the beam runs
// 20 into the support as at the side itself, -20..142, stirred 0..114, its bottom bar straight
// into the support with a leg of 15, never bent up over the cut joist. Top bar 162 - 5 + 30 = 187.
TEST(MembriAiBordi, ZonaEntroUnTravettoDalLatoComeAlLato) {
  const Atteso a{"entro un travetto dal lato", {1, 162, 114, 8, true, false}, kNessuno};
  for (float h : {20.0f, 24.0f, 40.0f}) {
    SCOPED_TRACE(h);
    Progetto p = Predefinito(Metodo::A);
    PosizionaForo(p, 5, 0, 90, 120);
    ControllaMembri(p, 0, a, h);
  }
}

#ifdef CALBRIX_HAVE_CAIRO
// The plan and the report picture of the whole-span and corner openings. The plans are written
// for people to look at and only their writing is checked; in the report pictures, drawn at
// twice the size, a point in the middle of the opening is white and one in the middle of a
// member grey, at the places worked by hand (slab cm).
TEST(MembriAiBordi, PianteEFigurePerChiGuarda) {
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  struct Caso {
    ForoDiProva foro;
    float foroX, foroY;                // a point of the opening
    std::vector<std::pair<float, float>> membri;  // a point of each member built
  };
  const Caso casi[] = {
      // Trimmers along Y at 95..120 and 270..295 over the whole length.
      {{"membri_B_intera_luce_Y", 1, 120, 0, 150, 430}, 195, 215, {{107.5f, 215}, {282.5f, 215}}},
      // The opening 0..150 by 0..150; trimmers at 150..175 along Y and 150..185 along X.
      {{"membri_B_angolo", 1, 0, 0, 150, 150}, 75, 75, {{162.5f, 75}, {75, 167.5f}}},
      // The opening 150..240 by 0..150; the upper beam at 150..170.
      {{"membri_A_lato_inferiore", 0, 150, 0, 90, 150}, 195, 75, {{195, 160}}},
      // The opening 0..90 by 150..300; the beams at 130..150 and 300..320.
      {{"membri_A_lato_sinistro", 0, 0, 150, 90, 150}, 45, 225, {{45, 140}, {45, 310}}},
      // The opening 5..95 by 150..300, within a joist of the side: the beams run into the support.
      {{"membri_A_entro_un_travetto", 0, 5, 150, 90, 150}, 50, 225, {{50, 140}, {50, 310}}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.foro.nome);
    Progetto p = Predefinito(static_cast<Metodo>(k.foro.metodo));
    PosizionaForo(p, k.foro);
    p.SfondoChiaro = 1;
    ImpostaColori(p);
    const VistaPiano v = VistaFoglio(p);
    CanvasCairo tela(1600, 1000);
    DisegnaSolaio(p, DestinazioneSchermo(p, tela, v));
    std::string errore;
    const std::string base = std::string(CALBRIX_ARTIFACTS) + "/" + k.foro.nome;
    EXPECT_TRUE(tela.SalvaPng(base + "_pianta.png", errore)) << errore;
    CanvasCairo figura(LarghezzaFiguraSolaio, AltezzaFiguraSolaio, 2);
    const float scala = DisSolRela(p, StatoOpera::Post, figura);
    EXPECT_TRUE(figura.SalvaPng(base + "_figura.png", errore)) << errore;
    // Slab point (x, y) to image pixel: the slab corner stands at (50, 30) of the picture's
    // plan, 40 in from its lower left corner.
    const auto colore = [&](float x, float y) {
      const double px = (x + 90) * scala * figura.Scala();
      const double py = (figura.Altezza() - (y + 70) * scala) * figura.Scala();
      return figura.Pixel(static_cast<int>(px), static_cast<int>(py));
    };
    EXPECT_EQ(colore(k.foroX, k.foroY), RGBColore(255, 255, 255));
    for (const auto& [x, y] : k.membri) EXPECT_EQ(colore(x, y), RGBColore(175, 175, 175)) << x << ", " << y;
  }
}
#endif
