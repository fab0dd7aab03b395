#!/usr/bin/env bash
# The DXF writer and ezdxf on the same entities, in one run: ./bench/bench_dxf.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${CALBRIX_BUILD:-build}
mkdir -p "$BUILD/artifacts"
"$BUILD/bench_dxf" --benchmark_out="$BUILD/artifacts/bench_dxf.json" --benchmark_out_format=json
/usr/bin/python3 bench/bench_dxf_ezdxf.py "$BUILD/artifacts/bench_dxf_entita.tsv" "$BUILD/artifacts/bench_dxf.json"
