// Matrix-free conjugate-gradient solution of the plane frame held in a model.
#pragma once

#include <string>

#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/tipo_modello.h"
#include "model/codici.h"

struct Progetto;

// Outcome of one frame solution; the results are used only with their status.
enum class EsitoSoluzione { Convergente, NonConvergente };

struct RisultatoSoluzione {
  EsitoSoluzione Esito = EsitoSoluzione::Convergente;
  int Iterazioni = 0;
  double ResiduoRelativo = 0;  // |residual| / |load| when the iteration stopped
  std::string Messaggio;       // the Italian explanation when it did not converge
  bool Convergente() const { return Esito == EsitoSoluzione::Convergente; }
};

// Relative equilibrium error below which a solution is accepted.
inline constexpr double TolleranzaSoluzione = 1e-9;

// Solves the model as it stands: element loads in Aste, nodal values in Forze (free DOFs),
// prescribed displacements and the starting guess in Spostamenti. Leaves the displacements in
// Spostamenti and the residual (zero at restrained DOFs) in Forze.
RisultatoSoluzione RisolviTelaio(ModelloTelaio& m);

// Loads load case `caso` into the working arrays, from zero displacements and a cleared
// right-hand side, and solves it. For the edge joist (TravettoBordo) and the trimmer along Y
// (CordoloY) the point loads of the case go on the two nodes that bound the stretch along the
// opening of state `stato`.
RisultatoSoluzione RisolviCondizione(ModelloTelaio& m, const Progetto& p, StatoOpera stato, int caso,
                                     TipoModello modello);
