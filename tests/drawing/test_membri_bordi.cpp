// The bill, the plan, the report picture and the 3D view agree on the members of an opening in
// every position: inside the slab, against each side, in each corner, over a whole span and
// ending inside the last joist, for each design method.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "../comune/foro_prova.h"
#include "drawing/canvas_registra.h"
#include "drawing/primitive.h"
#include "foglio_prova.h"
#include "model/armature_membri.h"
#include "model/formato.h"
#include "report/computo.h"
#include "report/figure_solaio.h"
#include "view3d/registra3d.h"
#include "view3d/scena3d.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

// What one reader shows of the members of one direction.
struct Direzione {
  int Membri = 0;                 // members built
  std::multiset<float> Ferri;     // developed length of each bar of one member, cm
  int StaffePerMembro = 0;        // stirrups in one member's row
};

// The bill: its bar and stirrup rows and its concrete.
struct Bill {
  std::map<char, Direzione> Dir;
  std::string Volume;  // as printed, m3
};

Bill LeggiComputo(Progetto& p) {
  Bill b;
  const std::string doc = Computo(p);
  const std::regex longi(R"(\\intbl  dir\. ([XY])\\cell  (sup|inf)\.\\cell  (2 x )?(\d+)\\cell  \\'d8 \d+\\cell  ([0-9.]+))");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), longi); it != std::sregex_iterator(); ++it) {
    Direzione& d = b.Dir[(*it)[1].str()[0]];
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

// The 3D view: its member concrete, and each strip as a bar (open) or a stirrup (closed loop).
struct Vista {
  std::map<char, Direzione> Dir;
  double Volume = 0;  // m3
  std::vector<Chiamata3D> Scatole;
};

Vista Leggi3D(Progetto& p) {
  Vista v;
  p.Stato3D = 1;
  p.Mostra3DStruttura = 1;
  Renderer3DRegistra r;
  DisegnaScena3D(p, r);
  v.Scatole = r.Scatole(3);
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
    for (size_t k = 1; k < s.Punti.size(); ++k) {
      const Punto3D& q = s.Punti[k - 1];
      const Punto3D& w = s.Punti[k];
      L += PezzoIntero(std::hypot(w.X - q.X, w.Y - q.Y, w.Z - q.Z));
    }
    const Punto3D& z = s.Punti.back();
    ferri[std::fabs(z.X - a.X) > std::fabs(z.Y - a.Y) ? 'X' : 'Y'].push_back(L);
  }
  const std::vector<Membro> membri = MembriForo(p, 1);
  for (char d : {'X', 'Y'}) {
    const int n = ContaMembri(membri, d == 'X' ? 0 : 1);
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
// (members along Y), the stirrups standing in each, and the members' labels in plan.
struct Pianta {
  std::map<char, Direzione> Dir;
  bool EtichettaX = false, EtichettaY = false;
  int EstremiAperti = 0;  // ends of members embedded in a support that the plan leaves open
};

// With every member 24 deep, as deep as the joists: second section at 0, third view at -188.
constexpr float kYS2 = 0, kYS3 = -188, kH = 24;

Pianta LeggiPianta(Progetto& p) {
  Pianta pi;
  const RegistroDisegno r = Foglio(p);
  const std::regex etichetta(R"((\d+) \S+  L=([0-9.]+))");
  for (const Elemento& e : r.DiTipo(TipoElemento::Testo, LayerTestoTitoli)) {
    std::smatch m;
    // The members' labels stand in the plan, above the section titles of the same words.
    const bool inPianta = e.Y1 > 180;
    pi.EtichettaX |= inPianta && (e.Testo == "Trave X" || e.Testo == "Cordolo X");
    pi.EtichettaY |= inPianta && (e.Testo == "Trave Y" || e.Testo == "Cordolo Y");
    if (!std::regex_match(e.Testo, m, etichetta)) continue;
    // Labels of the post-operam state, below its plan: the second section's are above the third
    // view's.
    if (e.X1 < p.LatoX + 100) continue;
    const char d = e.Y1 > kYS3 + kH ? 'X' : 'Y';
    for (int k = 0; k < std::stoi(m[1]); ++k) pi.Dir[d].Ferri.insert(std::stof(m[2]));
  }
  // Each end that runs into a support is closed across the member's faces, where the bill and
  // the 3D view end its concrete (post-operam slab corner at LatoX + 160, 180).
  const float x0 = p.LatoX + 160, y0 = 180;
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
  for (const Membro& m : MembriForo(p, 1))
    for (int estremo : {1, 2}) {
      if (!(estremo == 1 ? m.Sostegno1 : m.Sostegno2)) continue;
      const float a = estremo == 1 ? m.Cls1 : m.Cls2;
      pi.EstremiAperti += m.Dir == 0 ? !chiusa(x0 + a, y0 + m.Faccia1, x0 + a, y0 + m.Faccia2)
                                     : !chiusa(x0 + m.Faccia1, y0 + a, x0 + m.Faccia2, y0 + a);
    }
  for (char d : {'X', 'Y'}) {
    const DatiCordolo& t = d == 'X' ? p.Stato[1].CordX : p.Stato[1].CordY;
    const float base = d == 'X' ? kYS2 - kH : kYS3;
    const float y1 = base + t.Copriferro, y2 = base + t.Altezza - t.Copriferro;
    for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerFerri))
      pi.Dir[d].StaffePerMembro += e.X1 == e.X2 && e.X1 > p.LatoX + 100 &&
                                   std::fabs(std::min(e.Y1, e.Y2) - y1) < 1e-3f &&
                                   std::fabs(std::max(e.Y1, e.Y2) - y2) < 1e-3f;
  }
  return pi;
}

// The report picture: the area of member grey inside the opening zone, cm2, sampled every cm.
double AreaGrigiaNellaZona(Progetto& p) {
  CanvasRegistra tela(LarghezzaFiguraSolaio * 10, AltezzaFiguraSolaio * 10);
  const float scala = DisSolRela(p, 1, tela);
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
  const float x1 = p.ZonaForoXIni[1], x2 = p.ZonaForoXFin[1];
  const float y1 = p.ZonaForoYIni[1], y2 = p.ZonaForoYFin[1];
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
  double area = 0;
  for (const Chiamata3D& c : scatole) {
    const double w = std::min<double>(c.B.X, p.ZonaForoXFin[1]) - std::max<double>(c.A.X, p.ZonaForoXIni[1]);
    const double h = std::min<double>(c.B.Y, p.ZonaForoYFin[1]) - std::max<double>(c.A.Y, p.ZonaForoYIni[1]);
    if (w > 0 && h > 0) area += w * h;
  }
  return area;
}

}  // namespace

TEST(MembriAiBordi, ComputoPiantaFiguraE3DConcordano) {
  for (int metodo : {0, 1, 2})
    for (const PosizioneForo& k : PosizioniDiProva()) {
      SCOPED_TRACE(testing::Message() << "metodo " << metodo << ", " << k.nome);
      Progetto p = Predefinito(metodo);
      StatoSolaio& s = p.Stato[1];
      PosizionaForo(p, k);
      for (DatiCordolo* t : {&s.CordX, &s.CordY}) t->Altezza = kH;

      const Bill bill = LeggiComputo(p);
      const Vista v = Leggi3D(p);
      const Pianta pi = LeggiPianta(p);
      for (char d : {'X', 'Y'}) {
        SCOPED_TRACE(d);
        const auto trova = [&](const std::map<char, Direzione>& m) {
          const auto it = m.find(d);
          return it == m.end() ? Direzione{} : it->second;
        };
        const Direzione b = trova(bill.Dir), g = trova(v.Dir), q = trova(pi.Dir);
        // Members, bars and stirrups: the bill prices what the 3D view builds.
        EXPECT_EQ(b.Membri, g.Membri);
        EXPECT_EQ(b.Ferri, g.Ferri);
        EXPECT_EQ(b.StaffePerMembro, g.StaffePerMembro);
        // The plan labels the same members and draws one of them with the bill's bars and row.
        EXPECT_EQ(g.Membri > 0, d == 'X' ? pi.EtichettaX : pi.EtichettaY);
        EXPECT_EQ(b.Ferri.empty() ? std::multiset<float>{} : b.Ferri, q.Ferri);
        if (metodo != 0 || d == 'X') EXPECT_EQ(b.StaffePerMembro, q.StaffePerMembro);
      }
      EXPECT_EQ(pi.EstremiAperti, 0);
      // The concrete: the bill's volume is that of the 3D members, and the report picture shows
      // the 3D members' footprint inside the opening zone.
      EXPECT_EQ(bill.Volume, FormatoNum(static_cast<float>(v.Volume), 2));
      EXPECT_NEAR(AreaGrigiaNellaZona(p), AreaMembri3DNellaZona(p, v.Scatole), 1.0);
    }
}

#ifdef CALBRIX_HAVE_CAIRO
// The plan and the report picture of the whole-span and corner openings, for people to look at.
TEST(MembriAiBordi, PianteEFigurePerChiGuarda) {
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  const ForoDiProva casi[] = {{"membri_B_intera_luce_Y", 1, 120, 0, 150, 430},
                       {"membri_B_angolo", 1, 0, 0, 150, 150},
                       {"membri_A_lato_inferiore", 0, 150, 0, 90, 150},
                       {"membri_A_lato_sinistro", 0, 0, 150, 90, 150}};
  for (const ForoDiProva& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p = Predefinito(k.metodo);
    PosizionaForo(p, k);
    p.SfondoChiaro = 1;
    ImpostaColori(p);
    const VistaPiano v = VistaFoglio(p);
    CanvasCairo tela(1600, 1000);
    DisegnaSolaio(p, DestinazioneSchermo(p, tela, v));
    std::string errore;
    const std::string base = std::string(CALBRIX_ARTIFACTS) + "/" + k.nome;
    EXPECT_TRUE(tela.SalvaPng(base + "_pianta.png", errore)) << errore;
    CanvasCairo figura(LarghezzaFiguraSolaio, AltezzaFiguraSolaio, 2);
    DisSolRela(p, 1, figura);
    EXPECT_TRUE(figura.SalvaPng(base + "_figura.png", errore)) << errore;
  }
}
#endif
