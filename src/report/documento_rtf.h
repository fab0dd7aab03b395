// Work on a whole RTF document held as one string: its plain text, markers, insertions, splices.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "report/lettore_rtf.h"  // TestoRtf, TestoDiRtf: the plain text with its places

// True when every group closes and none closes before it opens (escaped braces not counted).
bool GraffeBilanciate(std::string_view rtf);

// Where an item goes relative to the first occurrence of a marker text found at or after the
// byte offset `da` of the RTF (exact, case-sensitive comparison of the plain text).
enum class PosizioneMarcatore {
  ParagrafoSeguente,  // at the start of the paragraph after the marker's paragraph
  InizioParagrafo,    // at the start of the marker's own paragraph
};
constexpr size_t NonTrovato = std::string::npos;
// The byte offset of the insertion point, or NonTrovato when the marker is not there.
size_t TrovaMarcatore(const std::string& rtf, std::string_view marcatore, size_t da,
                      PosizioneMarcatore dove);
// The same on the plain text of `rtf` already read, for several searches in one document.
size_t TrovaMarcatore(const TestoRtf& t, const std::string& rtf, std::string_view marcatore,
                      size_t da, PosizioneMarcatore dove);

// The body of a complete RTF document: the outer braces, "\rtf1" and the header words, the
// font, colour, style and information tables taken away, so that it can stand inside another
// document that declares the same fonts and colours. A document nested inside it loses its own
// header as well. Empty when the text is not a balanced RTF document.
std::string CorpoRtf(std::string_view documento);

// Every table row gets the \cell that closes its last cell when the row definition has more
// cells than the row closes; the header declares font f3 when it does not.
std::string NormalizzaRtf(std::string rtf);

// The mark a heading's writer puts in front of it (Titoli): TieniConSeguente keeps that paragraph
// with what follows and takes the mark out. An ignorable destination, which a reader that meets it
// before then skips.
inline constexpr std::string_view kMarcaTitolo = "{\\*\\calbrixtitolo}";

// Headings (the paragraphs marked with kMarcaTitolo, paragraphs all in bold or larger than the
// text after them, short lines of words without a value or closing punctuation), the paragraph
// just before a picture or a table, and one that ends with a colon, stay on the page of what
// follows them: each becomes a group with \keepn, so that the property ends with it, and the
// formats it set are written again after the group; blank paragraphs after such a paragraph are
// kept with it as well. Paragraphs inside groups and table rows are left as they are. Every
// kMarcaTitolo is taken out.
std::string TieniConSeguente(const std::string& rtf);
