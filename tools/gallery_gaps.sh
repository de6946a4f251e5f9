#!/usr/bin/env bash
# Lists the views in src/ that no walk of the gallery opened, and what the walks pressed that is worth a look:
# the tabs made in code, the buttons that restarted the client, and those whose change of the role was undone. Run it after ./run gallery.
set -euo pipefail
cd "$(dirname "$0")/.."
reached=${1:-build/gallery/reached}
[[ -d $reached ]] || { echo "No $reached: run ./run gallery first." >&2; exit 1; }

# Every class that derives from View, through any chain of bases, with the file that declares it. Those that other
# views derive from are left out: a walk opens only what is made.
views=$(grep -rhoE --include='*.h' --include='*.cpp' 'class [A-Za-z0-9_]+( final)? : (public )?[A-Za-z0-9_:<>]+(, (public )?[A-Za-z0-9_:<>]+)*' src |
  awk '{
    name = $2; bases = $0; sub(/^[^:]*: /, "", bases); gsub(/public |<[^>]*>|[a-z]+::/, "", bases)
    n = split(bases, list, ", "); for (i = 1; i <= n; ++i) base[name] = base[name] " " list[i]
  }
  END {
    view["View"] = 1
    do { grew = 0
      for (c in base) if (!(c in view)) { n = split(base[c], list, " "); for (i = 1; i <= n; ++i) if (list[i] in view) { view[c] = 1; grew = 1; break } }
    } while (grew)
    for (c in base) if (c in view) { n = split(base[c], list, " "); for (i = 1; i <= n; ++i) parent[list[i]] = 1 }
    for (c in view) if (!(c in parent)) print c
  }' | sort)

opened=$(cat "$reached"/*.txt | awk '$1 == "view" { print $2 }' | sort -u)
missed=$(comm -23 <(echo "$views") <(echo "$opened"))
echo "views: $(echo "$views" | wc -l) made, $(comm -12 <(echo "$views") <(echo "$opened") | wc -l) opened"
echo "not opened: $(echo "$missed" | grep -c . || true)"
echo "$missed" | sed 's/^/  /'
echo "tabs made in code that were pressed: $(cat "$reached"/*.txt | awk '$1 == "tab"' | sort -u | wc -l)"
cat "$reached"/*.txt | awk '$1 == "tab" { print "  " $2 " " $3 }' | sort -u
echo "buttons that restarted the client:"
cat "$reached"/*.txt | awk '$1 == "restart" { print "  " $2 " " $3 }' | sort -u
echo "buttons whose change of the role was undone, with what they changed:"
cat "$reached"/*.txt | awk '$1 == "undone" { print "  " $2 " " $3 " " $4 }' | sort -u
