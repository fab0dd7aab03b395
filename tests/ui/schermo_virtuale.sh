#!/usr/bin/env bash
# Runs a window test program on a virtual screen of its own, under a window manager (openbox),
# as a person's desktop would show its windows.
#   schermo_virtuale.sh LARGHEZZAxALTEZZA programma [argomenti...]
# With CALBRIX_ARTEFATTI_PROVA the program works in that folder of its own, emptied first; the
# files it leaves there (pictures, documents; not its folders) are then gathered into
# CALBRIX_ARTEFATTI_RACCOLTA.
# Several may run side by side: each gets a free display from xvfb-run -a. Two that start at
# the same moment may both pick the same number; the one whose server did not start tries again.
set -u

if [ "${1:-}" = "--dentro" ]; then
  # On the virtual screen: the window manager first, then the program, which waits until the
  # manager has taken the screen (CALBRIX_GESTORE_FINESTRE).
  segno=$2
  shift 2
  : >"$segno"
  openbox --sm-disable >/dev/null 2>&1 &
  gestore=$!
  CALBRIX_GESTORE_FINESTRE=openbox "$@"
  esito=$?
  kill "$gestore" 2>/dev/null
  wait "$gestore" 2>/dev/null
  exit "$esito"
fi

if [ $# -lt 2 ]; then
  echo "uso: $0 LARGHEZZAxALTEZZA programma [argomenti...]" >&2
  exit 2
fi
schermo=$1
shift
if ! command -v xvfb-run >/dev/null || ! command -v openbox >/dev/null; then
  echo "xvfb-run e openbox servono per le prove delle finestre" >&2
  exit 1
fi

propria=${CALBRIX_ARTEFATTI_PROVA:-}
raccolta=${CALBRIX_ARTEFATTI_RACCOLTA:-}
raccogli() {
  if [ -n "$propria" ] && [ -n "$raccolta" ] && [ -d "$propria" ]; then
    mkdir -p "$raccolta"
    find "$propria" -maxdepth 1 -type f -exec cp -p {} "$raccolta"/ \;
  fi
}
if [ -n "$propria" ]; then
  rm -rf "$propria"
  mkdir -p "$propria"
fi

segno=$(mktemp)
trap 'rm -f "$segno"' EXIT
for tentativo in 1 2 3 4 5; do
  rm -f "$segno"
  xvfb-run -a -s "-screen 0 ${schermo}x24" "$0" --dentro "$segno" "$@"
  esito=$?
  # The program ran: its result is the test's.
  if [ -e "$segno" ]; then
    raccogli
    exit "$esito"
  fi
  echo "schermo virtuale non avviato (tentativo $tentativo), si riprova" >&2
  sleep "$((RANDOM % 3 + 1))"
done
exit 1
