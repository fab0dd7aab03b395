// Program and user folders, and the small file-system questions the program asks.
#include "model/cartelle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/interfaccia.h"
#include "model/stato.h"

namespace {

std::string SenzaSeparatoreFinale(std::string s) {
  while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
  return s;
}

size_t UltimoSeparatore(const std::string& s) { return s.find_last_of("/\\"); }

}  // namespace

bool InIDE() { return false; }

std::string PercorsoSistema(const std::string& percorso) {
  std::string s = percorso;
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

void ImpostaCartelle(Progetto& p) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Linux file names are case-sensitive: the folder keeps its case.
  p.CartellaProgramma = ec ? std::filesystem::current_path(ec).string()
                           : exe.parent_path().string();
  p.CartellaProgramma = SenzaSeparatoreFinale(p.CartellaProgramma);
  const char* home = std::getenv("HOME");
  p.CartellaUtente = (home && *home) ? SenzaSeparatoreFinale(home) : p.CartellaProgramma;
}

bool EsisteFile(const std::string& percorso, Interfaccia* ui) {
  // An empty path names no file (the old directory listing would have answered with the
  // first file of the current folder).
  if (percorso.empty()) return false;
  struct stat st {};
  if (stat(PercorsoSistema(percorso).c_str(), &st) == 0) return S_ISREG(st.st_mode);
  const int errore = errno;
  if (ui) {
    if (errore == EACCES || errore == EPERM) {
      ui->Messaggio(MessaggioAccesso(percorso), "Attenzione!", IconaMessaggio::Esclamazione);
    } else if (errore == ENAMETOOLONG || errore == ELOOP) {
      ui->Messaggio("Drive o percorso non trovato.", "Attenzione!", IconaMessaggio::Esclamazione);
    }
  }
  return false;
}

bool EsisteCartella(const std::string& percorso) {
  if (percorso.empty()) return false;
  struct stat st {};
  return stat(PercorsoSistema(percorso).c_str(), &st) == 0;
}

std::string TitoloFile(const std::string& nome) {
  if (nome.empty()) return "Anonimo";
  const size_t p = UltimoSeparatore(nome);
  return p == std::string::npos ? nome : nome.substr(p + 1);
}

EsitoFile CreaCartellaImmagini(const std::string& cartella, const std::string& nomeProgetto) {
  struct stat progetto {};
  if (::stat(PercorsoSistema(nomeProgetto).c_str(), &progetto) != 0) return CreaCartellaSeManca(cartella);
  return CreaCartellaSeManca(cartella, PermessiCondivisiDelProgetto(nomeProgetto), progetto.st_gid);
}

std::string CartellaDisegniRecenti() { return {}; }

namespace {

// The folder part of a path, up to its last separator (the root itself for a file directly
// under it); empty when the path names no folder.
std::string CartellaNelPercorso(const std::string& percorso) {
  const size_t s = UltimoSeparatore(percorso);
  if (s == std::string::npos) return {};
  return s == 0 ? percorso.substr(0, 1) : percorso.substr(0, s);
}

}  // namespace

std::string CartellaDiFile(const std::string& percorso) {
  // A Linux path directly under the root keeps the root as its folder.
  if (const std::string c = CartellaNelPercorso(percorso); !c.empty() && c != "\\") return c;
  std::string recenti = CartellaDisegniRecenti();
  if (!recenti.empty()) return recenti;
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

std::string CartellaDelFileReale(const std::string& nome) {
  std::string reale;
  // A loop of links has no real file: the link's own folder is all there is.
  if (!DestinazioneReale(PercorsoSistema(nome), reale) || reale == PercorsoSistema(nome))
    return CartellaDiFile(nome);
  // A relative link leaves "../" steps in the path: the folder as the system names it.
  std::error_code ec;
  const std::filesystem::path cartella = std::filesystem::canonical(CartellaDiFile(reale), ec);
  return ec ? CartellaDiFile(reale) : cartella.string();
}

namespace {

bool Cartella(const std::string& percorso) {
  std::error_code ec;
  return !percorso.empty() && std::filesystem::is_directory(PercorsoSistema(percorso), ec);
}

// The folder of a titled project's file; nothing for an untitled project or a bare name (whose
// folder would be the working folder).
std::string CartellaDelProgetto(const Progetto& p) {
  if (p.NomeFile.empty() || p.NomeFile == "Anonimo") return {};
  return CartellaNelPercorso(p.NomeFile);
}

}  // namespace

std::string CartellaInizialeDialogo(const Progetto& p, const std::string& scelta) {
  for (const std::string& c : {scelta, CartellaDelProgetto(p), p.CartellaRecente, p.CartellaUtente})
    if (Cartella(c)) return SenzaSeparatoreFinale(c);
  const char* home = std::getenv("HOME");
  if (home && Cartella(home)) return SenzaSeparatoreFinale(home);
  return "/";
}

CartellaDigitata ControllaCartellaDigitata(const std::string& testo) {
  const size_t inizio = testo.find_first_not_of(" \t");
  const size_t fine = testo.find_last_not_of(" \t");
  CartellaDigitata r;
  if (inizio == std::string::npos) {
    r.Errore = "Indicare il percorso di una cartella.";
    return r;
  }
  r.Cartella = SenzaSeparatoreFinale(testo.substr(inizio, fine - inizio + 1));
  std::error_code ec;
  const std::filesystem::path percorso(PercorsoSistema(r.Cartella));
  if (std::filesystem::is_directory(percorso, ec)) return r;
  if (std::filesystem::exists(percorso, ec))
    r.Errore = "\"" + r.Cartella + "\" è un file, non una cartella.";
  else
    r.Errore = "La cartella \"" + r.Cartella + "\" non esiste.";
  return r;
}

void RicordaCartella(Progetto& p, const std::string& percorso) {
  if (percorso.empty()) return;
  if (Cartella(percorso)) {
    p.CartellaRecente = SenzaSeparatoreFinale(percorso);
    return;
  }
  if (std::string c = CartellaNelPercorso(percorso); !c.empty()) p.CartellaRecente = std::move(c);
}

std::string MessaggioBarraRovesciata(const std::string& percorso) {
  return "Il nome\n" + percorso +
         "\ncontiene il carattere \"\\\", che il programma usa per separare le cartelle: il "
         "file non può essere aperto né salvato con questo nome.\nScegliere un nome (e una "
         "cartella) senza \"\\\".";
}

std::optional<std::string> ScegliFileDa(
    Progetto& p, DialogoFile dialogo,
    const std::function<std::optional<std::string>(const DialogoFile&)>& mostra, Interfaccia* ui) {
  dialogo.Cartella = CartellaInizialeDialogo(p, dialogo.Cartella);
  auto scelto = mostra(dialogo);
  if (!scelto || scelto->empty()) return scelto;
  // A backslash separates folders in every path the program keeps: a name holding one would be
  // read or written somewhere else. Refused as the dialog's answer, as if cancelled; without
  // the window's services the readers and writers refuse it with the same message.
  if (ui && scelto->find('\\') != std::string::npos) {
    ui->Messaggio(MessaggioBarraRovesciata(*scelto), "Attenzione!", IconaMessaggio::Esclamazione);
    return std::nullopt;
  }
  RicordaCartella(p, *scelto);
  return scelto;
}

std::optional<std::string> ScegliFileDa(Progetto& p, const DialogoFile& dialogo, Interfaccia& ui) {
  return ScegliFileDa(
      p, dialogo, [&ui](const DialogoFile& d) { return ui.ScegliFile(d); }, &ui);
}
