#!/usr/bin/env bash
# Copies the end-to-end suite's screenshots that the README's gallery shows into docs/, after
# `ctest --preset default -L e2e` has taken them:
#   scripts/docs-shots.sh [BUILD_DIR=build/default]
# A shot that is missing is reported and the old picture in docs/ is kept.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
e2e="${1:-$root/build/default}/tests/e2e"
missing=0
while read -r test shot; do
  [ -z "$test" ] && continue
  if [ -s "$e2e/$test/shots/$shot.png" ]; then
    cp "$e2e/$test/shots/$shot.png" "$root/docs/$shot.png"
  else
    echo "docs-shots: no $test/shots/$shot.png" >&2
    missing=1
  fi
done <<'LIST'
lobby_tables table-list-stakes
lobby_tables table-list-tables
guest login-guest-lobby
guest login-guest-table-list
profile_settings profile-info
profile_settings settings-switched
store_purchase shop-store
lobby_board board-created
poker_hand poker-turn
poker_hand poker-result
threecard_round threecard-squeeze
baicao_round baicao-result
maubinh_hand maubinh-panel
maubinh_chiat_hand maubinh-chiat-declare
lieng_hand lieng-turn
boogyi_hand boogyi-result
xito_hand xito-choice
shankoemee_hand shankoemee-payout
goldenshan_hand goldenshan-check
highlow_round highlow-bets
baccarat_round baccarat-hands
baccarat_round baccarat-road
xocdia_round xocdia-board
xocdiaken_round xocdiaken-board
redblack_round redblack-bets
dragontiger_round dragontiger-bets
baucua_round baucua-bets
baucua_board_round baucua-board-result
abcd_round abcd-deal
big_small bigsmall-result
mini_baucua minibaucua-stake
slot_spin slot-lines
LIST
exit "$missing"
