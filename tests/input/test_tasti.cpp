// The keys of the input grid and of the two views: where the grid's keys lead the selection,
// which characters start an edit, and what each view key does to the 3D view and the plan.
#include <gtest/gtest.h>

#include <set>

#include "input/comandi.h"
#include "input/griglia_tasti.h"
#include "input/tasti_viste.h"

namespace {

TEST(TastiGriglia, OgniTastoPortaLaSelezioneEntroLeRighe) {
  // 30 rows, a page showing 8 whole: Page Up and Page Down move 7, so the row left behind
  // stays in view.
  struct Caso {
    TastoGriglia tasto;
    int attuale, attesa;
  };
  const Caso casi[] = {
      {TastoGriglia::Giu, 0, 1},         {TastoGriglia::Giu, 29, 29},      {TastoGriglia::Su, 5, 4},
      {TastoGriglia::Su, 0, 0},          {TastoGriglia::Inizio, 17, 0},    {TastoGriglia::Fine, 3, 29},
      {TastoGriglia::PaginaGiu, 3, 10},  {TastoGriglia::PaginaGiu, 25, 29}, {TastoGriglia::PaginaSu, 10, 3},
      {TastoGriglia::PaginaSu, 4, 0},    {TastoGriglia::Nessuno, 12, 12},
      // No row selected: the walk starts at an end.
      {TastoGriglia::Fine, -1, 29},      {TastoGriglia::Inizio, -1, 0},    {TastoGriglia::PaginaGiu, -1, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.tasto) << " da " << c.attuale);
    EXPECT_EQ(RigaDopoTasto(c.tasto, c.attuale, 30, 8), c.attesa);
  }
}

TEST(TastiGriglia, PagineMinuscoleEGrigliaVuota) {
  // A grid one or two rows tall still moves a row a page; an empty grid has nowhere to go.
  EXPECT_EQ(RigaDopoTasto(TastoGriglia::PaginaGiu, 4, 30, 1), 5);
  EXPECT_EQ(RigaDopoTasto(TastoGriglia::PaginaGiu, 4, 30, 0), 5);
  EXPECT_EQ(RigaDopoTasto(TastoGriglia::PaginaSu, 4, 30, 2), 3);
  EXPECT_EQ(RigaDopoTasto(TastoGriglia::Fine, 0, 0, 8), -1);
  EXPECT_EQ(RigaDopoTasto(TastoGriglia::Giu, 0, 1, 8), 0);
}

TEST(TastiGriglia, SoloICaratteriStampabiliAvvianoLaModifica) {
  for (const char32_t c : {U'4', U'0', U'.', U',', U'-', U'+', U'a', U'Z', U' ', U'à', U'°', U'€'})
    EXPECT_TRUE(AvviaModifica(c)) << static_cast<unsigned>(c);
  for (const char32_t c : {U'\0', U'\b', U'\t', U'\r', U'\n', U'\x1b', U'\x7f', U'\x85', char32_t{0x110000}})
    EXPECT_FALSE(AvviaModifica(c)) << static_cast<unsigned>(c);
}

TEST(TastiViste, ITastiDellaPiantaSonoGliStrumentiEIlTrascinamento) {
  struct Caso {
    TastoVista tasto;
    int comando, versoX, versoY;
  };
  const Caso casi[] = {
      {TastoVista::Sinistra, 0, -1, 0},          {TastoVista::Destra, 0, 1, 0},
      {TastoVista::Su, 0, 0, 1},                 {TastoVista::Giu, 0, 0, -1},
      {TastoVista::Piu, CmdAvvicina, 0, 0},      {TastoVista::Meno, CmdAllontana, 0, 0},
      {TastoVista::Inizio, CmdVistaTotale, 0, 0}, {TastoVista::Indietro, CmdVistaPrecedente, 0, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(static_cast<int>(c.tasto));
    const VoceTastoVista* v = CercaTastoVista(c.tasto);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Pianta.Comando, c.comando);
    EXPECT_EQ(v->Pianta.VersoX, c.versoX);
    EXPECT_EQ(v->Pianta.VersoY, c.versoY);
  }
  EXPECT_EQ(CercaTastoVista(TastoVista::Nessuno), nullptr);
  // The tools named by a key in the toolbar's tips; the pan by the arrows that do its work; the
  // zoom window needs the mouse.
  EXPECT_STREQ(TastoStrumentoPianta(CmdVistaPrecedente), "Backspace");
  EXPECT_STREQ(TastoStrumentoPianta(CmdVistaTotale), "Home");
  EXPECT_STREQ(TastoStrumentoPianta(CmdTrascina), "Frecce");
  EXPECT_EQ(TastoStrumentoPianta(CmdZoom), nullptr);
  EXPECT_EQ(TastoStrumentoPianta(0), nullptr);
}

// The keys of the commands: each command one key at most, no key twice, and every file command
// has one.
TEST(TastiComandi, UnTastoPerComandoSenzaDoppioni) {
  std::set<std::string> visti;
  for (const VoceComando& v : TabellaComandi()) {
    if (!v.Tasto) continue;
    EXPECT_TRUE(visti.insert(v.Tasto).second) << v.Tasto;
    EXPECT_EQ(std::string(v.Tasto).rfind("Ctrl+", 0), 0u) << v.Tasto;
  }
  for (const int id : {CmdNuovo, CmdApri, CmdSalva, CmdSalvaConNome, CmdEsci})
    EXPECT_NE(CercaComando(id)->Tasto, nullptr) << id;
}

}  // namespace
