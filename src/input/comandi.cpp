// The command table of the main window and the mapping of its numbers to wx ids.
#include "input/comandi.h"

namespace {

constexpr int kPrimoFile = 57600;   // first file command number
constexpr int kBaseWxFile = 0x6000; // where the file commands land among wx ids

}  // namespace

const std::vector<VoceComando>& TabellaComandi() {
  static const std::vector<VoceComando> tabella = {
      // Id, caption, icon, File, bar, toolbar, group File, group toolbar, plan only, key
      {CmdNuovo, "&Nuovo", "new", 1, 0, 1, false, false, false, "Ctrl+N"},
      {CmdApri, "&Apri", "open", 2, 0, 2, false, false, false, "Ctrl+O"},
      {CmdSalva, "&Salva", "save", 3, 0, 3, false, false, false, "Ctrl+S"},
      {CmdSalvaConNome, "Salva con &Nome", "saveas", 4, 0, 0, false, false, false, "Ctrl+Shift+S"},
      {CmdOpzioniColore, "&Opzioni colore", "color", 5, 0, 0, true, false, false},
      {CmdEsci, "&Esci", "exit", 6, 0, 0, true, false, false, "Ctrl+Q"},
      {CmdGeneraDXF, "&Genera file DXF", nullptr, 0, 2, 0, false, false, false},
      {CmdInformazioni, "&Informazioni su...", nullptr, 0, 3, 0, false, false, false},
      {CmdZoom, "Zoom", "zoom", 0, 0, 4, false, true, true},
      {CmdVistaPrecedente, "Vista precedente", "prec", 0, 0, 5, false, false, true},
      {CmdVistaTotale, "Vista totale", "estens", 0, 0, 6, false, false, true},
      {CmdAvvicina, "Avvicina", "avvic", 0, 0, 7, false, false, true},
      {CmdAllontana, "Allontana", "allont", 0, 0, 8, false, false, true},
      {CmdTrascina, "Trascina", "pan", 0, 0, 9, false, false, true},
      {CmdCriteri, "Criteri di progetto", "crit", 0, 0, 10, false, true, false, "Ctrl+P"},
      {CmdRelazione, "Relazione di calcolo", "rel", 0, 0, 11, false, false, false, "Ctrl+R"},
      {CmdComputo, "Computo materiali", "compu", 0, 0, 12, false, false, false, "Ctrl+M"},
      {CmdSalvaImmagine, "Salva immagine", "foto", 0, 0, 13, false, false, false, "Ctrl+I"},
      {CmdGestioneImmagini, "Gestione immagini", "GestImg", 0, 0, 14, false, false, false, "Ctrl+G"},
  };
  return tabella;
}

const VoceComando* CercaComando(int id) {
  for (const VoceComando& v : TabellaComandi())
    if (v.Id == id) return &v;
  return nullptr;
}

const std::vector<const char*>& ChiaviIcone() {
  static const std::vector<const char*> chiavi = {
      "foto", "GestImg", "compu", "open",  "exit", "color",  "zoom", "saveas", "save",
      "new",  "allont",  "pan",   "avvic", "rel",  "prec",   "crit", "estens"};
  return chiavi;
}

int IdWx(int comando) {
  return comando >= kPrimoFile ? comando - kPrimoFile + kBaseWxFile : comando;
}

int ComandoDaIdWx(int idWx) {
  if (idWx >= kBaseWxFile && idWx < kBaseWxFile + 0x100) return idWx - kBaseWxFile + kPrimoFile;
  return idWx;
}
