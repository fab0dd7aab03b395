// The settings file KRT4.ini in the user folder: layers, screen colours, design criteria, factors.
#include "model/impostazioni.h"

#include "model/dominio.h"
#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/formato.h"
#include "model/interfaccia.h"
#include "model/nomi_layer.h"
#include "model/stato.h"

namespace {

constexpr int kVersioneImpostazioni = 3;

// The items of the file after its version line, in order, for one visitor that writes them and
// one that reads them, so that writer and reader cannot drift apart. N(x, d): a Single written
// with d decimals. A version-1 file ends after the bending length.
template <class P, class V>
void CampiImpostazioni(P& p, V& v) {
  for (int i = 0; i < 12; ++i) {
    v.I(p.ColoriLayer[i]);
    v.Testo(p.NomiLayer[i]);
  }
  v.N(p.ValoreIni1, 5);
  v.N(p.ValoreIni2, 5);
  v.L(p.ColoreQuote);
  v.L(p.ColoreBordo);
  v.L(p.ColoreFerri);
  v.L(p.ColoreTesti);
  v.L(p.ColoreSezioni);
  v.I(p.SfondoChiaro);
  v.I(p.ClasseForo);
  v.N(p.LimiteVarRigidezza, 5);
  v.N(p.LungMaxPiega, 2);
  if (v.versione > 1) {
    v.N(p.GammaG1, 2);
    v.N(p.GammaG2, 2);
    v.N(p.GammaQ, 2);
    v.I(p.VerifRigAssiale);
    v.I(p.VerifRigTangenziale);
    v.I(p.ContributoTravetti);
    v.I(p.ApplicaFCModuli);
  }
}

struct ScrittoreIni : ScrittoreRighe {
  int versione = kVersioneImpostazioni;
};

// The reader visitor: the decimals a Single was written with do not matter to its reading.
struct LettoreIni : LettoreRighe {
  using LettoreRighe::LettoreRighe;
  int versione = 1;
  void N(float& x, int) { S1(x); }
};

void Mostra(Interfaccia* ui, const EsitoFile& e) {
  if (ui && !e.Ok) ui->Messaggio(e.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
}

EsitoFile Danneggiato(const std::string& motivo) {
  return EsitoFile::Errore("Il file delle impostazioni KRT4.ini è danneggiato: " + motivo +
                           "\nSono usate le impostazioni predefinite.");
}

// Lowers the first letter of a message that continues a sentence ("Il nome" -> "il nome").
std::string Continua(std::string motivo) {
  if (!motivo.empty() && motivo[0] >= 'A' && motivo[0] <= 'Z')
    motivo[0] = static_cast<char>(motivo[0] + 32);
  return motivo;
}

// Reads the items into q and checks them with the rules the dialogs apply to the same values;
// the reason of the first refusal, or nothing when the file is sound.
std::optional<std::string> LeggiVoci(LettoreIni& r, Progetto& q) {
  int versione = 0;
  r.NumeroDopo(1, versione);  // "V 3": the number after the letter
  // A later layout may hold other items in these lines: only the known versions are read.
  if (!r.Errore() && (versione < 1 || versione > kVersioneImpostazioni))
    return "la versione " + std::to_string(versione) + " non è tra 1 e " +
           std::to_string(kVersioneImpostazioni) + ".";
  r.versione = versione;
  CampiImpostazioni(q, r);
  if (r.Errore()) return *r.Errore();
  if (!MetodoNoto(q.ClasseForo))
    return "il criterio di progetto (" + std::to_string(static_cast<int>(q.ClasseForo)) + ") non è tra 0 e " +
           std::to_string(kNumeroMetodi - 1) + ".";
  // The background is a choice of two: the preferences show one of two options.
  if (q.SfondoChiaro != 0 && q.SfondoChiaro != 1)
    return "lo sfondo (" + std::to_string(q.SfondoChiaro) + ") non è 0 (nero) né 1 (bianco).";
  if (const auto fuori = ControllaImpostazioni(q)) return *fuori;
  // The names obey the export dialog's rule: a name it refuses would make the DXF unreadable.
  if (const auto nome = ControllaNomiLayer(q.NomiLayer)) return Continua(*nome);
  for (int i = 0; i < 12; ++i)
    if (q.ColoriLayer[i] < 1 || q.ColoriLayer[i] > 255)
      return "il colore del layer " + q.NomiLayer[i] + " (" + std::to_string(q.ColoriLayer[i]) +
             ") non è tra 1 e 255.";
  return std::nullopt;
}

}  // namespace

std::string FileImpostazioni(const Progetto& p) { return p.CartellaUtente + "/KRT4.ini"; }

std::string TestoImpostazioni(const Progetto& p) {
  ScrittoreIni w;
  w.Riga("V " + std::to_string(kVersioneImpostazioni));
  CampiImpostazioni(p, w);
  return w.testo;
}

EsitoFile ScriviIni(const Progetto& p, Interfaccia* ui) {
  const EsitoFile e = ScriviFileSicuro(FileImpostazioni(p), Cp1252DaUtf8(TestoImpostazioni(p)));
  Mostra(ui, e);
  return e;
}

EsitoFile LeggiIni(Progetto& p, Interfaccia* ui) {
  std::string contenuto;
  EsitoFile e = LeggiFileIntero(FileImpostazioni(p), contenuto);
  if (e.Ok) {
    const std::vector<std::string> righe = RigheTesto(Utf8DaCp1252(contenuto));
    LettoreIni r(righe);
    Progetto q = p;
    if (const auto motivo = LeggiVoci(r, q)) e = Danneggiato(*motivo);
    if (e.Ok) p = std::move(q);
  }
  Mostra(ui, e);
  if (ui) ui->ColoreSfondoPianta(p.SfondoChiaro != 0 ? RGBColore(255, 255, 255) : RGBColore(0, 0, 0));
  return e;
}

void ApplicaImpostazioni(Progetto& p, Interfaccia* ui) {
  if (!EsisteFile(FileImpostazioni(p), ui)) return;
  if (LeggiIni(p, ui).Ok) DefaultPostOperam(p);
}
