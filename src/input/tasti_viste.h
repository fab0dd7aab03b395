// The keys of the two views, pressed while a view has the focus: the arrows turn the 3D view or
// pan the plan, + and - zoom, Home shows the whole, Backspace goes back to the plan's previous
// view. The window turns its toolkit's key codes into these.
#pragma once

#include <vector>

struct Parametri3D;
struct Progetto;

enum class TastoVista { Nessuno, Sinistra, Destra, Su, Giu, Piu, Meno, Inizio, Indietro };

// What a key does to the plan: one of the toolbar's plan tools (its command number), or a pan
// towards the arrow (Verso: -1, 0, +1 along the picture's right and up).
struct AzionePianta {
  int Comando = 0;
  int VersoX = 0, VersoY = 0;
};

// What a key does to the 3D view: a turn as a drag that way makes it (Verso: -1, 0, +1 along
// the picture's right and down), a zoom step as a wheel notch (+1 nearer, -1 farther), or the
// fit of the whole slab.
struct Azione3D {
  int VersoX = 0, VersoY = 0;
  int Zoom = 0;
  bool Adatta = false;
};

struct VoceTastoVista {
  TastoVista Tasto;
  const char* Nome;  // as the program names it to the user
  AzionePianta Pianta;
  Azione3D Vista3D;
};

// The whole table, one row a key.
const std::vector<VoceTastoVista>& TabellaTastiViste();
const VoceTastoVista* CercaTastoVista(TastoVista t);
// The name of the key that runs a plan tool, or of the keys that do its work ("Frecce" for the
// pan); nullptr when none does.
const char* TastoStrumentoPianta(int comando);

// Drag steps one key press turns the 3D view by: a single press must show a turn.
constexpr int kPassiGiroTasto = 5;

// Applies a key to the 3D view; true when the view changed and is to be drawn again.
bool Tasto3D(Progetto& p, Parametri3D& v, TastoVista t);
