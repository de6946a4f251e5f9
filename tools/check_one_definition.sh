#!/usr/bin/env bash
# Two classes of one name in one namespace, written in two files, are one class to the linker: whichever of their
# inline members it keeps serves both, and the other's layout is read through it. Such a pair compiles and links
# cleanly and corrupts memory at run. This lists each name that a namespace defines in more than one file (a class at
# the outer level of a file, outside an anonymous namespace).
set -euo pipefail
cd "$(dirname "$0")/.."
clashes=$(git ls-files -co --exclude-standard 'src/*.h' 'src/*.cpp' 'sandbox/*.h' 'sandbox/*.cpp' 'tests/*.h' \
  'tests/*.cpp' 'tools/*.h' 'tools/*.cpp' 'bench/*.h' 'bench/*.cpp' | xargs awk '
  FNR == 1 { depth = 0; anonymous = 0 }
  /^namespace [A-Za-z_:]+ \{/ { name[++depth] = $2; next }
  /^namespace \{/ { name[++depth] = ""; ++anonymous; next }
  /^\}  \/\/ namespace/ { if (depth > 0) { if (name[depth] == "") --anonymous; --depth } next }
  /^(struct|class) [A-Za-z_0-9]+( final)?( :[^{;]*)? \{/ {
    if (anonymous) next
    path = ""
    for (i = 1; i <= depth; ++i) path = path name[i] "::"
    key = path $2
    if (key in where && where[key] != FILENAME) print key ": " where[key] " and " FILENAME
    else where[key] = FILENAME
  }')
if [[ -n $clashes ]]; then
  echo "$clashes"
  echo "Rename one of each pair, or move the one class that both mean into a header they share."
  exit 1
fi
