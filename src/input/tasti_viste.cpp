// The keys of the plan and 3D views and what each does.
#include "input/tasti_viste.h"

#include "input/comandi.h"
#include "model/stato.h"
#include "view3d/vista3d.h"

const std::vector<VoceTastoVista>& TabellaTastiViste() {
  static const std::vector<VoceTastoVista> tabella = {
      // key, name, plan (tool, pan), 3D (turn, zoom, fit)
      {TastoVista::Sinistra, "Freccia a sinistra", {0, -1, 0}, {-1, 0, 0, false}},
      {TastoVista::Destra, "Freccia a destra", {0, 1, 0}, {1, 0, 0, false}},
      {TastoVista::Su, "Freccia su", {0, 0, 1}, {0, -1, 0, false}},
      {TastoVista::Giu, "Freccia giù", {0, 0, -1}, {0, 1, 0, false}},
      {TastoVista::Piu, "+", {CmdAvvicina, 0, 0}, {0, 0, 1, false}},
      {TastoVista::Meno, "-", {CmdAllontana, 0, 0}, {0, 0, -1, false}},
      {TastoVista::Inizio, "Home", {CmdVistaTotale, 0, 0}, {0, 0, 0, true}},
      {TastoVista::Indietro, "Backspace", {CmdVistaPrecedente, 0, 0}, {}},
  };
  return tabella;
}

const VoceTastoVista* CercaTastoVista(TastoVista t) {
  for (const VoceTastoVista& v : TabellaTastiViste())
    if (v.Tasto == t) return &v;
  return nullptr;
}

const char* TastoStrumentoPianta(int comando) {
  // The pan tool drags the drawing with the mouse; the arrows move it a tenth at a press.
  if (comando == CmdTrascina) return "Frecce";
  for (const VoceTastoVista& v : TabellaTastiViste())
    if (comando != 0 && v.Pianta.Comando == comando) return v.Nome;
  return nullptr;
}

bool Tasto3D(Progetto& p, Parametri3D& v, TastoVista t) {
  const VoceTastoVista* voce = CercaTastoVista(t);
  if (!voce) return false;
  const Azione3D& a = voce->Vista3D;
  if (a.VersoX != 0 || a.VersoY != 0) {
    for (int i = 0; i < kPassiGiroTasto; ++i) GiraPasso3D(p, a.VersoX, a.VersoY);
    return true;
  }
  if (a.Zoom != 0) {
    Rotella3D(p, v, a.Zoom > 0 ? 120 : -120);
    return true;
  }
  if (a.Adatta) {
    // The fit for the picture the view was last fitted to: the wheel's and the keys' zoom go.
    if (v.Larghezza <= 0 || v.Altezza <= 0) return false;
    ScalaVista3D(p, v, v.Larghezza, v.Altezza);
    return true;
  }
  return false;
}
