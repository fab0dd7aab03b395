// The entity writers, the handles and the assembled R12 and R2000 documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <string>
#include <vector>

#include "../comune/prova_dxf.h"
#include "dxf/documento_dxf.h"
#include "dxf/emettitore_dxf.h"
#include "dxf/quota_dxf.h"
#include "model/formato.h"

namespace {

StratiDxf StratiPredefiniti() {
  StratiDxf s;
  const char* nomi[12] = {"ACCIAIO_SEZ", "BORDO", "SEZIONI", "TRATTEGGIO", "QUOTE", "TESTO_QUOTE",
                          "TESTO_TITOLI", "TESTO_POSIZIONI", "TESTO_FERRI", "TESTO_COMPUTI",
                          "TRAVETTI", "FERRI"};
  const int colori[12] = {6, 1, 3, 8, 4, 3, 3, 3, 3, 3, 8, 5};
  for (int i = 0; i < 12; ++i) {
    s.NomiLayer[i] = nomi[i];
    s.ColoriLayer[i] = colori[i];
  }
  return s;
}

// A horizontal plan dimension of 510 cm at height y (drawing units), as the sheet writes them.
QuotaDxf2000 Quota510(float y) {
  QuotaDxf2000 q;
  q.layerQuota = "QUOTE";
  q.layerTesto = "TESTO_QUOTE";
  q.altezzaTesto = 20;
  q.stile = "SC25";
  q.y1 = q.y2 = y;
  q.x2 = q.xe2 = 510;
  q.scostoTesto = 1;  // standing on its line, as the plan places it: 4 factors off
  return q;
}

// The lines from the first "  0" / tipo onwards up to the next "  0" code line.
std::vector<std::string> Entita(const std::vector<std::string>& righe, long inizio) {
  std::vector<std::string> r;
  for (size_t i = static_cast<size_t>(inizio); i < righe.size(); ++i) {
    if (i > static_cast<size_t>(inizio) && (righe[i] == "  0" || righe[i] == "0") && (i - inizio) % 2 == 0)
      break;
    r.push_back(righe[i]);
  }
  return r;
}

TEST(EntitaDxf, LineaR12SenzaHandleETipo) {
  DocumentoDxf doc(1);
  doc.LineaDXF(10, 20.5f, -30, 40, "BORDO", TipoLinea::DelLayer);
  const std::vector<std::string> atteso = {"  0", "LINE", "  8", "BORDO", " 10", "10", " 20", "20.5",
                                           " 30", "0", " 11", "-30", " 21", "40", " 31", "0"};
  EXPECT_EQ(RigheDxf(doc.Entita().Contenuto()), atteso);
  EXPECT_EQ(doc.Handle().ContatoreHandle, 0x1F);
}

TEST(EntitaDxf, HandleDelleEntitaR2000) {
  DocumentoDxf doc(0);
  for (int i = 0; i < 4; ++i) doc.LineaDXF(0, 0, 1, 1, "BORDO", static_cast<TipoLinea>(i));
  for (int i = 0; i < 4; ++i)
    doc.CerchioDXF(0, 0, 1.0f + static_cast<float>(i), "FERRI", TipoLinea::DelLayer);
  for (int i = 0; i < 3; ++i) doc.TestoDXF("TESTO_TITOLI", "A", static_cast<float>(i), 0, 1, 0, 1, 2);
  const auto righe = RigheDxf(doc.Entita().Contenuto());
  std::vector<std::string> handle;
  for (size_t i = 0; i + 1 < righe.size(); i += 2)
    if (righe[i] == "  5") handle.push_back(righe[i + 1]);
  const std::vector<std::string> atteso = {"20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "2A"};
  EXPECT_EQ(handle, atteso);
  // A line type code 2 names its type after the class marker, before the coordinates.
  const long seconda = TrovaRiga(righe, "21");
  ASSERT_GT(seconda, 0);
  EXPECT_EQ(righe[seconda + 9], "  6");
  EXPECT_EQ(righe[seconda + 10], "DASHED");
  // Texts: justification codes right-aligned, a second class marker before group 73; the first
  // point starts the baseline of the text centred on (0, 0): half of its width to the left
  // (Arial's "A", 667 thousandths of an em of 1 / 0.71578125 heights), half its height below.
  const long testo = TrovaRiga(righe, "TEXT");
  const auto t = Entita(righe, testo - 1);
  const std::vector<std::string> attesoTesto = {
      "  0", "TEXT", "  5", "28", "330", "19", "100", "AcDbEntity", "  8", "TESTO_TITOLI", "100",
      "AcDbText", " 10", "-0.4659245", " 20", "-0.5", " 30", "0.0", " 72", "     1", " 11", "0", " 21", "0",
      " 31", "0.0", " 40", "1", "  1", "A", " 50", "0", "100", "AcDbText", " 73", "     2"};
  EXPECT_EQ(t, attesoTesto);
}

// Each entity once in a document: the edge two members share, the tick where two dimensions
// of a chain meet, drawn again (or the other way round), is not written again; nor is a line
// of no length. Another layer, line type, radius or text is another entity.
TEST(EntitaDxf, OgniEntitaUnaVolta) {
  for (const int r12 : {1, 0}) {
    DocumentoDxf doc(r12);
    doc.LineaDXF(0, 0, 100, 0, "BORDO", TipoLinea::DelLayer);
    doc.LineaDXF(100, 0, 0, 0, "BORDO", TipoLinea::DelLayer);
    doc.LineaDXF(0, 0, 100, 0, "BORDO", TipoLinea::DelLayer);
    doc.LineaDXF(0, 0, 100, 0, "FERRI", TipoLinea::DelLayer);
    doc.LineaDXF(0, 0, 100, 0, "BORDO", TipoLinea::Tratteggiata);
    doc.LineaDXF(50, 50, 50, 50, "BORDO", TipoLinea::DelLayer);
    doc.CerchioDXF(10, 10, 1.2f, "QUOTE", TipoLinea::DelLayer);
    doc.CerchioDXF(10, 10, 1.2f, "QUOTE", TipoLinea::DelLayer);
    doc.CerchioDXF(10, 10, 1.5f, "QUOTE", TipoLinea::DelLayer);
    doc.TestoDXF("TESTO_QUOTE", "30", 5, 5, 20, 0, 1, 1);
    doc.TestoDXF("TESTO_QUOTE", "30", 5, 5, 20, 0, 1, 1);
    doc.TestoDXF("TESTO_QUOTE", "31", 5, 5, 20, 0, 1, 1);
    const auto righe = RigheDxf(doc.Entita().Contenuto());
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "LINE"), 3) << r12;
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "CIRCLE"), 2) << r12;
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "TEXT"), 2) << r12;
    EXPECT_EQ(TrovaRiga(righe, "50"), -1) << "linea di lunghezza nulla";
  }
}

// The dimension's fixed numbers are those of FormatoNum, written in place: the float's shortest
// decimal rounded on its digits, halves away from zero, zeros padded, no "-0".
TEST(EntitaDxf, NumeriFissiComeFormatoNum) {
  const float casi[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 2.25f, 510.0f, 2039.99988f, -2.5e-9f,
                        4.99999997e-9f, 5e-9f, -5e-9f, 9.99999999f, 0.123456789f, 1e-12f, 3.0e7f,
                        -1234.5678f, 7.00000048f, 1.70141173e38f};
  for (const float v : casi) {
    for (const int decimali : {0, 1, 4, 8}) {
      EmettitoreDxf e;
      e.GruppoFisso(40, v, decimali);
      EXPECT_EQ(e.Contenuto(), " 40\r\n" + FormatoNum(v, decimali) + "\r\n") << v << " " << decimali;
    }
  }
  // A sweep over the coordinates of a plan, at every scale of the export.
  for (float v = -3000; v < 3000; v += 0.37f) {
    EmettitoreDxf e;
    e.GruppoFisso(10, v * 0.25f, 8);
    ASSERT_EQ(e.Contenuto(), " 10\r\n" + FormatoNum(v * 0.25f, 8) + "\r\n") << v;
  }
}

// Free numbers are those of the library's "%.7g" conversion, written in place: a sweep over
// the coordinates of plans side by side at every scale, and the edges of the ranges.
TEST(EntitaDxf, NumeriLiberiComeLaConversioneDellaLibreria) {
  auto riferimento = [](float v) {
    if (v == 0) return std::string("0");
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, 7);
    return std::string(b, r.ptr);
  };
  std::vector<float> casi = {1e-3f, 9.999999e-4f, 0.0012345675f, 0.1f, 0.5f, 1, 9.9999995f, 9.999999f,
                             99999.995f, 999999.94f, 9999999, 9999999.5f, 1e7f, 12345.6785f,
                             2.5f, 0.0000125f, 123456.75f, 1234567.5f, 3.4e38f, -1e-3f, -7.125f};
  for (float v = -60000; v < 60000; v += 0.0973f) casi.push_back(v);
  for (float v = 1e-3f; v < 1e7f; v *= 1.0007f) casi.push_back(v);
  for (const float v : casi) {
    EmettitoreDxf e;
    e.GruppoNumero(10, v);
    ASSERT_EQ(e.Contenuto(), " 10\r\n" + riferimento(v) + "\r\n") << v;
  }
}

TEST(EntitaDxf, NumeriConIlPuntoInOgniLocale) {
  const char* precedente = std::setlocale(LC_ALL, nullptr);
  const std::string salvato = precedente ? precedente : "C";
  std::setlocale(LC_ALL, "it_IT.UTF-8");
  EXPECT_EQ(NumeroLibero(12.5f), "12.5");
  EXPECT_EQ(NumeroLibero(150.0f), "150");
  EXPECT_EQ(NumeroLibero(-0.25f), "-0.25");
  EXPECT_EQ(NumeroLibero(-0.0f), "0");
  EXPECT_EQ(NumeroLibero(1234.567f), "1234.567");
  std::setlocale(LC_ALL, salvato.c_str());
}

// The diameter sign goes out as the control code every reader draws, in both dialects; other
// text in Windows-1252.
TEST(EntitaDxf, DiametroComeCodiceDiControllo) {
  for (const int r12 : {1, 0}) {
    DocumentoDxf doc(r12);
    doc.TestoDXF("FERRI", "2Ø12 ÈØ", 0, 0, 1, 0, 0, 1);
    const std::string& s = doc.Entita().Contenuto();
    EXPECT_NE(s.find("2%%c12 \xC8%%c\r\n"), std::string::npos) << r12;
    EXPECT_EQ(s.find('\xD8'), std::string::npos);
  }
  DocumentoDxf doc(1);
  // A line end inside a text would shift every group after it: it becomes a blank.
  doc.TestoDXF("FERRI", "riga 1\r\nriga 2", 0, 0, 1, 0, 0, 1);
  const auto righe = RigheDxf(doc.Entita().Contenuto());
  EXPECT_EQ(righe.size(), 26u);  // one R12 text of 13 pairs
  EXPECT_NE(TrovaRiga(righe, "riga 1  riga 2"), -1);
}

TEST(DocumentoR12, SezioniEDimensioni) {
  DocumentoDxf doc(1);
  const auto righe = RigheDxf(doc.Componi(StratiPredefiniti(), 1));
  // HEADER: from "0" "SECTION" to "0" "ENDSEC", whatever the drawing: the fixed variables
  // and, placing the drawing on the printed sheet, $PINSBASE (8 lines) and $PSVPSCALE (4).
  const size_t header = 574 + 8 + 4;
  ASSERT_GE(righe.size(), header);
  EXPECT_EQ(righe[0], "0");
  EXPECT_EQ(righe[1], "SECTION");
  EXPECT_EQ(righe[3], "HEADER");
  EXPECT_EQ(righe[header - 2], "0");
  EXPECT_EQ(righe[header - 1], "ENDSEC");
  // TABLES of an empty drawing, counted line by line: section head 4; VPORT table head 6, the
  // active view 4 + 68, end 2; LTYPE table head 6,
  // CONTINUOUS 14, DOT 18, DASHDOT 22, DASHED2 18, DASHED 18, end 2; LAYER table head
  // with its count 6, 14 layers of 10 lines, end 2; STYLE table head 6, two styles of 20, end
  // and section end 4.
  const size_t tabelle = 4 + (6 + 4 + 68 + 2) + (6 + 14 + 18 + 22 + 18 + 18 + 2) + (6 + 14 * 10 + 2) + (6 + 2 * 20 + 4);
  const size_t sezioneBlocchi = 4 + 2, sezioneEntita = 4 + 2, fine = 2;  // empty sections, then "0" "EOF"
  EXPECT_EQ(righe.size(), header + tabelle + sezioneBlocchi + sezioneEntita + fine);
  EXPECT_EQ(righe.back(), "EOF");
  // 14 layers: "0", "Defpoints" and the 12 drawing layers, the first dashed.
  int layer = 0;
  for (size_t i = 0; i + 1 < righe.size(); ++i) layer += righe[i] == "  0" && righe[i + 1] == "LAYER";
  EXPECT_EQ(layer, 14);
  const long tabellaLayer = TrovaRiga(righe, "LAYER");
  EXPECT_EQ(righe[tabellaLayer + 1], " 70");
  EXPECT_EQ(righe[tabellaLayer + 2], " 14 ");
  const long acciaio = TrovaRiga(righe, "ACCIAIO_SEZ");
  EXPECT_EQ(righe[acciaio + 4], " 6 ");
  EXPECT_EQ(righe[acciaio + 6], "DASHED2");
  const long quote = TrovaRiga(righe, "QUOTE");
  EXPECT_EQ(righe[quote + 4], " 4 ");
  // An empty block part: the section head directly followed by its end.
  const long blocchi = TrovaRiga(righe, "BLOCKS");
  EXPECT_EQ(righe[blocchi + 1], "  0");
  EXPECT_EQ(righe[blocchi + 2], "ENDSEC");
}

// Both HEADERs come from one table whose rows may belong to one dialect only: each dialect writes
// every variable once, its own where they differ, and R12 spells every line bare.
TEST(HeaderDxf, OgniVariabileUnaVoltaNelSuoDialetto) {
  struct Caso {
    int r12;
    std::string versione, layer;
    const char* soloQui;    // written by this dialect alone
    const char* soloAltro;  // written by the other alone
  };
  const Caso casi[] = {{1, "AC1009", "0", "$DRAGMODE", "$HANDSEED"},
                       {0, "AC1015", "QUOTE", "$HANDSEED", "$DRAGMODE"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.r12 ? "R12" : "R2000");
    DocumentoDxf doc(c.r12);
    const auto r = RigheDxf(doc.Componi(StratiPredefiniti(), 1));
    const size_t fine = static_cast<size_t>(TrovaRiga(r, "ENDSEC"));
    std::vector<std::string> nomi;
    for (size_t i = 4; i + 1 < fine; i += 2)
      if (r[i] == (c.r12 ? "9" : "  9")) nomi.push_back(r[i + 1]);
    for (const std::string& nome : nomi) EXPECT_EQ(std::count(nomi.begin(), nomi.end(), nome), 1) << nome;
    for (const char* nome : {"$PINSBASE", "$PSVPSCALE", "$EXTMIN", c.soloQui})
      EXPECT_NE(std::find(nomi.begin(), nomi.end(), nome), nomi.end()) << nome;
    EXPECT_EQ(std::count(nomi.begin(), nomi.end(), c.soloAltro), 0) << c.soloAltro;
    EXPECT_EQ(r[TrovaRiga(r, "$ACADVER") + 2], c.versione);
    EXPECT_EQ(r[TrovaRiga(r, "$CLAYER") + 2], c.layer);
    if (c.r12) {
      for (size_t i = 0; i < fine; ++i) EXPECT_NE(r[i].rfind(' ', 0), 0u) << "riga " << i << ": " << r[i];
    }
  }
}

}  // namespace

namespace {

TEST(DocumentoR2000, SezioniHandleELayoutModel) {
  DocumentoDxf doc(0);
  doc.LineaDXF(0, 0, 100, 0, "BORDO", TipoLinea::DelLayer);
  ParametriDxf t;
  doc.QuotaDXF2000(Quota510(0), t);
  const auto r = RigheDxf(doc.Componi(StratiPredefiniti(), 1));
  const std::vector<std::string> testa = {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015"};
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 8), testa);
  std::vector<std::string> sezioni;
  for (size_t i = 0; i + 3 < r.size(); ++i)
    if (r[i + 1] == "SECTION" && r[i + 2] == "  2") sezioni.push_back(r[i + 3]);
  EXPECT_EQ(sezioni, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
  EXPECT_EQ(r.back(), "EOF");

  // Every handle is distinct and below the seed.
  std::vector<long> handle;
  const size_t classi = static_cast<size_t>(TrovaRiga(r, "CLASSES")) - 3;  // after the HEADER
  for (size_t i = classi; i + 1 < r.size(); i += 2)
    if (r[i] == "  5" || r[i] == "5" || r[i] == "105") handle.push_back(std::stol(r[i + 1], nullptr, 16));
  const long seme = std::stol(r[TrovaRiga(r, "$HANDSEED") + 2], nullptr, 16);
  std::sort(handle.begin(), handle.end());
  EXPECT_EQ(std::adjacent_find(handle.begin(), handle.end()), handle.end());
  EXPECT_LT(handle.back(), seme);
  // Entities 1 + 11 for the dimension, tables 5 + 14 + 9 + 6, blocks 4 + 10, objects 19: the
  // seed is the next one.
  EXPECT_EQ(seme, 0x1F + 12 + 34 + 14 + 19 + 1);

  // The model space has its own LAYOUT object: the dictionary entry and the block record point
  // at it, and it points back at the block record.
  const long model = TrovaRiga(r, "Model");
  ASSERT_GT(model, 0);
  EXPECT_EQ(r[model + 1], "350");
  EXPECT_EQ(r[model + 2], "1A");
  EXPECT_EQ(r[TrovaRiga(r, "*Model_Space") + 2], "1A");
  long layout = -1;
  for (size_t i = 0; i + 3 < r.size(); ++i)
    if (r[i] == "LAYOUT" && r[i + 2] == "1A") layout = static_cast<long>(i);
  ASSERT_GT(layout, 0);
  const auto oggetto = Entita(r, layout - 1);
  EXPECT_EQ(oggetto[oggetto.size() - 2], "330");
  EXPECT_EQ(oggetto.back(), "19");
}

TEST(DocumentoR2000, StiliDiQuotaSeguonoIlFattore) {
  DocumentoDxf doc(0);
  const auto r = RigheDxf(doc.Componi(StratiPredefiniti(), 0.1f));
  const long sc25 = TrovaRiga(r, "SC25");
  ASSERT_GT(sc25, 0);
  EXPECT_EQ(r[sc25 + 4], "0.1000");          // 41
  EXPECT_EQ(r[TrovaRiga(r, "140", sc25) + 1], "2.00000000");   // 20 F
  EXPECT_EQ(r[TrovaRiga(r, "144", sc25) + 1], "2.50000000");   // 0.25 / F
  EXPECT_EQ(r[TrovaRiga(r, "147", sc25) + 1], "0.50000000");   // 5 F
  // No dimension: the count is the five block records.
  EXPECT_EQ(r[TrovaRiga(r, "BLOCK_RECORD") + 8], "     5");
}

TEST(DocumentoDxf, AuditEzdxfDiEntitaProprie) {
  for (const int r12 : {0, 1}) {
    DocumentoDxf doc(r12);
    ParametriDxf t;
    t.FormatoR12 = r12;
    doc.LineaDXF(0, 0, t.XDxf(510), 0, "BORDO", TipoLinea::DelLayer);
    doc.LineaDXF(t.XDxf(510), 0, t.XDxf(510), t.YDxf(430), "BORDO", TipoLinea::Tratteggiata2);
    doc.CerchioDXF(100, 100, 20, "FERRI", TipoLinea::Tratteggiata);
    doc.TestoDXF("TESTO_FERRI", "2Ø12", 200, 200, 25, 30, 1, 2);
    const QuotaDxf2000 q = Quota510(-40);
    doc.QuotaDXF2000(q, t);
    QuotaDxf2000 v = q;
    v.x1 = v.x2 = 550;
    v.y1 = 0, v.y2 = 430, v.xe1 = 510, v.ye1 = 0, v.xe2 = 520, v.ye2 = 430;
    doc.QuotaDXF2000(v, t);
    const std::string percorso = ScriviArtefattoDxf(r12 ? "entita_r12.dxf" : "entita_r2000.dxf",
                                                    doc.Componi(StratiPredefiniti(), 1));
    bool ok = false;
    const std::string esito = AuditEzdxf(percorso, ok);
    EXPECT_TRUE(ok) << esito;
  }
}

}  // namespace

namespace {

TEST(DocumentoDxf, EstensioniLimitiVistaEFoglioDaCioCheEDisegnato) {
  // A line, a circle and a text at known places; worked by hand:
  //   extents x 100 .. 2100 (line), y -300 (text's baseline) .. 950 (circle's top);
  //   margin 1250 / 20 = 62.5 (the smaller side): limits 37.5 .. 2162.5, -362.5 .. 1012.5;
  //   view centre (1100, 325), height max(1375, 2125 / 1.491463414634146 = 1424.79);
  //   at F = 0.5 (1 mm = 5 units) the sheet is 425 x 275 mm, the origin -7.5 / 72.5 mm from
  //   its corner.
  for (const int r12 : {0, 1}) {
    SCOPED_TRACE(r12);
    DocumentoDxf doc(r12);
    doc.LineaDXF(100, 200, 2100, 200, "BORDO", TipoLinea::DelLayer);
    doc.CerchioDXF(500, 900, 50, "FERRI", TipoLinea::DelLayer);
    doc.TestoDXF("TESTO_TITOLI", "AB", 2000, -300, 20, 0, 0, 0);
    const std::string testo = doc.Componi(StratiPredefiniti(), 0.5f);
    const auto r = RigheDxf(testo);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$EXTMIN", 10), 100);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$EXTMIN", 20), -300);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$EXTMAX", 10), 2100);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$EXTMAX", 20), 950);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$LIMMIN", 10), 37.5);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$LIMMIN", 20), -362.5);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$LIMMAX", 10), 2162.5);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$LIMMAX", 20), 1012.5);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$PLIMMIN", 10), 0);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$PLIMMAX", 10), 425);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$PLIMMAX", 20), 275);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$PINSBASE", 10), -7.5);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$PINSBASE", 20), 72.5);
    EXPECT_DOUBLE_EQ(VariabileHeader(r, "$PSVPSCALE", 40), 0.2);
    if (!r12) {
      const long vport = TrovaRiga(r, "*Active");
      ASSERT_GT(vport, 0);
      EXPECT_DOUBLE_EQ(std::stod(r[TrovaRiga(r, " 12", vport) + 1]), 1100);
      EXPECT_DOUBLE_EQ(std::stod(r[TrovaRiga(r, " 22", vport) + 1]), 325);
      EXPECT_NEAR(std::stod(r[TrovaRiga(r, " 40", vport) + 1]), 2125 / 1.491463414634146, 1e-4);
    }
    bool ok = false;
    const std::string esito = AuditEzdxf(ScriviArtefattoDxf(r12 ? "estensioni_r12.dxf" : "estensioni_r2000.dxf", testo), ok);
    EXPECT_TRUE(ok) << esito;
  }
}

TEST(DocumentoDxf, TestoRuotatoEQuotaNelleEstensioni) {
  // A text standing upright (90 degrees, centred, bottom) reaches to its left: Arial's "A",
  // "B" (667 thousandths of an em) and "C" (722), the em 10 / 0.71578125 high, across; its
  // capitals 10 high leftwards from a baseline that the bottom alignment sets 0.19875 em
  // above the point. A dimension's figure stands above its line.
  DocumentoDxf doc(0);
  doc.TestoDXF("TESTO_TITOLI", "ABC", 0, 0, 10, 90, 1, 1);
  const double em = 10 / 0.71578125, larghezza = 2.056 * em, base = 0.19875 * em;
  EXPECT_NEAR(doc.Estensione().XMin(), -base - 10, 1e-4);
  EXPECT_NEAR(doc.Estensione().XMax(), -base, 1e-4);
  EXPECT_NEAR(doc.Estensione().YMin(), -larghezza / 2, 1e-4);
  EXPECT_NEAR(doc.Estensione().YMax(), larghezza / 2, 1e-4);
  ParametriDxf t;
  doc.QuotaDXF2000(Quota510(100), t);  // 400 units up
  // The figure "510" stands 4 units above the line, 20 high: its top at 424.
  EXPECT_NEAR(doc.Estensione().YMax(), 424, 1e-3);
  EXPECT_NEAR(doc.Estensione().XMax(), 2040 + 15, 1e-3);  // the arrow's tick at the right end
}

}  // namespace
