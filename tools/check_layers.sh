#!/usr/bin/env bash
# Fails when a file includes a header of a layer that stands on its own. The order is that of CMakeLists.txt.
set -euo pipefail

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
