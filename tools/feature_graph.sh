#!/usr/bin/env bash
# Counts the includes between the feature folders of src/game/ (game/common is the framework and not counted):
# how many there are, the folders that include each other, and the folders that reach the most others.
# With -v it also lists the mutual pairs and the fan-out of every folder.
set -euo pipefail
cd "$(dirname "$0")/.."

verbose=${1:-}
grep -rE '^#include "game/' src/game | awk -F'"' -v verbose="$verbose" '
  {
    split($1, from, "/"); split($2, to, "/")
    a = from[3]; b = to[2]
    if (a == "common" || b == "common" || a == b) next
    includes++
    if (!((a, b) in edge)) { edge[a, b] = 1; out[a]++ }
  }
  END {
    for (key in edge) {
      split(key, p, SUBSEP)
      if (p[1] < p[2] && ((p[2], p[1]) in edge)) { pairs++; if (verbose) print "mutual " p[1] " " p[2] }
    }
    for (f in out) if (out[f] > most) { most = out[f]; widest = f }
    if (verbose) for (f in out) print "fan-out " out[f] " " f
    print "includes " includes
    print "mutual-pairs " pairs + 0
    print "largest-fan-out " most " (" widest ")"
  }'
