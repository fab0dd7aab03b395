// The project state: every variable of one project, its records and the routines that set defaults.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/carico_digitato.h"
#include "model/codici.h"
#include "model/materiali.h"

struct ArchivioLocalita;  // model/localita_tipi.h

// Section and reinforcement of one trimmer or beam.
struct DatiCordolo {
  float Base = 0;        // cm
  float Altezza = 0;     // cm
  int DiamFerri = 0;     // mm (a diameter, not an index)
  float Copriferro = 0;  // cm
  int DiamStaffe = 0;    // mm
  float PassoStaffe = 0; // cm
  int NFerriSup = 0;
  int NFerriInf = 0;
  float CaricoG2 = 0;    // daN/m, additional permanent line load
  bool operator==(const DatiCordolo&) const = default;
};

// Reinforcement of one family of joists; rows 0, 1, 2 = continuous, start, end.
struct ArmaturaTravetti {
  std::array<int, 3> NSup{};
  std::array<int, 3> DiamSup{};    // diameter index (DiametroDaIndice)
  std::array<float, 3> LungSup{};  // cm
  std::array<int, 3> NInf{};
  std::array<int, 3> DiamInf{};    // diameter index
  std::array<float, 3> LungInf{};  // cm
  int Traliccio = 0;               // lattice girders: 0, 1 or 2
  int VincMaxIni = 0;              // restraint codes 0..4 (NomeVincolo / CoeffVincolo)
  int VincMaxFin = 0;
  int VincMinIni = 0;
  int VincMinFin = 0;
  int IndRete = 0;                 // welded mesh 0..6
  float CoprSup = 0;               // cm
  float CoprInf = 0;               // cm
  bool operator==(const ArmaturaTravetti&) const = default;
};

// One state of the slab, ante-operam or post-operam (StatoOpera).
struct StatoSolaio {
  int Foro = 0;                    // 0 no opening, nonzero an opening
  float DimXForo = 0;              // cm
  float DimYForo = 0;              // cm
  float DistXForo = 0;             // cm, corner nearest the slab origin
  float DistYForo = 0;             // cm
  int IndClsCordoli = 0;           // concrete class 0..22
  int IndAcciaioCordoli = 0;       // steel 0..4
  int LivConoscenzaCordoli = 0;    // 0 LC3, 1 LC2, 2 LC1
  DatiCordolo CordX;               // member along X at the two Y edges of the opening
  DatiCordolo CordY;               // member along Y at the two X edges of the opening
  ArmaturaTravetti ArmTravSec;     // secondary joists (method C)
  float BaseTravSec = 0;           // cm
  float IntTravSec = 0;            // cm
  bool operator==(const StatoSolaio&) const = default;
};

// The project's two states, each reached by its StatoOpera: a state's record is never picked by a
// bare number.
struct StatiSolaio {
  std::array<StatoSolaio, 2> Record;
  StatoSolaio& operator[](StatoOpera s) { return Record[Indice(s)]; }
  const StatoSolaio& operator[](StatoOpera s) const { return Record[Indice(s)]; }
  // As operator[], refusing a code no state has with std::out_of_range.
  StatoSolaio& at(StatoOpera s) { return Record.at(Indice(s)); }
  const StatoSolaio& at(StatoOpera s) const { return Record.at(Indice(s)); }
  auto begin() { return Record.begin(); }
  auto end() { return Record.end(); }
  auto begin() const { return Record.begin(); }
  auto end() const { return Record.end(); }
  bool operator==(const StatiSolaio&) const = default;
};

// The trimmer or beam of a state that runs in direction d.
inline const DatiCordolo& CordoloDi(const StatoSolaio& s, Direzione d) {
  return d == Direzione::X ? s.CordX : s.CordY;
}

// The whole project. Routines take it by reference; there is no hidden global.
struct Progetto {
  // --- Slab geometry and materials ---
  float LatoX = 0;              // cm, joists are spaced along X
  float LatoY = 0;              // cm, joists span along Y
  float BaseTravetti = 0;       // cm, web width
  float AltezzaTravetti = 0;    // cm, topping included
  float InterasseTravetti = 0;  // cm
  float SpessoreCappa = 0;      // cm
  float ProfInnesto = 0;        // cm, embedment of the new beams
  float AngoloFalda = 0;        // degrees, roof pitch of a pitched roof
  int IndCls = 0;               // 0..22
  int IndAcciaio = 0;           // 0..4
  int LivConoscenza = 0;        // 0 LC3, 1 LC2, 2 LC1

  // Material records of the slab, the ante-operam and the post-operam members, loaded from the
  // catalogue at their indices.
  RecCalcestruzzo ClsSolaio, ClsAnte, ClsPost;
  RecAcciaio AccSolaio, AccAnte, AccPost;
  std::array<std::string, 23> NomiCls;
  std::array<std::string, 9> NomiAcciai;  // entries 0..4 used

  // --- Main-joist reinforcement (the file keeps its fields in their own order) ---
  ArmaturaTravetti ArmTrav;

  // --- The two states of the slab ---
  StatiSolaio Stato;

  // --- Loads and combination coefficients ---
  UsoSolaio Tipologia = UsoSolaio::Solaio;
  float G1 = 0, G2 = 0, Q = 0, QNeve = 0;  // daN/m2
  // True once a load computation has been refused: the loads here are then those of an earlier
  // computation, which no check may use. MotivoCarichi says why, in Italian.
  bool CarichiRifiutati = false;
  std::string MotivoCarichi;
  float Psi0Q = 0, Psi1Q = 0, Psi2Q = 0;
  float Psi0Neve = 0, Psi1Neve = 0, Psi2Neve = 0;
  int CatQ = 0;
  int CatNeve = 0;
  float G1Sec = 0, G2Sec = 0, QSec = 0, QNeveSec = 0;  // daN/m2
  int CarI1 = 0, CarI2 = 0, CarI3 = 0, CarI4 = 0, CarI5 = 0, CarI6 = 0, CarI7 = 0;
  float CarF1 = 0, CarF2 = 0, CarF3 = 0, CarF4 = 0, CarF5 = 0, CarF6 = 0, CarF7 = 0, CarF8 = 0;
  double CarD1 = 0, CarD2 = 0, CarD3 = 0, CarD4 = 0, CarD5 = 0;
  int32_t CarL1 = 0, CarL2 = 0, CarL3 = 0;
  std::string TitoloCarichi;
  int CodClsCarichi = 0;     // weight class of the slab's concrete sent to the engine

  // --- Locality (lists and lookup belong to the locality archive) ---
  int32_t CodComune = 0;
  double Altitudine = 0;  // m
  // Why the altitude table gave no altitude for the comune chosen; empty while the altitude is
  // known (from the table, typed, or saved in the project). Not saved.
  std::string AltitudineIgnota;
  int32_t TrNeve = 0;     // years
  int IndLocalita = 0;   // the comune's row in the archive
  int CodZonaNeve = 0;  // ZonaNeve of the selected comune (model/localita.h)
  // The comune's place in the region, province and comune lists (Elenchi); -1 selects nothing.
  int IndRegione = -1, IndProvincia = -1, IndComune = -1;
  // The locality archive, read once at start-up and never changed afterwards: one catalogue
  // shared read-only by every copy of the project, so that a copy does not carry its rows.
  // Null until it has been read.
  std::shared_ptr<const ArchivioLocalita> Archivio;

  // --- Design criteria ---
  Metodo ClasseForo = Metodo::A;
  float GammaG1 = 0, GammaG2 = 0, GammaQ = 0;
  int VerifRigAssiale = 0;      // flag 0/1
  int VerifRigTangenziale = 0;  // flag 0/1
  int ContributoTravetti = 0;   // flag 0/1
  int ApplicaFCModuli = 0;      // flag 0/1
  float LungMaxPiega = 0;       // cm
  float LimiteVarRigidezza = 0; // %
  float ValoreIni1 = 0;
  float ValoreIni2 = 0;

  // --- Drawing layers and screen colours (RGB values as 0x00BBGGRR, the platform's order) ---
  std::array<std::string, 12> NomiLayer;
  std::array<int, 12> ColoriLayer{};       // AutoCAD colour index
  std::array<int32_t, 12> RGBLayer{};
  int SfondoChiaro = 0;                    // 1 white background, 0 black
  int32_t ColoreFerri = 0, ColoreQuote = 0, ColoreTesti = 0, ColoreBordo = 0;
  int32_t ColoreSezioni = 0, ColoreGrigio = 0;

  // --- Files, folders and images ---
  std::string NomeFile;
  // The project as its file holds it (the text it was last opened, saved or made new with):
  // the project has changed exactly when its text differs from this one.
  std::string TestoSalvato;
  // The project file's bytes as this copy last read or wrote them (its own values, the list as
  // last written): a save that finds other bytes on disk learns from them what another copy of
  // the program changed since. Empty when this copy knows no file.
  std::string TestoSuDisco;
  int VersioneFile = 0;
  std::string CartellaProgetto;
  std::string CartellaDati;  // "\<title>_Data", backslash kept as stored
  std::vector<std::string> NomiImmagini;  // at most kMassimoImmagini
  // How many pictures the project lists: the list itself, so that no count can disagree with it.
  int NumImmagini() const { return static_cast<int>(NomiImmagini.size()); }
  // Pictures dropped from the list in this session whose files are deleted once the project has
  // been saved over its file (until then the file may still list them); never written.
  std::vector<std::string> ImmaginiTolte;
  std::string NomeRelazione;
  std::string DataOggi;      // yyyymmdd
  std::string CartellaProgramma;
  std::string CartellaUtente;
  // The last folder the user chose in a file or folder dialog; kept while the program runs,
  // never written to a file.
  std::string CartellaRecente;
  // The typed loads that the files saved in this session do not keep (CarichiNonSalvati).
  CarichiNonSalvati CarichiPersi;

  // --- DXF export ---
  float MmStampa = 0, UnitaStampa = 0, FattoreDXF = 0;
  std::string CartellaDXF;
  int FormatoR12 = 0;  // 0 R2000, 1 R12: the export dialog's check box, kept while the program runs

  // --- 3D view ---
  StatoOpera Stato3D = StatoOpera::Ante;  // the state the 3D view shows
  int QuotaEvidenziata = 0;   // -1 none
  int Mostra3DStruttura = 0;  // flag
  int Mostra3DLaterizi = 0;   // flag
  int Azimut3D = 0;           // degrees
  float SpessoreFerri3D = 0;  // pixels
  int PassoRot3D = 0;         // degrees of azimuth per drag step, set at start-up
  int Elevazione3D = 0;       // eye height parameter (eye at z = 2 x Elevazione3D), set at start-up
};

// The reinforcement of a family of joists: the secondary joists of a state, or the main joists.
inline const ArmaturaTravetti& ArmaturaDi(const Progetto& p, Famiglia fam) {
  const std::optional<StatoOpera> stato = StatoDellaFamiglia(fam);
  return stato ? p.Stato[*stato].ArmTravSec : p.ArmTrav;
}
inline ArmaturaTravetti& ArmaturaDi(Progetto& p, Famiglia fam) {
  const std::optional<StatoOpera> stato = StatoDellaFamiglia(fam);
  return stato ? p.Stato[*stato].ArmTravSec : p.ArmTrav;
}

// Whether the slab is a roof, pitched or flat: its variable load is a roof's and snow loads it.
inline bool Copertura(const Progetto& p) { return Copertura(p.Tipologia); }
// Whether it is a pitched roof: only then does its pitch count.
inline bool CoperturaAFalda(const Progetto& p) { return CoperturaAFalda(p.Tipologia); }

void NuovoProgetto(Progetto& p);
void DefaultPostOperam(Progetto& p);
void ImpostaColori(Progetto& p);

// The platform's colour value: red in the low byte.
constexpr int32_t RGBColore(int r, int g, int b) { return r | (g << 8) | (b << 16); }
