#!/usr/bin/env bash
# Keeps docs/features.md in step with the folders of src/game/ (one row a folder, its state, views, sandbox file
# and tests as they are), and the texts of each folder under its own namespace.
set -euo pipefail
cd "$(dirname "$0")/.."
index=docs/features.md
failed=0
fail() {
  echo "$index: $*"
  failed=1
}

# The rows: | `folder` | meaning | state | `Link` ... | `file.cpp` ... | `tests/game/folder/` |
rows=$(grep -E '^\| `[a-z_]+` \|' $index)
listed=$(echo "$rows" | awk -F'|' '{gsub(/[ `]/, "", $2); print $2}')
present=$(find src/game -mindepth 1 -maxdepth 1 -type d ! -name common -printf '%f\n' | LC_ALL=C sort)
for folder in $(LC_ALL=C comm -13 <(echo "$listed" | LC_ALL=C sort) <(echo "$present")); do
  fail "src/game/$folder/ has no row"
done
for folder in $(LC_ALL=C comm -23 <(echo "$listed" | LC_ALL=C sort) <(echo "$present")); do
  fail "the row of $folder names no folder"
done
if [[ $(echo "$listed" | LC_ALL=C sort -u) != $(echo "$listed" | LC_ALL=C sort) ]]; then fail "a folder has two rows"; fi
if [[ $listed != $(echo "$listed" | LC_ALL=C sort) ]]; then fail "the rows are not in the order of their folders' names"; fi

# The plan of modules names only what the table of src/app/modules.cpp does not make yet.
for module in $(grep -v '^//' data/features/later_modules.txt); do
  if grep -qF "Make<$module>" src/app/modules.cpp; then
    echo "data/features/later_modules.txt: $module is made in src/app/modules.cpp; remove it from the plan"
    failed=1
  fi
done

cells() { echo "$1" | grep -oE '`[^`]+`' | tr -d '`' || true; }

while IFS='|' read -r _ folder meaning state views sandbox tests _; do
  folder=$(cells "$folder")
  state=${state// /}
  [[ -d src/game/$folder ]] || continue
  [[ -n ${meaning// /} ]] || fail "$folder says nothing of what it is"

  missing=$(grep -rF "TODO(game/$folder)" src | wc -l || true)
  case $state in
  built) ((missing == 0)) || fail "$folder is built, but src/ has $missing TODO(game/$folder) lines" ;;
  part | stub) ((missing > 0)) || fail "$folder is $state, but src/ has no TODO(game/$folder) line left: it is built" ;;
  *) fail "$folder has the state '$state'; it is built, part or stub" ;;
  esac

  links=$(cells "$views")
  for link in $links; do
    grep -rqF "\"$link\"" data/features/*.json || grep -qxF "$link" data/features/later_views.txt ||
      fail "$folder names the view link $link, which no file of data/features/ declares"
  done
  # A view names its node to its base (FooView(ViewDef("Foo"))), or is made with it (make_unique<Foo>(ViewDef("Foo")),
  # or a member foo_(ViewDef("Foo")) of its owner).
  built=$(grep -rhoE '([A-Za-z]*View\(|make_unique<[A-Za-z]+>\(|[a-z_]+_\()ViewDef\("[^"]+"' "src/game/$folder" |
    sed -E 's/.*ViewDef\("//; s/"$//' | sort -u || true)
  for link in $built; do
    grep -qxF "$link" <<<"$links" || fail "$folder builds the view $link, which its row does not name"
  done

  for file in $(cells "$sandbox"); do
    [[ -f sandbox/features/$file ]] || fail "$folder names sandbox/features/$file, which is not there"
  done

  if [[ -f src/game/$folder/${folder}_view.h && -f src/game/$folder/${folder}_views.h ]]; then
    fail "$folder declares its views in both ${folder}_view.h and ${folder}_views.h; keep one"
  fi

  named=$(cells "$tests")
  if [[ -d tests/game/$folder ]]; then
    [[ $named == "tests/game/$folder/" ]] || fail "$folder does not name its tests, tests/game/$folder/"
  else
    [[ -z $named ]] || fail "$folder names $named, which is not there"
  fi
done <<<"$rows"

# The texts: those of src/game/<folder>/ are under Language::<Folder>, the folder's name without its underscores in
# any case; the shared ones are in game/common/, under Language::Common.
texts=$(grep -rlE '^namespace (tavo::)?Language' src/game || true)
mismatches=$(awk '
  FNR == 1 { depth = 0 }
  /^namespace [A-Za-z_:]* ?\{$/ { stack[++depth] = $2 == "{" ? "" : $2; next }
  /^}  \/\/ namespace/ { depth--; next }
  /^(inline )?constexpr / {
    path = ""
    for (i = 1; i <= depth; i++) path = path (path == "" ? "" : "::") stack[i]
    if (path !~ /(^|::)Language(::|$)/) next
    sub(/^.*Language(::)?/, "", path)
    sub(/::.*/, "", path)
    split(FILENAME, parts, "/")
    folder = parts[3]
    gsub(/_/, "", folder)
    if (tolower(path) != folder) print FILENAME ": Language::" path
  }' $texts | sort -u)
if [[ -n $mismatches ]]; then
  echo "These texts are not under the namespace of their folder (docs/features.md, Names):"
  echo "$mismatches"
  failed=1
fi

exit $failed
