// The load analysis as an RTF document: slab data, load tables, variable load, snow derivation.
#include "model/carichi/rtf_solai.h"

#include <cmath>
#include <cstdio>

#include "model/carichi/cataloghi.h"
#include "model/carichi/neve.h"
#include "model/formato.h"
#include "model/rtf.h"
#include "model/unita.h"

namespace carichi {

namespace {

// Right edges (twips) of the load tables: component, thickness, unit weight, load.
constexpr int kColonne[] = {5100, 6500, 8300, 9800};
// Right edges of the summary table: load, daN/m2, kN/m2.
constexpr int kColonneRiepilogo[] = {5100, 6800, 8500};

constexpr double kTolleranzaCarichi = 0.5;  // daN/m2, beyond float rounding of stored loads

std::string N(double x, int decimali) { return FormatoNumD(x, decimali); }
std::string T(const std::string& testo) { return TestoRTF(testo); }

std::string Paragrafo(const std::string& rtf) { return "\\pard\\plain\\f0\\fs20 " + rtf + "\\par "; }
// A heading keeps with the paragraph after it, so that no page ends on it.
std::string Titoletto(const std::string& testo) {
  return "\\pard\\keepn\\plain\\f0\\fs20\\b " + T(testo) + "\\b0\\par ";
}
// A Greek letter (Symbol-font code) with a subscript.
std::string Greco(const char* lettera, const std::string& pedice = "") {
  return Simbolo(lettera) + (pedice.empty() ? std::string() : Pedice(pedice));
}

std::string Riga(const int* bordi, int n, const std::vector<std::string>& celle, bool testata) {
  std::string s = InizioRiga();
  for (int k = 0; k < n; ++k) s += Cella(bordi[k]);
  s += testata ? "\\intbl\\nowidctlpar " : "\\intbl ";
  for (size_t k = 0; k < celle.size(); ++k) {
    if (k > 0) s += "\\cell  ";
    s += celle[k];
  }
  return s + FineRiga();
}

std::string FineTabella() { return "\\pard\\par "; }

std::string TabellaCarichi(const std::string& nome, const std::vector<VoceCarico>& voci,
                           double totale) {
  std::string s = Riga(kColonne, 4,
                       {"\\b " + T("Componente"), T("Spessore [cm]"),
                        T("Peso specifico [daN/m³]"), T("Carico [daN/m²]") + "\\b0 "},
                       true);
  for (const VoceCarico& v : voci)
    s += Riga(kColonne, 4,
              {T(v.Descrizione), v.Spessore >= 0 ? N(v.Spessore, 1) : "-",
               v.PesoUnita >= 0 ? N(v.PesoUnita, 0) : "-", N(v.Carico, 1)},
              false);
  s += Riga(kColonne, 4, {"\\b " + T("Totale " + nome), "", "", N(totale, 1) + "\\b0 "}, false);
  return s + FineTabella();
}

std::string TestoUso(const DatiCarichi& d) {
  if (CoperturaAFalda(d.Uso)) return T(NomeUso(d.Uso) + (" (inclinazione " + N(d.AngoloFalda, 1) + "°)"));
  return T(NomeUso(d.Uso));
}

std::string DatiSolaio(const DatiCarichi& d, const RisultatoCarichi& r) {
  const double hn = d.AltezzaTravetti - d.SpessoreCappa;
  const VoceMateriale* blocco = Voce(TipiAlleggerimento(), d.Alleggerimento);
  std::string s = Titoletto("Dati del solaio");
  s += Paragrafo(T("Tipologia: ") + TestoUso(d));
  s += Paragrafo(T("Solaio a travetti: altezza " + N(d.AltezzaTravetti, 1) + " cm (cappa " +
                   N(d.SpessoreCappa, 1) + " cm + " + N(hn, 1) + " cm), base dei travetti " +
                   N(d.BaseTravetti, 1) + " cm, interasse " + N(d.InterasseTravetti, 1) +
                   " cm."));
  s += Paragrafo(T("Alleggerimento: " + (blocco ? blocco->Nome : std::string("-")) +
                   ". Calcestruzzo: " + NomeClasseCls(d.CodClsCarichi) + " (" +
                   N(PesoCalcestruzzo(d.CodClsCarichi), 0) + " daN/m³)."));
  s += Paragrafo(T("Volume di calcestruzzo per unità di superficie: " + N(r.VolumeCls, 4) +
                   " m³/m²."));
  return s;
}

std::string Coefficienti(double psi0, double psi1, double psi2) {
  return Greco("y", "0") + " = " + N(psi0, 1) + "   " + Greco("y", "1") + " = " + N(psi1, 1) +
         "   " + Greco("y", "2") + " = " + N(psi2, 1);
}

std::string TestoQsk(const DettaglioNeve& n) {
  const std::string valore = N(n.Qsk, 3) + T(" kN/m²");
  if (n.QskDaDatiLocali)
    return T("qsk da dati locali = ") + valore +
           T(" (non inferiore al valore a 1500 m, " + N(Qsk(n.Zona, 1500), 3) + " kN/m²)");
  if (n.Altitudine <= 200) return T("qsk = ") + valore + T(" (as fino a 200 m)");
  std::string s = T("qsk = " + FormulaZona(n.Zona) + " = ") + valore;
  const double formula = Qsk(n.Zona, n.Altitudine);
  if (formula <= Qsk(n.Zona, 200) + 1e-12)
    s += T(" (non inferiore al valore fino a 200 m)");
  return s;
}

std::string SezioneNeve(const DatiCarichi& d, const RisultatoCarichi& r) {
  const DettaglioNeve& n = r.Neve;
  char codice[16];
  std::snprintf(codice, sizeof codice, "%06d", static_cast<int>(d.CodComune));
  char codProv[16];
  std::snprintf(codProv, sizeof codProv, "%03d", static_cast<int>(n.CodProvincia));
  std::string s = Titoletto("Carico neve (NTC 2018, par. 3.4)");
  s += Paragrafo(T("Comune (codice ISTAT " + std::string(codice) + "), provincia " +
                   (n.Provincia.empty() ? std::string() : n.Provincia + " ") + "(codice " +
                   codProv + ")."));
  s += Paragrafo(T("Zona di carico neve: " + NomeZona(n.Zona) +
                   (n.ZonaImposta ? " (assegnata dal progettista)." : " (dalla provincia).")));
  s += Paragrafo(T("Quota del sito: as = " + N(n.Altitudine, 0) + " m s.l.m."));
  s += Paragrafo(T("Valore caratteristico del carico neve al suolo: ") + TestoQsk(n) + ".");
  if (n.Oltre1500 && !n.QskDaDatiLocali)
    s += Paragrafo(Rosso(T("Quota superiore a 1500 m: la norma chiede di riferirsi alle "
                           "condizioni locali di clima e di esposizione, con valori non "
                           "inferiori a quelli previsti per 1500 m; si adotta la formula della "
                           "zona, da verificare con i dati locali.")));
  s += Paragrafo(T("Coefficiente di forma: ") + Greco("m", "1") + " = " + N(n.Mu1, 3) + " (" +
                 Greco("a") + " = " + N(n.Alfa, 1) + T("°; 0.8 fino a 30°, 0.8 (60 - ") +
                 Greco("a") + T(")/30 fino a 60°, 0 oltre)."));
  s += Paragrafo(T("Coefficiente di esposizione: CE = " + N(n.CE, 2) + " (" + n.Esposizione +
                   "). Coefficiente termico: Ct = " + N(n.Ct, 2) + "."));
  if (n.TR == 50) {
    s += Paragrafo(T("Periodo di ritorno: TR = 50 anni (periodo di riferimento della norma), ") +
                   Greco("a", "R") + " = 1.000.");
  } else {
    s += Paragrafo(T("Periodo di ritorno: TR = " + std::to_string(n.TR) + " anni. Coefficiente "
                     "(Circolare 2019, C3.4.1, p = 1/TR, V = " + N(n.V, 2) + "):"));
    s += Paragrafo(Greco("a", "R") + T(" = [1 - V (6^0.5/") + Simbolo("p") +
                   T(") (0.57722 + ln(-ln(1 - p)))] / (1 + 2.5923 V) = ") + N(n.AlphaR, 3) +
                   ".");
  }
  s += Paragrafo(T("Carico neve sulla copertura: qs = ") + Greco("m", "1") + T(" qsk CE Ct ") +
                 Greco("a", "R") + " = " + N(n.Qs, 3) + T(" kN/m² (" + N(r.QNeve, 1) +
                 " daN/m², in proiezione orizzontale)."));
  s += Paragrafo(T("Coefficienti di combinazione: ") +
                 Coefficienti(r.Psi0Neve, r.Psi1Neve, r.Psi2Neve) +
                 T(r.CatNeve == CatNeveAlta ? " (quota oltre 1000 m)." : " (quota fino a 1000 m)."));
  return s + "\\pard\\par ";
}

std::string Riepilogo(const RisultatoCarichi& r) {
  std::string s = Titoletto("Riepilogo dei carichi");
  s += Riga(kColonneRiepilogo, 3,
            {"\\b " + T("Carico"), T("[daN/m²]"), T("[kN/m²]") + "\\b0 "}, true);
  const auto voce = [&](const std::string& nome, double q) {
    s += Riga(kColonneRiepilogo, 3, {T(nome), N(q, 1), N(q / 100.0, 2)}, false);
  };
  voce("G1 - Permanenti strutturali", r.G1);
  voce("G2 - Permanenti non strutturali", r.G2);
  voce("Q - Variabile", r.Q);
  if (r.ConNeve) voce("Qneve - Neve", r.QNeve);
  return s + FineTabella();
}

// A note when the loads in use differ from those derived here (a stale computation).
std::string Confronto(const RisultatoCarichi& r, const ArrayCarichi& in1) {
  const double derivati[4] = {r.G1, r.G2, r.Q, r.ConNeve ? r.QNeve : 0.0};
  for (int k = 0; k < 4; ++k) {
    if (std::fabs(DaNcm2InDaNm2(in1[static_cast<size_t>(k)]) - derivati[k]) > kTolleranzaCarichi)
      return Paragrafo(Rosso(T(
          "Attenzione: i carichi in uso nel calcolo (G1 = " + N(DaNcm2InDaNm2(in1[0]), 1) +
          ", G2 = " + N(DaNcm2InDaNm2(in1[1]), 1) + ", Q = " + N(DaNcm2InDaNm2(in1[2]), 1) +
          ", Qneve = " + N(DaNcm2InDaNm2(in1[3]), 1) +
          " daN/m²) differiscono da quelli di questa analisi: ripetere l'analisi dei carichi.")));
  }
  return "";
}

}  // namespace

std::string RTFAnalisiCarichi(const std::string& titolo, const DatiCarichi& d,
                              const RisultatoCarichi& r, const ArrayCarichi& caricoProgetto) {
  std::string s = IntestazioneRTF();
  // The title and the blank line under it keep with the first section.
  s += "\\pard\\keepn\\plain\\f0\\fs24\\b " + T(titolo) + "\\b0\\par\\par ";
  if (!r.Ok) {
    s += Paragrafo(Rosso(T("Analisi dei carichi non eseguita: " + r.Messaggio)));
    return s + ChiusuraRTF();
  }
  s += DatiSolaio(d, r);
  s += "\\pard\\par " + Titoletto("Carichi permanenti strutturali G1");
  s += TabellaCarichi("G1", r.VociG1, r.G1);
  s += Titoletto("Carichi permanenti non strutturali G2");
  s += TabellaCarichi("G2", r.VociG2, r.G2);
  s += Titoletto("Carico variabile Q (NTC 2018, Tab. 3.1.II)");
  s += Paragrafo(T(r.NomeCatQ + ": Q = " + N(r.Q, 1) + " daN/m² (" + N(r.Q / 100.0, 2) +
                   " kN/m²)."));
  s += Paragrafo(T("Coefficienti di combinazione: ") + Coefficienti(r.Psi0Q, r.Psi1Q, r.Psi2Q) +
                 ".");
  s += "\\pard\\par ";
  if (r.ConNeve) s += SezioneNeve(d, r);
  s += Riepilogo(r);
  s += Confronto(r, caricoProgetto);
  return s + ChiusuraRTF();
}

}  // namespace carichi
