// The DXF readers a Linux user has at hand, run from the tests: a command with its output, the
// PDF of a document as LibreOffice Draw and LibreCAD print it, its text and its pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

// Runs a shell command; its output (stdout and stderr) goes to uscita. Returns the exit status.
inline int EseguiComando(const std::string& comando, std::string& uscita) {
  uscita.clear();
  FILE* p = popen((comando + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) uscita.append(buffer, n);
  const int stato = pclose(p);
  return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

inline bool ProgrammaPresente(const std::string& nome) {
  std::string uscita;
  return EseguiComando("command -v " + nome, uscita) == 0 && !uscita.empty();
}

// An RGB picture read from a binary PPM (P6, 8 bits), as pdftoppm writes it.
struct Immagine {
  int larghezza = 0, altezza = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* Pixel(int x, int y) const {
    return &rgb[3 * (static_cast<size_t>(y) * static_cast<size_t>(larghezza) + static_cast<size_t>(x))];
  }
};

inline bool LeggiPpm(const std::string& percorso, Immagine& im) {
  std::ifstream f(percorso, std::ios::binary);
  std::string magia;
  int massimo = 0;
  f >> magia >> im.larghezza >> im.altezza >> massimo;
  f.get();
  if (!f || magia != "P6" || massimo != 255 || im.larghezza <= 0 || im.altezza <= 0) return false;
  im.rgb.resize(3 * static_cast<size_t>(im.larghezza) * static_cast<size_t>(im.altezza));
  f.read(reinterpret_cast<char*>(im.rgb.data()), static_cast<std::streamsize>(im.rgb.size()));
  return static_cast<bool>(f);
}

// The first page of a PDF as a picture at dpi dots per inch (pdftoppm), or an empty picture.
inline Immagine PaginaPdf(const std::string& pdf, int dpi) {
  const std::string radice = pdf.substr(0, pdf.size() - 4);
  std::string uscita;
  Immagine im;
  if (EseguiComando("pdftoppm -r " + std::to_string(dpi) + " -f 1 -l 1 -singlefile \"" + pdf +
                        "\" \"" + radice + "\"",
                    uscita) != 0 ||
      !LeggiPpm(radice + ".ppm", im))
    ADD_FAILURE() << "pdftoppm su " << pdf << ": " << uscita;
  return im;
}

// The text of a PDF (pdftotext), or "" with a failure.
inline std::string TestoPdf(const std::string& pdf) {
  std::string uscita;
  const std::string txt = pdf.substr(0, pdf.size() - 4) + ".txt";
  if (EseguiComando("pdftotext -enc UTF-8 \"" + pdf + "\" \"" + txt + "\"", uscita) != 0) {
    ADD_FAILURE() << "pdftotext su " << pdf << ": " << uscita;
    return "";
  }
  std::ifstream f(txt, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
