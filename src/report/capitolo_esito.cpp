// The report's verdict chapter: every check not satisfied, those not made, the stiffness verdicts.
#include "report/capitolo_esito.h"

#include "analysis/checks/sezione_verif.h"
#include "model/formato.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"
#include "report/rigidezze.h"
#include "report/tabelle_modello.h"

bool EsitoVerifiche::TutteSoddisfatte() const {
  if (!NonSoddisfatte.empty() || !NonEseguite.empty()) return false;
  for (const EsitoRigidezza& r : Rigidezze)
    if (!r.Dati.Ok) return false;
  return true;
}

namespace {

std::string NomeStato(StatoOpera s) { return s == StatoOpera::Ante ? "Ante-operam" : "Post-operam"; }

// The model as a whole, for a sentence.
std::string NomeModello(const Progetto& p, TipoModello tipo) {
  switch (tipo) {
    case TipoModello::Travetto: return "travetto del solaio";
    case TipoModello::TraveX: return Opere(p.ClasseForo).Cerchiatura ? "cordoli in direzione X" : "trave trasversale";
    case TipoModello::TravettoBordo: return "travetto posto sul bordo del foro";
    case TipoModello::CordoloY: return "travetti tagliati e cordolo in direzione Y";
    case TipoModello::TraveY: return "trave in direzione Y";
    case TipoModello::TravettoSecondario: return "travetti secondari in direzione X";
    case TipoModello::Nessuno: break;
  }
  return "";
}

// A member as the chapter heads it: its model and, along a model of several segments, the segment.
std::string NomeElemento(const Progetto& p, const CalcoloModello& c, const VerificaMembro& v) {
  const std::string tratto = ", tratto " + DescrTratto(c.Modello, v.Asta);
  switch (c.Tipo) {
    case TipoModello::Travetto: return "Travetto del solaio";
    case TipoModello::TraveX: return Opere(p.ClasseForo).Cerchiatura ? "Cordoli in direzione X" : "Trave trasversale";
    case TipoModello::TravettoBordo: return "Travetto sul bordo del foro" + tratto;
    case TipoModello::CordoloY:
      return (v.Tipo == TipoMembro::Travetto ? "Travetto tagliato" : "Cordolo in direzione Y") + tratto;
    case TipoModello::TraveY: return "Trave in direzione Y" + tratto;
    case TipoModello::TravettoSecondario: return "Travetti secondari in direzione X";
    case TipoModello::Nessuno: break;
  }
  return "";
}

std::string Sezione(float x) { return ", x = " + FormatoNumInt(x, 1) + " cm"; }

// The checks of one member that are not satisfied, in the order its tables print them.
void NonSoddisfatte(const Progetto& p, StatoOpera stato, const CalcoloModello& c, EsitoVerifiche& e) {
  for (const VerificaMembro& v : c.Membri) {
    const std::string elemento = NomeElemento(p, c, v);
    for (const RigaFlessione& r : v.Flessione.righe) {
      ++e.Eseguite;
      if (!r.esito.verificato)
        e.NonSoddisfatte.push_back({stato, elemento,
                                    (v.Flessione.NM ? "Presso-flessione (N-M)" : "Flessione") + Sezione(r.x),
                                    r.esito.rapporto, 3});
    }
    ++e.Eseguite;
    if (v.Tipo == TipoMembro::Travetto && !v.TaglioTravetto.verificato)
      e.NonSoddisfatte.push_back({stato, elemento, "Taglio" + Sezione(v.TaglioTravetto.x), v.TaglioTravetto.rapporto, 3});
    if (v.Tipo == TipoMembro::Cordolo && !v.TaglioStaffe.verificato)
      e.NonSoddisfatte.push_back({stato, elemento, "Taglio" + Sezione(v.TaglioStaffe.x), v.TaglioStaffe.rapporto, 3});
  }
}

void Torsione(StatoOpera stato, const VerificaTorsioneMembro& t, EsitoVerifiche& e) {
  const RisultatoTorsione& r = t.Esito;
  const std::string elemento = "Cordolo trasversale in direzione X";
  e.Eseguite += 3;
  if (!r.verificatoFerri)
    e.NonSoddisfatte.push_back({stato, elemento, "Taglio-torsione, staffe (Ved/VRsd + Ted/TRsd)", r.sommaFerri, 4});
  if (!r.verificatoCls)
    e.NonSoddisfatte.push_back({stato, elemento, "Taglio-torsione, calcestruzzo (Ved/VRcd + Ted/TRcd)", r.sommaCls, 4});
  if (!r.verificatoLong)
    e.NonSoddisfatte.push_back({stato, elemento, "Torsione, armatura longitudinale (Ted/TRld)", r.rTRld, 3});
}

// A model whose checks are missing: it could not be built or its solution did not converge.
void Modello(const Progetto& p, StatoOpera stato, const CalcoloModello& c, EsitoVerifiche& e) {
  if (c.Tipo == TipoModello::Nessuno) return;
  if (!c.Risolto())
    e.NonEseguite.push_back(NomeStato(stato) + ", " + NomeModello(p, c.Tipo) +
                            ": il modello di calcolo non è risolto e le sue verifiche non sono eseguite.");
  else
    NonSoddisfatte(p, stato, c, e);
}

void Stato(const Progetto& p, const CalcoloStato& s, EsitoVerifiche& e) {
  if (s.MetodoIgnoto) {
    e.NonEseguite.push_back(NomeStato(s.Stato) +
                            ": metodo di progetto del foro non riconosciuto, le verifiche non sono eseguite.");
    return;
  }
  Modello(p, s.Stato, s.Principale, e);
  if (!s.Principale.Risolto()) return;
  if (s.Torsione) Torsione(s.Stato, *s.Torsione, e);
  Modello(p, s.Stato, s.Secondo, e);
}

// The cells of a table whose row definition is given by the right edges of its cells (twips).
std::string Definizione(std::initializer_list<int> bordi) {
  std::string t = "\\fs16" + InizioRiga();
  for (int b : bordi) t += Cella(b);
  return t;
}

std::string Riga(std::initializer_list<std::string> celle) {
  std::string t = "\\intbl  ";
  bool prima = true;
  for (const std::string& c : celle) {
    t += (prima ? "" : "\\cell  ") + c;
    prima = false;
  }
  return t + FineRiga();
}

std::string Rapporto(const VerificaNonSoddisfatta& v) {
  if (!(v.Rapporto < RapportoNonVerificabile)) return Rosso("non verificabile");
  return Rosso(FormatoRapporto(v.Rapporto, v.Decimali));
}

std::string TabellaNonSoddisfatte(const std::vector<VerificaNonSoddisfatta>& righe) {
  std::string t = "Le seguenti verifiche non risultano soddisfatte:\\par " +
                  Definizione({1300, 4400, 8800, 9600}) +
                  "\\intbl\\nowidctlpar  Stato\\cell  Elemento\\cell  Verifica\\cell  Rapporto" + FineRiga();
  for (const VerificaNonSoddisfatta& v : righe)
    t += Riga({NomeStato(v.Stato), v.Elemento, v.Verifica, Rapporto(v)});
  return t + "\\fs20\\pard\\par ";
}

std::string TabellaRigidezze(const std::vector<EsitoRigidezza>& righe) {
  std::string t = "Variazione della rigidezza nel piano del solaio:\\par " + Definizione({5300, 8700}) +
                  "\\intbl\\nowidctlpar  Rigidezza\\cell  Variazione percentuale" + FineRiga();
  for (const EsitoRigidezza& r : righe)
    t += Riga({std::string(r.Tangenziale ? "Tangenziale" : "Assiale") + ", direzione " + r.Direzione,
               VerdettoDirezione(r.Dati)});
  return t + "\\fs20\\pard\\par ";
}

}  // namespace

EsitoVerifiche EsitoDelleVerifiche(const Progetto& p, const DatiEsito& d) {
  EsitoVerifiche e;
  if (!d.Ante || !d.Post)
    e.NonEseguite.push_back(
        "Le verifiche degli elementi strutturali non sono eseguite: i carichi non sono disponibili (capitolo 7).");
  for (const CalcoloStato* s : {d.Ante, d.Post})
    if (s) Stato(p, *s, e);
  for (const std::optional<RigidezzeSolaio>& r : {d.Assiale, d.Tangenziale}) {
    if (!r) continue;
    e.Rigidezze.push_back({r->Tangenziale, "Y", r->Y});
    e.Rigidezze.push_back({r->Tangenziale, "X", r->X});
  }
  if (d.RigidezzeOmesse)
    e.NonEseguite.push_back(
        "Le verifiche sulla variazione di rigidezza non sono eseguite: la cappa è più sottile di 4 cm.");
  return e;
}

std::string ScriviEsito(const Progetto& p, const DatiEsito& d) {
  const EsitoVerifiche e = EsitoDelleVerifiche(p, d);
  const int numero = 12 + (d.Assiale ? 1 : 0) + (d.Tangenziale ? 1 : 0);
  std::string t = Titoli(std::to_string(numero) + ". ESITO DELLE VERIFICHE", 20) + "\\par ";
  if (e.TutteSoddisfatte()) return CodificaRTF(t + "Tutte le verifiche risultano soddisfatte.\\par ");
  if (!e.NonSoddisfatte.empty())
    t += TabellaNonSoddisfatte(e.NonSoddisfatte);
  else if (e.Eseguite > 0)
    t += std::string(e.NonEseguite.empty() ? "Tutte le verifiche degli elementi strutturali"
                                           : "Le verifiche eseguite sugli elementi strutturali") +
         " risultano soddisfatte.\\par\\par ";
  for (const std::string& n : e.NonEseguite) t += Rosso(n) + "\\par ";
  if (!e.NonEseguite.empty()) t += "\\par ";
  if (!e.Rigidezze.empty()) t += TabellaRigidezze(e.Rigidezze);
  return CodificaRTF(t);
}
