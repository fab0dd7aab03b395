// The slabs of the worked stiffness cases.
#include "progetti_rigidezza.h"

#include "casi_gruppi.h"

Progetto ProgettoRigidezzaMetodoCMargine() {
  Progetto p = ProgettoValidazione(Metodo::C);
  p.ContributoTravetti = 1;
  p.LatoX = 442;
  p.LatoY = 504;
  p.BaseTravetti = 14;
  p.AltezzaTravetti = 20;
  p.InterasseTravetti = 80;
  p.SpessoreCappa = 6;
  StatoSolaio& st = p.Stato[StatoOpera::Post];
  st.DistXForo = 30;
  st.DimXForo = 61;
  st.DistYForo = 145;
  st.DimYForo = 191;
  st.CordY.Base = st.CordY.Altezza = 20;
  st.BaseTravSec = 12;
  st.IntTravSec = 50;
  p.ClsSolaio.Ecm = 330170;
  p.ClsPost.Ecm = 207193;
  return p;
}

Progetto ProgettoRigidezzaMetodoBTravetti() {
  Progetto p = ProgettoValidazione(Metodo::B);
  p.ContributoTravetti = 1;
  p.LatoX = 523;
  p.LatoY = 466;
  p.BaseTravetti = 8;
  p.AltezzaTravetti = 22;
  p.InterasseTravetti = 40;
  p.SpessoreCappa = 6;
  StatoSolaio& st = p.Stato[StatoOpera::Post];
  st.DistXForo = 360;
  st.DimXForo = 72;
  st.DistYForo = 57;
  st.DimYForo = 264;
  st.CordY.Base = 30;
  st.CordY.Altezza = 28;
  st.CordX.Base = 18;
  st.CordX.Altezza = 26;
  p.ClsSolaio.Ecm = 121265;
  p.ClsPost.Ecm = 302160;
  return p;
}
