// Stand-ins for the calls of subsystems not yet part of the program.
#include "ui/agganci.h"

#include <filesystem>
#include <system_error>

#include "model/stato.h"

namespace agganci {

void ImpostaCartelle(Progetto&) {}
void InizializzaMateriali(Progetto&) {}

bool EsisteFile(const std::string& percorso) {
  std::error_code ec;
  return !percorso.empty() && std::filesystem::is_regular_file(percorso, ec);
}

bool LeggiFile(Progetto&, const std::string&, Dialoghi&) { return false; }
void LeggiIni(Progetto&, Dialoghi&) {}
void SalvaFile(Progetto&, Dialoghi&) {}
void SalvaConNome(Progetto&, Dialoghi&) {}
void ApriFile(Progetto&, Dialoghi&) {}

std::string TitoloFile(const std::string& percorso) {
  if (percorso.empty()) return "Anonimo";
  const auto pos = percorso.find_last_of("/\\");
  return pos == std::string::npos ? percorso : percorso.substr(pos + 1);
}

void PreparaAnalisiCarichi(Progetto&) {}
void CalcolaCarichi(Progetto&) {}
void LocalitaAvvio(Progetto&, Dialoghi&) {}
void InitVerif() {}
void SetPropertyGrid1(Progetto&) {}
void DisegnaPianta(Progetto&) {}
void StrumentoPianta(Progetto&, int) {}
void FinestraModale(Progetto&, Dialoghi&, int) {}
void SalvaImmagine3D(Progetto&, Dialoghi&) {}

std::string DocumentoRelazione(Progetto&, int modo, std::vector<std::string>&) {
  const char* titolo = modo == 0 ? "RELAZIONE DI CALCOLO" : "COMPUTO MATERIALI";
  return std::string("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                     "{\\f1\\froman\\fcharset2 Symbol;}}"
                     "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                     "\\plain\\f3\\fs28\\cf0\\b ") +
         titolo + "\\par \\plain\\f3\\fs20\\cf2\\b0 Documento in preparazione.\\par }";
}

}  // namespace agganci
