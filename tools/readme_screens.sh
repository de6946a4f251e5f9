#!/usr/bin/env bash
# Takes the README's pictures again, each from a fresh sandbox, the way a player reaches the screen:
#   tools/readme_screens.sh [NAME...]      (default: all of them; the driver of build/release, or $DRIVE)
# Each picture waits until the notices of its road have faded, and the frame counter is off.
set -euo pipefail
cd "$(dirname "$0")/.."
drive=${DRIVE:-build/release/tavo-drive}
out=${OUT:-docs/screens}
[[ -x $drive ]] || { echo "No $drive: run ./run build first." >&2; exit 1; }

start='login 云游
cmd fps off
gm @level 80
wait 3'

declare -A road
road[world]="$start
wait 4"
road[fight]="$start
open NewlyBossView#Wild#WildBoss
wait 1
tap 挑  战
wait 25"
road[boss_hall]="$start
open NewlyBossView#Wild#WildBoss
wait 2"
road[growth]="$start
gm @additem 4101 30
gm @strengthen all 3
wait 1
open Equipment#StrengthMain
wait 2"
road[guild]="$start
gm @bots
gm @charge 6000
open Guild#GuildJoinList
wait 1
tap item_1/btn_join_req
wait 2
tap tab_GuildMember
wait 2"
road[activity]="$start
gm @charge 6000
wait 4
gm @actopen 73
wait 1
open ActivityBrilliant2#Act73
wait 2"
road[cross]="$start
gm @crossserver
wait 8
cmd fps off
wait 1"
road[bag]="$start
gm @charge 6000
wait 4
open MainBagView#BagView
wait 2"

names=("$@")
[[ ${#names[@]} -gt 0 ]] || names=(world fight boss_hall growth guild activity cross bag)
for name in "${names[@]}"; do
  [[ -n ${road[$name]:-} ]] || { echo "No road for $name; the roads: ${!road[*]}" >&2; exit 1; }
  printf '%s\nshot %s\n' "${road[$name]}" "$(realpath "$out")/$name.png" | "$drive" >/dev/null 2>"/tmp/readme_screens_$name.log" ||
    { echo "$name: the driver failed, see /tmp/readme_screens_$name.log" >&2; exit 1; }
  echo "$out/$name.png"
done
