// The input dialogs under the virtual display: each opens from its call or command, refuses a
// bad value with its message, writes the project on confirmation, and is photographed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "../input/aiuti_dialoghi.h"
#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "model/cliente_carichi.h"
#include "model/file_testo.h"
#include "model/impostazioni.h"
#include "model/localita.h"
#include "model/stato.h"
#include "report/caratteristiche_solaio.h"
#include "report/capitoli_generali.h"
#include "input/comandi.h"
#include "ui/dialoghi_input.h"
#include "ui/frm_criteri.h"
#include "ui/frm_main.h"
#include "ui/frm_ricerca.h"
#include "ui/frm_sezione.h"
#include "ui/frm_travetti.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"

namespace {

// Shows the dialog modally, photographs it, then runs the user's part inside its loop.
template <class Finestra>
std::function<int(wxDialog&)> Utente(const std::string& foto, std::function<void(Finestra&)> azioni) {
  return [foto, azioni](wxDialog& d) {
    auto& f = dynamic_cast<Finestra&>(d);
    return ModaleGuidato(f, [&] {
      if (!foto.empty()) {
        EXPECT_TRUE(FotografaFinestra(&f, foto));
      }
      azioni(f);
    });
  };
}

std::vector<std::string> Testi(const std::vector<DialoghiFinti::Richiesta>& r) {
  std::vector<std::string> t;
  for (const auto& x : r) t.push_back(x.Testo);
  return t;
}

class Dialogo : public ProgettoConArchivio {
 protected:
  DialoghiFinti d;
};

}  // namespace

TEST_F(Dialogo, SectionRefusesABadBaseThenWritesTheRecordOnOk) {
  const DatiCordolo cordYPrima = p.Stato[StatoOpera::Post].CordY;
  d.SuModale = Utente<FormSez>("dialogo_sezione", [&](FormSez& f) {
    EXPECT_EQ(f.GetTitle(), "Dati cerchiatura. Cordolo post-operam direzione X");
    EXPECT_EQ(f.Testo(0)->GetValue().utf8_string(), "35.0");
    f.Testo(0)->SetValue("4.9");
    f.Testo(2)->SetValue("3");  // also wrong, but the base is told first
    CliccaPulsante(&f, "Ok   ");
    EXPECT_FALSE(f.Confermato());
    EXPECT_EQ(f.Testo(0)->GetValue(), "4.9");  // typed text kept for correction
    f.Testo(0)->SetValue("40");
    f.Testo(2)->SetValue("14,5");
    f.Testo(1)->SetValue("30");
    f.Testo(7)->SetValue("3");
    CliccaPulsante(&f, "Ok   ");
  });
  ASSERT_TRUE(MostraFormSez(nullptr, p, d, 36));
  // The bases named are those this slab takes for the member with its cover, stirrups and bars.
  EXPECT_EQ(Testi(d.Messaggi),
            std::vector<std::string>{"Dimensione della base non valida!\nBase: il valore 4.9 cm non è ammesso. Valori "
                                     "ammessi da 9 a 100 cm (limite dato da Stato post-operam, cordolo direzione X - "
                                     "Copriferro)."});
  EXPECT_EQ(d.Messaggi[0].Titolo, "Attenzione!");
  EXPECT_EQ(d.Messaggi[0].Icona, IconaMessaggio::Esclamazione);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Base, 40);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Altezza, 30);
  EXPECT_EQ(p.Stato[StatoOpera::Post].CordX.DiamFerri, 14);
  EXPECT_EQ(p.Stato[StatoOpera::Post].CordX.NFerriInf, 3);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordY.Base, cordYPrima.Base);
}

TEST_F(Dialogo, SectionCancelledAfterARefusalLeavesTheRecord) {
  const DatiCordolo prima = p.Stato[StatoOpera::Post].CordY;
  d.SuModale = Utente<FormSez>("", [](FormSez& f) {
    EXPECT_EQ(f.GetTitle(), "Dati cerchiatura. Cordolo post-operam direzione Y");
    f.Testo(6)->SetValue("1");
    CliccaPulsante(&f, "Ok   ");
    CliccaPulsante(&f, "Annulla");
  });
  EXPECT_FALSE(MostraFormSez(nullptr, p, d, 37));
  EXPECT_EQ(Testi(d.Messaggi), std::vector<std::string>{"Minimo 2 ferri per posizione!\nNum. ferri superiori: il valore 1 non è ammesso. Valori ammessi da 2 a 20."});
  EXPECT_EQ(p.Stato[StatoOpera::Post].CordY.NFerriSup, prima.NFerriSup);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordY.Base, prima.Base);
}

TEST_F(Dialogo, AWiderMemberKeepsItsRoomBesideTheOpening) {
  // Method B: the opening runs from 130 to 280 cm along Y; a 320 cm slab leaves 40 cm beyond
  // it, enough for the 35 cm members along X but not for 60 cm ones.
  ASSERT_EQ(p.ClasseForo, Metodo::B);
  p.LatoY = 320;  // cm
  d.SuModale = Utente<FormSez>("", [](FormSez& f) {
    f.Testo(0)->SetValue("60");
    CliccaPulsante(&f, "Ok   ");
  });
  ASSERT_TRUE(MostraFormSez(nullptr, p, d, 36));
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  EXPECT_FLOAT_EQ(s.CordX.Base, 60);
  const float resto = p.LatoY - s.DistYForo - s.DimYForo;  // cm
  EXPECT_TRUE(resto == 0 || resto >= s.CordX.Base) << resto;
  // 320 - 130 - 60 > 0: the opening is made to reach the side, 320 - 130 = 190 cm, and the user
  // is told.
  EXPECT_FLOAT_EQ(s.DimYForo, 320 - 130);
  ASSERT_EQ(d.Messaggi.size(), 1u);
  EXPECT_EQ(d.Messaggi[0].Testo, "Il foro è stato adattato per restare nel solaio:\nDimensione Y del foro (post-operam): da 150 a 190 cm");
}

TEST_F(Dialogo, SearchAsksForAChoiceThenTakesTheDoubleClickedLine) {
  p.Tipologia = UsoSolaio::CoperturaPiana;
  CalcolaCarichi(p);
  const float neveFerrara = p.QNeve;
  d.SuModale = Utente<FrmFind>("dialogo_ricerca_comune", [](FrmFind& f) {
    EXPECT_EQ(f.GetTitle(), "Ricerca comune");
    EXPECT_TRUE(f.Criterio(0)->GetValue());
    EXPECT_EQ(f.Elenco()->GetCount(), 0u);
    f.Testo()->SetValue("samone");
    CliccaPulsante(&f, "Cerca");
    ASSERT_EQ(f.Elenco()->GetCount(), 2u);
    EXPECT_EQ(f.Elenco()->GetString(0), "Samone  (TORINO)");
    EXPECT_EQ(f.Elenco()->GetString(1), "Samone  (TRENTO)");
    FotografaFinestra(&f, "dialogo_ricerca_comune_elenco");
    CliccaPulsante(&f, "&Ok   ");  // two lines, none selected
    EXPECT_FALSE(f.Confermato());
    DoppioClic(f.Elenco(), Riga(f.Elenco(), 1));
  });
  ASSERT_TRUE(MostraRicercaComune(nullptr, p, d));
  EXPECT_EQ(Testi(d.Messaggi), std::vector<std::string>{"Selezionare una località."});
  // The Trentino twin, not the first Samone of the archive.
  EXPECT_EQ(p.CodComune, 22165);
  EXPECT_EQ(Elenchi(p).Province[p.IndProvincia].Nome, "TRENTO");
  EXPECT_GT(p.Altitudine, 400);
  // Samone (TN) stands higher and in another snow zone than Ferrara: the roof's snow follows.
  EXPECT_NE(p.QNeve, neveFerrara);
}

TEST_F(Dialogo, SearchWithOneResultNeedsNoSelectionAndAnEmptyListDoesNothing) {
  d.SuModale = Utente<FrmFind>("", [](FrmFind& f) {
    f.Testo()->SetValue("zzzz");
    CliccaPulsante(&f, "Cerca");
    EXPECT_EQ(f.Elenco()->GetCount(), 0u);
    DoppioClic(f.Elenco(), wxPoint(20, 10));  // a double click on an empty list
    EXPECT_FALSE(f.Confermato());
    Clicca(f.Criterio(1));
    f.Testo()->SetValue("striere");
    CliccaPulsante(&f, "Cerca");
    ASSERT_EQ(f.Elenco()->GetCount(), 1u);
    CliccaPulsante(&f, "&Ok   ");
  });
  ASSERT_TRUE(MostraRicercaComune(nullptr, p, d));
  EXPECT_TRUE(d.Messaggi.empty());
  EXPECT_EQ(Elenchi(p).Comuni[p.IndComune].Nome, "Sestriere");
}

TEST_F(Dialogo, JoistReinforcementRefusesRestraintsOutOfOrderThenStores) {
  p.BaseTravetti = 11;  // cm: narrower than one lattice girder wants
  d.Risposte = {true};
  d.SuModale = Utente<FrmTravetti>("dialogo_armatura_travetti", [](FrmTravetti& f) {
    EXPECT_EQ(f.GetTitle(), "Armature travetti");
    EXPECT_TRUE(f.NumeroInf(1)->IsShown());
    ScegliVoce(f.VincoloMassimo(0), 0);
    ScegliVoce(f.VincoloMinimo(0), 4);
    CliccaPulsante(&f, "Ok  ");
    EXPECT_FALSE(f.Confermato());
    ScegliVoce(f.VincoloMinimo(0), 0);
    ScegliVoce(f.NumeroSup(1), 3);
    ScegliVoce(f.DiametroSup(1), 2);
    ScegliVoce(f.Rete(), 5);
    f.LunghezzaSup(1)->SetValue("80");
    f.LunghezzaSup(2)->SetValue("9.9");
    Clicca(f.Tralicci(1));
    f.Copriferro(1)->SetValue("2,5");
    CliccaPulsante(&f, "Ok  ");
  });
  ASSERT_TRUE(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Solaio));
  EXPECT_EQ(Testi(d.Messaggi),
            std::vector<std::string>{"L'impostazione dei vincoli del tratto iniziale non è corretta."});
  EXPECT_EQ(Testi(d.Domande), std::vector<std::string>{"La dimensione della base dei travetti non è compatibile "
                                                       "con il traliccio. Vuoi comunque continuare?"});
  EXPECT_EQ(p.ArmTrav.VincMaxIni, 0);
  EXPECT_EQ(p.ArmTrav.VincMinIni, 0);
  EXPECT_EQ(p.ArmTrav.NSup[1], 3);
  EXPECT_EQ(p.ArmTrav.DiamSup[1], 2);
  EXPECT_FLOAT_EQ(p.ArmTrav.LungSup[1], 80);
  EXPECT_EQ(p.ArmTrav.NSup[2], 0);  // 9.9 cm: too short to carry bars
  EXPECT_FLOAT_EQ(p.ArmTrav.LungSup[2], 9.9f);
  EXPECT_EQ(p.ArmTrav.Traliccio, 1);
  EXPECT_EQ(p.ArmTrav.IndRete, 5);
  EXPECT_FLOAT_EQ(p.ArmTrav.CoprInf, 2.5f);
}

// A piece of bar longer than the joist is refused, naming the joist's length; the same piece at
// that length is stored. The main joists span side Y, the secondary ones the opening and a beam.
TEST_F(Dialogo, JoistBarPiecesNoLongerThanTheJoist) {
  ASSERT_FLOAT_EQ(p.LatoY, 430);
  d.SuModale = Utente<FrmTravetti>("", [](FrmTravetti& f) {
    ScegliVoce(f.NumeroSup(1), 1);
    Digita(f.LunghezzaSup(1), "1000");
    CliccaPulsante(&f, "Ok  ");
    EXPECT_FALSE(f.Confermato());
    EXPECT_EQ(f.LunghezzaSup(1)->GetValue(), "1000");  // kept for correction
    Digita(f.LunghezzaSup(1), "430");
    CliccaPulsante(&f, "Ok  ");
  });
  ASSERT_TRUE(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Solaio));
  EXPECT_EQ(Testi(d.Messaggi), std::vector<std::string>{
                                   "Lunghezza degli spezzoni superiori, tratto iniziale: il valore 1000 cm non è "
                                   "ammesso. Valori ammessi da 0 a 430 cm (lunghezza dei travetti)."});
  EXPECT_FLOAT_EQ(p.ArmTrav.LungSup[1], 430);
  EXPECT_EQ(p.ArmTrav.NSup[1], 1);

  p.ClasseForo = Metodo::C;
  DefaultPostOperam(p);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const std::string luce = std::to_string(static_cast<int>(s.DimXForo + s.CordY.Base));
  d.Messaggi.clear();
  d.SuModale = Utente<FrmTravetti>("", [](FrmTravetti& f) {
    ScegliVoce(f.NumeroSup(2), 2);
    Digita(f.LunghezzaSup(2), "1000");
    CliccaPulsante(&f, "Ok  ");
    EXPECT_FALSE(f.Confermato());
    CliccaPulsante(&f, "Annulla");
  });
  EXPECT_FALSE(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Post));
  EXPECT_EQ(Testi(d.Messaggi), std::vector<std::string>{
                                   "Lunghezza degli spezzoni superiori, tratto finale: il valore 1000 cm non è "
                                   "ammesso. Valori ammessi da 0 a " + luce +
                                   " cm (lunghezza dei travetti secondari)."});
  EXPECT_EQ(s.ArmTravSec.NSup[2], 0);
}

TEST_F(Dialogo, SecondaryJoistsHideTheBottomPiecesAndAnsweringNoStoresNothing) {
  p.ClasseForo = Metodo::C;
  DefaultPostOperam(p);
  p.Stato[StatoOpera::Post].BaseTravSec = 20;  // cm: too narrow for two lattice girders
  const ArmaturaTravetti prima = p.Stato[StatoOpera::Post].ArmTravSec;
  d.SuModale = Utente<FrmTravetti>("dialogo_armatura_secondari", [](FrmTravetti& f) {
    EXPECT_EQ(f.GetTitle(), "Armature travetti secondari");
    for (int k = 1; k <= 2; ++k) {
      EXPECT_FALSE(f.NumeroInf(k)->IsShown());
      EXPECT_FALSE(f.LunghezzaInf(k)->IsShown());
    }
    EXPECT_TRUE(f.NumeroInf(0)->IsShown());
    Clicca(f.Tralicci(2));
    ScegliVoce(f.Rete(), 6);
    CliccaPulsante(&f, "Ok  ");  // the question is answered No
    EXPECT_FALSE(f.Confermato());
    CliccaPulsante(&f, "Annulla");
  });
  EXPECT_FALSE(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Post));
  ASSERT_EQ(d.Domande.size(), 1u);
  EXPECT_NE(d.Domande[0].Testo.find("doppio traliccio"), std::string::npos);
  EXPECT_TRUE(d.Messaggi.empty());
  EXPECT_EQ(p.Stato[StatoOpera::Post].ArmTravSec.IndRete, prima.IndRete);
  EXPECT_EQ(p.Stato[StatoOpera::Post].ArmTravSec.Traliccio, prima.Traliccio);
}

TEST_F(Dialogo, SecondaryJoistsApplyThe10cmRuleToTheHiddenBottomPieces) {
  p.ClasseForo = Metodo::C;
  DefaultPostOperam(p);
  ArmaturaTravetti& a = p.Stato[StatoOpera::Post].ArmTravSec;
  a.NInf = {2, 2, 2};
  a.LungInf = {0, 9.96f, 40};  // cm: shown to one decimal, 10.0, and read back as such
  a.VincMaxIni = a.VincMaxFin = 2;
  a.VincMinIni = a.VincMinFin = 1;
  d.SuModale = Utente<FrmTravetti>("", [](FrmTravetti& f) { CliccaPulsante(&f, "Ok  "); });
  ASSERT_TRUE(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Post));
  EXPECT_FLOAT_EQ(a.LungInf[1], 10);
  EXPECT_EQ(a.NInf[1], 2);
  EXPECT_FLOAT_EQ(a.LungInf[2], 40);

  a.LungInf[1] = 9.94f;  // shown as 9.9: too short for bars
  ASSERT_TRUE(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Post));
  EXPECT_FLOAT_EQ(a.LungInf[1], 9.9f);
  EXPECT_EQ(a.NInf[1], 0);
}

TEST_F(Dialogo, EachGridButtonLeadsToItsDialogOnItsRecord) {
  p.ClasseForo = Metodo::C;  // method C: beams along Y and secondary joists, so every button is there
  DefaultPostOperam(p);
  struct Caso {
    int pulsante;
    std::string didascalia;
    const char* titolo;
  };
  const std::vector<Caso> casi = {
      {36, kPulsanteCambia, "Dati cerchiatura. Cordolo post-operam direzione X"},
      {37, kPulsanteCambia, "Dati cerchiatura. Cordolo post-operam direzione Y"},
      {6, kPulsanteComune, "Ricerca comune"},
      {2, kPulsanteArmatura, "Armature travetti"},
      {1, kPulsanteArmatura, "Armature travetti secondari"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.pulsante);
    d.Modali.clear();
    // What the grid records of the press is all the dialog needs to find its record.
    const EsitoPulsante e = PremiPulsante(c.pulsante, c.didascalia);
    if (e.Finestra == FinestraPulsante::SezioneCordolo) MostraFormSez(nullptr, p, d, e.CordSel);
    if (e.Finestra == FinestraPulsante::RicercaComune) MostraRicercaComune(nullptr, p, d);
    if (e.Finestra == FinestraPulsante::ArmaturaTravetti) MostraArmaturaTravetti(nullptr, p, d, e.ArmSel);
    EXPECT_EQ(d.Modali, std::vector<std::string>{c.titolo});
  }
}

// The criteria dialog opens from its command in the main window, over a home of its own.
class CriteriDaComando : public FinestraConCasa {
 protected:
  CriteriDaComando() : FinestraConCasa("casa_criteri") {}
};

TEST_F(CriteriDaComando, ThePictureChoosesMethodAAndOkResetsThePostOperamState) {
  ASSERT_EQ(p_.ClasseForo, Metodo::B);
  p_.Stato[StatoOpera::Post].CordX.Base = 77;
  d_.Risposte = {true};  // the typed trimmer is replaced: the question is answered yes
  d_.SuModale = Utente<FrmCrit>("dialogo_criteri", [](FrmCrit& f) {
    EXPECT_TRUE(f.Metodo(Metodo::B)->GetValue());
    EXPECT_EQ(f.Gamma(0)->GetValue(), "1.30");
    Clicca(f.Immagine(), wxPoint(5, 20));  // the left third
    EXPECT_TRUE(f.Metodo(Metodo::A)->GetValue());
    EXPECT_EQ(f.MetodoScelto(), Metodo::A);
    f.Gamma(2)->SetValue("1e39");
    CliccaPulsante(&f, "&Ok   ");
    EXPECT_FALSE(f.Copiato());
    f.Gamma(2)->SetValue("1,35");
    f.RigAssiale()->SetValue(true);
    CliccaPulsante(&f, "&Ok   ");
  });
  Esegui(CmdCriteri);
  EXPECT_EQ(d_.Modali, std::vector<std::string>{"Criteri di progetto"});
  EXPECT_EQ(Testi(d_.Messaggi), std::vector<std::string>{"Gamma Q: il valore 1e39 non è ammesso. Valori ammessi da 1 a 2."});
  ASSERT_EQ(d_.Domande.size(), 1u);
  EXPECT_EQ(d_.Domande[0].Testo.rfind("Il cambio di metodo sostituisce il foro ", 0), 0u);
  EXPECT_EQ(p_.ClasseForo, Metodo::A);
  EXPECT_FLOAT_EQ(p_.GammaQ, 1.35f);
  EXPECT_EQ(p_.VerifRigAssiale, 1);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].CordX.Base, 20);  // method A's beams
  // Nothing is written to the settings file without "Salva criteri  ".
  EXPECT_FALSE(std::filesystem::exists(FileImpostazioni(p_)));
}

TEST_F(CriteriDaComando, SaveThenCancelKeepsTheSavedCriteriaInProjectAndFile) {
  const Progetto prima = p_;
  d_.SuModale = Utente<FrmCrit>("", [](FrmCrit& f) {
    Clicca(f.Metodo(Metodo::C));
    f.Limite()->SetValue("12.5");
    CliccaPulsante(&f, "Salva criteri  ");
    Clicca(f.Metodo(Metodo::A));  // discarded by the cancel below
    f.Piega()->SetValue("99");
    CliccaPulsante(&f, "&Annulla");
  });
  Esegui(CmdCriteri);
  EXPECT_EQ(p_.ClasseForo, Metodo::C);
  EXPECT_FLOAT_EQ(p_.LimiteVarRigidezza, 12.5f);
  EXPECT_FLOAT_EQ(p_.LungMaxPiega, prima.LungMaxPiega);
  ASSERT_TRUE(std::filesystem::exists(FileImpostazioni(p_)));
  Progetto letto = prima;
  ASSERT_TRUE(LeggiIni(letto).Ok);
  EXPECT_EQ(letto.ClasseForo, Metodo::C);
  EXPECT_FLOAT_EQ(letto.LimiteVarRigidezza, 12.5f);
}

TEST_F(CriteriDaComando, CancelChangesNothing) {
  const Progetto prima = p_;
  d_.SuModale = Utente<FrmCrit>("", [](FrmCrit& f) {
    Clicca(f.Immagine(), wxPoint(f.Immagine()->GetClientSize().x - 2, 20));  // the right third: C
    EXPECT_EQ(f.MetodoScelto(), Metodo::C);
    CliccaPulsante(&f, "&Annulla");
  });
  Esegui(CmdCriteri);
  EXPECT_EQ(p_.ClasseForo, prima.ClasseForo);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].CordX.Base, prima.Stato[StatoOpera::Post].CordX.Base);
}

// As a new user: method A, an opening of one's own, a new section of the beams along X, then
// the report's slab chapter and combination chapter show each change.
TEST_F(CriteriDaComando, ANewUsersChangesReachTheReport) {
  d_.SuModale = Utente<FrmCrit>("", [](FrmCrit& f) {
    Clicca(f.Metodo(Metodo::A));
    f.Gamma(0)->SetValue("1.4");
    CliccaPulsante(&f, "&Ok   ");
  });
  Esegui(CmdCriteri);
  ASSERT_EQ(p_.ClasseForo, Metodo::A);

  // The opening as the grid stores it.
  p_.Stato[StatoOpera::Post].DimXForo = 60;
  p_.Stato[StatoOpera::Post].DimYForo = 180;

  d_.SuModale = Utente<FormSez>("", [](FormSez& f) {
    f.Testo(0)->SetValue("25");
    f.Testo(1)->SetValue("45");
    f.Testo(2)->SetValue("18");
    f.Testo(6)->SetValue("3");
    CliccaPulsante(&f, "Ok   ");
  });
  ASSERT_TRUE(MostraFormSez(f_, p_, d_, 36));

  const std::string geo = ScriviGeo(p_, StatoOpera::Post);
  EXPECT_NE(geo.find("Lx = 60"), std::string::npos) << geo;
  EXPECT_NE(geo.find("Ly = 180"), std::string::npos);
  EXPECT_NE(geo.find("25.0\\cell  45.0\\cell   3 \\'d8 18"), std::string::npos) << geo;
  EXPECT_EQ(geo.find("dir. Y"), std::string::npos);  // method A has no members along Y
  EXPECT_NE(ScriviCMB(p_).find("1.40"), std::string::npos);
}
