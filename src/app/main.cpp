// The program's entry point: one project, one main window, the toolkit's message loop.
#include <memory>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/intl.h>

#include "model/stato.h"
#include "ui/dialoghi.h"
#include "ui/frm_main.h"
#include "ui/lingua.h"

class AppCalbrix : public wxApp {
 public:
  bool OnInit() override {
    wxInitAllImageHandlers();
    SetAppName("CALBRIX");
    lingua_ = LinguaItaliana();
    auto* finestra = new FrmMain(progetto_, dialoghi_);
    dialoghi_.ImpostaPadre(finestra);
    const std::string argomento = argc > 1 ? argv[1].utf8_string() : std::string();
    if (!finestra->Avvio(argomento)) {
      // The 3D view cannot run: the message has been shown, the program ends without asking.
      finestra->Destroy();
      return false;
    }
    finestra->Show();
    return true;
  }

 private:
  std::unique_ptr<wxLocale> lingua_;
  Progetto progetto_;
  DialoghiWx dialoghi_;
};

wxIMPLEMENT_APP(AppCalbrix);
