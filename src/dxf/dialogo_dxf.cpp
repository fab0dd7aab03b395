// The logic of the export dialog "File DXF": its fields, their reading, the lists of project files.
#include "dxf/dialogo_dxf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "dxf/esportazione_dxf.h"
#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/comandi_file.h"
#include "model/dominio.h"
#include "model/file_progetto.h"
#include "model/formato.h"
#include "model/stato.h"

const char* const kGuidaStampa =
    "Rapporto di scala con cui si eseguirà la stampa dal programma CAD.\n"
    "Utilizzando questo rapporto, nella finestra di stampa del CAD, si otterrà un disegno "
    "stampato in scala 1:25.\n"
    "Es: 1 mm = 2.5 unità -> otterrò che nel CAD un metro misurerà 100 unità.";

CampiFrmDXF AggiornaFrm(const Progetto& p) {
  CampiFrmDXF c;
  c.MmStampa = FormatoNum(p.MmStampa, 3);
  c.UnitaStampa = FormatoNum(p.UnitaStampa, 3);
  c.NomiLayer = p.NomiLayer;
  for (int i = 0; i < 12; ++i) c.ColoriLayerDialogo[i] = p.ColoriLayer[i];
  c.FormatoR12 = p.FormatoR12 != 0;
  return c;
}

std::optional<std::string> LeggiFrmDXF(CampiFrmDXF& campi, Progetto& p) {
  campi.ScalaRifiutata = -1;
  // The scale multiplies every coordinate and text height of the file: only values of its
  // domain reach it, so that no coordinate of the file is zero, infinite or not a number.
  const Lettura mm = LeggiCampo(Campo::MmStampa, campi.MmStampa, Limiti(Campo::MmStampa, p));
  if (!mm.Valore) {
    campi.ScalaRifiutata = 0;
    return mm.Messaggio;
  }
  const Lettura unita = LeggiCampo(Campo::UnitaStampa, campi.UnitaStampa, Limiti(Campo::UnitaStampa, p));
  if (!unita.Valore) {
    campi.ScalaRifiutata = 1;
    return unita.Messaggio;
  }
  if (auto errore = ControllaNomiLayer(campi.NomiLayer)) return errore;
  p.MmStampa = *mm.Valore;
  p.UnitaStampa = *unita.Valore;
  campi.MmStampa = FormatoNum(p.MmStampa, 3);
  campi.UnitaStampa = FormatoNum(p.UnitaStampa, 3);
  p.FattoreDXF = static_cast<float>(static_cast<double>(p.UnitaStampa) * 0.1 / p.MmStampa);
  for (int i = 0; i < 12; ++i) p.ColoriLayer[i] = campi.ColoriLayerDialogo[i];
  p.NomiLayer = campi.NomiLayer;
  p.FormatoR12 = campi.FormatoR12 ? 1 : 0;
  return std::nullopt;
}

std::vector<std::string> FileProgettoCartella(const std::string& cartella) {
  std::vector<std::string> nomi;
  std::error_code e;
  for (std::filesystem::directory_iterator it(PercorsoSistema(cartella), e), fine; !e && it != fine;
       it.increment(e)) {
    std::error_code ef;
    if (!it->is_regular_file(ef)) continue;
    const std::string nome = it->path().filename().string();
    const size_t punto = nome.rfind('.');
    if (punto != std::string::npos && MaiuscoloUtf8(nome.substr(punto)) == ".QFS") nomi.push_back(nome);
  }
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

void AggiungiFileDXF(std::vector<std::string>& lista, const std::vector<std::string>& selezionati) {
  for (const std::string& nome : selezionati)
    if (std::find(lista.begin(), lista.end(), nome) == lista.end()) lista.push_back(nome);
}

std::vector<std::string> ElencoDXFRipreso(const std::vector<std::string>& elenco,
                                          const std::vector<std::string>& fileCartella) {
  std::vector<std::string> ripreso;
  for (const std::string& base : elenco) {
    const auto file = std::find_if(fileCartella.begin(), fileCartella.end(),
                                   [&base](const std::string& f) { return BaseFileDXF(f) == base; });
    if (base.empty() || file == fileCartella.end()) return {};
    ripreso.push_back(*file);
  }
  return ripreso;
}

namespace {

// Two names of one folder (a link, a trailing separator); false when either cannot be reached.
bool StessaCartella(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code e;
  return std::filesystem::equivalent(PercorsoSistema(a), PercorsoSistema(b), e) && !e;
}

}  // namespace

AperturaFrmDXF AperturaDXF(const Progetto& p, const UltimoDisegnoDXF& ultimo) {
  AperturaFrmDXF a;
  a.Cartella = CartellaInizialeDialogo(p);
  a.File = FileProgettoCartella(a.Cartella);
  a.ApertoNeiFile = IndiceProgettoAperto(p, a.Cartella, a.File);
  const std::vector<std::string> ripreso =
      StessaCartella(ultimo.Cartella, a.Cartella) ? ElencoDXFRipreso(ultimo.Elenco, a.File)
                                                  : std::vector<std::string>{};
  // The last drawing's list never stands in for the project that is open: a file written from
  // it would be another project's drawing.
  if (Anonimo(p.NomeFile) || IndiceProgettoAperto(p, a.Cartella, ripreso) >= 0)
    a.Elenco = ripreso;
  else if (a.ApertoNeiFile >= 0)
    a.Elenco = {a.File[static_cast<size_t>(a.ApertoNeiFile)]};
  a.Aperto = IndiceProgettoAperto(p, a.Cartella, a.Elenco);
  a.Avviso = AvvisoProgettoApertoDXF(p);
  return a;
}

std::string AvvisoProgettoApertoDXF(const Progetto& p) {
  if (!ProgettoModificato(p)) return {};
  if (Anonimo(p.NomeFile))
    return "Il progetto aperto non è salvato in un file: per disegnarlo nel file DXF verrà chiesto di salvarlo.";
  return "Il progetto aperto ha modifiche che il file " + TitoloFile(p.NomeFile) +
         " non contiene ancora: il file DXF lo disegna come è ora sullo schermo.";
}
