// Pictures that say what they show, and those a change of method leaves showing the members
// before it: named in the question, dropped from the list on Yes, their files deleted only once
// the project that dropped them has been saved over its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../files/interfaccia_finta.h"
#include "input/controlli_criteri.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/immagini_metodo.h"
#include "model/stato.h"
#include "progetto_in_cartella.h"
#include "view3d/istantanea3d.h"

namespace fs = std::filesystem;

namespace {

TEST(ImmaginiMetodo, IlNomeDiceCosaMostraLImmagine) {
  struct Caso {
    const char *Nome, *Descrizione;
  };
  const Caso casi[] = {
      {"S20260305143012_B_POST.BMP", "05/03/2026 14:30:12 - metodo B, post-operam"},
      {"S20260305143012_C_ANTE_2.BMP", "05/03/2026 14:30:12 - metodo C, ante-operam"},
      {"s20260305143012_a_post.bmp", "05/03/2026 14:30:12 - metodo A, post-operam"},
      // Taken before the mark was written: when, but not what.
      {"S20260305143012.BMP", "05/03/2026 14:30:12 - metodo non registrato"},
      {"S20260305143012_2.BMP", "05/03/2026 14:30:12 - metodo non registrato"},
      // Not a snapshot's name, or a mark no method has: the name as it is.
      {"C.BMP", "C.BMP"},
      {"S2026030514301.BMP", "S2026030514301.BMP"},
      {"S20260305143012_D_POST.BMP", "S20260305143012_D_POST.BMP"},
      {"S20260305143012_B_POSTA.BMP", "S20260305143012_B_POSTA.BMP"},
      {"S20260305143012_B_POST.PNG", "S20260305143012_B_POST.PNG"},
  };
  for (const Caso& c : casi) EXPECT_EQ(DescrizioneImmagine(c.Nome), c.Descrizione) << c.Nome;

  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = Metodo::C;
  p.Stato3D = StatoOpera::Ante;
  EXPECT_EQ(EtichettaImmagine(p), "_C_ANTE");
  p.Stato3D = StatoOpera::Post;
  EXPECT_EQ(EtichettaImmagine(p), "_C_POST");
}

// Every picture shows the members but one of the ante-operam slab without an opening, which is
// the same whatever the method; a picture whose name does not say is counted in.
TEST(ImmaginiMetodo, SuperateTutteTranneLoStatoAnteSenzaForo) {
  Progetto p;
  NuovoProgetto(p);
  p.NomiImmagini = {"S20260305143012_B_POST.BMP", "S20260305143013_B_ANTE.BMP", "S20260305143014.BMP", "C.BMP"};
  p.Stato[StatoOpera::Ante].Foro = 0;
  EXPECT_EQ(ImmaginiSuperateDalMetodo(p),
            (std::vector<std::string>{"S20260305143012_B_POST.BMP", "S20260305143014.BMP", "C.BMP"}));
  p.Stato[StatoOpera::Ante].Foro = 1;  // an opening already there: its members are drawn
  EXPECT_EQ(ImmaginiSuperateDalMetodo(p), p.NomiImmagini);
}

// A saved method-B project with a picture of each state in its images folder.
class CambioDiMetodoConImmagini : public testing::Test {
 protected:
  void SetUp() override {
    cartella_ = fs::temp_directory_path() / ("calbrix_metodo_immagini_" + std::to_string(::getpid()));
    fs::remove_all(cartella_);
    fs::create_directories(cartella_ / "Solaio1_Data");
    p_ = ProgettoSalvato(cartella_);
    p_.CartellaDati = "\\Solaio1_Data";
    p_.NomiImmagini = {kPost, kAnte};
    for (const std::string& n : p_.NomiImmagini) std::ofstream(Immagine(n)) << "BM";
    ASSERT_TRUE(SalvaProgetto(p_, ui_));
    ASSERT_FALSE(ProgettoModificato(p_));
  }
  void TearDown() override { fs::remove_all(cartella_); }

  fs::path Immagine(const std::string& nome) const { return cartella_ / "Solaio1_Data" / nome; }
  std::vector<std::string> ElencoNelFile(const std::string& file) const {
    Progetto letto;
    NuovoProgetto(letto);
    EXPECT_TRUE(LeggiFile(letto, file).Ok);
    return letto.NomiImmagini;
  }
  // The dialog left as it opened but for the method C.
  ValoriCriteri MetodoC() const {
    ValoriCriteri v = CriteriDaProgetto(p_);
    v.MetodoScelto = Metodo::C;
    return v;
  }

  const std::string kPost = "S20261213100000_B_POST.BMP", kAnte = "S20261213100500_B_ANTE.BMP";
  fs::path cartella_;
  Progetto p_;
  InterfacciaFinta ui_;
};

TEST_F(CambioDiMetodoConImmagini, LaDomandaNominaLeImmaginiDelleMembratureDiPrima) {
  const DomandaCriteri d = DomandaPrimaDeiCriteri(p_, MetodoC());
  EXPECT_EQ(d.Superate, std::vector<std::string>{kPost});
  EXPECT_EQ(d.Testo,
            "Queste immagini della relazione mostrano le membrature di prima del cambio di metodo, non "
            "quelle del metodo C:\n- 13/12/2026 10:00:00 - metodo B, post-operam\n\n"
            "Toglierle dall'elenco delle immagini della relazione?\n"
            "Sì: il metodo cambia e le immagini sono tolte dall'elenco (i loro file sono cancellati quando "
            "il progetto viene salvato).\n"
            "No: il metodo cambia e le immagini restano nell'elenco.\n"
            "Annulla: il metodo non cambia.");
  // The same method again, or no picture of the members: no question about pictures.
  EXPECT_TRUE(DomandaPrimaDeiCriteri(p_, CriteriDaProgetto(p_)).Testo.empty());
  Progetto senza = p_;
  senza.NomiImmagini = {kAnte};
  EXPECT_TRUE(DomandaPrimaDeiCriteri(senza, MetodoC()).Superate.empty());
}

// Yes: the picture leaves the list at once and its file stays while the file on disk still
// lists it; a snapshot meanwhile does not bring it back; the save over the file deletes it.
TEST_F(CambioDiMetodoConImmagini, TolteDallElencoECancellateDopoIlSalvataggio) {
  const DomandaCriteri d = DomandaPrimaDeiCriteri(p_, MetodoC());
  ASSERT_TRUE(LeggiFrm(p_, MetodoC(), d.Superate).Valido);
  EXPECT_EQ(p_.ClasseForo, Metodo::C);
  EXPECT_EQ(p_.NomiImmagini, std::vector<std::string>{kAnte});
  EXPECT_TRUE(ProgettoModificato(p_));
  EXPECT_TRUE(fs::exists(Immagine(kPost)));
  EXPECT_EQ(ElencoNelFile(p_.NomeFile), (std::vector<std::string>{kPost, kAnte}));

  // A snapshot of the new members: only the list is written (the method change is not saved
  // yet), without the picture dropped.
  const Fotografo3D foto = [](int w, int h, std::string&) -> std::optional<Immagine3D> {
    Immagine3D img;
    img.Larghezza = w;
    img.Altezza = h;
    img.RGB.assign(static_cast<size_t>(w * h * 3), 128);
    return img;
  };
  ASSERT_TRUE(SalvaIstantanea3D(p_, ui_, foto, "110000"));
  const std::string nuova = "S20261213110000.BMP";
  EXPECT_EQ(p_.NomiImmagini, (std::vector<std::string>{kAnte, nuova}));
  EXPECT_EQ(ElencoNelFile(p_.NomeFile), (std::vector<std::string>{kAnte, nuova}));
  EXPECT_TRUE(fs::exists(Immagine(kPost)));

  ASSERT_TRUE(SalvaProgetto(p_, ui_));
  EXPECT_FALSE(fs::exists(Immagine(kPost)));
  EXPECT_TRUE(fs::exists(Immagine(kAnte)));
  EXPECT_TRUE(fs::exists(Immagine(nuova)));
  EXPECT_TRUE(p_.ImmaginiTolte.empty());
  EXPECT_EQ(ElencoNelFile(p_.NomeFile), (std::vector<std::string>{kAnte, nuova}));
}

// The project saved under another name leaves the old file's pictures where they are: that
// file still lists them.
TEST_F(CambioDiMetodoConImmagini, SalvaConNomeLasciaLeImmaginiAlVecchioFile) {
  const std::string vecchio = p_.NomeFile;
  ASSERT_TRUE(LeggiFrm(p_, MetodoC(), DomandaPrimaDeiCriteri(p_, MetodoC()).Superate).Valido);
  const std::string copia = (cartella_ / "Metodo C.QFS").string();
  ui_.scelte.push_back(copia);
  ASSERT_TRUE(SalvaConNome(p_, ui_));
  EXPECT_EQ(ElencoNelFile(copia), std::vector<std::string>{kAnte});
  EXPECT_EQ(ElencoNelFile(vecchio), (std::vector<std::string>{kPost, kAnte}));
  EXPECT_TRUE(fs::exists(Immagine(kPost)));
  EXPECT_TRUE(p_.ImmaginiTolte.empty());
  ASSERT_TRUE(SalvaProgetto(p_, ui_));
  EXPECT_TRUE(fs::exists(Immagine(kPost)));
}

// No: the method changes and the pictures stay listed.
TEST_F(CambioDiMetodoConImmagini, ConNoLeImmaginiRestano) {
  ASSERT_TRUE(LeggiFrm(p_, MetodoC()).Valido);
  EXPECT_EQ(p_.ClasseForo, Metodo::C);
  EXPECT_EQ(p_.NomiImmagini, (std::vector<std::string>{kPost, kAnte}));
  EXPECT_TRUE(p_.ImmaginiTolte.empty());
}

}  // namespace
