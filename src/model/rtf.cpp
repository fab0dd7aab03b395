// RTF fragments from which the report, the bill of materials and the check tables are concatenated.
#include "model/rtf.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/codifica.h"
#include "model/formato.h"

namespace {

// One character of UTF-8 text. A byte that does not start a valid sequence stands for itself
// (text that reached memory still in Windows-1252 keeps its letters).
struct Carattere {
  char32_t codice;
  bool byteGrezzo;
};

Carattere Prossimo(std::string_view s, size_t& i) {
  char32_t c = 0;
  if (const size_t n = DecodificaUtf8(s, i, c)) {
    i += n;
    return {c, false};
  }
  return {static_cast<unsigned char>(s[i++]), true};
}

void ScriviByte(std::string& out, unsigned char b) {
  out += "\\'";
  AggiungiEsadecimale(out, b);
}

// \uN takes a signed 16-bit value; characters beyond the BMP go as a surrogate pair.
// Each is followed by one fallback character for readers without Unicode (\uc1, the default).
void ScriviUnicode(std::string& out, char32_t c, std::string_view ripiego) {
  auto unita = [&](uint32_t u) {
    out += "\\u" + std::to_string(u > 32767 ? static_cast<int>(u) - 65536 : static_cast<int>(u));
    out += ripiego;
  };
  if (c > 0xFFFF) {
    c -= 0x10000;
    unita(0xD800 + (c >> 10));
    unita(0xDC00 + (c & 0x3FF));
  } else {
    unita(c);
  }
}

// A non-ASCII character as RTF 7-bit text.
void ScriviNonAscii(std::string& out, Carattere c) {
  if (c.byteGrezzo) {
    ScriviByte(out, static_cast<unsigned char>(c.codice));
    return;
  }
  if (const auto b = ByteCp1252(c.codice)) {
    ScriviByte(out, *b);
    return;
  }
  ScriviUnicode(out, c.codice, "?");
}

// Unicode characters of the Symbol font's codes 0x20..0x7E and 0xA0..0xFE (0 = none).
const std::array<char16_t, 95> SimboliBassi = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217,
    0x002B, 0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035,
    0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245,
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A,
    0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2,
    0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1,
    0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB,
    0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C};
const std::array<char16_t, 95> SimboliAlti = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660,
    0x2194, 0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D,
    0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135,
    0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284,
    0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A,
    0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329,
    0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7,
    0x23A8, 0x23A9, 0x23AA, 0x0000, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD};

char32_t UnicodeDiSimbolo(unsigned char codice) {
  if (codice >= 0x20 && codice <= 0x7E) return SimboliBassi[codice - 0x20];
  if (codice >= 0xA0 && codice <= 0xFE) return SimboliAlti[codice - 0xA0];
  return 0;
}

// The Symbol code of a Unicode character, 0 when the font has none.
unsigned char SimboloDiUnicode(char32_t c) {
  for (unsigned k = 0; k < SimboliBassi.size(); ++k)
    if (SimboliBassi[k] == c) return static_cast<unsigned char>(0x20 + k);
  for (unsigned k = 0; k < SimboliAlti.size(); ++k)
    if (SimboliAlti[k] != 0 && SimboliAlti[k] == c) return static_cast<unsigned char>(0xA0 + k);
  return 0;
}

// The fallback character: the Symbol code as the font of readers without Unicode shows it.
std::string CodiceSimbolo(unsigned char codice) {
  if (codice == '\\' || codice == '{' || codice == '}') return std::string{'\\', char(codice)};
  if (codice >= 0x20 && codice < 0x80) return std::string(1, char(codice));
  std::string s;
  ScriviByte(s, codice);
  return s;
}

// Text of Symbol-font codes in the surrounding text's font and size: each letter as its Unicode
// character, followed, for readers without Unicode, by a switch to the Symbol font and its code,
// which a Unicode reader skips (\uc2: the font word and the code) and the group then undoes.
// Characters the two fonts share (digits, blanks, most punctuation) stay as they are.
std::string TestoSimbolo(std::string_view testo) {
  std::string out;
  for (size_t i = 0; i < testo.size();) {
    Carattere c = Prossimo(testo, i);
    unsigned char codice;
    char32_t unicode;
    if (c.codice <= 0xFF) {
      codice = static_cast<unsigned char>(c.codice);
      unicode = UnicodeDiSimbolo(codice);
      if (unicode == 0) {
        if (codice < 0x20 || codice == 0x7F) continue;  // a control character: nothing to show
        unicode = codice;  // a code the font leaves empty
      }
    } else {
      codice = SimboloDiUnicode(c.codice);
      unicode = c.codice;
    }
    if (codice != 0 && unicode == codice && codice < 0x80) {
      out += CodiceSimbolo(codice);
    } else if (codice != 0) {
      out += "{\\uc2";
      ScriviUnicode(out, unicode, "\\f1 " + CodiceSimbolo(codice));
      out += "}";
    } else {
      ScriviUnicode(out, unicode, "?");
    }
  }
  return out;
}

std::string Stile(std::string_view colore, std::string_view testo, int size, bool underline,
                  bool bold) {
  std::string s = "\\plain\\f3\\fs" + std::to_string(size);
  s += colore;
  s += bold ? "\\b" : "\\b0";
  s += underline ? "\\ul " : " ";
  return s + CodificaRTF(testo);
}

}  // namespace

std::string CodificaRTF(std::string_view rtf) {
  std::string out;
  out.reserve(rtf.size());
  for (size_t i = 0; i < rtf.size();) {
    Carattere c = Prossimo(rtf, i);
    if (c.codice < 0x80 && !c.byteGrezzo)
      out.push_back(static_cast<char>(c.codice));
    else
      ScriviNonAscii(out, c);
  }
  return out;
}

std::string TestoRTF(std::string_view testo) {
  std::string out;
  out.reserve(testo.size());
  for (size_t i = 0; i < testo.size();) {
    Carattere c = Prossimo(testo, i);
    if (c.byteGrezzo || c.codice >= 0x80) {
      ScriviNonAscii(out, c);
      continue;
    }
    switch (c.codice) {
      case '\\': out += "\\\\"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '\t': out += "\\tab "; break;
      case '\n': out += "\\line "; break;
      case '\r': break;  // the line break is the '\n' that follows
      default: out.push_back(static_cast<char>(c.codice));
    }
  }
  return out;
}

std::string IntestazioneRTF() {
  // f3 is the font of every styled run: declared so that readers need not guess it.
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
         "{\\f1\\froman\\fcharset2 Symbol;}{\\f3\\fswiss\\fcharset0 Arial;}}"
         "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
}

std::string ChiusuraRTF() { return "\\par }"; }

std::string ImpaginazioneRTF() {
  // 11906 x 16838 twips is A4; 1134 twips are 2 cm.
  const std::string m = std::to_string(MargineTwip);
  return "\\paperw" + std::to_string(LarghezzaPaginaTwip) + "\\paperh16838\\margl" + m + "\\margr" + m +
         "\\margt" + m + "\\margb" + m + " "
         "{\\footer\\pard\\qc\\plain\\f3\\fs16 Pagina {\\field{\\*\\fldinst PAGE }{\\fldrslt 1}} di "
         "{\\field{\\*\\fldinst NUMPAGES }{\\fldrslt 1}}\\par}";
}

std::string TestoNero(std::string_view testo, int size, bool underline, bool bold) {
  return Stile("\\cf0", testo, size, underline, bold);
}

std::string TestoRosso(std::string_view testo, int size, bool underline, bool bold) {
  return Stile("\\cf1", testo, size, underline, bold);
}

std::string TestoBlu(std::string_view testo, int size, bool underline, bool bold) {
  return Stile("\\cf2", testo, size, underline, bold);
}

std::string SimboloGrande(std::string_view testo) { return TestoSimbolo(testo); }

std::string Simbolo(std::string_view testo) { return TestoSimbolo(testo); }

std::string Simbolo2(std::string_view testo) { return Simbolo(testo); }

std::string Apice(float x) {
  std::string numero;
  if (std::isfinite(x)) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    numero.assign(buf, r.ptr);
  } else {
    numero = FormatoNum(x, 0);
  }
  return "\\super " + numero + "\\nosupersub ";
}

std::string Pedice(std::string_view testo) {
  size_t a = testo.find_first_not_of(' ');
  size_t b = testo.find_last_not_of(' ');
  std::string_view nucleo = a == std::string_view::npos ? "" : testo.substr(a, b - a + 1);
  return "\\sub " + CodificaRTF(nucleo) + "\\nosupersub ";
}

std::string TabRTF(float x) {
  // Readers take a tab position as a whole number of twips: a fraction would end the control
  // word early and leave its digits as text.
  double twip = std::nearbyint(double{x} * 568.0);
  if (!(std::fabs(twip) < std::numeric_limits<int32_t>::max())) twip = 0;
  return "\\tql\\tx" + std::to_string(static_cast<int32_t>(twip));
}

std::string InizioRiga() {
  return "\\trowd\\trgaph10\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
         "\\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 ";
}

std::string Cella(int destra) {
  return "\\clbrdrl\\brdrw5\\brdrs\\clbrdrt\\brdrw5\\brdrs\\clbrdrr\\brdrw5\\brdrs"
         "\\clbrdrb\\brdrw5\\brdrs \\cellx" +
         std::to_string(destra);
}

std::string FineRiga() {
  // Without the closing \cell the last column's text would fall outside the row.
  return "\\cell\\row ";
}

std::string PercOk(float x, int decimali) { return FormatoNumInt(x, decimali) + "%  Ok"; }

std::string PercNV(float x, int decimali) {
  return "\\cf1 " + FormatoNumInt(x, decimali) + "%  N.V.\\cf0 ";
}

std::string PercVerdetto(float x, int decimali, float limite) {
  const std::string cifra = FormatoVerdettoInt(x, decimali, limite) + "%  ";
  return std::fabs(x) <= limite ? cifra + "Ok" : "\\cf1 " + cifra + "N.V.\\cf0 ";
}

std::string Rosso(std::string_view testo) { return "\\cf1 " + CodificaRTF(testo) + "\\cf0 "; }
