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

std::string Righe(std::initializer_list<std::string> righe) {
  std::string t;
  for (const std::string& r : righe) t += r + "\r\n";
  return t;
}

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
std::optional<std::string> LeggiVoci(LettoreRighe& r, Progetto& q) {
  int versione = 0;
  r.NumeroDopo(1, versione);  // "V 3": the number after the letter
  // A later layout may hold other items in these lines: only the known versions are read.
  if (!r.Errore() && (versione < 1 || versione > kVersioneImpostazioni))
    return "la versione " + std::to_string(versione) + " non è tra 1 e " +
           std::to_string(kVersioneImpostazioni) + ".";
  for (int i = 0; i < 12; ++i) {
    r.I(q.ColoriLayer[i]);
    r.Testo(q.NomiLayer[i]);
  }
  r.S1(q.ValoreIni1);
  r.S1(q.ValoreIni2);
  r.L(q.ColoreQuote);
  r.L(q.ColoreBordo);
  r.L(q.ColoreFerri);
  r.L(q.ColoreTesti);
  r.L(q.ColoreSezioni);
  r.I(q.SfondoChiaro);
  r.I(q.ClasseForo);
  r.S1(q.LimiteVarRigidezza);
  r.S1(q.LungMaxPiega);
  if (versione > 1) {
    r.S1(q.GammaG1);
    r.S1(q.GammaG2);
    r.S1(q.GammaQ);
    r.I(q.VerifRigAssiale);
    r.I(q.VerifRigTangenziale);
    r.I(q.ContributoTravetti);
    r.I(q.ApplicaFCModuli);
  }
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
  std::string t = Righe({"V " + std::to_string(kVersioneImpostazioni)});
  for (int i = 0; i < 12; ++i) t += Righe({TestoIntero(p.ColoriLayer[i]), p.NomiLayer[i]});
  t += Righe({FormatoNum(p.ValoreIni1, 5), FormatoNum(p.ValoreIni2, 5),
              TestoIntero(p.ColoreQuote), TestoIntero(p.ColoreBordo), TestoIntero(p.ColoreFerri),
              TestoIntero(p.ColoreTesti), TestoIntero(p.ColoreSezioni),
              TestoIntero(p.SfondoChiaro), TestoIntero(p.ClasseForo),
              FormatoNum(p.LimiteVarRigidezza, 5), FormatoNum(p.LungMaxPiega, 2),
              FormatoNum(p.GammaG1, 2), FormatoNum(p.GammaG2, 2), FormatoNum(p.GammaQ, 2),
              TestoIntero(p.VerifRigAssiale), TestoIntero(p.VerifRigTangenziale),
              TestoIntero(p.ContributoTravetti), TestoIntero(p.ApplicaFCModuli)});
  return t;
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
    LettoreRighe r(righe);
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
