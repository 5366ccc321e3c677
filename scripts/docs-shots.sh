#!/usr/bin/env bash
# Copies the end-to-end suite's screenshots that the README's gallery shows into docs/, after
# `ctest --preset default -L e2e` has taken them:
#   scripts/docs-shots.sh [BUILD_DIR=build/default]
# A shot that is missing is reported and the old picture in docs/ is kept.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
e2e="${1:-$root/build/default}/tests/e2e"
missing=0
# Each line: the test's folder, the shot, and its name in docs/ when that differs.
while read -r test shot name; do
  [ -z "$test" ] && continue
  name=${name:-$shot}
  if [ -s "$e2e/$test/shots/$shot.png" ]; then
    cp "$e2e/$test/shots/$shot.png" "$root/docs/$name.png"
  else
    echo "docs-shots: no $test/shots/$shot.png" >&2
    missing=1
  fi
done <<'LIST'
lobby_tables table-list-stakes
lobby_tables table-list-tables
guest login-home login-screen-english
guest login-guest-lobby lobby-icon-grid
guest login-guest-table-list lobby-table-list
profile_settings profile-info
profile_settings settings-switched
store_purchase shop-store
lobby_board board-created
poker_hand poker-turn
poker_hand poker-result
threecard_round threecard-squeeze
threecard_round threecard-summary
baicao_round baicao-result
maubinh_hand maubinh-panel
maubinh_hand maubinh-compared-row
maubinh_chiat_hand maubinh-chiat-declare
maubinh_chiat_hand maubinh-chiat-aces
lieng_hand lieng-turn
boogyi_hand boogyi-panel
boogyi_hand boogyi-result
xito_hand xito-choice
xito_hand xito-result
shankoemee_hand shankoemee-reveal
shankoemee_hand shankoemee-payout
goldenshan_hand goldenshan-reveal
goldenshan_hand goldenshan-check
goldenshan_hand goldenshan-payout
highlow_round highlow-bets
highlow_round highlow-result
baccarat_round baccarat-hands
baccarat_round baccarat-road
xocdia_round xocdia-board
xocdia_round xocdia-payout
xocdiaken_round xocdiaken-board
xocdiaken_round xocdiaken-payout
redblack_round redblack-bets
redblack_round redblack-result
dragontiger_round dragontiger-bets
dragontiger_round dragontiger-result
baucua_round baucua-bets
baucua_round baucua-result
baucua_board_round baucua-board-result
abcd_round abcd-deal
abcd_round abcd-result
big_small bigsmall-result big-small-result
mini_baucua minibaucua-stake
mini_baucua minibaucua-result mini-baucua-result
slot_spin slot-lines slot-winning-line
slot_spin slot-big-win
slot_open slot-idle slot-reels
slot_thantai_dealt slot-thantai-bonus
slot_hoaqua_dealt slot-hoaqua-fruit
slot_tamquoc_dealt slot-tamquoc-win
slot_tamquoc_gamble slot-tamquoc-double-up
slot_tamquoc_gamble slot-tamquoc-gamble-won
slot_thantai_gamble slot-thantai-gamble-won
slot_hoaqua_gamble slot-hoaqua-gamble-won
slot_tayduky_gamble slot-tayduky-gamble-won
slot_thantai_bonus slot-thantai-ended
slot_hoaqua_bonus slot-hoaqua-summary
slot_tamquoc_bonus slot-tamquoc-freespins
slot_tayduky_bonus slot-tayduky-boxes
slot_tayduky_bonus slot-tayduky-bonus
fault_server_killed lost popup-connection-lost
language_table myanmar-lobby
language_table myanmar-table
language_settings login-myanmar myanmar-login
panels_menu panels-profile
panels_menu panels-rankings
panels_menu panels-rankings-exchange
panels_menu panels-friends
panels_menu panels-mail
panels_menu panels-mail-deleted
panels_menu panels-mail-sent
panels_menu panels-notices
panels_menu panels-events-gifts
panels_menu panels-giftcode
panels_games panels-wheel
panels_games panels-minipoker
panels_games panels-jackpots
panels_games panels-bigsmall
panels_games panels-exchange
panels_games panels-exchange-sent
panels_games panels-exchange-history
panels_games panels-topup
panels_games panels-topup-amounts
panels_games panels-shop
panels_games panels-vip
panels_games panels-rebate
panels_rewards panels-login-reward
panels_rewards panels-daily
panels_rewards panels-chest
big_small_dealt bigsmall-dealt-won
mini_baucua_dealt minibaucua-dealt-result
mini_poker_dealt minipoker-dealt-win
lieng_dealt lieng-dealt-call
lieng_dealt lieng-dealt-result3 lieng-dealt-result
xito_dealt xito-dealt-choice
xito_dealt xito-dealt-call
xito_dealt xito-dealt-result1 xito-dealt-result
goldenshan_dealt goldenshan-dealt-1
boogyi_dealt boogyi-dealt-3
maubinh_dealt maubinh-dealt-2-fouled maubinh-dealt-fouled
maubinh_dealt maubinh-dealt-1 maubinh-dealt-result
maubinh_chiat_dealt maubinh-chiat-dealt-3 maubinh-chiat-dealt
unanswered_request unanswered-toast
unanswered_request unanswered-levelup
level_up level-up
poker_dealt poker-dealt-result1
threecard_dealt threecard-dealt-1 threecard-dealt-pot
baicao_dealt baicao-dealt-2
shankoemee_dealt shankoemee-dealt-1-reveal shankoemee-dealt
highlow_dealt highlow-dealt-paid2
dragontiger_dealt dragontiger-dealt-paid1
redblack_dealt redblack-dealt-result1
baccarat_dealt baccarat-dealt-paid2
abcd_dealt abcd-dealt-paid2
baucua_dealt baucua-dealt-paid2
xocdia_dealt xocdia-dealt-paid2
xocdia_banker_dealt xocdia-banker-covering
xocdia_banker_dealt xocdia-banker-paid3
LIST
exit "$missing"
