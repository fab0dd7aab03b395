// Runs a piece of a test in a child process, optionally as the unprivileged user "nobody", and
// hands back what it returned: for permission checks (the superuser ignores file modes) and for
// limits that must not touch the test process.
#pragma once

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace processo_figlio {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// What the child answers when it could not drop its privileges.
inline const std::string kNonRiuscito = "\x01privilegi non ceduti";

// Runs `prova` in a child process (as nobody when `senzaPrivilegi` and the test runs as the
// superuser) and returns its text. nullopt when no child could be made or the privileges could
// not be dropped: the caller skips, saying why.
inline std::optional<std::string> EseguiNelFiglio(const std::function<std::string()>& prova,
                                                  bool senzaPrivilegi) {
  int tubo[2];
  if (::pipe(tubo) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(tubo[0]);
    std::string esito;
    if (senzaPrivilegi && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0))
      esito = kNonRiuscito;
    else
      esito = prova();
    size_t scritti = 0;
    while (scritti < esito.size()) {
      const ssize_t n = ::write(tubo[1], esito.data() + scritti, esito.size() - scritti);
      if (n <= 0) break;
      scritti += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(tubo[1]);
  std::string esito;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(tubo[0], buffer, sizeof buffer)) > 0) esito.append(buffer, static_cast<size_t>(n));
  ::close(tubo[0]);
  int stato = 0;
  ::waitpid(pid, &stato, 0);
  if (esito == kNonRiuscito) return std::nullopt;
  return esito;
}

// Runs prova in a child process as the user uid with the groups given (the first its own) and
// the umask umaschera. nullopt when the test cannot become that user (not the superuser).
inline std::optional<std::string> ComeUtente(uid_t uid, std::vector<gid_t> gruppi, mode_t umaschera,
                                             const std::function<std::string()>& prova) {
  if (::geteuid() != 0) return std::nullopt;
  return EseguiNelFiglio(
      [&] {
        ::umask(umaschera);
        if (::setgroups(gruppi.size(), gruppi.data()) != 0 ||
            ::setresgid(gruppi[0], gruppi[0], gruppi[0]) != 0 || ::setresuid(uid, uid, uid) != 0)
          return kNonRiuscito;
        return prova();
      },
      false);
}

// Runs `scrivi` in a child that the system kills (as a kill -9 would, without a core file) as
// soon as it writes past `limite` bytes into a file: a save or a snapshot stopped half-way.
inline void UccidiScrivendoOltre(rlim_t limite, const std::function<void()>& scrivi) {
  EseguiNelFiglio(
      [&] {
        const rlimit nessuno{0, 0};
        ::setrlimit(RLIMIT_CORE, &nessuno);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit dimensione{limite, limite};
        ::setrlimit(RLIMIT_FSIZE, &dimensione);
        scrivi();
        return std::string("non ucciso");
      },
      false);
}

// A fresh folder for one test under the system's temporary folder (so that the unprivileged
// user can reach it), in a folder of the test process named after radice; all are removed when
// the test process ends (children end with _exit).
inline std::filesystem::path CartellaDiProva(const std::string& radice, const std::string& nome) {
  namespace fs = std::filesystem;
  static const struct Radice {
    fs::path percorso = fs::temp_directory_path() / ("calbrix_prova_" + std::to_string(::getpid()));
    ~Radice() {
      std::error_code ec;
      fs::remove_all(percorso, ec);
    }
  } comune;
  const fs::path d = comune.percorso / radice / nome;
  fs::remove_all(d);
  fs::create_directories(d);
  fs::permissions(comune.percorso, fs::perms::all);
  fs::permissions(d.parent_path(), fs::perms::all);
  return d;
}

}  // namespace processo_figlio
