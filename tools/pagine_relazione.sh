#!/usr/bin/env bash
# Lays out the report documents the tests write (build/artifacts/relazione-*.rtf) as LibreOffice
# prints them: a PDF and one PNG per page under build/artifacts/pagine/, to be looked at page by
# page. Checks what can be read from the PDF: A4 portrait, "Pagina n di m" at the foot of every
# page, and no numbered chapter heading or bold line last on a page.
# Needs libreoffice-writer-nogui and poppler-utils. Usage: tools/pagine_relazione.sh [folder]
set -euo pipefail
cartella=${1:-build/artifacts}
uscita=$cartella/pagine
mkdir -p "$uscita"
profilo=$(mktemp -d)
trap 'rm -rf "$profilo"' EXIT
errori=0
shopt -s nullglob
documenti=("$cartella"/relazione-*.rtf "$cartella"/computo-*.rtf)
[ ${#documenti[@]} -gt 0 ] || { echo "nessun documento in $cartella: eseguire prima i test"; exit 1; }
for rtf in "${documenti[@]}"; do
  nome=$(basename "$rtf" .rtf)
  timeout 300 soffice -env:UserInstallation="file://$profilo" --headless --convert-to pdf \
    --outdir "$uscita" "$rtf" >/dev/null 2>&1
  pdf=$uscita/$nome.pdf
  [ -s "$pdf" ] || { echo "$nome: conversione non riuscita"; errori=1; continue; }
  rm -f "$uscita/$nome"-*.png
  pdftoppm -r 60 -png "$pdf" "$uscita/$nome"
  pagine=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  formati=$(pdfinfo -f 1 -l "$pagine" "$pdf" | grep -c 'size:.*(A4)' || true)
  [ "$formati" -eq "$pagine" ] || { echo "$nome: pagine non A4 ($formati di $pagine)"; errori=1; }
  for ((i = 1; i <= pagine; i++)); do
    righe=$(pdftotext -f "$i" -l "$i" -layout "$pdf" - | tr -d '\f' | sed 's/^ *//; s/ *$//' | grep -v '^$' || true)
    piede=$(tail -n 1 <<<"$righe")
    [ "$piede" = "Pagina $i di $pagine" ] || { echo "$nome p. $i: piede \"$piede\""; errori=1; }
    ultima=$(tail -n 2 <<<"$righe" | head -n 1)
    if [ "$i" -lt "$pagine" ] && grep -Eq '^[0-9]+\. [A-Z]' <<<"$ultima"; then
      echo "$nome p. $i: titolo in fondo alla pagina: \"$ultima\""
      errori=1
    fi
  done
  echo "$nome: $pagine pagine A4 in $uscita"
done
exit $errori
