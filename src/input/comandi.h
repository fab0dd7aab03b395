// The program's command numbers, their captions, icons and places, and the mapping to wx ids.
#pragma once

#include <vector>

// The program's own command numbers; the file commands keep their historical 576xx values.
enum Comando : int {
  CmdComputo = 1024,
  CmdInformazioni = 1025,
  CmdZoom = 1033,
  CmdVistaTotale = 1034,
  CmdAvvicina = 1035,
  CmdAllontana = 1036,
  CmdTrascina = 1037,
  CmdVistaPrecedente = 1038,
  CmdGeneraDXF = 1039,
  CmdRelazione = 1041,
  CmdOpzioniColore = 1042,
  CmdCriteri = 1043,
  CmdSalvaImmagine = 1045,
  CmdGestioneImmagini = 1046,
  CmdNuovo = 57600,
  CmdApri = 57601,
  CmdSalva = 57603,
  CmdSalvaConNome = 57604,
  CmdEsci = 57665,
};

// Where a command stands: the "&File" menu, a menu of its own on the menu bar, the toolbar.
struct VoceComando {
  int Id;
  const char* Didascalia;  // exactly as shown
  const char* Icona;       // key of data/icone/<key>.png; nullptr for none
  int PosFile;             // 1-based position in "&File", 0 when absent
  int PosBarra;            // 1-based position on the menu bar (after "&File"), 0 when absent
  int PosToolbar;          // 1-based position on the toolbar, 0 when absent
  bool GruppoFile;         // a separator stands before it in "&File"
  bool GruppoToolbar;      // a separator stands before it on the toolbar
  bool SoloPianta;         // enabled only while the plan tab is shown
  // The key that runs the command, as the menus show it ("Ctrl+S"), so that a user without a
  // mouse reaches it; nullptr for none.
  const char* Tasto = nullptr;
};

// The whole table, in the order of the command numbers' first appearance.
const std::vector<VoceComando>& TabellaComandi();
const VoceComando* CercaComando(int id);

// The icon keys of the image list, in image order.
const std::vector<const char*>& ChiaviIcone();

// wx refuses window ids of 0x7fff and above: the file commands are shifted below it.
int IdWx(int comando);
int ComandoDaIdWx(int idWx);
