// The R2000 dimensions read back as readers take them: from the header's variables, from the
// dimension style record, or from the entity's own overrides, at several print scales. Whichever
// a reader takes, it draws the same text height, ticks, extension lines and colours.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../comune/prova_dxf.h"
#include "../files/interfaccia_finta.h"
#include "dxf/esportazione_dxf.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

// The variables compared, by header name and style-record group code (DXF reference).
struct Variabile {
  const char* nome;
  int codice;
};
const Variabile kVariabili[] = {
    {"$DIMTXT", 140}, {"$DIMTSZ", 142}, {"$DIMASZ", 41},  {"$DIMGAP", 147}, {"$DIMEXO", 42},
    {"$DIMEXE", 44},  {"$DIMSE1", 75},  {"$DIMSE2", 76},  {"$DIMSD1", 281}, {"$DIMSD2", 282},
    {"$DIMCLRT", 178}, {"$DIMTAD", 77}, {"$DIMDEC", 271}, {"$DIMLFAC", 144},
};

using Gruppi = std::map<int, std::string>;

struct Quota {
  std::string stile, blocco, testo;
  Gruppi propri;       // groups of the entity
  Gruppi variazioni;   // overrides: style-record code -> value
};

struct Letto {
  std::map<std::string, std::string> header;  // variable -> its (first) value
  std::map<std::string, Gruppi> stili;
  std::vector<Quota> quote;
  std::map<std::string, int> coloreTestoBlocco;  // "*D"n -> colour of its TEXT
};

// The groups of the record starting at line i ("  0" / type), up to the next "  0".
Gruppi Record(const std::vector<std::string>& r, size_t& i) {
  Gruppi g;
  for (i += 2; i + 1 < r.size() && std::stoi(r[i]) != 0; i += 2)
    if (!g.count(std::stoi(r[i]))) g[std::stoi(r[i])] = r[i + 1];
  return g;
}

Letto Leggi(const std::string& testo) {
  const auto r = RigheDxf(testo);
  Letto l;
  size_t i = static_cast<size_t>(TrovaRiga(r, "HEADER")) + 1;
  for (; r[i + 1] != "ENDSEC"; i += 2)
    if (std::stoi(r[i]) == 9) l.header[r[i + 1]] = r[i + 3];
  std::string blocco;
  for (i = 0; i + 1 < r.size();) {
    if (std::stoi(r[i]) != 0) {
      i += 2;
      continue;
    }
    const std::string tipo = r[i + 1];
    const size_t inizio = i;
    if (tipo == "DIMSTYLE") {
      const Gruppi g = Record(r, i);
      l.stili[g.at(2)] = g;
    } else if (tipo == "BLOCK") {
      blocco = Record(r, i).at(2);
    } else if (tipo == "ENDBLK") {
      blocco.clear();
      i += 2;
    } else if (tipo == "TEXT" && !blocco.empty()) {
      l.coloreTestoBlocco[blocco] = std::stoi(Record(r, i).at(62));
    } else if (tipo == "DIMENSION") {
      Quota q;
      q.propri = Record(r, i);
      q.stile = q.propri.at(3);
      q.blocco = q.propri.at(2);
      q.testo = q.propri.at(1);
      // The extended data "ACAD" "DSTYLE" { code, value ... }.
      const long graffa = TrovaRiga(r, "DSTYLE", inizio);
      EXPECT_GT(graffa, 0);
      EXPECT_LT(static_cast<size_t>(graffa), i) << "variazioni fuori dalla quota";
      for (size_t k = static_cast<size_t>(graffa) + 3; r[k + 1] != "}"; k += 4) {
        EXPECT_EQ(r[k], "1070");
        q.variazioni[std::stoi(r[k + 1])] = r[k + 3];
      }
      l.quote.push_back(q);
    } else {
      i += 2;
    }
  }
  return l;
}

// The default project in method B (plan dimensions and bar figures), its text layers in two
// different colours, exported at unit factor f.
std::string Esporta(const fs::path& cartella, float f) {
  Progetto aperto;
  NuovoProgetto(aperto);
  aperto.CartellaProgramma = CALBRIX_SOURCE_DIR;
  aperto.ClasseForo = Metodo::B;
  DefaultPostOperam(aperto);
  aperto.ColoriLayer[5] = 3;  // TESTO_QUOTE green
  aperto.ColoriLayer[8] = 2;  // TESTO_FERRI yellow
  EXPECT_TRUE(SalvaFile(aperto, (cartella / "B.QFS").string()).Ok);
  aperto.FormatoR12 = 0;
  aperto.FattoreDXF = f;
  InterfacciaFinta ui;
  const auto doc = DocumentoProgettiDxf(aperto, cartella.string(), {"B.QFS"}, ui, DisegnaPiantaDxf);
  EXPECT_TRUE(doc.has_value());
  return doc.value_or("");
}

TEST(StiliQuotaDxf, HeaderStiliEVariazioniDisegnanoLaStessaQuotaAOgniScala) {
  const fs::path cartella = fs::path(CALBRIX_ARTIFACTS) / "stili_quota";
  fs::remove_all(cartella);
  fs::create_directories(cartella);
  for (const float f : {0.25f, 1.0f, 4.0f}) {
    SCOPED_TRACE("FattoreDXF " + std::to_string(f));
    const std::string testo = Esporta(cartella, f);
    const std::string percorso =
        ScriviArtefattoDxf("stili_quota_r2000_F" + std::to_string(f).substr(0, 4) + ".dxf", testo);
    bool ok = false;
    const std::string esito = AuditEzdxf(percorso, ok);
    EXPECT_TRUE(ok) << esito;
    const Letto l = Leggi(testo);

    // What each style must draw, from the sheet's own sizes: text 20 F, ticks 15 F on the plan
    // dimensions and none on the bar figures, extension lines suppressed (offset 60 F and
    // extension 16 F where a reader draws them), the text in the colour of its layer.
    struct Atteso {
      const char* stile;
      double txt, tsz;
      int sd, clrt, tad;
    };
    const Atteso attesi[] = {{"SC50", 20 * f, 15 * f, 0, 3, 1},
                             {"SC25", 20 * f, 15 * f, 0, 3, 1},
                             {"Ferri25", 20 * f, 0, 1, 2, 0}};
    for (const Atteso& a : attesi) {
      SCOPED_TRACE(a.stile);
      const Gruppi& s = l.stili.at(a.stile);
      EXPECT_NEAR(std::stod(s.at(140)), a.txt, 1e-6);
      EXPECT_NEAR(std::stod(s.at(142)), a.tsz, 1e-6);
      EXPECT_NEAR(std::stod(s.at(42)), 60 * f, 1e-5);
      EXPECT_NEAR(std::stod(s.at(44)), 16 * f, 1e-5);
      EXPECT_EQ(std::stoi(s.at(75)), 1);
      EXPECT_EQ(std::stoi(s.at(76)), 1);
      EXPECT_EQ(std::stoi(s.at(281)), a.sd);
      EXPECT_EQ(std::stoi(s.at(282)), a.sd);
      EXPECT_EQ(std::stoi(s.at(178)), a.clrt);
      EXPECT_EQ(std::stoi(s.at(77)), a.tad);
    }

    // A reader that takes only the header draws the default style.
    EXPECT_EQ(l.header.at("$DIMSTYLE"), "SC50");
    for (const Variabile& v : kVariabili)
      EXPECT_NEAR(std::stod(l.header.at(v.nome)), std::stod(l.stili.at("SC50").at(v.codice)), 1e-9)
          << v.nome;

    // Every dimension: header plus its overrides give its own style, its block's text shows
    // the style's colour, and the linear factor turns the DXF distance back into the figure.
    int piante = 0, ferri = 0;
    for (const Quota& q : l.quote) {
      SCOPED_TRACE(q.stile + " " + q.blocco + " " + q.testo);
      piante += q.stile == "SC25";
      ferri += q.stile == "Ferri25";
      const Gruppi& s = l.stili.at(q.stile);
      for (const Variabile& v : kVariabili) {
        const std::string& valore =
            q.variazioni.count(v.codice) ? q.variazioni.at(v.codice) : l.header.at(v.nome);
        EXPECT_NEAR(std::stod(valore), std::stod(s.at(v.codice)), 1e-9) << v.nome;
      }
      EXPECT_EQ(l.coloreTestoBlocco.at(q.blocco), std::stoi(s.at(178)));
      const double dx = std::stod(q.propri.at(14)) - std::stod(q.propri.at(13));
      const double dy = std::stod(q.propri.at(24)) - std::stod(q.propri.at(23));
      const double a = q.propri.count(50) ? std::stod(q.propri.at(50)) * M_PI / 180 : std::atan2(dy, dx);
      const double misura = std::fabs(dx * std::cos(a) + dy * std::sin(a)) * std::stod(s.at(144));
      // One decimal on the plan, whole centimetres on the bars.
      EXPECT_NEAR(misura, std::stod(q.testo), q.stile == "Ferri25" ? 0.51 : 0.051);
    }
    EXPECT_GT(piante, 10);
    // The bar lengths are labels of the bar schedule, written as plain text.
    EXPECT_EQ(ferri, 0);
  }
}

}  // namespace
