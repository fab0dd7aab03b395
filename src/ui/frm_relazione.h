// The report window: builds the calculation report or the bill of materials, shows it, saves it.
#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>

#include "report/lettore_rtf.h"

class wxButton;
class wxHtmlWindow;
struct Progetto;
struct Dialoghi;

class FrmRelazione : public wxDialog {
 public:
  // modo (ModoRelazione): 0 the calculation report, any other value the bill of materials.
  FrmRelazione(wxWindow* padre, Progetto& p, Dialoghi& d, int modo);
  ~FrmRelazione() override;

  // Builds the window's document and shows it.
  void Carica();
  // Shows a ready document (also used by tests).
  void MostraDocumento(const std::string& rtf);
  // The save button: file dialog, then the document's bytes; true when written.
  bool Salva();

  const std::string& DocumentoRTF() const { return documentoRTF_; }
  std::string Testo() const { return TestoSemplice(documento_); }
  wxButton* PulsanteSalva() const { return PushButton1; }
  // The document's window and the frame around it that shows the focus.
  wxWindow* Documento() const;
  wxWindow* Cornice() const { return cornice_; }

 private:
  void RilasciaImmagini();

  Progetto& p_;
  Dialoghi& d_;
  const bool computo_;  // the bill of materials, not the report
  std::string documentoRTF_;
  DocumentoRtf documento_;
  std::vector<std::string> immaginiMemoria_;
  wxHtmlWindow* RichTextBox1 = nullptr;
  wxWindow* cornice_ = nullptr;  // around RichTextBox1, dotted while it has the focus
  wxButton* PushButton1 = nullptr;
  wxButton* PushButton2 = nullptr;
};
