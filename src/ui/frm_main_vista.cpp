// The main window's 3D display options and the snapshot of the 3D view.
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "model/stato.h"
#include "ui/frm_main.h"
#include "ui/vista3d_canvas.h"
#include "view3d/fuori_schermo.h"
#include "view3d/istantanea3d.h"

// "Laterizi", "Struttura c.a." and the state shown take effect at once.
void FrmMain::CollegaOpzioni3D() {
  Check1[0]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    p_.Mostra3DLaterizi = Check1[0]->GetValue() ? 1 : 0;
    Picture2->Render3D();
  });
  Check1[1]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    p_.Mostra3DStruttura = Check1[1]->GetValue() ? 1 : 0;
    Picture2->Render3D();
  });
  for (wxRadioButton* opzione : Option1)
    opzione->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
      p_.Stato3D = Option1[0]->GetValue() ? StatoOpera::Ante : StatoOpera::Post;
      Picture2->Render3D();
    });
}

// From the images folder onwards: the view rendered off screen at the snapshot's size, then
// the screen's view drawn again.
void FrmMain::SalvaImmagine3D() {
  Vista3DCanvas::RilasciaContesto();
  SalvaIstantanea3D(p_, servizi_, FotografoFuoriSchermo(p_, Picture2->Vista()), OraAttuale());
  Picture2->Render3D();
}
