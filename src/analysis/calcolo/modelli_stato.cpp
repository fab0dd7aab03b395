// The models of a state's calculation, chosen from the members its opening builds.
#include "analysis/calcolo/modelli_stato.h"

#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/stato.h"

ModelliStato ModelliDelloStato(const Progetto& p, StatoOpera stato) {
  ModelliStato r;
  if (!StatoNoto(stato)) return r;
  if (p.Stato[stato].Foro <= 0) {
    r.Principale = TipoModello::Travetto;
    return r;
  }
  const LatiMembri lati = LatiDeiMembri(p, stato);
  const ConteggioTravetti n = GeometriaDelloStato(p, stato).NumTravetti;
  switch (p.ClasseForo) {
    case Metodo::A: {
      // The edge joists are the whole joists beside the opening; the beams along X rest on them.
      const bool bordo = n.Prima + n.Dopo > 0, travi = lati.NumX() > 0;
      r.Principale = bordo ? TipoModello::TravettoBordo : travi ? TipoModello::TraveX : TipoModello::Nessuno;
      if (bordo && travi) r.Secondo = TipoModello::TraveX;
      r.Trasversali = bordo && travi;
      if (!bordo && travi)
        r.Nota = "Nessun travetto integro affianca il foro: le travi trasversali poggiano sui lati del solaio.";
      if (!travi)
        (bordo ? r.NotaSecondo : r.Nota) =
            "Il foro si estende per l'intera lunghezza del solaio in direzione Y: non vi sono travi "
            "trasversali.";
      break;
    }
    case Metodo::B:
      r.Principale = lati.NumY() > 0   ? TipoModello::CordoloY
                     : lati.NumX() > 0 ? TipoModello::TraveX
                                       : TipoModello::Nessuno;
      if (r.Principale == TipoModello::CordoloY && n.Tagliati <= 0)
        r.Nota = "Il foro non taglia alcun travetto: il modello di calcolo è il solo cordolo in direzione Y, "
                 "caricato dal peso proprio e dai carichi che gravano sulla sua larghezza; i cordoli in "
                 "direzione X vi poggiano agli estremi.";
      r.Torsione = lati.NumY() > 0 && lati.NumX() > 0;
      // Without cut joists the trimmers along X meet the trimmer along Y at its bearings: they hand
      // the model no point load.
      r.Trasversali = r.Torsione && n.Tagliati > 0;
      // The trimmers along X carry the cut joists between the trimmers along Y: besides the shear
      // and torsion the main model hands them, they are checked in bending and shear on their span.
      if (r.Torsione) r.Secondo = TipoModello::TraveX;
      if (lati.NumY() == 0 && lati.NumX() > 0)
        r.Nota = "Il foro si estende per l'intera larghezza del solaio in direzione X: non vi sono cordoli in "
                 "direzione Y e i cordoli in direzione X poggiano sui lati del solaio.";
      if (lati.NumY() > 0 && lati.NumX() == 0)
        r.NotaSecondo = "Il foro si estende per l'intera lunghezza del solaio in direzione Y: non vi sono "
                        "cordoli in direzione X.";
      break;
    case Metodo::C: {
      const TravettiSecondari sec = PosizioniTravSec(p, stato);
      const bool secondari = !sec.Sotto.empty() || !sec.Sopra.empty();
      r.Principale = lati.NumY() > 0 ? TipoModello::TraveY
                     : secondari     ? TipoModello::TravettoSecondario
                                     : TipoModello::Nessuno;
      if (lati.NumY() > 0 && secondari) r.Secondo = TipoModello::TravettoSecondario;
      r.Trasversali = lati.NumY() > 0 && secondari;
      if (lati.NumY() == 0 && secondari)
        r.Nota = "Il foro si estende per l'intera larghezza del solaio in direzione X: non vi sono travi in "
                 "direzione Y e i travetti secondari poggiano sui lati del solaio.";
      if (lati.NumY() > 0 && !secondari) r.NotaSecondo = "Accanto al foro non vi sono travetti secondari.";
      break;
    }
  }
  if (r.Principale == TipoModello::Nessuno)
    r.Nota = "Nessun travetto, cordolo o trave affianca il foro: non vi sono elementi da verificare.";
  return r;
}
