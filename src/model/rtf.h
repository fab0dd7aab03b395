// RTF fragments from which the report, the bill of materials and the check tables are concatenated.
#pragma once

#include <string>
#include <string_view>

// Fonts: f0 Arial (default), f1 Symbol, f3 Arial (the font the styled runs select).
// Colours: cf0 black, cf1 red (failed checks, warnings), cf2 blue (text the designer completes).
std::string IntestazioneRTF();
std::string ChiusuraRTF();
// The page of a printed document, written after the header: A4 portrait, 2 cm margins and the
// page number, "Pagina n di m", centred in the footer.
std::string ImpaginazioneRTF();
// That page in twips: A4 is 11906 wide, a margin of 2 cm is 1134; a picture wider than the
// text between the margins runs past the right one.
constexpr int LarghezzaPaginaTwip = 11906;
constexpr int MargineTwip = 1134;
constexpr int LarghezzaTestoTwip = LarghezzaPaginaTwip - 2 * MargineTwip;

// Styled runs: size in half-points (20 = 10 pt). `testo` may carry control words; its
// non-ASCII characters are escaped here, its backslashes and braces are not (see TestoRTF).
std::string TestoNero(std::string_view testo, int size, bool underline, bool bold);
std::string TestoRosso(std::string_view testo, int size, bool underline, bool bold);
std::string TestoBlu(std::string_view testo, int size, bool underline, bool bold);

// Symbol-font codes ("s" is sigma, "\u00B3" or the byte 0xB3 is the "greater or equal" sign) or
// the Unicode letters themselves, written in the font and at the size of the text around them:
// each as its Unicode character, with the Symbol-font code as the fallback of readers without
// Unicode. The three names are kept for their callers and give the same text.
std::string SimboloGrande(std::string_view testo);
std::string Simbolo(std::string_view testo);
std::string Simbolo2(std::string_view testo);

std::string Apice(float x);                // superscript exponent ("2" for cm2)
std::string Pedice(std::string_view testo); // subscript, surrounding blanks dropped
std::string TabRTF(float x);               // left tab stop at x cm (whole twips)

// Table rows: InizioRiga, one Cella per column with increasing right edges (twips), the cells
// separated by "\cell  ", and FineRiga, which closes the last cell before the row.
std::string InizioRiga();
std::string Cella(int destra);
std::string FineRiga();

// Verdict cells of a percentage: "12%  Ok" or, in red, "17.3%  N.V.".
std::string PercOk(float x, int decimali);
std::string PercNV(float x, int decimali);
// The verdict cell of a percentage against its limit (%): PercOk within it, PercNV beyond it, the
// figure never printed on the other side of the limit (FormatoVerdettoInt).
std::string PercVerdetto(float x, int decimali, float limite);
std::string Rosso(std::string_view testo);

// Plain UTF-8 text (a name, a note typed by the user) as RTF: backslash and braces escaped,
// tabs and line breaks as control words, non-ASCII as Windows-1252 \'xx or \uN.
std::string TestoRTF(std::string_view testo);

// RTF that may hold UTF-8 characters as the same RTF in 7-bit ASCII: control words untouched,
// every non-ASCII character escaped.
std::string CodificaRTF(std::string_view rtf);
