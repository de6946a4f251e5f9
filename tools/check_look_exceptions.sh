#!/usr/bin/env bash
# Keeps the list of the machine look's flaws (tools/look_exceptions.txt, docs/look.md) in order and shrinking. The
# gallery tests compare each line with what they find on their pictures; this checks the list as a whole.
set -euo pipefail
cd "$(dirname "$0")/.."
exceptions=tools/look_exceptions.txt
# The list may only shrink. This is the most lines it may hold: when it loses some, lower it to match.
most=12
failed=0
lines=$(grep -v '^#' $exceptions || true)
bad=$(echo "$lines" | sed '/^$/d' | grep -vE '^[^ ]+ (clipped|overlap|under|offscreen|raw|empty|selected|widow|cut) [^ ]+( [^ ]+)?$' || true)
if [[ -n $bad ]]; then
  echo "These lines of $exceptions are not PICTURE KIND PATH [OTHER]:"
  echo "$bad"
  failed=1
fi
if [[ $lines != $(echo "$lines" | LC_ALL=C sort -u) ]]; then
  echo "$exceptions is not sorted, or has a line twice; TAVO_LOOK_UPDATE=1 writes it in order"
  failed=1
fi
count=$(echo "$lines" | sed '/^$/d' | wc -l)
if ((count > most)); then
  echo "$exceptions holds $count lines and may hold $most: it may only shrink. A new flaw is mended, not listed."
  failed=1
elif ((count < most)); then
  echo "$exceptions shrank to $count lines: lower 'most' in $0 to $count."
  failed=1
fi
exit $failed
