// Nothing is lost or taken from another project without a word, driven by the X server's keyboard
// and pointer: typed loads the load analysis replaces or "Nuovo" and "Apri" would drop, an exit
// that asks only when something would be lost, the DXF of the project that is open, and the
// report's pictures of the members before a change of method. (File choosers and the program's
// own questions are answered by the scripted dialogs; every other window is shown for real.)
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "input/comandi.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/stato.h"
#include "ui/frm_criteri.h"
#include "ui/frm_dxf.h"
#include "ui/frm_img.h"
#include "ui/griglia_wx.h"

namespace fs = std::filesystem;

namespace {

class NullaSiPerde : public FinestraMostrataConCasa {
 protected:
  NullaSiPerde() : FinestraMostrataConCasa("casa_nulla_si_perde") {}

  // Saves the project under `nome` with Ctrl+S (a new project goes through the file box).
  void SalvaCome(const std::string& nome) {
    d_.File = {nome};
    Combinazione('s', wxMOD_CONTROL);
    ASSERT_TRUE(fs::exists(nome));
    ASSERT_EQ(p_.NomeFile, nome);
  }
  bool DettoAllUtente(const std::string& testo) const {
    for (const auto& m : d_.Messaggi)
      if (m.Testo.find(testo) != std::string::npos) return true;
    return false;
  }
  std::string Titolo() const { return f_->GetTitle().utf8_string(); }
  // What the program's main loop runs between events and Attendi does not: the calls its
  // handlers leave for after themselves (CallAfter).
  static void CicloDelProgramma() {
    wxTheApp->ProcessPendingEvents();
    Attendi(300);
  }
};

// "Analisi dei carichi" left with Ok, nothing changed in it, names the typed Q it replaces.
TEST_F(NullaSiPerde, OkNellAnalisiDeiCarichiNominaIlQDigitato) {
  ScriviNellaRiga("Variabile Q", "350");
  ASSERT_FLOAT_EQ(p_.Q, 350);
  ASSERT_TRUE(VaiAllaRiga("Calcolo carichi"));
  AlProssimoDialogo([](wxDialog& w) {
    FotografaSchermo("analisi_carichi_ok_q_digitato");
    Premi(WXK_RETURN);
  });
  Premi(WXK_F4);
  Attendi(500);
  ASSERT_EQ(d_.Modali, std::vector<std::string>{"Analisi dei carichi"});
  EXPECT_FLOAT_EQ(p_.Q, 200);
  EXPECT_TRUE(DettoAllUtente("Carichi ricalcolati: Variabile Q 350.0 -> 200.0"));
  // The grid is rebuilt by a call the program's own loop runs once the button's event is over.
  CicloDelProgramma();
  EXPECT_EQ(f_->Griglia()->RigaDidascalia("Variabile Q")->GetValueAsString(), "200.0");
}

// On a project just saved, a typed Q marks the caption and makes "Nuovo" and "Apri" ask before
// dropping it: No keeps the project (and "Apri" shows no file box), Yes goes on.
TEST_F(NullaSiPerde, NuovoEApriChiedonoPrimaDiPerdereIlQDigitato) {
  const std::string progetto = casa_ + "/Solaio_q.QFS", altro = casa_ + "/Altro.QFS";
  Progetto diverso;
  NuovoProgetto(diverso);
  diverso.LatoX = 640;
  ASSERT_TRUE(SalvaFile(diverso, altro).Ok);
  SalvaCome(progetto);
  EXPECT_EQ(Titolo().rfind("CALBRIX", 0), 0u) << Titolo();
  ScriviNellaRiga("Variabile Q", "350");
  ASSERT_FLOAT_EQ(p_.Q, 350);
  EXPECT_EQ(Titolo().rfind("*CALBRIX", 0), 0u) << Titolo();
  FotografaFinestra(f_, "titolo_con_q_digitato");

  struct Caso {
    const char* nome;
    int tasto;
    const char* titolo;
    std::function<void()> dopoSi;
  };
  const Caso casi[] = {
      {"Ctrl+O", 'o', "Apertura progetto",
       [&] {
         EXPECT_EQ(p_.NomeFile, altro);
         EXPECT_FLOAT_EQ(p_.LatoX, 640);
       }},
      {"Ctrl+N", 'n', "Nuovo progetto",
       [&] {
         EXPECT_TRUE(Anonimo(p_.NomeFile));
         EXPECT_FLOAT_EQ(p_.Q, 200);
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    if (p_.NomeFile != progetto) {  // back to the saved project with its Q typed again
      d_.File = {progetto};
      d_.Risposte = {};
      Combinazione('o', wxMOD_CONTROL);
      ASSERT_EQ(p_.NomeFile, progetto);
      ScriviNellaRiga("Variabile Q", "350");
    }
    for (const bool si : {false, true}) {
      const size_t domande = d_.Domande.size(), file = d_.DialoghiFile.size();
      d_.Risposte = {si};
      d_.File = {altro};
      Combinazione(c.tasto, wxMOD_CONTROL);
      ASSERT_EQ(d_.Domande.size(), domande + 1);
      const auto& q = d_.Domande.back();
      EXPECT_EQ(q.Titolo, c.titolo);
      EXPECT_NE(q.Testo.find("Variabile Q: digitato 350.0, calcolato 200.0"), std::string::npos) << q.Testo;
      if (!si) {
        EXPECT_EQ(d_.DialoghiFile.size(), file);  // no file box before the answer
        EXPECT_EQ(p_.NomeFile, progetto);
        EXPECT_FLOAT_EQ(p_.Q, 350);
      } else {
        c.dopoSi();
        EXPECT_EQ(Titolo().rfind("CALBRIX", 0), 0u) << Titolo();
      }
    }
  }
}

// Ctrl+Q on a project nothing has changed, the default one or one just opened, ends the program
// without a question.
TEST_F(NullaSiPerde, EsciSenzaDomandaSuUnProgettoIntatto) {
  const std::string progetto = casa_ + "/Intatto.QFS";
  Progetto salvato;
  NuovoProgetto(salvato);
  salvato.LatoX = 600;
  ASSERT_TRUE(SalvaFile(salvato, progetto).Ok);
  struct Caso {
    const char* nome;
    std::function<void(FrmMain&, DialoghiFinti&)> prima;
  };
  const Caso casi[] = {
      {"progetto predefinito", [](FrmMain&, DialoghiFinti&) {}},
      {"progetto appena aperto",
       [&](FrmMain&, DialoghiFinti& d) {
         d.File = {progetto};
         Combinazione('o', wxMOD_CONTROL);
       }},
  };
  f_->Hide();  // the keys go to each case's own window
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p;
    DialoghiFinti d;
    auto* f = new FrmMain(p, d);
    ASSERT_TRUE(f->Avvio(""));
    f->Show();
    f->Raise();
    Attendi(800);
    c.prima(*f, d);
    EXPECT_EQ(f->GetTitle().utf8_string().rfind("CALBRIX", 0), 0u) << f->GetTitle();
    const wxWeakRef<wxWindow> finestra(f);
    Combinazione('q', wxMOD_CONTROL);
    Attendi(300);
    EXPECT_TRUE(d.Domande.empty()) << d.Domande.front().Testo;
    EXPECT_FALSE(finestra) << "la finestra è rimasta aperta";  // the program ends
    if (finestra) {
      finestra->Destroy();
      Attendi(300);  // gone before the project and the dialogs it uses
    }
  }
}

// With C open after a drawing of B, "Genera file DXF" lists C, selected, and offers C's name;
// the drawing is C's as the screen shows it, and the dialog says that C has changes its file
// does not hold.
TEST_F(NullaSiPerde, IlDxfDelProgettoAperto) {
  const std::string b = casa_ + "/cortina_B.QFS", c = casa_ + "/cortina_C.QFS";
  const std::string dxfB = casa_ + "/cortina_B.DXF", dxfC = casa_ + "/cortina_C.DXF";
  SalvaCome(b);
  AlProssimoDialogo([](wxDialog& w) {
    CliccaPulsante(&w, "Salva file DXF ");
    CliccaPulsante(&w, "Chiudi   ");
  });
  d_.File = {dxfB};
  Combinazione('g', wxMOD_ALT);
  Premi('g');
  Attendi(300);
  ASSERT_TRUE(fs::exists(dxfB));
  EXPECT_EQ(d_.DialoghiFile.back().NomeIniziale, "cortina_B.DXF");

  // C: another slab saved under its own name, then a change not saved.
  ScriviNellaRiga("Lato X", "600");
  d_.File = {c};
  Combinazione('s', wxMOD_CONTROL | wxMOD_SHIFT);
  ASSERT_EQ(p_.NomeFile, c);
  ScriviNellaRiga("Lato Y", "450");
  ASSERT_FLOAT_EQ(p_.LatoY, 450);

  AlProssimoDialogo([&](wxDialog& w) {
    auto& f = dynamic_cast<FrmDXF&>(w);
    Attendi(300);
    EXPECT_EQ(f.FileDisponibili()->GetCount(), 2u);
    wxArrayInt scelti;
    ASSERT_EQ(f.FileDisponibili()->GetSelections(scelti), 1);
    EXPECT_EQ(f.FileDisponibili()->GetString(static_cast<unsigned>(scelti[0])), "cortina_C.QFS");
    ASSERT_EQ(f.FileScelti()->GetCount(), 1u);
    EXPECT_EQ(f.FileScelti()->GetString(0), "cortina_C.QFS");
    EXPECT_TRUE(f.FileScelti()->IsSelected(0));
    EXPECT_TRUE(f.Avviso()->IsShown());
    EXPECT_NE(f.Avviso()->GetLabel().utf8_string().find("cortina_C.QFS"), std::string::npos);
    FotografaSchermo("dxf_del_progetto_aperto");
    CliccaPulsante(&f, "Salva file DXF ");
    CliccaPulsante(&f, "Chiudi   ");
  });
  d_.File = {dxfC};
  d_.RisposteAnnulla = {Risposta::No};  // not saved: drawn as the screen shows it
  Combinazione('g', wxMOD_ALT);
  Premi('g');
  Attendi(300);
  ASSERT_EQ(d_.DialoghiFile.back().NomeIniziale, "cortina_C.DXF");
  ASSERT_TRUE(fs::exists(dxfC));
  const std::string disegno = ContenutoFile(dxfC);
  EXPECT_NE(disegno, ContenutoFile(dxfB));
  // The dimensions of C's slab as the screen shows it, 600 x 450 cm (a text's own line of the
  // file), none of B's 510.
  EXPECT_NE(disegno.find("\n600\r\n"), std::string::npos);
  EXPECT_NE(disegno.find("\n450\r\n"), std::string::npos);
  EXPECT_EQ(disegno.find("\n510\r\n"), std::string::npos);
}

// A snapshot says in the image manager what it shows; a change of method with it listed asks,
// names it and, on Yes, drops it from the list; its file goes once the project is saved.
TEST_F(NullaSiPerde, CambioDiMetodoConImmaginiInElenco) {
  const std::string progetto = casa_ + "/Solaio_foto.QFS";
  SalvaCome(progetto);
  ASSERT_EQ(p_.ClasseForo, Metodo::B);
  ASSERT_EQ(p_.Stato3D, StatoOpera::Post);
  Combinazione('i', wxMOD_CONTROL);
  Attendi(500);
  ASSERT_EQ(p_.NumImmagini(), 1);
  const std::string foto = p_.NomiImmagini[0];
  EXPECT_NE(foto.find("_B_POST"), std::string::npos) << foto;
  const fs::path file = fs::path(casa_) / "Solaio_foto_Data" / foto;
  ASSERT_TRUE(fs::exists(file));

  AlProssimoDialogo([](wxDialog& w) {
    auto& img = dynamic_cast<FrmIMG&>(w);
    ASSERT_EQ(img.Lista()->GetCount(), 1u);
    EXPECT_TRUE(img.Lista()->GetString(0).EndsWith(" - metodo B, post-operam")) << img.Lista()->GetString(0);
    FotografaSchermo("gestione_immagini_metodo");
    Premi(WXK_ESCAPE);
  });
  Combinazione('g', wxMOD_CONTROL);

  AlProssimoDialogo([](wxDialog& w) {
    auto& f = dynamic_cast<FrmCrit&>(w);
    Clicca(f.Metodo(Metodo::C));
    CliccaPulsante(&f, "&Ok   ");
  });
  d_.RisposteAnnulla = {Risposta::Si};
  Combinazione('p', wxMOD_CONTROL);
  Attendi(300);
  ASSERT_FALSE(d_.Domande.empty());
  const auto& q = d_.Domande.back();
  EXPECT_EQ(q.Titolo, "Criteri di progetto");
  EXPECT_NE(q.Testo.find("mostrano le membrature di prima del cambio di metodo, non quelle del metodo C"),
            std::string::npos) << q.Testo;
  EXPECT_NE(q.Testo.find("metodo B, post-operam"), std::string::npos) << q.Testo;
  EXPECT_EQ(p_.ClasseForo, Metodo::C);
  EXPECT_TRUE(p_.NomiImmagini.empty());
  EXPECT_TRUE(fs::exists(file));  // the file on disk still lists it
  EXPECT_EQ(Titolo().rfind("*CALBRIX", 0), 0u) << Titolo();

  Combinazione('s', wxMOD_CONTROL);
  EXPECT_FALSE(fs::exists(file));
  Progetto letto;
  ASSERT_TRUE(LeggiFile(letto, progetto).Ok);
  EXPECT_EQ(letto.ClasseForo, Metodo::C);
  EXPECT_TRUE(letto.NomiImmagini.empty());
}

}  // namespace
