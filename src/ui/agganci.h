// Calls the main window makes whose owners are not part of the program yet; each does nothing
// (or the least that keeps the window honest) until its subsystem is wired in.
#pragma once

#include <string>
#include <vector>

struct Progetto;
struct Interfaccia;

namespace agganci {

// Loads.
void PreparaAnalisiCarichi(Progetto& p);
// The silent load computation; a refusal keeps the loads and, with a window, says why.
void CalcolaCarichi(Progetto& p, Interfaccia* ui = nullptr);

// Section-check defaults.
void InitVerif();

// Modal windows of later subsystems: colour options, DXF export, criteria, image manager.
void FinestraModale(Progetto& p, Interfaccia& ui, int comando);

// The report or the bill of materials as RTF, and the warnings met while building it.
std::string DocumentoRelazione(Progetto& p, int modo, std::vector<std::string>& avvisi);

}  // namespace agganci
