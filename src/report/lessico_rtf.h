// The one RTF tokenizer of the program: groups, control words and symbols, \'xx escapes and
// text bytes, each with its byte offsets in the source.
#pragma once

#include <cstddef>
#include <string_view>

enum class TipoToken { Apri, Chiudi, Parola, Simbolo, Esadecimale, Testo, Ignora, Fine };

struct Token {
  TipoToken Tipo = TipoToken::Fine;
  size_t Inizio = 0;         // byte offset of the token
  size_t Fine = 0;           // byte offset after it (a control word's delimiter blank included)
  std::string_view Parola;   // control word name, or the symbol character
  bool ConParametro = false;
  long Parametro = 0;
  unsigned char Byte = 0;    // Testo: the byte; Esadecimale: the value
};

class Lessico {
 public:
  explicit Lessico(std::string_view rtf, size_t da = 0) : s_(rtf), i_(da) {}
  // The next token; Fine at the end of the text.
  Token Prossimo();

 private:
  std::string_view s_;
  size_t i_;
};

// Groups whose text a reader does not show (tables, information, pictures, headers and
// footers, fields' instructions): the word that opens them.
bool GruppoNascosto(std::string_view parola);
