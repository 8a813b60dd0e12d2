#!/usr/bin/env bash
# Saves what the generator tools show for every problem type, so that a change meant to keep
# every output can be checked byte for byte:
#   tools/snapshot-outputs.sh BUILD_DIR OUT_DIR [COUNT] [RENDER_SEEDS]
# writes OUT_DIR/dump-TYPE.jsonl (dump-problems TYPE 1 COUNT, default 3000) and, for each of
# RENDER_SEEDS (default "1 2 3"), the problem, feedback and explanation PNGs of render-problem.
# Compare two snapshots with:  tools/snapshot-outputs.sh --compare OLD_DIR NEW_DIR
set -euo pipefail

compare_pngs() {
    # Same bytes, or else the same pixels (PNG encoders may differ in compression only).
    local a=$1 b=$2
    cmp -s "$a" "$b" && return 0
    command -v compare >/dev/null || return 1
    [ "$(compare -metric AE "$a" "$b" null: 2>&1 || true)" = "0" ]
}

if [ "${1:-}" = "--compare" ]; then
    old=$2 new=$3 bad=0
    for f in "$old"/*; do
        name=$(basename "$f")
        if [ ! -e "$new/$name" ]; then echo "missing: $name"; bad=1; continue; fi
        case "$name" in
            *.png) compare_pngs "$f" "$new/$name" || { echo "pixels differ: $name"; bad=1; } ;;
            *) cmp -s "$f" "$new/$name" || { echo "bytes differ: $name"; bad=1; } ;;
        esac
    done
    for f in "$new"/*; do [ -e "$old/$(basename "$f")" ] || { echo "new: $(basename "$f")"; bad=1; }; done
    [ $bad -eq 0 ] && echo "identical: $(ls "$old" | wc -l) files"
    exit $bad
fi

build=$1 out=$2 count=${3:-3000} seeds=${4:-1 2 3}
tools="$build/tools"
# Types 1 to the type table's count.
table="$(dirname "$0")/../src/shell/ProblemTypes.h"
types=$(sed -n 's/^inline constexpr int kProblemTypeCount = \([0-9][0-9]*\);$/\1/p' "$table")
[ -n "$types" ] || { echo "no kProblemTypeCount in $table" >&2; exit 1; }
mkdir -p "$out"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
jobs=$(nproc 2>/dev/null || echo 2)
for type in $(seq 1 "$types"); do
    echo "$type"
done | xargs -P "$jobs" -I{} sh -c "'$tools/dump-problems' {} 1 $count > '$out/dump-{}.jsonl'"
for type in $(seq 1 "$types"); do
    for seed in $seeds; do
        echo "$type $seed"
    done
done | xargs -P "$jobs" -L1 sh -c '"$0/render-problem" "$2" "$3" "$1/render-$2-$3.png" \
    --feedback "$1/render-$2-$3-feedback.png" --explanation "$1/render-$2-$3-explanation.png" \
    >/dev/null' "$tools" "$out"
echo "snapshot in $out: $(ls "$out" | wc -l) files"
