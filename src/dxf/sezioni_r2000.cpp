// The R2000 sections after the HEADER: CLASSES, TABLES, BLOCKS, ENTITIES, OBJECTS and the end of file.
#include <string>
#include <string_view>

#include "dxf/emettitore_dxf.h"
#include "dxf/entita_dxf.h"
#include "dxf/handle_dxf.h"
#include "dxf/quota_dxf.h"
#include "dxf/sezioni_dxf.h"
#include "dxf/stili_quota.h"
#include "model/formato.h"

namespace {

struct Classe {
  std::string_view record, nome, applicazione, proxy;
};

constexpr std::string_view kDimAssoc =
    "\"AcDbDimAssoc|Product Desc:     CALBRIX dimension association|"
    "Company:          CALBRIX|WEB Address:      none\"";

// ---- TABLES ----

// A table's head. The code of the name stands bare in some tables, as the reference files have it.
void TestaTabella(EmettitoreDxf& out, std::string_view nome, std::string_view handle,
                  bool nomeNudo = false) {
  out.Gruppo(0, "TABLE");
  if (nomeNudo)
    out.GruppiNudi({{2, nome}});
  else
    out.Gruppo(2, nome);
  out.Gruppi({{5, handle}, {330, "0"}, {100, "AcDbSymbolTable"}});
}

// The active view: centred on what is drawn, tall enough to show it whole at the viewport's aspect.
void ScriviVportDXF(EmettitoreDxf& out, const InquadraturaDxf& q) {
  TestaTabella(out, "VPORT", "8");
  out.Gruppi({{70, "     1"}, {0, "VPORT"}, {5, StatoHandle::HandleVport}, {330, "8"},
              {100, "AcDbSymbolTableRecord"}, {100, "AcDbViewportTableRecord"}, {2, "*Active"}});
  ScriviVistaAttiva(out, q);
  out.Gruppi({{281, "     0"}, {65, "     1"}, {110, "0.0"}, {120, "0.0"}, {130, "0.0"},
              {111, "1.0"}, {121, "0.0"}, {131, "0.0"}, {112, "0.0"}, {122, "1.0"}, {132, "0.0"},
              {79, "     0"}, {146, "0.0"}, {0, "ENDTAB"}});
}

void ScriviTipiLineaDXF(EmettitoreDxf& out, StatoHandle& handle) {
  TestaTabella(out, "LTYPE", "5");
  out.Gruppo(70, "     5");
  struct Tipo {
    std::string_view nome, descrizione, trattini, lunghezza, t1, t2;
  };
  const Tipo tipi[] = {
      {"ByBlock", "", "     0", "0.0", "", ""},
      {"ByLayer", "", "     0", "0.0", "", ""},
      {"Continuous", "Solid Line", "     0", "0.0", "", ""},
      {"DASHED2", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "     2", "17.5", "10.0", "-7.5"},
      {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "     2", "40.0", "25.0", "-15.0"},
  };
  for (const Tipo& t : tipi) {
    out.Gruppi({{0, "LTYPE"}, {5, handle.NuovoHandle()}, {330, "5"}, {100, "AcDbSymbolTableRecord"},
                {100, "AcDbLinetypeTableRecord"}, {2, t.nome}, {70, "     0"}, {3, t.descrizione},
                {72, "    65"}, {73, t.trattini}, {40, t.lunghezza}});
    for (const auto trattino : {t.t1, t.t2})
      if (!trattino.empty()) out.Gruppi({{49, trattino}, {74, "     0"}});
  }
  out.Gruppo(0, "ENDTAB");
}

void ScriviLayerDXF(EmettitoreDxf& out, StatoHandle& handle, std::string_view nome, int colore,
                    std::string_view tipoLinea) {
  out.Gruppi({{0, "LAYER"}, {5, handle.NuovoHandle()}, {330, "2"}, {100, "AcDbSymbolTableRecord"},
              {100, "AcDbLayerTableRecord"}});
  out.Codice(2);
  out.Testo(nome);
  // Never plotted; the code stands with a blank before it, as the reference files have it.
  if (nome == "Defpoints") out.Righe({" 290", "     0"});
  out.Gruppo(70, "     0");
  out.GruppoIntero(62, colore);
  out.Gruppi({{6, tipoLinea}, {370, "    -3"}, {390, StatoHandle::HandleNormal}});
}

void ScriviStileTestoDXF(EmettitoreDxf& out) {
  TestaTabella(out, "STYLE", "3");
  out.Gruppi({{70, "     1"}, {0, "STYLE"}, {5, StatoHandle::HandleStile}, {330, "3"},
              {100, "AcDbSymbolTableRecord"}, {100, "AcDbTextStyleTableRecord"}, {2, "Standard"},
              {70, "     0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "     0"}, {42, "2.5"},
              {3, "arial.ttf"}, {4, ""}, {1001, "ACAD"}, {1000, "Arial"}, {1071, "    34"},
              {0, "ENDTAB"}});
}

void ScriviAppIdDXF(EmettitoreDxf& out, StatoHandle& handle) {
  TestaTabella(out, "APPID", "9");
  out.Gruppo(70, "     9");
  for (const std::string_view nome :
       {"ACAD", "ACAD_PSEXT", "ACADANNOPO", "ACADANNOTATIVE", "ACAD_DSTYLE_DIMJAG",
        "ACAD_DSTYLE_DIMTALN", "ACAD_MLEADERVER", "ACAD_NAV_VCDISPLAY",
        "ACAD_EXEMPT_FROM_CAD_STAND"})
    out.Gruppi({{0, "APPID"}, {5, handle.NuovoHandle()}, {330, "9"}, {100, "AcDbSymbolTableRecord"},
                {100, "AcDbRegAppTableRecord"}, {2, nome}, {70, "     0"}});
  out.Gruppo(0, "ENDTAB");
}

// A dimension style record, its values from the style's variables at the unit factor f.
void ScriviStileQuotaDXF(EmettitoreDxf& out, const std::string& handle, const StileQuota& s,
                         float f, int coloreTesto) {
  out.Gruppi({{0, "DIMSTYLE"}, {105, handle}, {330, "A"}, {100, "AcDbSymbolTableRecord"},
              {100, "AcDbDimStyleTableRecord"}, {2, s.nome}, {70, "     0"}});
  // The arrow block's name is kept as a copy: the variables are a temporary of the loop.
  std::string freccia;
  for (const VariabileQuota& v : VariabiliStile(s, f, coloreTesto)) {
    if (v.tipo == VariabileQuota::Tipo::Blocco) {
      freccia = v.testo;
      continue;
    }
    out.Codice(v.codice);
    out.Riga(v.testo);
  }
  out.Gruppi({{340, StatoHandle::HandleStile}, {341, freccia}, {342, freccia}});
}

void ScriviDimStyleDXF(EmettitoreDxf& out, StatoHandle& handle, float f, const StratiDxf& strati) {
  TestaTabella(out, "DIMSTYLE", "A", true);
  const std::string primo = handle.NuovoHandle();
  out.GruppoIntero(70, static_cast<int>(StiliQuota().size()));
  out.Gruppi({{100, "AcDbDimStyleTable"}, {71, "     0"}, {340, primo}});
  bool primoUsato = false;
  for (const StileQuota& s : StiliQuota()) {
    ScriviStileQuotaDXF(out, primoUsato ? handle.NuovoHandle() : primo, s, f,
                        strati.ColoriLayer[static_cast<size_t>(s.layerTesto)]);
    primoUsato = true;
  }
  out.Gruppo(0, "ENDTAB");
}

void ScriviBlockRecordDXF(EmettitoreDxf& out, const StatoHandle& handle) {
  TestaTabella(out, "BLOCK_RECORD", "1", true);
  out.GruppiNudi({{70, Allinea6(5 + handle.NumBlocchiQuota)}});  // the five records below and *D0...
  auto record = [&](std::string_view h, std::string_view nome, std::string_view layout) {
    out.Gruppi({{0, "BLOCK_RECORD"}, {5, h}, {330, "1"}, {100, "AcDbSymbolTableRecord"},
                {100, "AcDbBlockTableRecord"}, {2, nome}, {340, layout}});
  };
  record(StatoHandle::HandleModelSpace, "*Model_Space", StatoHandle::HandleLayoutModel);
  record(StatoHandle::HandlePaperSpace, "*Paper_Space", StatoHandle::HandleLayoutFoglio);
  record(StatoHandle::HandleFreccia, "_FRECCIACALBRIX", "0");
  record(StatoHandle::HandleNoFreccia, "_NOFRECCIA", "0");
  record(StatoHandle::HandleNone, "_None", "0");
  for (int n = 0; n < handle.NumBlocchiQuota; ++n)
    record(handle.HandleBlocchiQuota[static_cast<size_t>(n)], "*D" + std::to_string(n), "0");
  out.Gruppo(0, "ENDTAB");
}

// ---- BLOCKS ----

void InizioBloccoDXF(EmettitoreDxf& out, StatoHandle& handle, std::string_view nome,
                     std::string_view layer, std::string_view proprietario,
                     std::string_view descrizione) {
  TestaEntita2000(out, "BLOCK", handle.NuovoHandle(), proprietario, layer);
  out.Gruppi({{100, "AcDbBlockBegin"}, {2, nome}, {70, "     0"}, {10, "0.0"}, {20, "0.0"},
              {30, "0.0"}, {3, nome}, {1, descrizione}});
}

// The lines and the dot of an arrow take the colour of the dimension that inserts them.
void LineaFrecciaDXF(EmettitoreDxf& out, StatoHandle& handle, float x1, float y1, float x2,
                     float y2, std::string_view layer, std::string_view proprietario) {
  FormaLinea forma = LineaDiBlocco(proprietario);
  forma.colore = 0;
  ScriviLinea(out, handle, DialettoDxf{}, forma, x1, y1, x2, y2, layer);
}

void CerchioFrecciaDXF(EmettitoreDxf& out, StatoHandle& handle, float x, float y, float r,
                       std::string_view layer, std::string_view proprietario) {
  TestaEntita2000(out, "CIRCLE", handle.NuovoHandle(), proprietario, layer);
  out.Gruppi({{62, "     0"}, {100, "AcDbCircle"}});
  out.GruppoFisso(10, x, 8);
  out.GruppoFisso(20, y, 8);
  out.Gruppo(30, "0.0");
  out.GruppoFisso(40, r, 8);
}

void FineBloccoDXF(EmettitoreDxf& out, StatoHandle& handle, std::string_view layer,
                   std::string_view proprietario) {
  TestaEntita2000(out, "ENDBLK", handle.NuovoHandle(), proprietario, layer);
  out.Gruppo(100, "AcDbBlockEnd");
}

void BloccoNoneDXF(EmettitoreDxf& out, StatoHandle& handle, std::string_view layer,
                   std::string_view proprietario) {
  InizioBloccoDXF(out, handle, "_None", "0", proprietario, "");
  FineBloccoDXF(out, handle, layer, proprietario);
}

// The arrows, drawn for a unit size and scaled by each dimension: a tick across the line, a
// stub along it and a dot at the measured point.
void BlocchiFrecceDXF(EmettitoreDxf& out, StatoHandle& handle, std::string_view l) {
  const std::string_view freccia = StatoHandle::HandleFreccia;
  InizioBloccoDXF(out, handle, "_FRECCIACALBRIX", l, freccia, "_FRECCIACALBRIX");
  LineaFrecciaDXF(out, handle, 0, kTaccaFreccia, 0, -kTaccaFreccia, l, freccia);
  LineaFrecciaDXF(out, handle, -1, 0, 0, 0, l, freccia);
  CerchioFrecciaDXF(out, handle, 0, 0, kPuntoFreccia, l, freccia);
  FineBloccoDXF(out, handle, l, freccia);
  const std::string_view noFreccia = StatoHandle::HandleNoFreccia;
  InizioBloccoDXF(out, handle, "_NOFRECCIA", l, noFreccia, "_NOFRECCIA");
  LineaFrecciaDXF(out, handle, -1, 0, 0, 0, l, noFreccia);
  FineBloccoDXF(out, handle, l, noFreccia);
  BloccoNoneDXF(out, handle, l, StatoHandle::HandleNone);
}

// The plot settings every LAYOUT carries; only the layout's name, tab order and block record
// differ between the model and the sheet.
void ScriviLayoutDXF(EmettitoreDxf& out, std::string_view handle, std::string_view dizionario,
                            std::string_view nome, std::string_view ordine,
                            std::string_view bloccoSpazio) {
  out.GruppiNudi({{0, "LAYOUT"}});
  out.Gruppi({{5, handle}, {330, dizionario}, {100, "AcDbPlotSettings"}, {1, ""},
              {2, "none_device"}, {4, ""}, {6, ""}});
  for (const int c : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) out.Gruppo(c, "0.0");
  out.Gruppi({{142, "1.0"}, {143, "1.0"}, {70, "688"}, {72, "0"}, {73, "0"}, {74, "5"}, {7, ""},
              {75, "16"}, {147, "1.0"}, {148, "0.0"}, {149, "0.0"}, {100, "AcDbLayout"}, {1, nome},
              {70, "1"}, {71, ordine}, {10, "0.0"}, {20, "0.0"}, {11, "0.0"}, {21, "0.0"},
              {12, "0.0"}, {22, "0.0"}, {32, "0.0"}, {14, "0.0"}, {24, "0.0"}, {34, "0.0"},
              {15, "0.0"}, {25, "0.0"}, {35, "0.0"}, {146, "0.0"}, {13, "0.0"}, {23, "0.0"},
              {33, "0.0"}, {16, "1.0"}, {26, "0.0"}, {36, "0.0"}, {17, "0.0"}, {27, "1.0"},
              {37, "0.0"}, {76, "0"}, {330, bloccoSpazio}});
}

}  // namespace

void ScriviClassiDXF(EmettitoreDxf& out) {
  const Classe classi[] = {
      {"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", "ObjectDBX Classes", "        0"},
      {"ACDBPLACEHOLDER", "AcDbPlaceHolder", "ObjectDBX Classes", "        0"},
      {"LAYOUT", "AcDbLayout", "ObjectDBX Classes", "        0"},
      {"DICTIONARYVAR", "AcDbDictionaryVar", "ObjectDBX Classes", "        0"},
      {"TABLESTYLE", "AcDbTableStyle", "ObjectDBX Classes", "     4095"},
      {"MATERIAL", "AcDbMaterial", "ObjectDBX Classes", "        0"},
      {"VISUALSTYLE", "AcDbVisualStyle", "ObjectDBX Classes", "     4095"},
      {"DIMASSOC", "AcDbDimAssoc", kDimAssoc, "        0"},
      {"SORTENTSTABLE", "AcDbSortentsTable", "ObjectDBX Classes", "        0"},
      {"ACAD_EVALUATION_GRAPH", "AcDbEvalGraph", "ObjectDBX Classes", "    33921"},
      {"ACAECUSTOBJ", "AcAeEditorObj", "AcAeEditorObj", "    33792"},
      {"ACDB_DYNAMICBLOCKPURGEPREVENTER_VERSION", "AcDbDynamicBlockPurgePreventer",
       "ObjectDBX Classes", "    33921"},
  };
  out.Gruppi({{0, "SECTION"}, {2, "CLASSES"}});
  for (const Classe& c : classi)
    out.Gruppi({{0, "CLASS"}, {1, c.record}, {2, c.nome}, {3, c.applicazione}, {90, c.proxy},
                {280, "     0"}, {281, "     0"}});
  out.Gruppo(0, "ENDSEC");
}

void ScriviTabelleDXF(EmettitoreDxf& out, StatoHandle& handle, const StratiDxf& strati,
                      float fattoreDXF, const InquadraturaDxf& q) {
  out.Gruppi({{0, "SECTION"}, {2, "TABLES"}});
  ScriviVportDXF(out, q);
  ScriviTipiLineaDXF(out, handle);
  TestaTabella(out, "LAYER", "2");
  out.GruppoIntero(70, 12 + 2);  // "0", "Defpoints" and the drawing layers
  ScriviLayerDXF(out, handle, "0", 7, "Continuous");
  ScriviLayerDXF(out, handle, "Defpoints", 7, "Continuous");
  for (int i = 0; i < 12; ++i)
    ScriviLayerDXF(out, handle, strati.NomiLayer[i], strati.ColoriLayer[i],
                   i == 0 ? "DASHED2" : "Continuous");
  out.Gruppo(0, "ENDTAB");
  ScriviStileTestoDXF(out);
  TestaTabella(out, "VIEW", "6");
  out.Gruppi({{70, "     0"}, {0, "ENDTAB"}});
  TestaTabella(out, "UCS", "7");
  out.Gruppi({{70, "     0"}, {0, "ENDTAB"}});
  ScriviAppIdDXF(out, handle);
  ScriviDimStyleDXF(out, handle, fattoreDXF, strati);
  ScriviBlockRecordDXF(out, handle);
  out.Gruppo(0, "ENDSEC");
}

void ScriviTestaBlocchiDXF(EmettitoreDxf& out, StatoHandle& handle) {
  const std::string_view ms = StatoHandle::HandleModelSpace, ps = StatoHandle::HandlePaperSpace;
  out.Gruppi({{0, "SECTION"}, {2, "BLOCKS"}});
  out.Gruppi({{0, "BLOCK"}, {5, handle.NuovoHandle()}, {330, ms}, {100, "AcDbEntity"}, {8, "0"},
              {100, "AcDbBlockBegin"}, {2, "*Model_Space"}, {70, "     0"}, {10, "0.0"},
              {20, "0.0"}, {30, "0.0"}, {3, "*Model_Space"}, {1, ""}});
  out.Gruppi({{0, "ENDBLK"}, {5, handle.NuovoHandle()}, {330, ms}, {100, "AcDbEntity"}, {8, "0"},
              {100, "AcDbBlockEnd"}});
  out.GruppiNudi({{0, "BLOCK"}});
  out.Gruppi({{5, handle.NuovoHandle()}, {330, ps}, {100, "AcDbEntity"}, {67, "     1"}, {8, "0"},
              {100, "AcDbBlockBegin"}, {2, "*Paper_Space"}, {70, "     0"}, {10, "0.0"},
              {20, "0.0"}, {30, "0.0"}, {3, "*Paper_Space"}, {1, ""}});
  out.Gruppi({{0, "ENDBLK"}, {5, handle.NuovoHandle()}, {330, ps}, {100, "AcDbEntity"}, {67, "1"},
              {8, "0"}, {100, "AcDbBlockEnd"}});
  BlocchiFrecceDXF(out, handle, "0");
}

void ScriviFineDXF(EmettitoreDxf& out) { out.Gruppo(0, "EOF"); }

void ScriviOggettiDXF(EmettitoreDxf& out, StatoHandle& handle) {
  std::string g[20];
  for (int i = 1; i <= 19; ++i) g[i] = handle.NuovoHandle();
  out.Gruppi({{0, "SECTION"}, {2, "OBJECTS"}});
  out.Gruppi({{0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {281, "     1"},
              {3, "ACAD_DETAILVIEWSTYLE"}, {350, g[3]}, {3, "ACAD_GROUP"}, {350, g[1]},
              {3, "ACAD_LAYOUT"}, {350, g[2]}, {3, "ACAD_MLINESTYLE"}, {350, g[4]},
              {3, "ACAD_PLOTSETTINGS"}, {350, g[5]}, {3, "ACAD_PLOTSTYLENAME"}, {350, g[6]},
              {3, "ACAD_SECTIONVIEWSTYLE"}, {350, g[7]}, {3, "AcDbVariableDictionary"}, {350, g[8]},
              {3, "APPDATA"}, {350, g[9]}, {3, "DimOffsetDictionary"}, {350, g[10]},
              {3, "DWGPROPS"}, {350, g[19]}});
  auto dizionario = [&](int n, std::string_view tipo = "DICTIONARY") {
    out.GruppiNudi({{0, tipo}});
    out.Gruppi({{5, g[n]}, {330, "C"}, {100, "AcDbDictionary"}, {281, "1"}});
  };
  auto voce = [&](std::string_view nome, std::string_view h) { out.Gruppi({{3, nome}, {350, h}}); };
  dizionario(3);
  dizionario(1);
  dizionario(2);
  voce("Foglio 1", StatoHandle::HandleLayoutFoglio);
  // The model space has a layout object of its own; readers refuse an entry that points back
  // at the dictionary.
  voce("Model", StatoHandle::HandleLayoutModel);
  dizionario(4);
  voce("STANDARD", g[11]);
  dizionario(5);
  dizionario(6, "ACDBDICTIONARYWDFLT");
  voce("Normal", StatoHandle::HandleNormal);
  out.Gruppi({{100, "AcDbDictionaryWithDefault"}, {340, StatoHandle::HandleNormal}});
  dizionario(7);
  dizionario(8);
  voce("DIMASSOC", g[12]);
  voce("INDEXCTL", g[13]);
  voce("SORTENTS", g[14]);
  dizionario(9);
  dizionario(10);
  voce("DIMRAILANGLE", g[15]);
  voce("DIMRAILFIRSTOFFSET", g[16]);
  voce("DIMRAILOFFSET", g[17]);
  voce("DIMRAILSENABLED", g[18]);
  out.GruppiNudi({{0, "XRECORD"}});
  out.Gruppi({{5, g[19]}, {330, "C"}, {100, "AcDbXrecord"}, {280, "1"}});
  out.GruppiNudi({{1, "DWGPROPS COOKIE"}, {2, ""}});
  out.Gruppi({{3, ""}, {4, ""}, {6, ""}, {7, ""}, {8, "Utente"}, {9, ""}});
  for (int c = 300; c <= 309; ++c) out.Gruppo(c, "=");
  out.Gruppi({{40, "0.0"}, {41, "2456345.661697002"}, {42, "2457793.718763808"}, {1, ""},
              {90, "0"}});
  ScriviLayoutDXF(out, StatoHandle::HandleLayoutFoglio, g[2], "Foglio 1", "1",
                  StatoHandle::HandlePaperSpace);
  ScriviLayoutDXF(out, StatoHandle::HandleLayoutModel, g[2], "Model", "0",
                  StatoHandle::HandleModelSpace);
  out.GruppiNudi({{0, "MLINESTYLE"}});
  out.Gruppi({{5, g[11]}, {330, g[4]}, {100, "AcDbMlineStyle"}});
  out.GruppiNudi({{2, "STANDARD"}});
  out.Gruppi({{70, "0"}, {3, ""}, {62, "256"}, {51, "90.0"}, {52, "90.0"}, {71, "2"}, {49, "0.5"},
              {62, "256"}, {6, "BYLAYER"}, {49, "-0.5"}, {62, "256"}, {6, "BYLAYER"}});
  out.GruppiNudi({{0, "ACDBPLACEHOLDER"}});
  out.Gruppi({{5, StatoHandle::HandleNormal}, {330, g[6]}});
  struct Variabile {
    int handle, proprietario;
    std::string_view valore;
  };
  const Variabile variabili[] = {{12, 8, "1"},        {13, 8, "0"},        {14, 8, "127"},
                                 {15, 10, "0.261799"}, {16, 10, "0.400000"}, {17, 10, "0.250000"},
                                 {18, 10, "1"}};
  for (const Variabile& v : variabili) {
    out.GruppiNudi({{0, "DICTIONARYVAR"}});
    out.Gruppi({{5, g[v.handle]}, {330, g[v.proprietario]}, {100, "DictionaryVariables"},
                {280, "0"}, {1, v.valore}});
  }
  out.Gruppo(0, "ENDSEC");
}
