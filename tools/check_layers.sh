#!/usr/bin/env bash
# Keeps includes pointing down the layers, and the features of src/game/ in their graph (docs/features.md).
#
#   tools/check_layers.sh            check; fails on a new break of the rules and on a line of the list that is
#                                    no longer needed
#   tools/check_layers.sh --list     print the breaks as they stand, which is what the list should hold:
#                                    tools/check_layers.sh --list > tools/feature_graph_exceptions.txt
#   tools/check_layers.sh --figures  print the size of the feature graph
set -euo pipefail
cd "$(dirname "$0")/.."
exceptions=tools/feature_graph_exceptions.txt
# The list may only shrink. This is the count of its lines: when the list loses some, lower it to match.
most=0
mode=${1:-check}

# The layers, in the order of CMakeLists.txt.
check_layers() {
  grep -rE '^#include "' src sandbox | awk -F'"' '
  function rank(path) {
    sub(/^src\//, "", path)
    if (path ~ /^base\//) return 0
    if (path ~ /^protocolcommon\//) return 1
    if (path ~ /^config\//) return 2
    if (path ~ /^engine\//) return 3
    if (path ~ /^host\//) return 4
    if (path ~ /^standin\//) return 5
    if (path ~ /^(platform|gamenet|manager|core|gameui|game\/common)\//) return 6
    if (path ~ /^game\//) return 7
    if (path ~ /^(agent|preload|app)\//) return 8
    return 9
  }
  {
    file = $1
    sub(/:.*/, "", file)
    upward = file ~ /^sandbox\// ? rank($2) > 4 && $2 !~ /^sandbox\// : rank($2) > rank(file)
    if (upward) { print file " must not include " $2; failed = 1 }
  }
  END { exit failed }'
}

# The features. Inside src/game/ there are three ranks: the shared models, which every feature may include
# whole; the shared widgets and dialogs, which may include only the models; and the other features, which reach
# each other only through *_data.h and *_ctrl.h. No two folders include each other. Each break of these is one
# line: "FILE HEADER" for an include, "mutual A B" for a pair.

# The includes between two folders of src/game/ but common/: "FILE HEADER FROM TO".
feature_includes() {
  grep -rE '^#include "game/' src/game | awk -F'"' '{
    file = $1
    sub(/:.*/, "", file)
    split(file, from, "/")
    split($2, to, "/")
    if (from[3] != to[2] && from[3] != "common" && to[2] != "common") print file, $2, from[3], to[2]
  }'
}

breaks() {
  feature_includes | awk '
    function rank(folder) {
      if (folder ~ /^(role|item|bag|scene|time|sysmsg)$/) return 0
      if (folder ~ /^(widgets|dialogs)$/) return 1
      return 2
    }
    {
      if (rank($4) > rank($3) || (rank($3) == 2 && rank($4) == 2 && $2 !~ /_(data|ctrl)\.h$/)) print $1 " " $2
      pair[$3 " " $4] = 1
    }
    END {
      for (p in pair) {
        split(p, ab, " ")
        if (ab[1] < ab[2] && ((ab[2] " " ab[1]) in pair)) print "mutual " p
      }
    }' | LC_ALL=C sort -u
}

case $mode in
--list)
  echo "# Breaks of the feature graph that stand today. This list may only shrink: tools/check_layers.sh --list"
  echo "# prints what it should hold. The rules are in docs/features.md."
  breaks
  ;;
--figures)
  feature_includes | awk '
    {
      includes++
      if (pair[$3 " " $4]++ == 0) fanout[$3]++
    }
    END {
      for (p in pair) {
        split(p, ab, " ")
        if (ab[1] < ab[2] && ((ab[2] " " ab[1]) in pair)) mutual++
      }
      for (f in fanout) if (fanout[f] > widest) { widest = fanout[f]; name = f }
      print "includes between feature folders " includes
      print "pairs of folders that include each other " mutual + 0
      print "largest fan-out " widest " (" name ")"
    }'
  echo "breaks listed $(grep -cv '^#' $exceptions || true)"
  ;;
check)
  check_layers
  listed=$({ grep -v '^#' $exceptions || true; } | LC_ALL=C sort -u)
  standing=$(breaks)
  new=$(LC_ALL=C comm -13 <(echo "$listed") <(echo "$standing") | sed '/^$/d')
  stale=$(LC_ALL=C comm -23 <(echo "$listed") <(echo "$standing") | sed '/^$/d')
  if [[ -n $new ]]; then
    echo "These includes break the feature graph (docs/features.md): include another feature's *_data.h or"
    echo "*_ctrl.h only, or move what is shared into the models or the framework."
    echo "$new"
  fi
  if [[ -n $stale ]]; then
    echo "These lines of $exceptions are no longer needed; remove them, or run"
    echo "tools/check_layers.sh --list > $exceptions"
    echo "$stale"
  fi
  count=$(grep -cv '^#' $exceptions || true)
  if ((count != most)); then
    echo "$exceptions holds $count lines and may hold $most: it may only shrink. If it shrank, lower"
    echo "'most' in $0 to $count."
  fi
  [[ -z $new && -z $stale ]] && ((count == most))
  ;;
*)
  echo "usage: $0 [--list | --figures]" >&2
  exit 2
  ;;
esac
