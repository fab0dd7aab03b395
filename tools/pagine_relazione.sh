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
# The last line of a page above its foot, when it is a heading: a numbered chapter heading, or
# one run all in bold (a table's rows have several cells, a paragraph's text is not bold
# throughout) with no picture below it. Prints it, or nothing.
titolo_in_fondo='
import re, sys
testo = sys.stdin.read()
senza = lambda t: re.sub(r"<[^>]+>", "", t).strip()
righe = {}
for m in re.finditer(r"<text top=\"(\d+)\"[^>]*>(.*?)</text>", testo):
    if senza(m.group(2)):
        righe.setdefault(int(m.group(1)) // 4, []).append(m.group(2))
corpo = [k for k, v in righe.items() if not re.fullmatch(r"Pagina \d+ di \d+", senza(" ".join(v)))]
immagini = [int(m.group(1)) // 4 for m in re.finditer(r"<image top=\"(\d+)\"", testo)]
if corpo and not any(i >= max(corpo) for i in immagini):
    ultima = righe[max(corpo)]
    riga = senza(" ".join(ultima))
    if re.match(r"[0-9]+\. [A-Z]", riga) or (len(ultima) == 1 and re.fullmatch(r"\s*<b>.*</b>\s*", ultima[0])):
        print(riga)
'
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
    if [ "$i" -lt "$pagine" ]; then
      rm -rf "$profilo/xml" && mkdir -p "$profilo/xml"
      pdftohtml -xml -q -f "$i" -l "$i" "$pdf" "$profilo/xml/p" >/dev/null
      titolo=$(python3 -c "$titolo_in_fondo" <"$profilo/xml/p.xml")
      if [ -n "$titolo" ]; then
        echo "$nome p. $i: titolo in fondo alla pagina: \"$titolo\""
        errori=1
      fi
    fi
  done
  echo "$nome: $pagine pagine A4 in $uscita"
done
exit $errori
