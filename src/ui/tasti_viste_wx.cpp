// The toolkit's key codes of the views' keys, the keypad's included.
#include "ui/tasti_viste_wx.h"

TastoVista TastoVistaWx(const wxKeyEvent& e) {
  if (e.ControlDown() || e.AltDown() || e.MetaDown()) return TastoVista::Nessuno;
  switch (e.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return TastoVista::Sinistra;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return TastoVista::Destra;
    case WXK_UP:
    case WXK_NUMPAD_UP: return TastoVista::Su;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return TastoVista::Giu;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return TastoVista::Inizio;
    case WXK_BACK: return TastoVista::Indietro;
    case WXK_NUMPAD_ADD: return TastoVista::Piu;
    case WXK_NUMPAD_SUBTRACT: return TastoVista::Meno;
    default: break;
  }
  // + and - as the keyboard's layout makes them (a shifted key on many).
  switch (e.GetUnicodeKey()) {
    case '+': return TastoVista::Piu;
    case '-': return TastoVista::Meno;
    default: return TastoVista::Nessuno;
  }
}
