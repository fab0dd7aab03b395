// Runs a piece of a test in a child process, optionally as the unprivileged user "nobody", and
// hands back what it returned: for permission checks (the superuser ignores file modes) and for
// limits that must not touch the test process.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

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

}  // namespace processo_figlio
