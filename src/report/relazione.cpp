// The report driver: the calculation report assembled chapter by chapter with its pictures and
// the load analysis, or the bill of materials.
#include "report/relazione.h"

#include <algorithm>
#include <cstddef>

#include "analysis/calcolo/calcolo_stato.h"
#include "model/cartelle.h"
#include "model/cliente_carichi.h"
#include "model/componenti_carico.h"
#include "model/file_testo.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"
#include "report/capitolo_esito.h"
#include "report/capitolo_trave.h"
#include "report/caratteristiche_solaio.h"
#include "report/computo.h"
#include "report/documento_rtf.h"
#include "report/figure_solaio.h"
#include "report/immagini_rtf.h"
#include "report/rigidezze.h"

namespace {

// The report's pictures are drawn at twice the screen resolution so that they print sharp;
// their place on the page is the goal size.
constexpr double kRisoluzionePiante = 2.0;

constexpr const char* kAvvisoCappa =
    "Le verifiche sulla variazione di rigidezza sono effettuate solo se presente una cappa di "
    "almeno 4 cm.";

std::vector<unsigned char> Byte(const std::string& s) { return {s.begin(), s.end()}; }

// The items of the document placed at its markers. The markers are all found in the text of
// the chapters before anything is inserted, so the document is read once, not once per picture.
class Inserimenti {
 public:
  explicit Inserimenti(const std::string& doc) : doc_(doc), testo_(TestoDiRtf(doc)) {}

  // The item at the place of the marker searched from `da`; returns where the next search
  // starts. A marker that is missing puts the item at the end of the document, so that nothing
  // is lost, and the markers that follow are still searched where they stand.
  size_t Aggiungi(const std::string& marcatore, size_t da, PosizioneMarcatore dove,
                  std::string elemento) {
    const size_t pos = TrovaMarcatore(testo_, doc_, marcatore, da, dove);
    if (pos == NonTrovato) {
      const size_t chiusa = doc_.find_last_of('}');
      Aggiungi(chiusa == std::string::npos ? doc_.size() : chiusa, std::move(elemento));
      return da;
    }
    Aggiungi(pos, std::move(elemento));
    return pos;
  }
  void Aggiungi(size_t pos, std::string elemento) {
    elementi_.push_back({pos, elementi_.size(), std::move(elemento)});
  }
  size_t Trova(const std::string& marcatore, size_t da, PosizioneMarcatore dove) const {
    return TrovaMarcatore(testo_, doc_, marcatore, da, dove);
  }

  // The document with every item in; items at one place keep the order they were added in.
  std::string Documento() {
    std::sort(elementi_.begin(), elementi_.end(), [](const Elemento& a, const Elemento& b) {
      return a.Pos != b.Pos ? a.Pos > b.Pos : a.Ordine > b.Ordine;
    });
    std::string doc = doc_;
    for (const Elemento& e : elementi_) doc.insert(e.Pos, e.Testo);
    return doc;
  }

 private:
  struct Elemento {
    size_t Pos;
    size_t Ordine;
    std::string Testo;
  };
  const std::string& doc_;
  TestoRtf testo_;
  std::vector<Elemento> elementi_;
};

// A picture as its own paragraph; nothing for a picture that could not be made.
std::string Paragrafo(const std::string& gruppo) { return gruppo.empty() ? gruppo : gruppo + "\\par "; }

std::string FiguraPianta(const Progetto& p, StatoOpera stato) {
#ifdef CALBRIX_HAVE_CAIRO
  return GruppoPng(FiguraSolaioPng(p, stato, kRisoluzionePiante), LarghezzaPianta, AltezzaPianta);
#else
  (void)p;
  (void)stato;
  return {};
#endif
}

std::string Logo(const Progetto& p) {
  const std::string file = FileLogo(p);
  std::string dati;
  if (!EsisteFile(file) || !LeggiFileIntero(file, dati).Ok) return {};
  return GruppoPng(Byte(dati), LarghezzaLogo, AltezzaLogo);
}

// The user's snapshots in list order; a file that is missing or not a 24-bit BMP is left out.
std::string ImmaginiUtente(const Progetto& p) {
  std::string out;
  for (const std::string& nome : p.NomiImmagini) {
    const std::string percorso = PercorsoSistema(p.CartellaProgetto + p.CartellaDati + "\\" + nome);
    std::string dati;
    if (!EsisteFile(percorso) || !LeggiFileIntero(percorso, dati).Ok) continue;
    const EsitoBmp bmp = LeggiBmp24(Byte(dati));
    if (!bmp.Ok) continue;
    int l = 0, h = 0;
    AdattaAlRiquadro(bmp.Immagine.Larghezza, bmp.Immagine.Altezza, LarghezzaImmagineUtente,
                     AltezzaImmagineUtente, l, h);
    out += Paragrafo(GruppoPng(PngDaRgb(bmp.Immagine), l, h));
  }
  return out;
}

}  // namespace

std::string FileLogo(const Progetto& p) {
  // Without a program folder there is no logo to look for (not one at the root).
  return p.CartellaProgramma.empty() ? std::string() : p.CartellaProgramma + "/data/logo.png";
}

DocumentoRelazione Relazione(const Progetto& p, const AnalisiCarichiRelazione& carichiRtf) {
  DocumentoRelazione r;
  // Loads the analysis refused to compute are not the project's: the report says why and
  // prints no check made with them.
  const bool carichi = !p.CarichiRifiutati;
  if (!carichi) r.Avvisi.push_back(MotivoCarichiRelazione(p));
  // The load analysis goes in as the body of its document, after the loads the checks use.
  auto corpo = [carichi](const std::string& rtf) { return carichi && !rtf.empty() ? CorpoRtf(rtf) : std::string(); };
  const std::string analisi = corpo(carichiRtf.Principale);
  const std::string analisiSecondaria = corpo(carichiRtf.Secondaria);

  std::string doc = IntestazioneRTF() + ImpaginazioneRTF();
  const size_t inizioCorpo = doc.size();
  doc += ScriviCODICIdiCALCOLO(p);
  doc += ScriviNorme(p);
  doc += ScriviMate(p);
  // The loads the checks use are always listed: typed in the grid they may differ from the
  // analysis that follows.
  doc += ScriviCarichi(p, 1);
  doc += ScriviCMB(p);
  // The structural analysis of both states, which the chapters write out.
  const CalcoloStato ante = carichi ? CalcolaStato(p, StatoOpera::Ante) : CalcoloStato{};
  const CalcoloStato post = carichi ? CalcolaStato(p, StatoOpera::Post) : CalcoloStato{};
  const std::string pianta0 = FiguraPianta(p, StatoOpera::Ante);
  doc += ScriviGeo(p, StatoOpera::Ante);
  std::vector<unsigned char> diagrammi0, diagrammi1;
  if (carichi) doc += ScriviTrave(p, ante, diagrammi0);
  const std::string pianta1 = FiguraPianta(p, StatoOpera::Post);
  doc += ScriviGeo(p, StatoOpera::Post);
  if (carichi) doc += ScriviTrave(p, post, diagrammi1);
  const bool rigidezze = p.VerifRigAssiale != 0 || p.VerifRigTangenziale != 0;
  DatiEsito esito;
  if (carichi) {
    esito.Ante = &ante;
    esito.Post = &post;
  }
  if (p.SpessoreCappa >= 4) {
    if (p.VerifRigAssiale != 0) esito.Assiale = CalcolaRigidezze(p, false);
    if (p.VerifRigTangenziale != 0) esito.Tangenziale = CalcolaRigidezze(p, true);
    for (const std::optional<RigidezzeSolaio>& capitolo : {esito.Assiale, esito.Tangenziale})
      if (capitolo) doc += ScriviRigidezze(p, *capitolo);
  } else if (rigidezze) {
    r.Avvisi.push_back(kAvvisoCappa);
    esito.RigidezzeOmesse = true;
  }
  // The report ends with its verdict, gathered from the records the chapters printed.
  doc += ScriviEsito(p, esito);
  // Blank lines after the last chapter would only start an empty page: the trailer's paragraph
  // mark ends the last one.
  for (;;) {
    while (!doc.empty() && doc.back() == ' ') doc.pop_back();
    if (doc.size() < inizioCorpo + 4 || doc.compare(doc.size() - 4, 4, "\\par") != 0) break;
    doc.resize(doc.size() - 4);
  }
  doc += ChiusuraRTF();

  Inserimenti ins(doc);
  // The logo heads the document in a paragraph of its own.
  ins.Aggiungi(inizioCorpo, Paragrafo(Logo(p)));
  size_t da = inizioCorpo;

  da = ins.Aggiungi("schemi e fotografie **", da, PosizioneMarcatore::ParagrafoSeguente,
                    ImmaginiUtente(p));

  // The load analysis closes chapter 7: it follows the chapter's own text and precedes the
  // heading of chapter 8.
  const size_t azioni = ins.Trova("AZIONI", da, PosizioneMarcatore::ParagrafoSeguente);
  if (azioni != NonTrovato) da = azioni;
  std::string testoAnalisi;
  if (!analisi.empty()) testoAnalisi += "{" + analisi + "}";
  if (!analisiSecondaria.empty()) testoAnalisi += "{" + analisiSecondaria + "}";
  if (!testoAnalisi.empty())
    da = ins.Aggiungi("8. COMBINAZIONI DELLE AZIONI", da, PosizioneMarcatore::InizioParagrafo,
                      testoAnalisi);

  const std::string diagramma0 = GruppoPng(diagrammi0, LarghezzaDiagrammiTwip, AltezzaDiagrammiTwip);
  const std::string diagramma1 = GruppoPng(diagrammi1, LarghezzaDiagrammiTwip, AltezzaDiagrammiTwip);
  da = ins.Aggiungi("ANTE-OPERAM", da, PosizioneMarcatore::ParagrafoSeguente, Paragrafo(pianta0));
  da = ins.Aggiungi("sollecitazioni ante-operam:", da, PosizioneMarcatore::ParagrafoSeguente,
                    Paragrafo(diagramma0));
  da = ins.Aggiungi("POST-OPERAM", da, PosizioneMarcatore::ParagrafoSeguente, Paragrafo(pianta1));
  ins.Aggiungi("sollecitazioni post-operam:", da, PosizioneMarcatore::ParagrafoSeguente,
               Paragrafo(diagramma1));
  doc = ins.Documento();

  r.Rtf = NormalizzaRtf(TieniConSeguente(doc));
  return r;
}

DocumentoRelazione Relazione(const Progetto& p) { return Relazione(p, AnalisiCarichiDellaRelazione(p)); }

DocumentoRelazione DocumentoRelazioneOComputo(const Progetto& p, int modo) {
  if (modo == 0) return Relazione(p);
  DocumentoRelazione r;
  r.Rtf = NormalizzaRtf(TieniConSeguente(Computo(p)));
  if (r.Rtf.empty())
    r.Avvisi.push_back("Il computo dei materiali non può essere redatto con i dati del progetto.");
  return r;
}
