// Calls the main window makes whose owners are not part of the program yet; each does nothing
// (or the least that keeps the window honest) until its subsystem is wired in.
#pragma once

#include <string>
#include <vector>

struct Progetto;
struct Dialoghi;

namespace agganci {

// Project model, files and folders.
void ImpostaCartelle(Progetto& p);
void InizializzaMateriali(Progetto& p);
bool EsisteFile(const std::string& percorso);
// Reads a project; false (project untouched) while no reader exists.
bool LeggiFile(Progetto& p, const std::string& percorso, Dialoghi& d);
void LeggiIni(Progetto& p, Dialoghi& d);
// Save and open through the file dialogs; they report their own failures.
void SalvaFile(Progetto& p, Dialoghi& d);
void SalvaConNome(Progetto& p, Dialoghi& d);
void ApriFile(Progetto& p, Dialoghi& d);
std::string TitoloFile(const std::string& percorso);

// Localities and loads.
void PreparaAnalisiCarichi(Progetto& p);
void CalcolaCarichi(Progetto& p);
void LocalitaAvvio(Progetto& p, Dialoghi& d);

// Section-check defaults.
void InitVerif();

// Input grid, plan drawing and plan view tools.
void SetPropertyGrid1(Progetto& p);
void DisegnaPianta(Progetto& p);
void StrumentoPianta(Progetto& p, int comando);

// Modal windows of later subsystems: colour options, DXF export, criteria, image manager.
void FinestraModale(Progetto& p, Dialoghi& d, int comando);

// The rest of the snapshot command, from the image folder onwards.
void SalvaImmagine3D(Progetto& p, Dialoghi& d);

// The report or the bill of materials as RTF, and the warnings met while building it.
std::string DocumentoRelazione(Progetto& p, int modo, std::vector<std::string>& avvisi);

}  // namespace agganci
