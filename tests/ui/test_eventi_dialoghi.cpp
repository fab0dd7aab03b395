// The dialogs as a person uses them: every control is driven with the X server's own pointer and
// keyboard, inside the dialog's modal loop, and must change what it stands for. A control whose
// event reaches no handler, or a handler that changes nothing, fails its row.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "../input/aiuti_dialoghi.h"
#include "../immagini/progetto_in_cartella.h"
#include "aiuti_gui.h"
#include "dxf/colori_aci.h"
#include "dxf/selettore_colore.h"
#include "finestra_con_casa.h"
#include "input/comandi.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/impostazioni.h"
#include "model/stato.h"
#include "ui/dialoghi_input.h"
#include "model/carichi/analisi.h"
#include "model/carichi/dati.h"
#include "model/cliente_carichi.h"
#include "ui/dialoghi.h"
#include "ui/dlg_carichi.h"
#include "ui/frm_criteri.h"
#include "ui/frm_dxf.h"
#include "ui/frm_img.h"
#include "ui/frm_relazione.h"
#include "ui/frm_ricerca.h"
#include "ui/frm_selettore_colore.h"
#include "ui/frm_sezione.h"
#include "ui/frm_travetti.h"

namespace {

namespace fs = std::filesystem;

// The centre of the picker's cell that shows an index.
wxPoint CentroCella(int indice) {
  for (const CellaColore& c : CelleColore())
    if (c.Indice == indice) return wxPoint((c.Sinistra + c.Destra) / 2, (c.Alto + c.Basso) / 2);
  return wxPoint(-1, -1);
}

// One control and what driving it must change, checked once the dialog has closed.
template <class Finestra, class Dato>
struct Riga_ {
  const char* controllo;
  std::function<void(Finestra&)> mano;
  std::function<void(const Dato&)> verifica;
};

// Each row's check, on what the dialog left once closed.
template <class Finestra, class Dato>
void Verifica(const std::vector<Riga_<Finestra, Dato>>& righe, const Dato& dato) {
  for (const auto& r : righe) {
    SCOPED_TRACE(r.controllo);
    if (r.verifica) r.verifica(dato);
  }
}

// The settings file as the next start of the program reads it.
Progetto IniLetto(const Progetto& p) {
  Progetto letto;
  NuovoProgetto(letto);
  letto.CartellaUtente = p.CartellaUtente;
  EXPECT_TRUE(LeggiIni(letto).Ok);
  return letto;
}

class Eventi : public ProgettoConArchivio {
 protected:
  // Runs every row's hand inside one modal session, then `fine` (the closing button).
  template <class Finestra, class Dato>
  void Guida(const std::vector<Riga_<Finestra, Dato>>& righe, const std::function<void(Finestra&)>& fine) {
    d.SuModale = [&](wxDialog& w) {
      return ModaleGuidato(w, [&] {
        auto& f = dynamic_cast<Finestra&>(w);
        for (const auto& r : righe) {
          SCOPED_TRACE(r.controllo);
          r.mano(f);
        }
        fine(f);
      });
    };
  }
  DialoghiFinti d;
};

// The trimmer section: each box typed and confirmed reaches its field; a refused value keeps
// the dialog open with its message; "Annulla" and Escape write nothing.
TEST_F(Eventi, SezioneDelCordolo) {
  using R = Riga_<FormSez, DatiCordolo>;
  auto campo = [](int i, const char* testo, float DatiCordolo::*v, float atteso) {
    return R{testo, [i, testo](FormSez& f) { Digita(f.Testo(i), testo); },
             [v, atteso](const DatiCordolo& c) { EXPECT_FLOAT_EQ(c.*v, atteso); }};
  };
  auto intero = [](int i, const char* testo, int DatiCordolo::*v, int atteso) {
    return R{testo, [i, testo](FormSez& f) { Digita(f.Testo(i), testo); },
             [v, atteso](const DatiCordolo& c) { EXPECT_EQ(c.*v, atteso); }};
  };
  const std::vector<R> righe = {
      campo(0, "40", &DatiCordolo::Base, 40),          campo(1, "30", &DatiCordolo::Altezza, 30),
      intero(2, "16", &DatiCordolo::DiamFerri, 16),    intero(3, "10", &DatiCordolo::DiamStaffe, 10),
      campo(4, "20", &DatiCordolo::PassoStaffe, 20),   campo(5, "3.5", &DatiCordolo::Copriferro, 3.5f),
      intero(6, "4", &DatiCordolo::NFerriSup, 4),      intero(7, "5", &DatiCordolo::NFerriInf, 5),
      campo(8, "150", &DatiCordolo::CaricoG2, 150)};
  Guida<FormSez, DatiCordolo>(righe, [](FormSez& f) { CliccaPulsante(&f, "Ok   "); });
  ASSERT_TRUE(MostraFormSez(nullptr, p, d, 36));
  Verifica(righe, p.Stato[StatoOpera::Post].CordX);
  EXPECT_TRUE(d.Messaggi.empty());

  struct Chiusura {
    const char* nome;
    std::function<void(FormSez&)> mano;
    std::vector<std::string> messaggi;
  };
  const Chiusura chiusure[] = {
      {"rifiuto, poi Annulla",
       [](FormSez& f) {
         Digita(f.Testo(0), "4.9");
         CliccaPulsante(&f, "Ok   ");
         EXPECT_TRUE(f.IsModal());  // the refusal keeps the dialog open
         CliccaPulsante(&f, "Annulla");
       },
       {"Dimensione della base non valida!"}},
      {"Esc", [](FormSez& f) { Digita(f.Testo(0), "50"); Premi(WXK_ESCAPE); }, {}},
      // A bar count is whole: 4,7 bottom bars and 2,5 top bars are each refused in turn, the
      // dialog stays open, and nothing is stored as 5 or 2.
      {"frazioni di ferri, poi Annulla",
       [](FormSez& f) {
         Digita(f.Testo(7), "4,7");
         CliccaPulsante(&f, "Ok   ");
         EXPECT_TRUE(f.IsModal());
         Digita(f.Testo(7), "5");
         Digita(f.Testo(6), "2,5");
         CliccaPulsante(&f, "Ok   ");
         EXPECT_TRUE(f.IsModal());
         CliccaPulsante(&f, "Annulla");
       },
       {"Numero di ferri non valido!", "Numero di ferri non valido!"}},
  };
  for (const Chiusura& c : chiusure) {
    SCOPED_TRACE(c.nome);
    const DatiCordolo prima = p.Stato[StatoOpera::Post].CordX;
    d = DialoghiFinti();
    d.SuModale = [&](wxDialog& w) { return ModaleGuidato(w, [&] { c.mano(dynamic_cast<FormSez&>(w)); }); };
    EXPECT_FALSE(MostraFormSez(nullptr, p, d, 36));
    EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Base, prima.Base);
    EXPECT_EQ(p.Stato[StatoOpera::Post].CordX.NFerriSup, prima.NFerriSup);
    EXPECT_EQ(p.Stato[StatoOpera::Post].CordX.NFerriInf, prima.NFerriInf);
    // The first line is the dialog's own; the input domain adds the bounds.
    std::vector<std::string> testi;
    for (const auto& m : d.Messaggi) testi.push_back(m.Testo.substr(0, m.Testo.find('\n')));
    EXPECT_EQ(testi, c.messaggi);
    // A fraction's refusal names its field, as the grid's does.
    if (c.messaggi.size() == 2) {
      EXPECT_NE(d.Messaggi[0].Testo.find("Num. ferri inferiori: il valore 4,7 non è ammesso, serve un numero intero."),
                std::string::npos) << d.Messaggi[0].Testo;
      EXPECT_NE(d.Messaggi[1].Testo.find("Num. ferri superiori: il valore 2,5 non è ammesso, serve un numero intero."),
                std::string::npos) << d.Messaggi[1].Testo;
    }
  }
}

// Return in a box of the trimmer section presses "Ok   ": a good value is stored and the dialog
// closes; a refused one is said once and keeps the dialog open.
TEST_F(Eventi, SezioneDelCordoloInvioConferma) {
  const DatiCordolo prima = p.Stato[StatoOpera::Post].CordX;
  d.SuModale = [&](wxDialog& w) {
    return ModaleGuidato(w, [&] {
      auto& f = dynamic_cast<FormSez&>(w);
      Digita(f.Testo(0), "4.9");
      Premi(WXK_RETURN);
      EXPECT_TRUE(f.IsModal());
      EXPECT_EQ(d.Messaggi.size(), 1u);
      Digita(f.Testo(0), "45");
      Premi(WXK_RETURN);
    });
  };
  ASSERT_TRUE(MostraFormSez(nullptr, p, d, 36));
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Base, 45);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Altezza, prima.Altezza);
  ASSERT_EQ(d.Messaggi.size(), 1u);
  EXPECT_EQ(d.Messaggi[0].Testo.substr(0, d.Messaggi[0].Testo.find('\n')), "Dimensione della base non valida!");
}

// The locality search: the two criteria, the search box and button, a click or a double click
// on a line, "&Ok   " with and without a choice, "Annulla".
TEST_F(Eventi, RicercaComune) {
  auto codice = [&](const std::string& comune, const std::string& provincia) {
    for (const auto& l : ArchivioDi(p).Righe)
      if (l.Comune == comune && l.Provincia == provincia) return l.CodiceComune;
    return int32_t{-1};
  };
  struct Caso {
    const char* nome;
    std::function<void(FrmFind&)> mano;
    bool confermato;
    int32_t codice;
    size_t messaggi;
  };
  const Caso casi[] = {
      {"Cerca e una sola riga",
       [](FrmFind& f) {
         Digita(f.Testo(), "sestri");
         CliccaPulsante(&f, "Cerca");
         EXPECT_GT(f.Elenco()->GetCount(), 1u);  // Sestriere and the two Sestri
         Digita(f.Testo(), "sestriere");
         CliccaPulsante(&f, "Cerca");
         ASSERT_EQ(f.Elenco()->GetCount(), 1u);
         CliccaPulsante(&f, "&Ok   ");
       },
       true, codice("Sestriere", "TORINO"), 0},
      {"contenuto nel nome",
       [](FrmFind& f) {
         Digita(f.Testo(), "triere");
         CliccaPulsante(&f, "Cerca");
         EXPECT_EQ(f.Elenco()->GetCount(), 0u);  // no name begins so
         Clicca(f.Criterio(1));
         EXPECT_TRUE(f.Criterio(1)->GetValue());
         CliccaPulsante(&f, "Cerca");
         EXPECT_EQ(f.Elenco()->GetCount(), 1u);
         Clicca(f.Criterio(0));
         CliccaPulsante(&f, "Cerca");
         EXPECT_EQ(f.Elenco()->GetCount(), 0u);
         CliccaPulsante(&f, "Annulla");
       },
       false, -1, 0},
      {"clic su una riga, Ok",
       [](FrmFind& f) {
         Digita(f.Testo(), "samone");
         CliccaPulsante(&f, "Cerca");
         ASSERT_EQ(f.Elenco()->GetCount(), 2u);
         CliccaPulsante(&f, "&Ok   ");  // two lines, none chosen: asked, still open
         EXPECT_TRUE(f.IsModal());
         Clicca(f.Elenco(), Riga(f.Elenco(), 1));
         EXPECT_EQ(f.Elenco()->GetSelection(), 1);
         CliccaPulsante(&f, "&Ok   ");
       },
       true, codice("Samone", "TRENTO"), 1},
      {"doppio clic",
       [](FrmFind& f) {
         Digita(f.Testo(), "samone");
         CliccaPulsante(&f, "Cerca");
         DoppioClic(f.Elenco(), Riga(f.Elenco(), 1));
       },
       true, codice("Samone", "TRENTO"), 0},
      // The window opens with the focus in the search box: the name is typed at once; a search
      // that finds nothing says so, and the next one that finds takes the words away.
      {"fuoco nella casella, nessun risultato",
       [](FrmFind& f) {
         EXPECT_EQ(wxWindow::FindFocus(), f.Testo());
         wxUIActionSimulator().Text("zzqq");
         Attendi(200);
         Premi(WXK_RETURN);
         EXPECT_EQ(f.Testo()->GetValue(), "zzqq");
         EXPECT_EQ(f.Elenco()->GetCount(), 0u);
         EXPECT_EQ(f.Esito()->GetLabel(), wxString::FromUTF8("Nessun comune il cui nome inizia con \"zzqq\"."));
         EXPECT_TRUE(f.Esito()->IsShown());
         EXPECT_GE(f.Esito()->GetSize().x, f.Esito()->GetBestSize().x);
         Clicca(f.Criterio(1));
         CliccaPulsante(&f, "Cerca");
         EXPECT_EQ(f.Esito()->GetLabel(), wxString::FromUTF8("Nessun comune il cui nome contiene \"zzqq\"."));
         Digita(f.Testo(), "sestriere");
         Premi(WXK_RETURN);
         EXPECT_EQ(f.Elenco()->GetCount(), 1u);
         EXPECT_EQ(f.Esito()->GetLabel(), "");
         CliccaPulsante(&f, "Annulla");
       },
       false, -1, 0},
      // Return in the box searches, as "Cerca" does, and leaves the dialog open to choose.
      {"Invio nella casella",
       [](FrmFind& f) {
         Digita(f.Testo(), "sestriere");
         Premi(WXK_RETURN);
         EXPECT_TRUE(f.IsModal());
         ASSERT_EQ(f.Elenco()->GetCount(), 1u);
         Digita(f.Testo(), "samone");
         Premi(WXK_RETURN);
         EXPECT_EQ(f.Elenco()->GetCount(), 2u);
         CliccaPulsante(&f, "Annulla");
       },
       false, -1, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    p.CodComune = 38008;
    d = DialoghiFinti();
    d.SuModale = [&](wxDialog& w) { return ModaleGuidato(w, [&] { c.mano(dynamic_cast<FrmFind&>(w)); }); };
    EXPECT_EQ(MostraRicercaComune(nullptr, p, d), c.confermato);
    EXPECT_EQ(p.CodComune, c.confermato ? c.codice : 38008);
    EXPECT_EQ(d.Messaggi.size(), c.messaggi);
  }
}

// The design criteria: the method options, the picture's thirds and the options' captions, the
// factors, the four check boxes, the two limits, and the three buttons.
TEST_F(Eventi, CriteriDiProgetto) {
  p.CartellaUtente = Artefatto("eventi_casa_criteri");
  fs::remove_all(p.CartellaUtente);
  fs::create_directories(p.CartellaUtente);
  using R = Riga_<FrmCrit, Progetto>;
  auto casella = [](const char* nome, int Progetto::*v) {
    return R{nome, [nome](FrmCrit& f) { Clicca(Trova<wxCheckBox>(&f, nome)); },
             [v](const Progetto& q) { EXPECT_EQ(q.*v, 0); }};  // every box starts ticked or is ticked below
  };
  auto testo = [](const char* nome, std::function<wxTextCtrl*(FrmCrit&)> quale, const char* valore,
                  float Progetto::*v, float atteso) {
    return R{nome, [=](FrmCrit& f) { Digita(quale(f), valore); },
             [=](const Progetto& q) { EXPECT_FLOAT_EQ(q.*v, atteso); }};
  };
  p.VerifRigAssiale = p.VerifRigTangenziale = p.ContributoTravetti = p.ApplicaFCModuli = 1;
  const std::vector<R> righe = {
      {"opzione C", [](FrmCrit& f) { Clicca(f.Metodo(Metodo::C)); EXPECT_EQ(f.MetodoScelto(), Metodo::C); }, nullptr},
      {"terzo sinistro dell'immagine",
       [](FrmCrit& f) {
         Clicca(f.Immagine(), wxPoint(f.Immagine()->GetClientSize().x / 6, 20));
         EXPECT_EQ(f.MetodoScelto(), Metodo::A);
         EXPECT_TRUE(f.Metodo(Metodo::A)->GetValue());
       },
       nullptr},
      {"terzo centrale dell'immagine",
       [](FrmCrit& f) {
         Clicca(f.Immagine(), wxPoint(f.Immagine()->GetClientSize().x / 2, 20));
         EXPECT_EQ(f.MetodoScelto(), Metodo::B);
       },
       nullptr},
      {"didascalia del metodo C",
       [](FrmCrit& f) {
         Clicca(Trova<wxStaticText>(&f, "C - ", true));
         EXPECT_TRUE(f.Metodo(Metodo::C)->GetValue());
       },
       [](const Progetto& q) { EXPECT_EQ(q.ClasseForo, Metodo::C); }},
      testo("Gamma G1", [](FrmCrit& f) { return f.Gamma(0); }, "1.4", &Progetto::GammaG1, 1.4f),
      testo("Gamma G2", [](FrmCrit& f) { return f.Gamma(1); }, "1.2", &Progetto::GammaG2, 1.2f),
      testo("Gamma Q", [](FrmCrit& f) { return f.Gamma(2); }, "1.3", &Progetto::GammaQ, 1.3f),
      testo("limite", [](FrmCrit& f) { return f.Limite(); }, "15", &Progetto::LimiteVarRigidezza, 15),
      testo("piega", [](FrmCrit& f) { return f.Piega(); }, "30", &Progetto::LungMaxPiega, 30),
      casella("Rigidezza assiale", &Progetto::VerifRigAssiale),
      casella("Rigidezza tangenziale", &Progetto::VerifRigTangenziale),
      casella("Contributo dei travetti", &Progetto::ContributoTravetti),
      casella("Applica FC ai moduli elastici", &Progetto::ApplicaFCModuli),
  };
  Guida<FrmCrit, Progetto>(righe, [&](FrmCrit& f) {
    CliccaPulsante(&f, "Salva criteri  ");
    EXPECT_TRUE(f.IsModal());  // saving keeps the dialog open
    EXPECT_TRUE(fs::exists(FileImpostazioni(p)));
    Digita(f.Gamma(0), "1.5");  // an edit after the save, then cancelled
    CliccaPulsante(&f, "&Annulla");
  });
  ASSERT_TRUE(MostraCriteri(nullptr, p, d));
  Verifica(righe, p);
  const Progetto letto = IniLetto(p);
  EXPECT_EQ(letto.ClasseForo, Metodo::C);
  EXPECT_FLOAT_EQ(letto.GammaG1, 1.4f);

  // "&Ok   " copies, and so does Return in a field, as it presses the default button; Escape
  // copies nothing.
  enum class Chiude { Ok, Invio, Esc };
  for (const Chiude modo : {Chiude::Ok, Chiude::Invio, Chiude::Esc}) {
    SCOPED_TRACE(modo == Chiude::Ok ? "Ok" : modo == Chiude::Invio ? "Invio" : "Esc");
    const bool copia = modo != Chiude::Esc;
    d = DialoghiFinti();
    d.SuModale = [&](wxDialog& w) {
      return ModaleGuidato(w, [&] {
        auto& f = dynamic_cast<FrmCrit&>(w);
        Clicca(f.Metodo(Metodo::B));
        Digita(f.Gamma(0), "1.35");
        if (modo == Chiude::Ok) CliccaPulsante(&f, "&Ok   ");
        if (modo == Chiude::Invio) Premi(WXK_RETURN);
        if (modo == Chiude::Esc) Premi(WXK_ESCAPE);
      });
    };
    EXPECT_EQ(MostraCriteri(nullptr, p, d), copia);
    EXPECT_EQ(p.ClasseForo, copia ? Metodo::B : Metodo::C);
    EXPECT_FLOAT_EQ(p.GammaG1, copia ? 1.35f : 1.4f);
    p.ClasseForo = Metodo::C;
    DefaultPostOperam(p);  // method C with its own opening: nothing typed to ask about
    p.GammaG1 = 1.4f;
  }
  // A refused factor with Return: said, the dialog stays open.
  d = DialoghiFinti();
  bool aperta = false;
  d.SuModale = [&](wxDialog& w) {
    return ModaleGuidato(w, [&] {
      auto& f = dynamic_cast<FrmCrit&>(w);
      Digita(f.Gamma(0), "abc");
      Premi(WXK_RETURN);
      aperta = f.IsModal();
      Premi(WXK_ESCAPE);
    });
  };
  EXPECT_FALSE(MostraCriteri(nullptr, p, d));
  EXPECT_TRUE(aperta);
  EXPECT_EQ(d.Messaggi.size(), 1u);
  EXPECT_FLOAT_EQ(p.GammaG1, 1.4f);
}

// A change of method over an opening the user typed asks first: No keeps the old method chosen
// and every value, the window open; Yes replaces the opening with the new method's.
TEST_F(Eventi, CambioDiMetodoSuUnForoDigitato) {
  ASSERT_EQ(p.ClasseForo, Metodo::B);
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  s.DimXForo = 120;  // cm
  s.DimYForo = 100;
  s.DistXForo = 200;
  s.DistYForo = 150;
  s.CordX.CaricoG2 = 150;  // daN/m on "Cordolo X"
  const StatoSolaio digitato = s;
  d.Risposte = {false};
  d.SuModale = [&](wxDialog& w) {
    return ModaleGuidato(w, [&] {
      auto& f = dynamic_cast<FrmCrit&>(w);
      Clicca(f.Metodo(Metodo::C));
      CliccaPulsante(&f, "&Ok   ");
      EXPECT_TRUE(f.IsModal());
      EXPECT_TRUE(f.Metodo(Metodo::B)->GetValue());
      CliccaPulsante(&f, "&Annulla");
    });
  };
  EXPECT_FALSE(MostraCriteri(nullptr, p, d));
  ASSERT_EQ(d.Domande.size(), 1u);
  EXPECT_EQ(d.Domande[0].Testo.rfind("Il cambio di metodo sostituisce il foro 120 x 100 cm in X = 200, Y = 150 cm", 0),
            0u) << d.Domande[0].Testo;
  EXPECT_EQ(p.ClasseForo, Metodo::B);
  EXPECT_TRUE(p.Stato[StatoOpera::Post] == digitato);

  d = DialoghiFinti();
  d.Risposte = {true};
  d.SuModale = [&](wxDialog& w) {
    return ModaleGuidato(w, [&] {
      auto& f = dynamic_cast<FrmCrit&>(w);
      Clicca(f.Metodo(Metodo::C));
      CliccaPulsante(&f, "&Ok   ");
    });
  };
  EXPECT_TRUE(MostraCriteri(nullptr, p, d));
  EXPECT_EQ(d.Domande.size(), 1u);
  EXPECT_EQ(p.ClasseForo, Metodo::C);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DimXForo, 150);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DistXForo, 120);
}

// The joist reinforcement: the twelve bar lists, the four lengths, the girder options, the
// restraint and mesh lists, the covers and the two buttons.
TEST_F(Eventi, ArmaturaTravetti) {
  using R = Riga_<FrmTravetti, Progetto>;
  auto lista = [](std::string nome, std::function<wxChoice*(FrmTravetti&)> quale, int voce,
                  std::function<int(const Progetto&)> campo) {
    return R{strdup(nome.c_str()), [=](FrmTravetti& f) { ScegliVoce(quale(f), voce); },
             [=](const Progetto& q) { EXPECT_EQ(campo(q), voce); }};
  };
  auto lunghezza = [](std::string nome, std::function<wxTextCtrl*(FrmTravetti&)> quale, const char* testo,
                      std::function<float(const Progetto&)> campo, float atteso) {
    return R{strdup(nome.c_str()), [=](FrmTravetti& f) { Digita(quale(f), testo); },
             [=](const Progetto& q) { EXPECT_FLOAT_EQ(campo(q), atteso); }};
  };
  std::vector<R> righe;
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k);
    righe.push_back(lista("n. sup " + n, [k](FrmTravetti& f) { return f.NumeroSup(k); }, 2,
                          [k](const Progetto& q) { return q.ArmTrav.NSup[k]; }));
    righe.push_back(lista("diam. sup " + n, [k](FrmTravetti& f) { return f.DiametroSup(k); }, 3,
                          [k](const Progetto& q) { return q.ArmTrav.DiamSup[k]; }));
    righe.push_back(lista("n. inf " + n, [k](FrmTravetti& f) { return f.NumeroInf(k); }, 1,
                          [k](const Progetto& q) { return q.ArmTrav.NInf[k]; }));
    righe.push_back(lista("diam. inf " + n, [k](FrmTravetti& f) { return f.DiametroInf(k); }, 4,
                          [k](const Progetto& q) { return q.ArmTrav.DiamInf[k]; }));
  }
  for (int k = 1; k <= 2; ++k) {
    righe.push_back(lunghezza("L sup " + std::to_string(k), [k](FrmTravetti& f) { return f.LunghezzaSup(k); },
                              "80", [k](const Progetto& q) { return q.ArmTrav.LungSup[k]; }, 80));
    righe.push_back(lunghezza("L inf " + std::to_string(k), [k](FrmTravetti& f) { return f.LunghezzaInf(k); },
                              "90,5", [k](const Progetto& q) { return q.ArmTrav.LungInf[k]; }, 90.5f));
  }
  righe.push_back(lista("massimo iniziale", [](FrmTravetti& f) { return f.VincoloMassimo(0); }, 4,
                        [](const Progetto& q) { return q.ArmTrav.VincMaxIni; }));
  righe.push_back(lista("massimo finale", [](FrmTravetti& f) { return f.VincoloMassimo(1); }, 4,
                        [](const Progetto& q) { return q.ArmTrav.VincMaxFin; }));
  righe.push_back(lista("minimo iniziale", [](FrmTravetti& f) { return f.VincoloMinimo(0); }, 2,
                        [](const Progetto& q) { return q.ArmTrav.VincMinIni; }));
  righe.push_back(lista("minimo finale", [](FrmTravetti& f) { return f.VincoloMinimo(1); }, 0,
                        [](const Progetto& q) { return q.ArmTrav.VincMinFin; }));
  righe.push_back(lista("rete", [](FrmTravetti& f) { return f.Rete(); }, 5,
                        [](const Progetto& q) { return q.ArmTrav.IndRete; }));
  righe.push_back(lunghezza("copriferro sup.", [](FrmTravetti& f) { return f.Copriferro(0); }, "3",
                            [](const Progetto& q) { return q.ArmTrav.CoprSup; }, 3));
  righe.push_back(lunghezza("copriferro inf.", [](FrmTravetti& f) { return f.Copriferro(1); }, "3.5",
                            [](const Progetto& q) { return q.ArmTrav.CoprInf; }, 3.5f));
  righe.push_back({"due tralicci", [](FrmTravetti& f) { Clicca(f.Tralicci(2)); },
                   [](const Progetto& q) { EXPECT_EQ(q.ArmTrav.Traliccio, 2); }});
  p.BaseTravetti = 30;  // room for two girders: nothing is asked
  Guida<FrmTravetti, Progetto>(righe, [](FrmTravetti& f) {
    EXPECT_NE(Trova<wxStaticBox>(&f, wxString::FromUTF8("Vincoli alle estremità")), nullptr);
    CliccaPulsante(&f, "Ok  ");
  });
  ASSERT_TRUE(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Solaio));
  Verifica(righe, p);
  EXPECT_TRUE(d.Domande.empty());

  // One girder, then none; "Annulla" stores nothing.
  struct Caso {
    const char* nome;
    int opzione;
    const char* pulsante;
    bool scritto;
  };
  const Caso casi[] = {{"un traliccio", 1, "Ok  ", true}, {"nessuno", 0, "Ok  ", true}, {"Annulla", 2, "Annulla", false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const int prima = p.ArmTrav.Traliccio;
    d = DialoghiFinti();
    d.SuModale = [&](wxDialog& w) {
      return ModaleGuidato(w, [&] {
        auto& f = dynamic_cast<FrmTravetti&>(w);
        Clicca(f.Tralicci(c.opzione));
        CliccaPulsante(&f, c.pulsante);
      });
    };
    EXPECT_EQ(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Solaio), c.scritto);
    EXPECT_EQ(p.ArmTrav.Traliccio, c.scritto ? c.opzione : prima);
  }

  // A length that is no number: one message naming its box among the four, the dialog open.
  d = DialoghiFinti();
  const float lungPrima = p.ArmTrav.LungInf[2];
  d.SuModale = [&](wxDialog& w) {
    return ModaleGuidato(w, [&] {
      auto& f = dynamic_cast<FrmTravetti&>(w);
      Digita(f.LunghezzaInf(2), "abc");
      CliccaPulsante(&f, "Ok  ");
      EXPECT_TRUE(f.IsModal());
      CliccaPulsante(&f, "Annulla");
    });
  };
  EXPECT_FALSE(MostraArmaturaTravetti(nullptr, p, d, Famiglia::Solaio));
  EXPECT_FLOAT_EQ(p.ArmTrav.LungInf[2], lungPrima);
  ASSERT_EQ(d.Messaggi.size(), 1u);
  EXPECT_EQ(d.Messaggi[0].Testo,
            "Lunghezza degli spezzoni inferiori, tratto finale: \"abc\" non è un numero. Valori ammessi da 0 a "
            "430 cm (lunghezza dei travetti).");
}

// The colour picker by itself: a click on a cell of each row, on a cell's far edge and in a gap,
// the pointer over a cell, "&Ok   ", "Annulla" and Escape.
TEST(EventiSelettore, CelleEPulsanti) {
  struct Caso {
    const char* nome;
    wxPoint punto;
    int atteso;  // the index selected after the click
  };
  std::vector<Caso> casi;
  // One cell in each of the eleven rows, the last row's two groups included.
  for (int indice : {10, 60, 110, 160, 210, 11, 61, 111, 161, 211, 1, 9, 250, 255})
    casi.push_back({"cella", CentroCella(indice), indice});
  const CellaColore& c21 = [] {
    for (const CellaColore& c : CelleColore())
      if (c.Indice == 21) return c;
    return CelleColore()[0];
  }();
  casi.push_back({"bordo destro e basso", wxPoint(c21.Destra, c21.Basso), 21});
  casi.push_back({"spazio fra due celle", wxPoint(c21.Destra + 3, c21.Alto + 5), 21});

  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "Ok" : "Annulla");
    FrmSelettoreColore s(nullptr, 30);
    ModaleGuidato(s, [&] {
      EXPECT_EQ(s.IndiceCorrente(), 30);
      Muovi(s.Griglia(), CentroCella(42));
      EXPECT_EQ(s.IndiceSotto()->GetLabel(), "42");
      for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.atteso));
        Clicca(s.Griglia(), c.punto);
        EXPECT_EQ(s.IndiceCorrente(), c.atteso);
      }
      CliccaPulsante(&s, ok ? "&Ok   " : "Annulla");
    });
    EXPECT_EQ(s.Risultato(), ok ? 21 : 30);
  }
  FrmSelettoreColore s(nullptr, 30);
  ModaleGuidato(s, [&] {
    Clicca(s.Griglia(), CentroCella(1));
    Premi(WXK_ESCAPE);
  });
  EXPECT_EQ(s.Risultato(), 30);  // "Annulla": the index it opened on

  // The window's close control (no window manager here to draw it: its event is sent) hands
  // back what the picker was given, even 0, which "Annulla" would have made 7.
  FrmSelettoreColore nessuno(nullptr, 0);
  ModaleGuidato(nessuno, [&] {
    Clicca(nessuno.Griglia(), CentroCella(1));
    nessuno.Close();
  });
  EXPECT_EQ(nessuno.Risultato(), 0);
}

// The load analysis: a typed thickness and a chosen list change the loads shown at once and,
// on "Ok", the project's; a refused value keeps the window open; "Annulla" changes nothing.
TEST_F(Eventi, AnalisiDeiCarichi) {
  DialogoCarichiWx finestra(nullptr, d);
  const float q = p.Q, g2 = p.G2;
  d.SuModale = [&](wxDialog& w) {
    return ModaleGuidato(w, [&] {
      auto& dlg = dynamic_cast<DlgCarichi&>(w);
      const std::string g2Prima = dlg.Risultato("Permanente non strutt. G2");
      Digita(dlg.Campo("Spessore del massetto"), "10");
      EXPECT_NE(dlg.Risultato("Permanente non strutt. G2"), g2Prima);
      Digita(dlg.Campo("Spessore cappa"), "5");
      wxChoice* pavimento = dlg.Scelta("Tipo di pavimento");
      const wxString peso = dlg.Campo("Peso di pavimento e allettamento")->GetValue();
      ScegliVoce(pavimento, pavimento->GetSelection() == 0 ? 1 : 0);
      EXPECT_NE(dlg.Campo("Peso di pavimento e allettamento")->GetValue(), peso);
      wxChoice* categoria = dlg.Scelta("Categoria del carico variabile");
      const std::string qPrima = dlg.Risultato("Variabile Q");
      ScegliVoce(categoria, categoria->GetSelection() == 4 ? 5 : 4);
      EXPECT_NE(dlg.Risultato("Variabile Q"), qPrima);
      Digita(dlg.Campo("Altitudine s.l.m."), "abc");
      CliccaPulsante(&dlg, "Ok");
      EXPECT_TRUE(dlg.IsModal());  // refused: still open
      Digita(dlg.Campo("Altitudine s.l.m."), "9");
      CliccaPulsante(&dlg, "Ok");
    });
  };
  EXPECT_EQ(AnalisiCarichiDialogo(p, &finestra), carichi::EsitoConfermato);
  EXPECT_FLOAT_EQ(p.CarF4, 10);
  EXPECT_FLOAT_EQ(p.SpessoreCappa, 5);
  EXPECT_NE(p.Q, q);
  EXPECT_NE(p.G2, g2);
  ASSERT_EQ(d.Messaggi.size(), 1u);
  EXPECT_EQ(d.Messaggi[0].Testo, "Valore non valido per Altitudine s.l.m.: \"abc\".");
}

// "Annulla" and Escape over a changed value ask first: No keeps the window and the value, Yes
// drops it; unchanged, Escape closes without a word. Return in a field presses "Ok".
TEST_F(Eventi, AnalisiDeiCarichiInvioEdEsc) {
  DialogoCarichiWx finestra(nullptr, d);
  const float g2Ok = p.G2, massetto = p.CarF4;
  for (const int tasto : {0, static_cast<int>(WXK_ESCAPE)}) {
    SCOPED_TRACE(tasto ? "Esc" : "Annulla");
    d = DialoghiFinti();
    d.Risposte = {false, true};
    d.SuModale = [&](wxDialog& w) {
      return ModaleGuidato(w, [&] {
        auto& dlg = dynamic_cast<DlgCarichi&>(w);
        Digita(dlg.Campo("Spessore del massetto"), "20");
        auto annulla = [&] { tasto ? Premi(tasto) : CliccaPulsante(&dlg, "Annulla"); };
        annulla();
        EXPECT_TRUE(dlg.IsModal());
        EXPECT_EQ(dlg.Campo("Spessore del massetto")->GetValue(), "20");
        annulla();
      });
    };
    EXPECT_EQ(AnalisiCarichiDialogo(p, &finestra), carichi::EsitoAnnullato);
    ASSERT_EQ(d.Domande.size(), 2u);
    EXPECT_EQ(d.Domande[0].Testo, "I valori modificati non sono stati confermati: scartarli?");
    EXPECT_FLOAT_EQ(p.CarF4, massetto);
    EXPECT_EQ(p.G2, g2Ok);
  }
  d = DialoghiFinti();
  d.SuModale = [&](wxDialog& w) { return ModaleGuidato(w, [&] { Premi(WXK_ESCAPE); }); };
  EXPECT_EQ(AnalisiCarichiDialogo(p, &finestra), carichi::EsitoAnnullato);
  EXPECT_TRUE(d.Domande.empty());

  // Return in a field presses "Ok": the window closes with the value typed.
  d = DialoghiFinti();
  d.SuModale = [&](wxDialog& w) {
    return ModaleGuidato(w, [&] {
      auto& dlg = dynamic_cast<DlgCarichi&>(w);
      Digita(dlg.Campo("Spessore cappa"), "4.5");
      Premi(WXK_RETURN);
    });
  };
  EXPECT_EQ(AnalisiCarichiDialogo(p, &finestra), carichi::EsitoConfermato);
  EXPECT_FLOAT_EQ(p.SpessoreCappa, 4.5f);
  EXPECT_TRUE(d.Messaggi.empty());
}

// Every field and list the load-analysis window offers, for a floor and for a pitched roof:
// typed or chosen, it reaches the data the window gives back on "Ok".
TEST_F(Eventi, AnalisiDeiCarichiOgniCampo) {
  using carichi::DatiCarichi;
  struct Campo {
    const char* etichetta;
    const char* testo;  // typed; nullptr for a list, which moves one item on
    double DatiCarichi::*numero;
    int DatiCarichi::*voce;
    int32_t DatiCarichi::*intero = nullptr;
  };
  const std::vector<Campo> solaio = {
      {"Spessore cappa", "5", &DatiCarichi::SpessoreCappa, nullptr},
      {"Tipo di alleggerimento", nullptr, nullptr, &DatiCarichi::Alleggerimento},
      {"Spessore dell'intonaco", "2", &DatiCarichi::SpessoreIntonaco, nullptr},
      {"Controsoffitto", nullptr, nullptr, &DatiCarichi::Controsoffitto},
      {"Classe dei tramezzi", nullptr, nullptr, &DatiCarichi::Tramezzi},
      {"Spessore del massetto", "8", &DatiCarichi::SpessoreMassetto, nullptr},
      {"Peso specifico del massetto", "1800", &DatiCarichi::PesoMassetto, nullptr},
      {"Tipo di pavimento", nullptr, nullptr, &DatiCarichi::Pavimento},
      {"Peso di pavimento e allettamento", "60", &DatiCarichi::PesoPavimento, nullptr},
      {"Impermeabilizzazione", nullptr, nullptr, &DatiCarichi::Impermeabilizzazione},
      {"Categoria del carico variabile", nullptr, nullptr, &DatiCarichi::CatQ},
      {"Altitudine s.l.m.", "120", &DatiCarichi::Altitudine, nullptr},
  };
  const std::vector<Campo> falda = {
      {"Manto di copertura", nullptr, nullptr, &DatiCarichi::Manto},
      {"Isolante termico", nullptr, nullptr, &DatiCarichi::Isolante},
      {"Spessore dell'isolante", "6", &DatiCarichi::SpessoreIsolante, nullptr},
      {"Periodo di ritorno neve Tr", "100", nullptr, nullptr, &DatiCarichi::TrNeve},
  };
  struct Caso {
    const char* nome;
    carichi::UsoSolaio uso;
    const std::vector<Campo>& campi;
  };
  const Caso casi[] = {{"solaio", carichi::UsoSolaio::Solaio, solaio},
                       {"copertura a falda", carichi::UsoSolaio::CoperturaFalda, falda}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    DatiCarichi dati = DatiInviati(p);
    dati.Uso = c.uso;
    std::vector<int> scelte(c.campi.size(), -1);
    d = DialoghiFinti();
    d.SuModale = [&](wxDialog& w) {
      return ModaleGuidato(w, [&] {
        auto& dlg = dynamic_cast<DlgCarichi&>(w);
        for (size_t i = 0; i < c.campi.size(); ++i) {
          const Campo& f = c.campi[i];
          SCOPED_TRACE(f.etichetta);
          if (f.testo) {
            wxTextCtrl* t = dlg.Campo(f.etichetta);
            ASSERT_TRUE(t && t->IsEnabled());
            Digita(t, f.testo);
          } else {
            wxChoice* l = dlg.Scelta(f.etichetta);
            ASSERT_TRUE(l && l->IsEnabled());
            scelte[i] = (l->GetSelection() + 1) % static_cast<int>(l->GetCount());
            ScegliVoce(l, scelte[i]);
          }
        }
        EXPECT_NE(dlg.Risultato("Permanente non strutt. G2"), "-");
        CliccaPulsante(&dlg, "Ok");
      });
    };
    DialogoCarichiWx finestra(nullptr, d);
    ASSERT_TRUE(finestra.Mostra("Analisi dei carichi", dati,
                                [](const DatiCarichi& x) { return carichi::AnalizzaCarichi(x, {}); }));
    for (size_t i = 0; i < c.campi.size(); ++i) {
      const Campo& f = c.campi[i];
      SCOPED_TRACE(f.etichetta);
      if (f.intero) {
        EXPECT_EQ(dati.*f.intero, std::stoi(f.testo));
      } else if (f.testo) {
        EXPECT_DOUBLE_EQ(dati.*f.numero, std::stod(f.testo));
      } else {
        EXPECT_EQ(dati.*f.voce, scelte[i]);
      }
    }
    EXPECT_TRUE(d.Messaggi.empty());
  }
}

// The window's services that the image manager and the report use, recorded.
struct ServiziFinti : Interfaccia {
  std::vector<std::string> messaggi;
  void Messaggio(const std::string& t, const std::string&, IconaMessaggio) override { messaggi.push_back(t); }
  bool Domanda(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> ScegliFile(const DialogoFile&) override { return std::nullopt; }
  void ImpostaTitolo(const std::string&) override {}
  void ColoreSfondoPianta(int32_t) override {}
};

// A saved project <cartella>/Solaio1.QFS listing the pictures: 64 x 40 BMPs, B.BMP red (200),
// the others dark; the name coda is a FIFO instead.
void ProgettoConImmagini(Progetto& p, const fs::path& cartella, const std::vector<std::string>& nomi,
                         const std::string& coda = {}) {
  ProgettoInCartella(p, cartella);
  for (const std::string& nome : nomi) {
    const fs::path file = cartella / "Solaio1_Data" / nome;
    if (nome == coda) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    } else {
      wxImage im(64, 40);
      im.SetRGB(wxRect(0, 0, 64, 40), nome[0] == 'B' ? 200 : 20, 60, 90);
      ASSERT_TRUE(im.SaveFile(file.string(), wxBITMAP_TYPE_BMP));
    }
  }
  p.NomiImmagini = nomi;
  ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  SegnaSalvato(p);
}

// The image manager: a click on a line previews it, "Cancella immagine " removes the line
// clicked, "Ok  " deletes the file and saves the list, "Annulla  " keeps both.
TEST_F(Eventi, GestioneImmagini) {
  const fs::path cartella = Artefatto("eventi_immagini");
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "Ok" : "Annulla");
    ProgettoConImmagini(p, cartella, {"A.BMP", "B.BMP", "C.BMP"});
    ServiziFinti ui;
    FrmIMG f(nullptr, p, ui, [] { return false; });
    ModaleGuidato(f, [&] {
      Clicca(f.Lista(), Riga(f.Lista(), 1));
      EXPECT_EQ(f.Gestione().Selezione, 1);
      const wxImage anteprima = f.Anteprima()->GetBitmap().ConvertToImage();
      const wxSize lato = anteprima.GetSize();
      EXPECT_EQ(anteprima.GetRed(lato.x / 2, lato.y / 2), 200);  // B is the red one
      CliccaPulsante(&f, "Cancella immagine ");
      ASSERT_EQ(f.Lista()->GetCount(), 2u);
      EXPECT_EQ(f.Lista()->GetString(1), "C.BMP");
      CliccaPulsante(&f, ok ? "Ok  " : "Annulla  ");
    });
    EXPECT_EQ(fs::exists(cartella / "Solaio1_Data" / "B.BMP"), !ok);
    Progetto letto;
    NuovoProgetto(letto);
    ASSERT_TRUE(LeggiFile(letto, p.NomeFile).Ok);
    EXPECT_EQ(letto.NumImmagini(), ok ? 2 : 3);
    EXPECT_TRUE(ui.messaggi.empty());
  }
}

// A picture's name taken by a FIFO (a device would do the same): the window opens at once, the
// FIFO is listed as a file it cannot show, and the other picture is previewed. A watchdog ends
// the test if the window hangs on the FIFO, as it once did in open().
TEST_F(Eventi, GestioneImmaginiConUnaCodaAlPostoDiUnaImmagine) {
  const fs::path cartella = Artefatto("eventi_immagini_coda");
  ProgettoConImmagini(p, cartella, {"A.BMP", "B.BMP"}, "A.BMP");
  std::atomic<bool> finito{false};
  std::thread guardia([&] {
    for (int k = 0; k < 300 && !finito; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (finito) return;
    std::fprintf(stderr, "La gestione immagini è rimasta bloccata sulla coda (FIFO)\n");
    std::_Exit(1);
  });
  ServiziFinti ui;
  {
    FrmIMG f(nullptr, p, ui, [] { return false; });
    ModaleGuidato(f, [&] {
      ASSERT_EQ(f.Lista()->GetCount(), 2u);
      EXPECT_TRUE(f.Lista()->GetString(0).Contains("mancante"));
      Clicca(f.Lista(), Riga(f.Lista(), 1));
      const wxImage anteprima = f.Anteprima()->GetBitmap().ConvertToImage();
      EXPECT_EQ(anteprima.GetRed(anteprima.GetWidth() / 2, anteprima.GetHeight() / 2), 200);
      Clicca(f.Lista(), Riga(f.Lista(), 0));  // back on the FIFO: a blank preview, no wait
      CliccaPulsante(&f, "Ok  ");
    });
  }
  finito = true;
  guardia.join();
  // Nothing removed: the FIFO's name stays listed and nothing was written or deleted.
  Progetto letto;
  NuovoProgetto(letto);
  ASSERT_TRUE(LeggiFile(letto, p.NomeFile).Ok);
  EXPECT_EQ(letto.NumImmagini(), 2);
  EXPECT_TRUE(fs::exists(fs::symlink_status(cartella / "Solaio1_Data" / "A.BMP")));
  EXPECT_TRUE(ui.messaggi.empty());
  fs::remove_all(cartella);
}

// The image manager with nothing to show, at its opening or once its last picture is deleted:
// a blank (white) preview and its label, never a black box.
TEST_F(Eventi, GestioneImmaginiVuotaAnteprimaBianca) {
  const fs::path cartella = Artefatto("eventi_immagini_vuota");
  auto bianca = [](wxStaticBitmap* anteprima) {
    const wxImage im = anteprima->GetBitmap().ConvertToImage();
    const unsigned char* dati = im.GetData();
    const size_t byte = static_cast<size_t>(im.GetWidth()) * im.GetHeight() * 3;
    return im.IsOk() && byte > 0 && std::all_of(dati, dati + byte, [](unsigned char c) { return c == 255; });
  };
  for (const int immagini : {0, 1}) {
    SCOPED_TRACE(immagini);
    ProgettoConImmagini(p, cartella, immagini ? std::vector<std::string>{"A.BMP"} : std::vector<std::string>{});
    ServiziFinti ui;
    FrmIMG f(nullptr, p, ui, [] { return false; });
    ModaleGuidato(f, [&] {
      if (immagini) {
        EXPECT_FALSE(bianca(f.Anteprima()));
        CliccaPulsante(&f, "Cancella immagine ");
        ASSERT_EQ(f.Lista()->GetCount(), 0u);
      }
      Attendi(200);
      EXPECT_TRUE(bianca(f.Anteprima()));
      EXPECT_TRUE(Trova<wxStaticText>(&f, "Nessuna immagine disponibile")->IsShown());
      FotografaFinestra(&f, "gestione_immagini_vuota_" + std::to_string(immagini));
      CliccaPulsante(&f, "Annulla  ");
    });
  }
}

// The report window: the save button writes the document where the user says, "Chiudi " closes.
TEST_F(Eventi, FinestraRelazione) {
  const std::string file = Artefatto("eventi_relazione.rtf");
  fs::remove(file);
  d.File.push_back(file);
  FrmRelazione r(nullptr, p, d, 0);
  r.MostraDocumento("{\\rtf1\\ansi Relazione\\par }");
  const int esito = ModaleGuidato(r, [&] {
    Clicca(r.PulsanteSalva());
    EXPECT_TRUE(fs::exists(file));
    CliccaPulsante(&r, "Chiudi ");
  });
  EXPECT_EQ(esito, wxID_CANCEL);
  ASSERT_EQ(d.DialoghiFile.size(), 1u);
  EXPECT_FALSE(d.DialoghiFile[0].Cartella.empty());

  // Escape closes the report and the bill of materials as it closes the other dialogs.
  for (int modo : {0, 1}) {
    FrmRelazione w(nullptr, p, d, modo);
    SCOPED_TRACE(w.GetTitle().utf8_string());
    w.MostraDocumento("{\\rtf1\\ansi Documento\\par }");
    EXPECT_EQ(ModaleGuidato(w, [] { Premi(WXK_ESCAPE); }), wxID_CANCEL);
  }
}

}  // namespace

namespace {

class EventiDxf : public FinestraConCasa {
 protected:
  EventiDxf() : FinestraConCasa("eventi_dxf") {}
  void SetUp() override {
    FinestraConCasa::SetUp();
    progetti_ = casa_ + "/progetti";
    fs::create_directories(progetti_ + "/sotto");
    for (const char* nome : {"A.QFS", "b.qfs"}) ASSERT_TRUE(SalvaFile(p_, progetti_ + "/" + nome).Ok);
  }
  // The export dialog, and the picker it opens: a click on the cell of `colore_`, then Ok.
  void Guida(const std::function<void(FrmDXF&)>& mano) {
    d_.SuModale = [this, mano](wxDialog& w) {
      if (auto* s = dynamic_cast<FrmSelettoreColore*>(&w))
        return ModaleGuidato(*s, [this, s] {
          // The picker as a click on a swatch opened it, over the export dialog.
          if (!fotografato_) fotografato_ = FotografaSchermo("selettore_dal_dialogo_dxf");
          Clicca(s->Griglia(), CentroCella(colore_));
          CliccaPulsante(s, "&Ok   ");
        });
      return ModaleGuidato(w, [&] { mano(dynamic_cast<FrmDXF&>(w)); });
    };
  }
  std::string progetti_;
  int colore_ = 1;
  bool fotografato_ = false;
};

// The colour a swatch shows in its middle.
wxColour ColoreCampione(wxBitmapButton* b) {
  const wxImage faccia = b->GetBitmap().ConvertToImage();
  return wxColour(faccia.GetRed(1, 1), faccia.GetGreen(1, 1), faccia.GetBlue(1, 1));
}

// Scale, dialect, the twelve layer names and swatches (by click, Space and Enter), the help
// button; stored by "Salva impost.  ".
TEST_F(EventiDxf, ScalaLayerEColori) {
  using R = Riga_<FrmDXF, Progetto>;
  std::vector<R> righe = {
      {"mm =", [](FrmDXF& f) { Digita(f.Scala(0), "2"); },
       [](const Progetto& q) { EXPECT_FLOAT_EQ(q.MmStampa, 2); }},
      {"unità", [](FrmDXF& f) { Digita(f.Scala(1), "2,5"); },
       [](const Progetto& q) { EXPECT_FLOAT_EQ(q.UnitaStampa, 2.5f); }},
      {"DXF compatibilità R12", [](FrmDXF& f) { Clicca(f.R12()); },
       [](const Progetto& q) { EXPECT_EQ(q.FormatoR12, 1); }},
      {"?",
       [this](FrmDXF& f) {
         CliccaPulsante(&f, "?");
         ASSERT_FALSE(d_.Messaggi.empty());
         EXPECT_EQ(d_.Messaggi.back().Titolo, "Guida stampa");
       },
       nullptr},
  };
  for (int i = 0; i < 12; ++i) {
    const std::string nome = "LIVELLO_" + std::to_string(i);
    righe.push_back({strdup(("nome del layer " + std::to_string(i + 1)).c_str()),
                     [i, nome](FrmDXF& f) { Digita(f.NomeLayer(i), nome); },
                     [i, nome](const Progetto& q) { EXPECT_EQ(q.NomiLayer[i], nome); }});
  }
  for (int i = 1; i < 12; ++i)
    righe.push_back({strdup(("colore del layer " + std::to_string(i + 1)).c_str()),
                     [this, i](FrmDXF& f) {
                       colore_ = 20 + 10 * i;
                       Clicca(f.Campione(i));
                       EXPECT_EQ(f.ColoreDialogo(i), colore_);
                       EXPECT_EQ(ColoreCampione(f.Campione(i)), ColoreDaRgb(ColoreACI(colore_)));
                     },
                     [i](const Progetto& q) { EXPECT_EQ(q.ColoriLayer[i], 20 + 10 * i); }});
  // The first swatch from the keyboard: Tab from its name, then Space, then Enter.
  righe.push_back({"colore del layer 1 con Spazio e Invio",
                   [this](FrmDXF& f) {
                     Clicca(f.NomeLayer(0));
                     Premi(WXK_TAB);
                     EXPECT_EQ(wxWindow::FindFocus(), f.Campione(0));
                     colore_ = 200;
                     Premi(WXK_SPACE);
                     EXPECT_EQ(f.ColoreDialogo(0), 200);
                     colore_ = 201;
                     Premi(WXK_RETURN);
                     EXPECT_EQ(f.ColoreDialogo(0), 201);
                   },
                   [](const Progetto& q) { EXPECT_EQ(q.ColoriLayer[0], 201); }});
  Guida([&](FrmDXF& f) {
    for (const R& r : righe) {
      SCOPED_TRACE(r.controllo);
      r.mano(f);
    }
    CliccaPulsante(&f, "Salva impost.  ");
    CliccaPulsante(&f, "Chiudi   ");
  });
  Esegui(CmdGeneraDXF);
  Verifica(righe, p_);
  // The settings file holds what was stored.
  const Progetto letto = IniLetto(p_);
  EXPECT_EQ(letto.NomiLayer, p_.NomiLayer);
  EXPECT_EQ(letto.ColoriLayer, p_.ColoriLayer);

  // A colour picked and then "Chiudi   " or Escape is not stored.
  for (const int tasto : {0, static_cast<int>(WXK_ESCAPE)}) {
    SCOPED_TRACE(tasto ? "Esc" : "Chiudi");
    Guida([&](FrmDXF& f) {
      colore_ = 5;
      Clicca(f.Campione(3));
      if (tasto) Premi(tasto);
      else CliccaPulsante(&f, "Chiudi   ");
    });
    Esegui(CmdGeneraDXF);
    EXPECT_EQ(p_.ColoriLayer[3], 50);
  }
}

// The folder button, the two lists and the four arrow buttons, "Reset impost." and
// "Salva file DXF ".
TEST_F(EventiDxf, CartellaFileEdEsportazione) {
  const std::string dxf = casa_ + "/Piante.dxf";
  d_.File.push_back(dxf);
  d_.SuCartella = [&](const std::string&, const std::string&) { return std::optional<std::string>(progetti_); };
  Guida([&](FrmDXF& f) {
    EXPECT_EQ(f.Cartella()->GetValue().utf8_string(), casa_);  // untitled, nothing used yet: home
    wxListBox* disponibili = f.FileDisponibili();
    wxListBox* scelti = f.FileScelti();
    Clicca(f.PulsanteCartella());
    EXPECT_EQ(f.Cartella()->GetValue().utf8_string(), progetti_);
    ASSERT_EQ(disponibili->GetCount(), 2u);
    Clicca(disponibili, Riga(disponibili, 0));
    Clicca(Trova<wxButton>(&f, ">"));
    EXPECT_EQ(scelti->GetCount(), 1u);
    DoppioClic(disponibili, Riga(disponibili, 1));
    ASSERT_EQ(scelti->GetCount(), 2u);
    Clicca(scelti, Riga(scelti, 0));
    CliccaPulsante(&f, "<");
    ASSERT_EQ(scelti->GetCount(), 1u);
    CliccaPulsante(&f, "<<");
    EXPECT_EQ(scelti->GetCount(), 0u);
    CliccaPulsante(&f, ">>");
    EXPECT_EQ(scelti->GetCount(), 2u);
    Digita(f.NomeLayer(2), "ALTRO");
    CliccaPulsante(&f, "Reset impost.");
    EXPECT_EQ(f.NomeLayer(2)->GetValue(), "SEZIONI");
    CliccaPulsante(&f, "Salva file DXF ");
    EXPECT_TRUE(fs::exists(dxf));
    CliccaPulsante(&f, "Chiudi   ");
  });
  Esegui(CmdGeneraDXF);
  EXPECT_EQ(d_.CartelleIniziali, std::vector<std::string>{casa_});
  ASSERT_EQ(d_.DialoghiFile.size(), 1u);
  EXPECT_EQ(d_.DialoghiFile[0].Cartella, progetti_);  // the last folder used
  EXPECT_EQ(f_->UltimoDXF().File, dxf);
  ASSERT_FALSE(d_.Messaggi.empty());
  EXPECT_NE(d_.Messaggi.back().Testo.find(dxf), std::string::npos);
}

// The real folder chooser fits the screen it opens on, whatever its size, and gives back the
// folder it shows: at first the one it opened at, after a click the one clicked.
TEST_F(EventiDxf, SceltaCartellaNelloSchermo) {
  DialoghiWx veri;
  d_.SuCartella = [&](const std::string& t, const std::string& i) { return veri.ScegliCartella(t, i); };
  const wxSize schermo = wxGetDisplaySize();
  const std::string foto = "scelta_cartella_" + std::to_string(schermo.x) + "x" + std::to_string(schermo.y);
  struct Caso {
    const char* nome;
    std::string sottocartella;  // clicked in the tree; empty: none
    std::string attesa;
  };
  const Caso casi[] = {{"Ok senza altro", "", progetti_}, {"clic su una cartella", "sotto", progetti_ + "/sotto"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    p_.CartellaRecente = progetti_;
    ManoSuModale<SceltaCartella> mano([&](SceltaCartella& s) {
      const wxRect area = wxDisplay(0u).GetClientArea();
      const wxRect r = RettangoloSulloSchermo(&s);
      EXPECT_TRUE(area.Contains(r)) << r.y << " + " << r.height << " px su " << area.height;
      wxButton* ok = Trova<wxButton>(&s, "Ok");
      ASSERT_NE(ok, nullptr);
      EXPECT_TRUE(area.Contains(ok->GetScreenRect()));
      EXPECT_EQ(s.Percorso()->GetValue().utf8_string(), progetti_);
      if (!c.sottocartella.empty()) {
        wxTreeCtrl* albero = s.Albero()->GetTreeCtrl();
        wxTreeItemId voce = albero->GetSelection();
        albero->Expand(voce);
        Attendi(100);
        wxTreeItemIdValue biscotto;
        for (wxTreeItemId figlio = albero->GetFirstChild(voce, biscotto); figlio.IsOk();
             figlio = albero->GetNextChild(voce, biscotto))
          if (albero->GetItemText(figlio) == c.sottocartella) voce = figlio;
        wxRect r;
        ASSERT_TRUE(albero->GetBoundingRect(voce, r, true));
        Clicca(albero, wxPoint(r.x + r.width / 2, r.y + r.height / 2));
      } else {
        EXPECT_TRUE(FotografaSchermo(foto));
      }
      EXPECT_EQ(s.Percorso()->GetValue().utf8_string(), c.attesa);
      Clicca(ok);
    });
    Guida([&](FrmDXF& f) {
      Clicca(f.PulsanteCartella());
      EXPECT_EQ(f.Cartella()->GetValue().utf8_string(), c.attesa);
      CliccaPulsante(&f, "Chiudi   ");
    });
    Esegui(CmdGeneraDXF);
    EXPECT_EQ(mano.Visti(), 1);
    EXPECT_EQ(p_.CartellaDXF, c.attesa);
  }
}

}  // namespace

// The toolkit's own save dialog of the report opens where the program says: the project's
// folder, else the last one used, else home; never the working folder, made a folder of its own
// here.
TEST(EventiFileDialogo, LaRelazioneSiSalvaDallaCartellaGiusta) {
  const fs::path base = Artefatto("eventi_cartella_file");
  fs::remove_all(base);
  for (const char* c : {"progetto", "recente", "casa", "lavoro"}) fs::create_directories(base / c);
  const fs::path prima = fs::current_path();
  fs::current_path(base / "lavoro");
  struct Caso {
    const char* nome;
    std::string NomeFile, Recente, attesa;
  };
  const Caso casi[] = {
      {"progetto", (base / "progetto" / "Solaio.QFS").string(), (base / "recente").string(), (base / "progetto").string()},
      {"ultima usata", "", (base / "recente").string(), (base / "recente").string()},
      {"casa", "", "", (base / "casa").string()},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p;
    NuovoProgetto(p);
    p.NomeFile = c.NomeFile;
    p.CartellaRecente = c.Recente;
    p.CartellaUtente = (base / "casa").string();
    DialoghiWx veri;
    std::string vista;
    ManoSuModale<wxFileDialog> mano([&](wxFileDialog& fd) {
      vista = fd.GetDirectory().utf8_string();
      // Its buttons within reach on the screen it opens on.
      const wxRect area = wxDisplay(0u).GetClientArea();
      const wxRect r = RettangoloSulloSchermo(&fd);
      EXPECT_TRUE(area.Contains(r)) << r.y << " + " << r.height << " px su " << area.height;
      if (std::string(c.nome) == "progetto") {
        const wxSize schermo = wxGetDisplaySize();
        EXPECT_TRUE(FotografaSchermo("dialogo_salva_relazione_" + std::to_string(schermo.x) + "x" +
                                     std::to_string(schermo.y)));
      }
      AnnullaDialogo(&fd);
    });
    FrmRelazione r(nullptr, p, veri, 0);
    r.MostraDocumento("{\\rtf1\\ansi Relazione\\par }");
    ModaleGuidato(r, [&] {
      Clicca(r.PulsanteSalva());
      Attendi(300);
      CliccaPulsante(&r, "Chiudi ");
    });
    EXPECT_EQ(mano.Visti(), 1);
    EXPECT_EQ(vista, c.attesa);
  }
  fs::current_path(prima);
}
