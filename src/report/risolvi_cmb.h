// The beam model solution of the report: both restraint variants, combinations, diagrams, and
// the merge of governing values.
#pragma once

// Governing values of a member section for the section checks, in the order the envelope of an
// element gives them.
struct ValoriGoverno {
  float MMax = 0;   // daN cm, largest positive bending moment
  float NMMax = 0;  // daN, axial force with MMax
  float MMin = 0;   // daN cm, most negative bending moment
  float NMMin = 0;  // daN, axial force with MMin
  float xMMax = 0;  // cm from the element's start node
  float xMMin = 0;  // cm
  float V = 0;      // daN, shear of largest magnitude, signed
  float xV = 0;     // cm
};

// Merges the candidate's extremes into the running values. Equal moments (within 1e-5) keep
// the one with the larger companion axial force; equal shear magnitudes keep the running one.
void MaxVerif(const ValoriGoverno& candidato, ValoriGoverno& corrente);
