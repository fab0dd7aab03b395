// The member checks of a state as the chapter writes them: headings, section data and check tables.
#include "report/verifica_membrature.h"

#include <cmath>

#include "model/formato.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/tabelle_modello.h"
#include "report/tabelle_verifiche.h"

namespace {

// The hypothesis of the joist segments that stand for several joists.
std::string Ipotesi(float n) {
  return "Per questo tratto del modello di calcolo viene considerata una sezione equivalente a " +
         FormatoNumInt(n, 1) + " travetti. Le sollecitazioni di verifica per il singolo travetto si ottengono "
         "dividendo i valori delle precedenti tabelle per " + FormatoNumInt(n, 1) + ".\\par\\par ";
}

// The section data and check tables of one member.
std::string Tabelle(const VerificaMembro& v) {
  std::string t;
  if (v.Tipo == TipoMembro::Travetto) {
    t = TabSezTravetto(v.SezioneTravetto) + TabFlessione(v.Flessione) + TabTaglioSenzaStaffe(v.TaglioTravetto);
  } else {
    t = TabSezRett(v.SezioneRett);
    if (!v.Barre.ok) t += TestoRosso(v.Barre.messaggio, 20, false, true) + TestoNero("\\par ", 20, false, false);
    t += TabFlessione(v.Flessione) + TabTaglioConStaffe(v.TaglioStaffe);
  }
  return t + "\\par ";
}

// The members of a model. Along the models that are one segment (the member along X, a secondary
// joist) each member stands under the model's title; otherwise it is headed by its segment, and
// the joist segments that stand for several joists state it (the first) or refer to the first.
std::string Membri(const CalcoloModello& c) {
  const bool intestati = c.Tipo != TipoModello::TraveX && c.Tipo != TipoModello::TravettoSecondario;
  std::string t;
  const VerificaMembro* primoCondiviso = nullptr;
  for (const VerificaMembro& v : c.Membri) {
    if (intestati && v.Tipo == TipoMembro::Travetto) {
      t += "\\fs22 Travetto tratto " + DescrTratto(c.Modello, v.Asta) + "\\fs20\\par ";
      if (v.Travetti > 0) {
        t += primoCondiviso ? "Valgono le stesse ipotesi del tratto " + DescrTratto(c.Modello, primoCondiviso->Asta) +
                                  ".\\par\\par "
                            : Ipotesi(v.Travetti);
        if (!primoCondiviso) primoCondiviso = &v;
      }
    } else if (intestati) {
      t += "\\fs22 Cordolo tratto " + DescrTratto(c.Modello, v.Asta) + "\\fs20\\par\\par ";
    }
    t += Tabelle(v);
  }
  return t;
}

// The transverse trimmer along X of method B in shear with torsion.
std::string Torsione(const VerificaTorsioneMembro& v) {
  std::string t = "\\fs22\\b\\par Cordolo trasversale in direzione X\\fs20\\b0\\par Verifica a taglio-torsione\\par ";
  // The larger of two magnitudes is printed as one; a single end moment keeps its sign.
  if (!v.Travetti)
    t += "Nessun travetto tagliato si innesta nel cordolo: Ted = " + FormatoNumInt(v.Ted, 1);
  else if (v.DueLati)
    t += "Momento torcente sollecitante: Ted = max[ | M(B) |, | M(C) | ] = " + FormatoNumInt(std::fabs(v.Ted), 1);
  else
    t += "Momento torcente sollecitante: Ted = M(B) = " + FormatoNumInt(v.Ted, 1);
  t += " daN cm\\par Taglio sollecitante: Ved = " + FormatoNumInt(v.Ved, 1) +
       " daN (all'estremità del cordolo, dove agisce Ted)\\par\\par ";
  return t + TbTorsione(v.Esito);
}

// The second model: title, model table, internal forces and checks, or why they are missing.
std::string SecondoModello(const Progetto& p, const CalcoloStato& s) {
  const CalcoloModello& c = s.Secondo;
  std::string t = TitoloModello(p, s, c.Tipo);
  if (!c.Costruito()) return t + AvvisoModello(c.Costruzione.Messaggio);
  t += TabellaModello(p, c);
  if (!c.Soluzione.Convergente) return t + AvvisoModello(c.Soluzione.Messaggio);
  return t + TabelleSollecitazioni(c) + Membri(c);
}

}  // namespace

std::string AvvisoModello(const std::string& messaggio) {
  return TestoRosso(messaggio + " Le sollecitazioni e le verifiche di questo modello non sono riportate.", 20,
                    false, true) +
         TestoNero("\\par\\par ", 20, false, false);
}

std::string TitoloModello(const Progetto& p, const CalcoloStato& c, TipoModello modello) {
  switch (modello) {
    case TipoModello::Travetto: return "\\fs20\\b Verifica del travetto del solaio\\b0\\par\\par ";
    case TipoModello::TraveX:
      return Opere(p.ClasseForo).Cerchiatura ? "\\fs20\\b Verifica dei cordoli in direzione X\\b0\\par\\par "
                                             : "\\fs20\\b Verifica della trave trasversale\\b0\\par\\par ";
    case TipoModello::TravettoBordo: return "\\fs20\\b Verifica del travetto posto sul bordo del foro\\par\\par ";
    case TipoModello::CordoloY:
      if (StatoNoto(c.Stato) && !c.TravettiTagliati) return "\\fs20\\b Verifica del cordolo in direzione Y\\par\\par ";
      return "\\fs20\\b Verifica della struttura composta da metà dei travetti tagliati e dal cordolo in "
             "direzione Y\\par\\par ";
    case TipoModello::TraveY: return "\\fs20\\b Verifica della trave in direzione Y\\par\\par ";
    case TipoModello::TravettoSecondario:
      return "\\fs20\\b Verifica dei travetti secondari in direzione X\\b0\\par\\par ";
    case TipoModello::Nessuno: break;
  }
  return "";
}

std::string VerificheStato(const Progetto& p, const CalcoloStato& c) {
  if (!c.Principale.Risolto()) return "";
  std::string t = Membri(c.Principale);
  if (c.Torsione) t += Torsione(*c.Torsione);
  if (c.Secondo.Tipo != TipoModello::Nessuno) t += SecondoModello(p, c);
  if (!c.Piano.NotaSecondo.empty()) t += "\\fs20 " + c.Piano.NotaSecondo + "\\par\\par ";
  return t;
}
