// The toolkit's own save box of the DXF file opens in the folder of the project files listed, the
// first time as every time after.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <wx/filedlg.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "input/comandi.h"
#include "model/file_progetto.h"
#include "model/stato.h"
#include "ui/dialoghi.h"
#include "ui/frm_dxf.h"

namespace {

namespace fs = std::filesystem;

// The scripted dialogs, but the file box is the toolkit's own.
struct DialoghiConSceltaFileVera : DialoghiFinti {
  DialoghiWx veri;
  std::optional<std::string> ScegliFile(const DialogoFile& dialogo) override {
    if (!dialogo.Salva) return DialoghiFinti::ScegliFile(dialogo);
    DialoghiFile.push_back(dialogo);
    return veri.ScegliFile(dialogo);
  }
};

class SalvaDxf : public testing::Test {
 protected:
  void SetUp() override {
    casa_ = Artefatto("casa_salva_dxf");
    fs::remove_all(casa_);
    fs::create_directories(progetti_);
    setenv("HOME", casa_.c_str(), 1);
    Progetto p;
    NuovoProgetto(p);
    for (const char* nome : {"Solaio.QFS", "Altro.QFS"}) ASSERT_TRUE(SalvaFile(p, progetti_ + "/" + nome).Ok);
  }
  void TearDown() override {
    if (f_) f_->Destroy();
    Attendi(50);
  }
  // The program started with that command line, from that working folder.
  void Avvia(const std::string& argomento, const std::string& daCartella) {
    const fs::path prima = fs::current_path();
    fs::current_path(daCartella);
    f_ = new FrmMain(p_, d_);
    d_.veri.ImpostaPadre(f_);
    const bool avviato = f_->Avvio(argomento);
    fs::current_path(prima);
    ASSERT_TRUE(avviato);
    f_->Show();
    Attendi(500);
  }
  // "Salva file DXF" twice, with the project files of the dialog's folder listed: the folders
  // the toolkit's save box opened in.
  std::vector<std::string> CartelleDelSalvataggio(const std::string& foto) {
    std::vector<std::string> viste;
    ManoSuModale<wxFileDialog> mano([&](wxFileDialog& fd) {
      viste.push_back(fd.GetDirectory().utf8_string());
      if (viste.size() == 1) FotografaSchermo(foto);
      AnnullaDialogo(&fd);
    });
    d_.SuModale = [&](wxDialog& w) -> int {
      auto& f = dynamic_cast<FrmDXF&>(w);
      return ModaleGuidato(f, [&] {
        CliccaPulsante(&f, ">>");
        for (int volta = 0; volta < 2; ++volta) {
          CliccaPulsante(&f, "Salva file DXF ");
          Attendi(300);
        }
        CliccaPulsante(&f, "Chiudi   ");
      });
    };
    InviaComando(f_, CmdGeneraDXF);
    return viste;
  }
  std::string casa_, progetti_ = Artefatto("casa_salva_dxf") + "/progetti";
  Progetto p_;
  DialoghiConSceltaFileVera d_;
  FrmMain* f_ = nullptr;
};

// The project opened with "Apri", or named on the command line by a path relative to the working
// folder (as "./do run Solaio.QFS" does): the first save box opens in the project's folder, as
// every one after it does.
TEST_F(SalvaDxf, LaScatolaSiApreNellaCartellaDelProgetto) {
  struct Caso {
    const char* nome;
    std::string argomento, daCartella;
  };
  const Caso casi[] = {
      {"Apri", "", casa_},
      {"riga di comando", "Solaio.QFS", progetti_},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    if (f_) f_->Destroy();
    Attendi(50);
    d_.DialoghiFile.clear();
    Avvia(c.argomento, c.daCartella);
    if (c.argomento.empty()) {
      d_.File = {progetti_ + "/Solaio.QFS"};
      InviaComando(f_, CmdApri);
    }
    ASSERT_EQ(fs::path(p_.NomeFile).filename(), "Solaio.QFS");
    EXPECT_EQ(CartelleDelSalvataggio(std::string("salva_dxf_") + (c.argomento.empty() ? "apri" : "riga_di_comando")),
              (std::vector<std::string>{progetti_, progetti_}));
  }
}

}  // namespace
