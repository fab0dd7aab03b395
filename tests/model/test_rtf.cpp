// Tests of the RTF fragments: exact control words, escaping of text and a well-formed document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "model/rtf.h"

namespace {

struct CasoFrammento {
  const char* nome;
  std::string ottenuto;
  std::string atteso;
};

TEST(FrammentiRTF, TestoEsatto) {
  const std::vector<CasoFrammento> casi = {
      {"ChiusuraRTF", ChiusuraRTF(), R"(\par })"},
      {"TestoNero bold", TestoNero("6. MATERIALI", 24, 0, 1), R"(\plain\f3\fs24\cf0\b 6. MATERIALI)"},
      {"TestoRosso underline", TestoRosso("x", 20, 1, 0), R"(\plain\f3\fs20\cf1\b0\ul x)"},
      {"TestoBlu both", TestoBlu("da completare", 22, 1, 1), R"(\plain\f3\fs22\cf2\b\ul da completare)"},
      {"TestoNero plain", TestoNero("", 20, 0, 0), R"(\plain\f3\fs20\cf0\b0 )"},
      // The letter in the surrounding font and size; old readers take the Symbol code.
      {"SimboloGrande", SimboloGrande("s"), R"({\uc2\u963\f1 s})"},
      {"Simbolo", Simbolo("t"), R"({\uc2\u964\f1 t})"},
      {"Simbolo2", Simbolo2("D"), R"({\uc2\u916\f1 D})"},
      {"Simbolo shared characters", Simbolo("2 = 3"), R"(2 = 3)"},
      // Codes above 127: a byte, its UTF-8 Latin-1 twin, or the Unicode sign itself.
      {"Simbolo byte 0xB3", Simbolo("\xB3"), R"({\uc2\u8805\f1 \'b3})"},
      {"Simbolo U+00B3", Simbolo("\u00B3"), R"({\uc2\u8805\f1 \'b3})"},
      {"Simbolo Unicode sign", Simbolo("\u2265"), R"({\uc2\u8805\f1 \'b3})"},
      {"Simbolo Greek letter", Simbolo("\u03C6"), R"({\uc2\u966\f1 f})"},
      {"Simbolo outside the font", Simbolo("\u4E00"), R"(\u19968?)"},
      {"Apice 2", Apice(2), R"(\super 2\nosupersub )"},
      {"Apice 4", Apice(4), R"(\super 4\nosupersub )"},
      {"Apice -1", Apice(-1), R"(\super -1\nosupersub )"},
      {"Pedice", Pedice(" ck "), R"(\sub ck\nosupersub )"},
      {"Pedice blank", Pedice("   "), R"(\sub \nosupersub )"},
      {"TabRTF whole", TabRTF(2.5f), R"(\tql\tx1420)"},
      // 1.3 cm is 738.4 twips: a fraction would end the control word at the point.
      {"TabRTF fraction", TabRTF(1.3f), R"(\tql\tx738)"},
      {"TabRTF rounds up", TabRTF(1.0f + 0.7f / 568.0f), R"(\tql\tx569)"},
      {"InizioRiga", InizioRiga(),
       R"(\trowd\trgaph10\trbrdrt\brdrs\brdrw10 \trbrdrl\brdrs\brdrw10 \trbrdrb\brdrs\brdrw10 \trbrdrr\brdrs\brdrw10 )"},
      {"Cella", Cella(1704),
       R"(\clbrdrl\brdrw5\brdrs\clbrdrt\brdrw5\brdrs\clbrdrr\brdrw5\brdrs\clbrdrb\brdrw5\brdrs \cellx1704)"},
      {"FineRiga", FineRiga(), R"(\cell\row )"},
      {"PercOk whole", PercOk(12, 1), "12%  Ok"},
      {"PercOk fraction", PercOk(12.25f, 1), "12.3%  Ok"},
      {"PercNV", PercNV(17.25f, 1), R"(\cf1 17.3%  N.V.\cf0 )"},
      {"Rosso", Rosso("Attenzione"), R"(\cf1 Attenzione\cf0 )"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(c.ottenuto, c.atteso);
  }
}

TEST(FrammentiRTF, IntestazioneDichiaraFontEColori) {
  EXPECT_EQ(IntestazioneRTF(),
            R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
            R"({\f1\froman\fcharset2 Symbol;}{\f3\fswiss\fcharset0 Arial;}})"
            R"({\colortbl\red0\green0\blue0;\red255\green0\blue0;\red0\green0\blue255;})");
}

TEST(TestoRTF, EscapeDiTestoSemplice) {
  const std::vector<CasoFrammento> casi = {
      {"ASCII unchanged", TestoRTF("Solaio 1"), "Solaio 1"},
      {"backslash and braces", TestoRTF(R"(C:\dati\{x})"), R"(C:\\dati\\\{x\})"},
      {"accented letters", TestoRTF("perché più è"), R"(perch\'e9 pi\'f9 \'e8)"},
      {"Windows-1252 extras", TestoRTF("€ – “x”"), R"(\'80 \'96 \'93x\'94)"},
      {"outside the code page", TestoRTF("≤ 5"), R"(\u8804? 5)"},
      {"beyond the BMP", TestoRTF("\U0001F600"), R"(\u-10179?\u-8704?)"},
      {"tab and line", TestoRTF("a\tb\r\nc"), R"(a\tab b\line c)"},
      // A stray Windows-1252 byte keeps its letter instead of breaking the document.
      {"invalid UTF-8 byte", TestoRTF("citt\xE0"), R"(citt\'e0)"},
      {"truncated sequence", TestoRTF("a\xC3"), R"(a\'c3)"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(c.ottenuto, c.atteso);
  }
}

TEST(TestoRTF, FrammentiCodificanoIlTestoNonASCII) {
  EXPECT_EQ(TestoNero("Verifica à taglio", 20, 0, 0), R"(\plain\f3\fs20\cf0\b0 Verifica \'e0 taglio)");
  EXPECT_EQ(Rosso("N° 3"), R"(\cf1 N\'b0 3\cf0 )");
  EXPECT_EQ(Pedice(" cà "), R"(\sub c\'e0\nosupersub )");
  // Control words pass through; already escaped text is left alone.
  EXPECT_EQ(CodificaRTF(R"(\b \'e0 è\par )"), R"(\b \'e0 \'e8\par )");
}

// Checks what a reader needs: braces balance, the group closes only at the very end, and no
// byte above 127 is left in the file.
void VerificaDocumento(const std::string& doc) {
  int profondita = 0;
  for (size_t i = 0; i < doc.size(); ++i) {
    char c = doc[i];
    ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "at " << i;
    if (c == '\\') {
      ++i;  // an escaped character is never a brace of the structure
      continue;
    }
    if (c == '{') ++profondita;
    if (c == '}') {
      --profondita;
      ASSERT_GE(profondita, 0) << "at " << i;
      if (profondita == 0) {
        EXPECT_EQ(i, doc.size() - 1) << "document closed early";
      }
    }
  }
  EXPECT_EQ(profondita, 0);
}

TEST(DocumentoRTF, IntestazioneEChiusuraFormanoUnDocumento) {
  VerificaDocumento(IntestazioneRTF() + ChiusuraRTF());
}

TEST(DocumentoRTF, DocumentoDiProvaConTabellaESimboli) {
  std::string riga = InizioRiga() + Cella(1704) + Cella(3408) + Cella(5112);
  std::string doc = IntestazioneRTF();
  doc += TestoNero("6. MATERIALI", 24, 0, 1) + "\\par ";
  doc += TestoNero("Calcestruzzo: f", 20, 0, 0) + Pedice(" ck ") + " = 25 N/mm" + Apice(2) +
         "  " + Simbolo("g") + Pedice("c") + " = 1.5\\par ";
  doc += TabRTF(2.5f) + TabRTF(1.3f) + "\\tab a\\tab b\\par ";
  doc += TestoRosso("Verifica non soddisfatta: ", 20, 1, 0) + TestoRTF("perché {N.V.} \\ ≤") + "\\par ";
  doc += SimboloGrande("s") + " = 12 daN/cm" + Apice(2) + " " + Simbolo("\u2265") + " 0\\par ";
  doc += riga + "\\intbl\\nowidctlpar Elemento\\cell  Rapporto\\cell  Esito" + FineRiga();
  doc += "\\intbl Travetto\\cell  0.8\\cell  " + PercOk(80, 1) + FineRiga();
  doc += "\\intbl Cordolo\\cell  1.2\\cell  " + PercNV(117.25f, 1) + FineRiga();
  doc += "\\pard\\par " + TestoBlu("Da completare a cura del progettista", 20, 0, 0);
  doc += ChiusuraRTF();
  VerificaDocumento(doc);

  // Every row closes as many cells as it defines.
  std::regex cellx(R"(\\cellx)"), cell(R"(\\cell[^x])");
  auto conta = [](const std::string& s, const std::regex& r) {
    return std::distance(std::sregex_iterator(s.begin(), s.end(), r), std::sregex_iterator());
  };
  EXPECT_EQ(conta(riga, cellx), 3);
  EXPECT_EQ(conta(doc, cell), 9);

  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  std::ofstream out(std::string(CALBRIX_ARTIFACTS) + "/frammenti.rtf", std::ios::binary);
  out << doc;
  out.close();
  EXPECT_TRUE(out.good());
}

}  // namespace
