#!/bin/sh
# compare_sections.sh BUILD_DIR WORK_DIR [RUNS]
# Opens sections of the shipped book and of generated 4 and 64 MB books (the shipped page's own script put
# before their end) in the reader's view and in a bare view that reloads the page; see README.md.
set -eu
build=$1
work=$2
runs=${3:-20}
here=$(dirname "$0")
mkdir -p "$work"
for size in 4 64; do
    page="$work/book-$size.htm"
    if [ ! -f "$page" ]; then
        "$build/bench/make_big_book" "$work/plain-$size.htm" "$size" 8 >/dev/null
        # The page's script, its lines as they stand in the shipped page, goes in before </body>.
        awk 'FNR == NR { if ($0 ~ /^<script>\r?$/) keep = 1; if (keep) script = script $0 "\n"; if ($0 ~ /^<\/script>\r?$/) keep = 0; next }
             /^<\/body>\r?$/ { printf "%s", script } { print }' "$here/../data/VivodeRaruvazudu.htm" "$work/plain-$size.htm" >"$page"
        rm -f "$work/plain-$size.htm"
    fi
done
cp "$here/../data/VivodeRaruvazudu.htm" "$work/book-shipped.htm"
# The same pages with the script's entry point taken away: the reader's view loads them for every section, as
# it did before the page could show a section itself.
for name in shipped 4 64; do
    sed 's/window\.vivodeShowSection = /window.vivodeShowSectionGone = /' "$work/book-$name.htm" >"$work/loading-$name.htm"
done
QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/bench/section_open_bench" --runs "$runs" "$work/book-shipped.htm" "$work/loading-shipped.htm" \
    "$work/book-4.htm" "$work/loading-4.htm" "$work/book-64.htm" "$work/loading-64.htm"
