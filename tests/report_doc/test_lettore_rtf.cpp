// The RTF reader on documents written with the program's own RTF fragments.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/codifica.h"
#include "model/rtf.h"
#include "report/lettore_rtf.h"

#include "../comune/prova_rtf.h"

namespace {

std::string Documento(const std::string& corpo) { return IntestazioneRTF() + corpo + ChiusuraRTF(); }

// The runs of the only paragraph block, or of the first one.
const ParagrafoRtf& PrimoParagrafo(const DocumentoRtf& d) {
  for (const BloccoRtf& b : d.Blocchi)
    if (!b.Tabella) return b.Paragrafo;
  static const ParagrafoRtf vuoto;
  return vuoto;
}

}  // namespace

TEST(LettoreRtf, RunsCarryTheirSizeBoldColourAndPosition) {
  const DocumentoRtf d = LeggiRtf(Documento(TestoNero("6. MATERIALI", 24, false, true) +
                                            TestoRosso(" N.V.", 20, true, false) + " cm" + Apice(2) +
                                            TestoBlu("f", 20, false, false) + Pedice(" ck ")));
  ASSERT_TRUE(d.Valido);
  const auto& run = PrimoParagrafo(d).Run;
  ASSERT_EQ(run.size(), 5u);  // runs of one format merge
  struct Atteso {
    const char* testo;
    int dimensione;
    bool grassetto, sottolineato;
    uint32_t colore;
    int posizione;
  };
  const Atteso attesi[] = {{"6. MATERIALI", 24, true, false, 0x000000, 0},
                           {" N.V. cm", 20, false, true, 0xFF0000, 0},
                           {"2", 20, false, true, 0xFF0000, 1},
                           {"f", 20, false, false, 0x0000FF, 0},
                           {"ck", 20, false, false, 0x0000FF, -1}};
  for (size_t k = 0; k < run.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(run[k].Testo, attesi[k].testo);
    EXPECT_EQ(run[k].Dimensione, attesi[k].dimensione);
    EXPECT_EQ(run[k].Grassetto, attesi[k].grassetto);
    EXPECT_EQ(run[k].Sottolineato, attesi[k].sottolineato);
    EXPECT_EQ(run[k].Colore, attesi[k].colore);
    EXPECT_EQ(run[k].Posizione, attesi[k].posizione);
  }
}

TEST(LettoreRtf, EscapesSymbolFontAndGroupsGiveTheRightCharacters) {
  struct Caso {
    std::string rtf;
    std::string testo;
  };
  const std::vector<Caso> casi = {
      {TestoRTF("perché città Ø €"), "perché città Ø €"},  // \'xx in Windows-1252
      {TestoRTF("ε ≥ ∅"), "ε ≥ ∅"},                        // \uN with a fallback to skip
      {Simbolo("s") + "c", "σc"},                          // Symbol letters, then back to Arial
      {"{\\b grassetto}normale \\{\\}\\\\", "grassettonormale {}\\"},
      {"a\\~b\\line c", "a\u00A0b\nc"},
      {"\\u-3913?\\u55357?\\u56832?x", "\uF0B7\U0001F600x"},  // negative \u; a surrogate pair
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.rtf);
    const DocumentoRtf d = LeggiRtf(Documento(c.rtf));
    EXPECT_TRUE(d.Valido);
    EXPECT_EQ(TestoSemplice(d), c.testo + "\n");
  }
}

// The writer and the reader share one code page: every character of it goes as \'xx and reads
// back as itself, and one beyond it goes as \uN, whatever its plane.
TEST(LettoreRtf, EveryCharacterTheWriterEncodesReadsBackAsItself) {
  std::string testo;
  for (int b = 0x20; b <= 0xFF; ++b)
    if (b != 0x7F) testo += Utf8DaCp1252(std::string(1, static_cast<char>(b)));
  testo += "αΩ≤∅€🏠";
  const std::string rtf = TestoRTF(testo);
  EXPECT_TRUE(std::none_of(rtf.begin(), rtf.end(), [](char c) { return c & 0x80; }));  // 7-bit text
  EXPECT_NE(rtf.find("\\'80"), std::string::npos);  // the euro sign's own byte
  const DocumentoRtf d = LeggiRtf(Documento(rtf));
  EXPECT_TRUE(d.Valido);
  EXPECT_EQ(TestoSemplice(d), testo + "\n");
}

TEST(LettoreRtf, GroupsRestoreTheFormatOfTheirParent) {
  const DocumentoRtf d = LeggiRtf(Documento("\\plain\\fs20 a{\\b\\fs28\\cf1 b}c"));
  const auto& run = PrimoParagrafo(d).Run;
  ASSERT_EQ(run.size(), 3u);
  EXPECT_FALSE(run[2].Grassetto);
  EXPECT_EQ(run[2].Dimensione, 20);
  EXPECT_EQ(run[2].Colore, 0u);
  EXPECT_TRUE(run[1].Grassetto);
  EXPECT_EQ(run[1].Colore, 0xFF0000u);
}

TEST(LettoreRtf, ParagraphsAndTabStops) {
  const DocumentoRtf d =
      LeggiRtf(Documento("\\pard" + TabRTF(2.5f) + TabRTF(6) + " Lato X\\tab 400\\tab cm\\par \\pard\\qc Fine"));
  ASSERT_EQ(d.Blocchi.size(), 2u);
  const ParagrafoRtf& p = d.Blocchi[0].Paragrafo;
  EXPECT_EQ(p.Tabulazioni, (std::vector<int>{1420, 3408}));  // 568 twips per cm
  EXPECT_EQ(d.Blocchi[1].Paragrafo.Allineamento, 'c');
  EXPECT_EQ(TestoSemplice(d), "Lato X\t400\tcm\nFine\n");
  const std::string html = DocumentoHtml(d, [](int) { return std::string(); });
  // The tab stops become column widths in pixels (15 twips each).
  EXPECT_NE(html.find("width=94"), std::string::npos);
  EXPECT_NE(html.find("width=132"), std::string::npos);
}

TEST(LettoreRtf, TablesKeepRowsCellsAndEdges) {
  const std::string riga1 = InizioRiga() + Cella(1704) + Cella(4000) + " Sezione\\cell  B x H" + FineRiga();
  const std::string riga2 = InizioRiga() + Cella(1704) + Cella(4000) + " " + PercOk(12, 1) + "\\cell  " +
                            PercNV(17.25f, 1) + FineRiga();
  const DocumentoRtf d = LeggiRtf(Documento("Prima\\par " + riga1 + riga2 + "Dopo\\par "));
  ASSERT_TRUE(d.Valido);
  ASSERT_EQ(d.Blocchi.size(), 4u);  // the closing \par ends one more, empty paragraph
  ASSERT_TRUE(d.Blocchi[1].Tabella);
  const auto& righe = d.Blocchi[1].Righe;
  ASSERT_EQ(righe.size(), 2u);
  ASSERT_EQ(righe[0].Celle.size(), 2u);
  EXPECT_EQ(righe[0].Celle[0].Destra, 1704);
  EXPECT_EQ(righe[0].Celle[1].Destra, 4000);
  EXPECT_EQ(TestoSemplice(d), "Prima\nSezione\t B x H\n12%  Ok\t 17.3%  N.V.\nDopo\n\n");
  // "\cell  " keeps its second blank as text; the verdict follows in red.
  ASSERT_EQ(righe[1].Celle[1].Paragrafi[0].Run.size(), 2u);
  EXPECT_EQ(righe[1].Celle[1].Paragrafi[0].Run[1].Colore, 0xFF0000u);
  const std::string html = DocumentoHtml(d, [](int) { return std::string(); });
  EXPECT_NE(html.find("<table border=1"), std::string::npos);
  EXPECT_NE(html.find("width=113"), std::string::npos);  // 1704 twips
}

TEST(LettoreRtf, RowWithoutItsLastCellReadsTheSame) {
  const std::string conCella = InizioRiga() + Cella(1000) + Cella(2000) + "a\\cell b\\cell\\row ";
  const std::string senzaCella = InizioRiga() + Cella(1000) + Cella(2000) + "a\\cell b\\row ";
  EXPECT_EQ(TestoSemplice(LeggiRtf(Documento(conCella))), "a\tb\n\n");
  EXPECT_EQ(TestoSemplice(LeggiRtf(Documento(senzaCella))), "a\tb\n\n");
}

TEST(LettoreRtf, PicturesComeOutWithTheirBytesAndSize) {
  const std::string pict = "{\\pict\\pngblip\\picw20\\pich10\\picwgoal600\\pichgoal300\n89504E47\n0d0a1a0a}";
  const DocumentoRtf d = LeggiRtf(Documento("Logo\\par " + pict + "\\par {\\pict\\jpegblip\\picw7\\pich5 ffd8}"));
  ASSERT_EQ(d.Immagini.size(), 2u);
  EXPECT_EQ(d.Immagini[0].Formato, "png");
  EXPECT_EQ(d.Immagini[0].Dati, (std::vector<unsigned char>{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}));
  EXPECT_EQ(d.Immagini[0].Larghezza, 40);  // goal size wins: 600 twips
  EXPECT_EQ(d.Immagini[0].Altezza, 20);
  EXPECT_EQ(d.Immagini[1].Formato, "jpeg");
  EXPECT_EQ(d.Immagini[1].Larghezza, 7);
  EXPECT_EQ(TestoSemplice(d), "Logo\n\n\n");
  const std::string html = DocumentoHtml(d, [](int k) { return "memory:img" + std::to_string(k); });
  EXPECT_NE(html.find("<img src=\"memory:img0\" width=40 height=20>"), std::string::npos);
  EXPECT_NE(html.find("<img src=\"memory:img1\" width=7 height=5>"), std::string::npos);
}

TEST(LettoreRtf, DestinationsThatAreNotTextAreSkipped) {
  const DocumentoRtf d = LeggiRtf(Documento("{\\*\\generator Writer;}{\\info{\\title Titolo}}Testo"));
  EXPECT_EQ(TestoSemplice(d), "Testo\n");
}

TEST(LettoreRtf, BrokenDocumentsAreMarkedNotValid) {
  EXPECT_FALSE(LeggiRtf("{\\rtf1 aperto").Valido);
  EXPECT_FALSE(LeggiRtf("testo semplice").Valido);
  EXPECT_FALSE(LeggiRtf("{\\rtf1 a}}").Valido);
  EXPECT_TRUE(LeggiRtf(Documento("")).Valido);
}

TEST(LettoreRtf, HtmlEscapesTextAndMapsSizes) {
  const DocumentoRtf d = LeggiRtf(Documento(TestoNero("a < b & c", 20, false, false) + TestoNero("T", 28, false, true)));
  const std::string html = DocumentoHtml(d, [](int) { return std::string(); });
  EXPECT_NE(html.find("a &lt; b &amp; c"), std::string::npos);
  EXPECT_NE(html.find("<font size=3 color=\"#000000\">a"), std::string::npos);  // 10 pt
  EXPECT_NE(html.find("<font size=5 color=\"#000000\"><b>T</b>"), std::string::npos);  // 14 pt
}

// The loads table of a model: a header row whose two wide cells stand over three narrow
// columns each. The window shows each wide cell across the columns its edges enclose.
TEST(LettoreRtf, HeaderCellsSpanTheColumnsTheyCover) {
  std::string rtf = InizioRiga() + Cella(1100) + Cella(4400) + Cella(7700) +
                    "\\intbl\\nowidctlpar  Tratto\\cell  Carichi ortogonali [daN/cm]\\cell  Carichi assiali [daN/cm]" +
                    FineRiga() + "\\pard " + InizioRiga();
  for (int i = 1; i <= 7; ++i) rtf += Cella(1100 * i);
  rtf += "\\intbl\\nowidctlpar \\cell  g1\\cell  g2\\cell  q\\cell  g1\\cell  g2\\cell  q" + FineRiga();
  rtf += "\\intbl  A-B\\cell  1\\cell  2\\cell  3\\cell  4\\cell  5\\cell  6" + FineRiga() + "\\pard\\par ";
  const DocumentoRtf d = LeggiRtf(Documento(rtf));
  ASSERT_TRUE(d.Blocchi.at(0).Tabella);
  ASSERT_EQ(d.Blocchi[0].Righe.size(), 3u);  // one table, three rows
  const std::string html = DocumentoHtml(d, [](int) { return std::string(); });
  const size_t ortogonali = html.find("Carichi ortogonali");
  const size_t assiali = html.find("Carichi assiali");
  ASSERT_NE(ortogonali, std::string::npos);
  ASSERT_NE(assiali, std::string::npos);
  // Each group cell: 3 columns, 3300 twips = 220 pixels; the first cell spans one column.
  EXPECT_EQ(html.rfind("<td valign=top colspan=3 width=220>", ortogonali), html.find("<td valign=top colspan=3 width=220>"));
  EXPECT_NE(html.rfind("<td valign=top colspan=3 width=220>", assiali), html.rfind("<td valign=top colspan=3 width=220>", ortogonali));
  EXPECT_EQ(Conta(html, "colspan"), 2);
  EXPECT_EQ(Conta(html, "<td valign=top width=73>"), 1 + 7 + 7);  // 1100 twips
}

// The report assembly and the window read with the same reader: the same characters, and a
// Greek letter written in the text's font with the Symbol code as fallback comes out once,
// its fallback (a font word and the code) skipped, the text after it kept.
TEST(LettoreRtf, AssemblyAndWindowReadTheSameText) {
  const std::string rtf = Documento("Coefficienti: " + SimboloGrande("y") + Pedice("0") + " = 0.70, " +
                                    Simbolo("\xB3") + " 1\\par " + TestoRTF("città") + "\\tab x\\par ");
  const TestoRtf t = TestoDiRtf(rtf);
  EXPECT_TRUE(t.Bilanciato);
  EXPECT_EQ(t.Testo, "Coefficienti: ψ0 = 0.70, ≥ 1\ncittà\tx\n\n");  // the closing \par too
  EXPECT_EQ(TestoSemplice(LeggiRtf(rtf)), t.Testo);
  ASSERT_EQ(t.Origine.size(), t.Testo.size());
  EXPECT_EQ(rtf.compare(t.Origine[t.Testo.find("ψ")], 3, "\\u9"), 0);  // the \u word wrote it
  // A subscript stays a subscript run, at the size of the text around it.
  const DocumentoRtf d = LeggiRtf(Documento(TestoNero("a", 20, false, false) + SimboloGrande("y") + Pedice("0")));
  const auto& run = d.Blocchi.at(0).Paragrafo.Run;
  ASSERT_EQ(run.size(), 2u);
  EXPECT_EQ(run[0].Testo, "aψ");
  EXPECT_EQ(run[0].Dimensione, 20);
  EXPECT_EQ(run[1].Testo, "0");
  EXPECT_EQ(run[1].Posizione, -1);
}
