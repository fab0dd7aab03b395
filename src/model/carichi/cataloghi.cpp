// Fixed tables of the load analysis (values in daN, the program's unit; 1 kN = 100 daN).
#include "model/carichi/cataloghi.h"

#include <array>

namespace carichi {

namespace {

// NTC 2018 Tab. 3.1.II in its order, with the psi of Tab. 2.5.I. Where the table says "to be
// assessed case by case" (E2, G) or "as the category served" (stairs of C and D), the value is
// the table's lower bound or the largest load of the categories served.
const std::array<CategoriaCarico, NumCategorie> kCategorie = {{
    {"Cat. A - Ambienti ad uso residenziale", 200, 0.7, 0.5, 0.3},
    {"Cat. A - Scale comuni, balconi, ballatoi", 400, 0.7, 0.5, 0.3},
    {"Cat. B1 - Uffici non aperti al pubblico", 200, 0.7, 0.5, 0.3},
    {"Cat. B2 - Uffici aperti al pubblico", 300, 0.7, 0.5, 0.3},
    {"Cat. B - Scale comuni, balconi e ballatoi", 400, 0.7, 0.5, 0.3},
    {"Cat. C1 - Aree con tavoli", 300, 0.7, 0.7, 0.6},
    {"Cat. C2 - Aree con posti a sedere fissi", 400, 0.7, 0.7, 0.6},
    {"Cat. C3 - Ambienti privi di ostacoli al movimento delle persone", 500, 0.7, 0.7, 0.6},
    {"Cat. C4 - Aree con possibile svolgimento di attività fisiche", 500, 0.7, 0.7, 0.6},
    {"Cat. C5 - Aree suscettibili di grandi affollamenti", 500, 0.7, 0.7, 0.6},
    {"Cat. C - Scale comuni, balconi e ballatoi", 400, 0.7, 0.7, 0.6},
    {"Cat. D1 - Negozi", 400, 0.7, 0.7, 0.6},
    {"Cat. D2 - Centri commerciali, mercati, grandi magazzini", 500, 0.7, 0.7, 0.6},
    {"Cat. D - Scale comuni, balconi e ballatoi", 500, 0.7, 0.7, 0.6},
    {"Cat. E1 - Aree per accumulo di merci, biblioteche, archivi, magazzini", 600, 1.0, 0.9, 0.8},
    {"Cat. E2 - Ambienti ad uso industriale (valore minimo, da valutare)", 600, 1.0, 0.9, 0.8},
    {"Cat. F - Rimesse e aree per traffico di veicoli (peso fino a 30 kN)", 250, 0.7, 0.7, 0.6},
    {"Cat. G - Rimesse e aree per traffico di veicoli (peso oltre 30 kN)", 500, 0.7, 0.5, 0.3},
    {"Cat. H - Coperture accessibili per sola manutenzione e riparazione", 50, 0.0, 0.0, 0.0},
    {"Neve (quota fino a 1000 m s.l.m.)", 0, 0.5, 0.2, 0.0},
    {"Neve (quota oltre 1000 m s.l.m.)", 0, 0.7, 0.5, 0.2},
}};

}  // namespace

const CategoriaCarico* Categoria(int i) {
  if (i < 0 || i >= NumCategorie) return nullptr;
  return &kCategorie[static_cast<size_t>(i)];
}

const VoceMateriale* Voce(const std::vector<VoceMateriale>& elenco, int i) {
  if (i < 0 || i >= static_cast<int>(elenco.size())) return nullptr;
  return &elenco[static_cast<size_t>(i)];
}

// A hollow clay block 20 x 25 x 38 cm weighs about 9 kg: some 470 daN/m3 of its gross volume;
// 500 allows for the mortar and the water it holds.
const std::vector<VoceMateriale>& TipiAlleggerimento() {
  static const std::vector<VoceMateriale> v = {
      {"Pignatte in laterizio", 500},
      {"Blocchi in polistirene espanso", 25},
      {"Blocchi in calcestruzzo alleggerito", 700},
      {"Nessun elemento di alleggerimento (vuoto)", 0},
  };
  return v;
}

const std::vector<VoceMateriale>& TipiControsoffitto() {
  static const std::vector<VoceMateriale> v = {
      {"Nessun controsoffitto", 0},
      {"Controsoffitto in cartongesso", 20},
      {"Controsoffitto in pannelli di fibra minerale", 10},
      {"Controsoffitto in incannucciato intonacato", 40},
  };
  return v;
}

const std::vector<VoceMateriale>& TipiPavimento() {
  static const std::vector<VoceMateriale> v = {
      {"Piastrelle in ceramica o gres su allettamento di malta", 120},
      {"Marmo o pietra su allettamento di malta", 150},
      {"Parquet incollato", 20},
      {"Pavimento vinilico o linoleum", 10},
      {"Cotto su allettamento di malta", 100},
  };
  return v;
}

const std::vector<VoceMateriale>& TipiImpermeabilizzazione() {
  static const std::vector<VoceMateriale> v = {
      {"Nessuna impermeabilizzazione", 0},
      {"Guaina bituminosa, uno strato", 5},
      {"Guaina bituminosa, due strati", 10},
      {"Guaina bituminosa, due strati, con ghiaia di protezione (5 cm)", 100},
      {"Manto sintetico (PVC, TPO)", 2},
  };
  return v;
}

// NTC 2018 3.1.3: partitions whose own weight per metre of wall is at most 1, 2, 3, 4, 5 kN/m
// may be taken as a uniform load of 0.40, 0.80, 1.20, 1.60, 2.00 kN/m2.
const std::vector<VoceMateriale>& ClassiTramezzi() {
  static const std::vector<VoceMateriale> v = {
      {"Nessun tramezzo", 0},
      {"Tramezzi con peso fino a 1,00 kN/m", 40},
      {"Tramezzi con peso fino a 2,00 kN/m", 80},
      {"Tramezzi con peso fino a 3,00 kN/m", 120},
      {"Tramezzi con peso fino a 4,00 kN/m", 160},
      {"Tramezzi con peso fino a 5,00 kN/m", 200},
  };
  return v;
}

const std::vector<VoceMateriale>& TipiManto() {
  static const std::vector<VoceMateriale> v = {
      {"Coppi in laterizio", 60},
      {"Tegole marsigliesi in laterizio", 45},
      {"Tegole portoghesi in laterizio", 45},
      {"Tegole in calcestruzzo", 55},
      {"Lastre di ardesia", 40},
      {"Lamiera metallica", 10},
      {"Nessun manto", 0},
  };
  return v;
}

const std::vector<VoceMateriale>& TipiIsolante() {
  static const std::vector<VoceMateriale> v = {
      {"Polistirene espanso (EPS)", 25},
      {"Polistirene estruso (XPS)", 35},
      {"Poliuretano espanso (PUR/PIR)", 35},
      {"Lana di roccia", 120},
      {"Fibra di legno", 160},
      {"Sughero", 120},
      {"Nessun isolante", 0},
  };
  return v;
}

// NTC 2018 Tab. 3.4.I.
const std::vector<VoceMateriale>& ClassiEsposizione() {
  static const std::vector<VoceMateriale> v = {
      {"Battuta dai venti", 0.9},
      {"Normale", 1.0},
      {"Riparata", 1.1},
  };
  return v;
}

double PesoCalcestruzzo(int codCls) {
  switch (codCls) {
    case 0: return 2500;
    case 1: return 1950;
    case 2: return 1750;
    case 3: return 1550;
    default: return -1;
  }
}

std::string NomeClasseCls(int codCls) {
  switch (codCls) {
    case 0: return "Calcestruzzo armato ordinario";
    case 1: return "Calcestruzzo leggero armato D1,8";
    case 2: return "Calcestruzzo leggero armato D1,6";
    case 3: return "Calcestruzzo leggero armato D1,4";
    default: return "Classe di peso sconosciuta";
  }
}

}  // namespace carichi
