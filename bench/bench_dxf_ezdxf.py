#!/usr/bin/env python3
"""The DXF writer's entities written with ezdxf, timed beside the writer's own benchmark.

Reads the entity list recorded by bench_dxf (bench_dxf_entita.tsv) and writes the same LINE,
CIRCLE, TEXT and DIMENSION entities into an R2000 document held in memory, for the default
project alone and for twenty projects side by side; then prints both times and the ratio
against the writer's figures from its Google Benchmark JSON output.

Usage: bench_dxf_ezdxf.py <entities.tsv> <bench_dxf.json>
"""
import io
import json
import sys
import time

import ezdxf

TIPI = {1: "DASHED", 2: "CONTINUOUS", 3: "DASHED2"}


def leggi(percorso):
    righe = open(percorso, encoding="utf-8").read().splitlines()
    p = righe[0].split("\t")
    parametri = {"fattore": float(p[1]), "scala": float(p[2]), "larghezza": float(p[3])}
    return parametri, [r.split("\t") for r in righe[1:]]


def testo_quota(l):
    t = round(l, 1)
    return str(int(round(t))) if abs(t - round(t)) < 0.05 else f"{t:.1f}"


def documento(parametri, entita, progetti):
    doc = ezdxf.new("R2000")
    for nome, motivo in (("DASHED", [40.0, 25.0, -15.0]), ("DASHED2", [17.5, 10.0, -7.5])):
        if nome not in doc.linetypes:
            doc.linetypes.new(nome, dxfattribs={"description": nome, "pattern": motivo})
    msp = doc.modelspace()
    scala = parametri["scala"]
    for k in range(progetti):
        off = parametri["larghezza"] * k  # cm of drawing
        dx = off * scala
        for e in entita:
            t = e[0]
            if t == "L":
                a = {"layer": e[5]}
                if int(e[6]) in TIPI:
                    a["linetype"] = TIPI[int(e[6])]
                msp.add_line((float(e[1]) + dx, float(e[2])), (float(e[3]) + dx, float(e[4])), dxfattribs=a)
            elif t == "C":
                a = {"layer": e[4]}
                if int(e[5]) in TIPI:
                    a["linetype"] = TIPI[int(e[5])]
                msp.add_circle((float(e[1]) + dx, float(e[2])), float(e[3]), dxfattribs=a)
            elif t == "T":
                msp.add_text(e[2], dxfattribs={"layer": e[1], "height": float(e[5]),
                                               "rotation": float(e[6]), "halign": int(e[7]),
                                               "valign": int(e[8]), "insert": (float(e[3]) + dx, float(e[4])),
                                               "align_point": (float(e[3]) + dx, float(e[4]))})
            elif t == "D":
                x1, y1, x2, y2, xe1, ye1, xe2, ye2 = (float(v) for v in e[5:13])
                p = lambda x, y: ((off + x) * scala, y * scala)
                lung = ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
                if lung < 0.0001:
                    continue
                import math
                angolo = math.degrees(math.atan2(y2 - y1, x2 - x1))
                dim = msp.add_linear_dim(base=p(x2, y2), p1=p(xe1, ye1), p2=p(xe2, ye2), angle=angolo,
                                         text=testo_quota(lung),
                                         dxfattribs={"layer": e[1]})
                dim.render()
    s = io.StringIO()
    doc.write(s)
    return s.getvalue()


def tempo(funzione, ripetizioni):
    migliore = float("inf")
    for _ in range(ripetizioni):
        t0 = time.perf_counter()
        funzione()
        migliore = min(migliore, time.perf_counter() - t0)
    return migliore * 1000.0  # ms


def main():
    parametri, entita = leggi(sys.argv[1])
    proprio = {}
    if len(sys.argv) > 2:
        for b in json.load(open(sys.argv[2]))["benchmarks"]:
            proprio[b["name"]] = b["real_time"] if b["time_unit"] == "ms" else b["real_time"] / 1e6
    casi = (("BM_DxfProgettoDefault", 1, 10), ("BM_DxfVentiProgetti", 20, 3))
    print(f"entities of the default project: {len(entita)}")
    print(f"{'case':<24}{'writer ms':>12}{'ezdxf ms':>12}{'ratio':>10}")
    for nome, progetti, ripetizioni in casi:
        ez = tempo(lambda: documento(parametri, entita, progetti), ripetizioni)
        nostro = proprio.get(nome)
        rapporto = f"{ez / nostro:.1f}x" if nostro else "-"
        nostro_t = f"{nostro:.3f}" if nostro else "-"
        print(f"{nome:<24}{nostro_t:>12}{ez:>12.1f}{rapporto:>10}")


if __name__ == "__main__":
    main()
