// The export dialog and the colour picker, opened from the main window's command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "dxf/selettore_colore.h"
#include "model/file_progetto.h"
#include "model/impostazioni.h"
#include "model/stato.h"
#include "input/comandi.h"
#include "ui/frm_dxf.h"
#include "ui/frm_main.h"
#include "ui/frm_selettore_colore.h"

namespace {

namespace fs = std::filesystem;

// The cell of the picker that shows an index.
const CellaColore& CellaDi(int indice) {
  for (const CellaColore& c : CelleColore())
    if (c.Indice == indice) return c;
  return CelleColore()[0];
}

class DxfDaComando : public FinestraConCasa {
 protected:
  DxfDaComando() : FinestraConCasa("casa_dxf") {}
  void SetUp() override {
    FinestraConCasa::SetUp();
    fs::create_directories(casa_ + "/progetti");
    for (const char* nome : {"A.QFS", "b.qfs"}) ASSERT_TRUE(SalvaFile(p_, casa_ + "/progetti/" + nome).Ok);
  }
};

TEST_F(DxfDaComando, ScalaColoreFileEdEsportazione) {
  const std::string dxf = casa_ + "/Piante.dxf";
  d_.File.push_back(dxf);
  d_.SuCartella = [&](const std::string&, const std::string&) {
    return std::optional<std::string>(casa_ + "/progetti");
  };
  d_.SuModale = [&](wxDialog& w) -> int {
    if (auto* s = dynamic_cast<FrmSelettoreColore*>(&w)) {
      return ModaleGuidato(*s, [s] {
        EXPECT_EQ(s->IndiceCorrente(), 1);  // the layer's own colour
        const CellaColore& c = CellaDi(21);
        Clicca(s->Griglia(), wxPoint(c.Destra, c.Basso));  // the edges belong to the cell
        EXPECT_TRUE(FotografaFinestra(s, "selettore_colore"));
        CliccaPulsante(s, "&Ok   ");
      });
    }
    auto& f = dynamic_cast<FrmDXF&>(w);
    return ModaleGuidato(f, [&] {
      EXPECT_EQ(f.Scala(0)->GetValue(), "1.000");
      EXPECT_EQ(f.Scala(1)->GetValue(), "10.000");
      EXPECT_EQ(f.NomeLayer(4)->GetValue(), "QUOTE");
      Clicca(f.PulsanteCartella());
      EXPECT_EQ(f.FileDisponibili()->GetCount(), 2u);
      CliccaPulsante(&f, ">>");
      EXPECT_EQ(f.FileScelti()->GetCount(), 2u);
      Digita(f.Scala(1), "2,5");
      Clicca(f.Campione(1));
      EXPECT_EQ(f.ColoreDialogo(1), 21);
      EXPECT_TRUE(FotografaFinestra(&f, "dialogo_dxf"));
      Digita(f.NomeLayer(5), "TESTI QUOTE");
      CliccaPulsante(&f, "Salva impost.  ");  // the layers go to the settings file
      CliccaPulsante(&f, "Salva file DXF ");
      EXPECT_EQ(f.Avanzamento()->GetValue(), 0);
      CliccaPulsante(&f, "Chiudi   ");
    });
  };
  Esegui(CmdGeneraDXF);
  EXPECT_EQ(d_.Modali, (std::vector<std::string>{"File DXF", "Selettore colore"}));
  EXPECT_FLOAT_EQ(p_.UnitaStampa, 2.5f);
  EXPECT_FLOAT_EQ(p_.FattoreDXF, 0.25f);
  EXPECT_EQ(p_.ColoriLayer[1], 21);
  EXPECT_EQ(p_.NomeFileDXF, dxf);
  Progetto letto;
  NuovoProgetto(letto);
  letto.CartellaUtente = p_.CartellaUtente;
  ASSERT_TRUE(LeggiIni(letto).Ok);
  EXPECT_EQ(letto.ColoriLayer[1], 21);
  EXPECT_EQ(letto.NomiLayer[5], "TESTI QUOTE");
  EXPECT_TRUE(fs::exists(dxf));
  ASSERT_FALSE(d_.Messaggi.empty());
  EXPECT_NE(d_.Messaggi.back().Testo.find(dxf), std::string::npos);
}

TEST_F(DxfDaComando, ChiudiScartaERipristinaRiportaIValoriSalvati) {
  d_.SuModale = [&](wxDialog& w) -> int {
    if (auto* s = dynamic_cast<FrmSelettoreColore*>(&w)) {
      return ModaleGuidato(*s, [s] {
        const CellaColore& c = CellaDi(250);
        Clicca(s->Griglia(), wxPoint(c.Sinistra, c.Alto));
        CliccaPulsante(s, "&Ok   ");
      });
    }
    auto& f = dynamic_cast<FrmDXF&>(w);
    return ModaleGuidato(f, [&] {
      Digita(f.NomeLayer(2), "ALTRO");
      CliccaPulsante(&f, "Reset impost.");  // the stored name comes back into its field
      EXPECT_EQ(f.NomeLayer(2)->GetValue(), "SEZIONI");
      Clicca(f.Campione(0));
      EXPECT_EQ(f.ColoreDialogo(0), 250);
      // A refused layer name stores nothing of the dialog.
      Digita(f.NomeLayer(3), "A/B");
      Digita(f.Scala(0), "3");
      CliccaPulsante(&f, "Salva impost.  ");
      CliccaPulsante(&f, "Chiudi   ");  // the picked colour was never stored
    });
  };
  Esegui(CmdGeneraDXF);
  EXPECT_EQ(p_.ColoriLayer[0], 6);
  EXPECT_EQ(p_.NomiLayer[3], "TRATTEGGIO");
  EXPECT_FLOAT_EQ(p_.MmStampa, 1.0f);
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_NE(d_.Messaggi[0].Testo.find("Il nome del layer 4"), std::string::npos);
}

TEST(SelettoreColore, AnnullaRendeIlColoreDiPartenza) {
  // No index given: white is selected, and "Annulla" after clicks gives it back.
  FrmSelettoreColore s(nullptr, 0);
  ModaleGuidato(s, [&s] {
    EXPECT_EQ(s.IndiceCorrente(), 7);
    const CellaColore& nero = CellaDi(250);
    Clicca(s.Griglia(), wxPoint(nero.Sinistra + 3, nero.Alto + 3));
    EXPECT_EQ(s.IndiceCorrente(), 250);
    Clicca(s.Griglia(), wxPoint(nero.Destra + 2, nero.Alto + 3));  // in a gap: nothing changes
    EXPECT_EQ(s.IndiceCorrente(), 250);
    CliccaPulsante(&s, "Annulla");
  });
  EXPECT_EQ(s.Risultato(), 7);
}

}  // namespace
