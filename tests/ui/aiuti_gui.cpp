// Event pumping and screenshots for the GUI tests.
#include "aiuti_gui.h"

#include <filesystem>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "input/comandi.h"

void Attendi(int millisecondi) {
  wxStopWatch orologio;
  do {
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
    wxMilliSleep(10);
  } while (orologio.Time() < millisecondi);
}

std::string Artefatto(const std::string& nome) {
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  return std::string(CALBRIX_ARTIFACTS) + "/" + nome;
}

// Reads the pixels back from the X server, where the toolkit and OpenGL have both drawn;
// the window's title bar, drawn by the toolkit itself, lies just above its client area.
bool FotografaFinestra(wxWindow* finestra, const std::string& nome) {
  finestra->Raise();
  finestra->Update();
  Attendi(400);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const int larghezzaSchermo = DisplayWidth(display, DefaultScreen(display));
  const int altezzaSchermo = DisplayHeight(display, DefaultScreen(display));
  wxRect r = finestra->GetScreenRect();
  r.Inflate(40);
  r.Intersect(wxRect(0, 0, larghezzaSchermo, altezzaSchermo));
  XImage* xi = XGetImage(display, DefaultRootWindow(display), r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
  bool ok = false;
  if (xi) {
    wxImage immagine(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.width; ++x) {
        const unsigned long px = XGetPixel(xi, x, y);
        immagine.SetRGB(x, y, (px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
      }
    XDestroyImage(xi);
    ok = immagine.SaveFile(Artefatto(nome + ".png"), wxBITMAP_TYPE_PNG);
  }
  XCloseDisplay(display);
  return ok;
}

void InviaComando(wxWindow* finestra, int comando) {
  wxCommandEvent e(wxEVT_MENU, IdWx(comando));
  finestra->GetEventHandler()->ProcessEvent(e);
}
