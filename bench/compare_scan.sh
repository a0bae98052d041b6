#!/bin/sh
# compare_scan.sh [BUILD_DIR [WORK_DIR [BLOCKS [RUNS]]]]
# Times the search's scan (search_bench: scan and results page) against `rg -c -i` and `LC_ALL=C grep -c -i`
# on generated books of 4, 64 and 256 MB, with no hits (zyzzogeton) and with many (lanternfish, in one
# paragraph in 8, 8 and 32: about 1,300, 20,000 and 20,000 lines). Each case is one hyperfine run whose benchmarks alternate between the three programs, BLOCKS
# times RUNS runs each; the table gives the median of every program over all its runs.
set -eu
build=${1:-build}
work=${2:-/tmp/vivode-scan}
blocks=${3:-10}
runs=${4:-3}
here=$(cd "$(dirname "$0")/.." && pwd)

for size in 4:8 64:8 256:32; do
    mb=${size%:*}
    mkdir -p "$work/$mb"
    cp "$here/data/Search.tpl" "$work/$mb/"
    [ -f "$work/$mb/VivodeRaruvazudu.htm" ] ||
        "$build/bench/make_big_book" "$work/$mb/VivodeRaruvazudu.htm" "$mb" "${size#*:}" >/dev/null
done

echo "| book | hits | ours | rg -c -i | LC_ALL=C grep -c -i | ours / rg |"
echo "|---|---|---|---|---|---|"
for mb in 4 64 256; do
    for keyword in zyzzogeton lanternfish; do
        book="$work/$mb/VivodeRaruvazudu.htm"
        json="$work/$mb-$keyword.json"
        hyperfine -N -i --output=pipe --warmup 2 --runs "$runs" --style none --export-json "$json" \
            -L program "$build/bench/search_bench $work/$mb $keyword,rg -c -i $keyword $book,env LC_ALL=C grep -c -i $keyword $book" \
            -L block "$(seq -s, 1 "$blocks")" "{program}" >/dev/null 2>&1
        hits=$("$build/bench/search_bench" "$work/$mb" "$keyword" | sed 's/^hits \([0-9]*\).*/\1/')
        python3 - "$json" "$mb" "$hits" <<'PY'
import json, statistics, sys
path, mb, hits = sys.argv[1:]
times = {"ours": [], "rg": [], "grep": []}
for result in json.load(open(path))["results"]:
    command = result["command"]
    name = "ours" if "search_bench" in command else "rg" if command.startswith("rg ") else "grep"
    times[name] += result["times"]
median = {name: 1000 * statistics.median(values) for name, values in times.items()}
print(f"| {mb} MB | {hits} | {median['ours']:.1f} ms | {median['rg']:.1f} ms | {median['grep']:.1f} ms "
      f"| {median['ours'] / median['rg']:.2f} |")
PY
    done
done
