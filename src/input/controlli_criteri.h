// The design criteria dialog's values and their copy into the project, free of any window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/codici.h"

struct Progetto;

// What the dialog shows: the chosen method, the texts of the boxes and the four check boxes.
struct ValoriCriteri {
  Metodo MetodoScelto = Metodo::A;
  std::string LimiteVarRigidezza;             // %, text as typed
  std::string LungMaxPiega;                   // cm, text as typed
  std::array<std::string, 3> Gamma;           // GammaG1, GammaG2, GammaQ as typed
  int VerifRigAssiale = 0;                    // flags 0 or 1
  int VerifRigTangenziale = 0;
  int ContributoTravetti = 0;
  int ApplicaFCModuli = 0;
};

// The caption of a method's option: its letter, then what it does ("A - Foro con ...").
std::string DidascaliaMetodo(Metodo m);

// The dialog as it opens on the project.
ValoriCriteri CriteriDaProgetto(const Progetto& p);

// The method a click on the picture stands for: its equal parts, one a method, left to right in
// the order of the methods (A, B, C); a point on a border between two parts goes to B, the middle one.
Metodo MetodoDaPunto(double x, double larghezza);

// The outcome of copying the dialog into the project.
struct EsitoCriteri {
  bool Valido = false;
  std::string Messaggio;  // why nothing was copied
  bool MetodoCambiato = false;
  std::string AvvisoCarichi;  // why the loads of the new method could not be computed
  std::string CarichiSostituiti;  // the typed loads the recompute replaced, old and new
  std::string Adattamento;    // how the new method's opening was fitted into the slab
};

// Copies the dialog into the project's criteria. A change of method gives the post-operam state
// the defaults of the new method, keeps its opening inside the slab, recomputes the loads that
// depend on it and drops the pictures togliImmagini from the report's list (TogliImmagini).
// Every number must lie in its domain (the partial factors from 1 to 2); a text that is no
// number, a value outside its bounds or a method whose opening cannot fit the slab is refused
// with the message that names the field, and the project is left untouched.
EsitoCriteri LeggiFrm(Progetto& p, const ValoriCriteri& v, const std::vector<std::string>& togliImmagini = {});

// The question to ask before the dialog is copied, when its change of method would replace a
// post-operam opening or members that differ from the current method's own defaults (what the
// user typed): "Il cambio di metodo sostituisce il foro ... con ...: continuare?". Empty when
// nothing typed would be lost, and when the copy would be refused anyway (its message follows).
std::string DomandaCambioMetodo(const Progetto& p, const ValoriCriteri& v);

// The question asked before the dialog is copied. With a change of method and pictures listed
// that show the members before it (ImmaginiSuperateDalMetodo), it names them below the
// opening's question and is asked with Yes, No and Cancel: Yes changes the method and drops them
// from the list (LeggiFrm's togliImmagini), No changes it and keeps them, Cancel keeps the
// method. Otherwise DomandaCambioMetodo's, asked with Yes and No. Empty when nothing is to ask.
struct DomandaCriteri {
  std::string Testo;
  std::vector<std::string> Superate;  // the pictures; none: a Yes/No question
};
DomandaCriteri DomandaPrimaDeiCriteri(const Progetto& p, const ValoriCriteri& v);
