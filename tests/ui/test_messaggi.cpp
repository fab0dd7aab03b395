// The program's message boxes and questions as the user meets them: each shows the icon of its
// kind, and answers the keyboard and the mouse.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include "aiuti_gui.h"
#include "ui/dialoghi.h"

namespace {

// The icons a box shows (none, or one).
std::vector<wxStaticBitmap*> Icone(wxWindow* finestra) {
  std::vector<wxStaticBitmap*> icone;
  for (wxWindow* figlio : finestra->GetChildren()) {
    if (auto* b = dynamic_cast<wxStaticBitmap*>(figlio); b && b->IsShown()) icone.push_back(b);
    for (wxStaticBitmap* b : Icone(figlio)) icone.push_back(b);
  }
  return icone;
}

bool StessaImmagine(const wxBitmap& a, const wxBitmap& b) {
  if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return false;
  const wxImage ia = a.ConvertToImage(), ib = b.ConvertToImage();
  const size_t byte = static_cast<size_t>(ia.GetWidth()) * ia.GetHeight() * 3;
  return std::equal(ia.GetData(), ia.GetData() + byte, ib.GetData());
}

// The icon the toolkit gives a box of that kind.
wxBitmap IconaAttesa(long stile) {
  wxBitmap b;
  b.CopyFromIcon(wxArtProvider::GetMessageBoxIcon(stile));
  return b;
}

}  // namespace

// Each kind of message shows its own icon (error, warning, information; none when the program
// asks for none); Return closes it as its "OK" button.
TEST(Messaggi, OgniTipoHaLaSuaIcona) {
  struct Caso {
    IconaMessaggio icona;
    long stile;  // the toolkit's icon of that kind; 0 for none
    const char* foto;
  };
  const Caso casi[] = {
      {IconaMessaggio::Errore, wxICON_ERROR, "messaggio_errore"},
      {IconaMessaggio::Esclamazione, wxICON_EXCLAMATION, "messaggio_avviso"},
      {IconaMessaggio::Informazione, wxICON_INFORMATION, "messaggio_informazione"},
      {IconaMessaggio::Nessuna, 0, "messaggio_senza_icona"},
  };
  // Four different pictures: a box of one kind never looks like one of another.
  for (const Caso& a : casi)
    for (const Caso& b : casi)
      if (a.stile && b.stile && a.stile != b.stile) {
        EXPECT_FALSE(StessaImmagine(IconaAttesa(a.stile), IconaAttesa(b.stile)));
      }

  DialoghiWx d;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.foto);
    bool visto = false;
    ManoSuModale<wxGenericMessageDialog> mano([&](wxGenericMessageDialog& box) {
      visto = true;
      EXPECT_EQ(box.GetTitle(), "Attenzione!");
      const std::vector<wxStaticBitmap*> icone = Icone(&box);
      if (c.stile) {
        ASSERT_EQ(icone.size(), 1u);
        EXPECT_TRUE(StessaImmagine(icone[0]->GetBitmap(), IconaAttesa(c.stile)));
      } else {
        EXPECT_TRUE(icone.empty());
      }
      EXPECT_TRUE(FotografaFinestra(&box, c.foto));
      Premi(WXK_RETURN);
    });
    d.Messaggio("Spessore cappa: valori ammessi da 0 a 23 cm.", "Attenzione!", c.icona);
    EXPECT_TRUE(visto);
  }
}

// A question shows the question icon; "No" by the mouse answers no, Escape cancels.
TEST(Messaggi, LeDomandeHannoLIconaDellaDomanda) {
  DialoghiWx d;
  int viste = 0;
  auto controlla = [&](wxGenericMessageDialog& box) {
    ++viste;
    const std::vector<wxStaticBitmap*> icone = Icone(&box);
    ASSERT_EQ(icone.size(), 1u);
    EXPECT_TRUE(StessaImmagine(icone[0]->GetBitmap(), IconaAttesa(wxICON_QUESTION)));
  };
  {
    ManoSuModale<wxGenericMessageDialog> mano([&](wxGenericMessageDialog& box) {
      controlla(box);
      CliccaPulsante(&box, "&No");
    });
    EXPECT_FALSE(d.Domanda("Salvare le modifiche?", "Nuovo progetto"));
  }
  {
    ManoSuModale<wxGenericMessageDialog> mano([&](wxGenericMessageDialog& box) {
      controlla(box);
      EXPECT_TRUE(FotografaFinestra(&box, "messaggio_domanda"));
      Premi(WXK_ESCAPE);
    });
    EXPECT_EQ(d.DomandaAnnulla("Salvare le modifiche?", "Esci"), Risposta::Annulla);
  }
  EXPECT_EQ(viste, 2);
}

// A long message (a path deep in folders) is wrapped: the box and its button stay on the screen,
// also on one 800 pixels wide.
TEST(Messaggi, UnTestoLungoStaNelloSchermo) {
  DialoghiWx d;
  std::string percorso = "/home/utente";
  for (int i = 0; i < 12; ++i) percorso += "/Cartella di progetto numero " + std::to_string(i);
  bool visto = false;
  ManoSuModale<wxGenericMessageDialog> mano([&](wxGenericMessageDialog& box) {
    visto = true;
    const wxRect schermo = wxDisplay(0u).GetGeometry();
    EXPECT_TRUE(schermo.Contains(box.GetScreenRect()));
    wxWindow* ok = box.FindWindow(wxID_OK);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(schermo.Contains(ok->GetScreenRect()));
    EXPECT_TRUE(FotografaFinestra(&box, "messaggio_lungo"));
    Clicca(ok);
  });
  d.Messaggio("Impossibile scrivere il file " + percorso + "/Relazione.rtf: permesso negato.",
              "Attenzione!", IconaMessaggio::Errore);
  EXPECT_TRUE(visto);
}

// The exit question by keyboard: Alt and the underlined letter choose "Sì", "No" and "Annulla";
// Tab, Tab, Return lands on the same button every time it is asked (the focus always starts
// on the first button).
TEST(Messaggi, LaDomandaDUscitaRispondeAllaTastiera) {
  DialoghiWx d;
  struct Caso {
    const char* nome;
    std::function<void()> tasti;
    Risposta attesa;
  };
  auto alt = [](char lettera) {
    return [lettera] {
      wxUIActionSimulator().Char(lettera, wxMOD_ALT);
      Attendi(150);
    };
  };
  const Caso casi[] = {{"Alt+S", alt('s'), Risposta::Si},
                       {"Alt+N", alt('n'), Risposta::No},
                       {"Alt+A", alt('a'), Risposta::Annulla},
                       // Yes, then No, then Cancel.
                       {"Tab, Tab, Invio", [] { Premi(WXK_TAB); Premi(WXK_TAB); Premi(WXK_RETURN); },
                        Risposta::Annulla}};
  for (const Caso& c : casi)
    for (int volta = 0; volta < 2; ++volta) {
      SCOPED_TRACE(testing::Message() << c.nome << ", volta " << volta);
      int viste = 0;
      ManoSuModale<wxGenericMessageDialog> mano([&](wxGenericMessageDialog& box) {
        ++viste;
        c.tasti();
        if (box.IsModal()) {
          ADD_FAILURE() << "la domanda e' rimasta aperta";
          box.EndModal(wxID_CANCEL);
        }
      });
      EXPECT_EQ(d.DomandaAnnulla("Salvare le modifiche al progetto?", "Esci"), c.attesa);
      EXPECT_EQ(viste, 1);
    }
}
