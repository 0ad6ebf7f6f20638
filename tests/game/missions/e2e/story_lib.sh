# Shared by the runners of the cases' stories (case_story.sh, case_crash.sh,
# game_story.sh and bench/game_run.sh); sourced after standin.sh.
#
# Each case N has, beside this file:
#   caseN_story.txt      from the detective's room (idle, after enter_fresh.txt
#                        for case 1, else enter_room.txt) through the room's beat
#                        into the case and its first part, to a restart point
#   caseN_resume.txt     after a restart, from the room back to where the first
#                        part ended
#   caseN_story_end.txt  the rest of the case, ending in the detective's room
#   caseN_checks.sh      caseN_middle DATA and caseN_end DATA (checks of the
#                        saves at the restart point and at the end) and
#                        caseN_leaves (what a player's saves hold after the
#                        case, for the runs of later cases)
# Screenshots a case's scripts take are named caseN_<place>.png.
story_dir=$(dirname "${BASH_SOURCE[0]}")
story_dir=$(realpath "$story_dir")
story_standin=$(realpath "$story_dir/../../shell/e2e")

# The cases whose stories are written, in order.
story_cases() {
  local f n
  for f in "$story_dir"/case*_story.txt; do
    n=${f##*/case}
    n=${n%_story.txt}
    [[ $n =~ ^[0-9]+$ ]] && echo "$n"
  done | sort -n
}

# The cases one game plays in turn from a fresh install: case 1 and every
# next one whose story is written, up to the first gap.
story_chain() {
  local n expected=1
  for n in $(story_cases); do
    [ "$n" = "$expected" ] || break
    echo "$n"
    expected=$((n + 1))
  done
}

# How a run from the title reaches the room: a fresh install plays the
# first-run intro; after case 1 the title leads straight there.
#   entry_script CASE
entry_script() {
  if [ "$1" = 1 ]; then echo "$story_dir/enter_fresh.txt"; else echo "$story_dir/enter_room.txt"; fi
}

# The whole story of case N from the title, in one file (OUT).
#   whole_story CASE OUT
whole_story() {
  cat "$(entry_script "$1")" "$story_dir/case$1_story.txt" "$story_dir/case$1_story_end.txt" >"$2"
  echo quit >>"$2"
}

# The checks of the saves: every watched paragraph, case value and tutorial
# flag named must be there.
#   expect_watched DATA ID...
expect_watched() {
  local data=$1 watched missing
  shift
  watched=$(decipher_setting "$data/SayChatData") || fail "the watched paragraphs do not decipher"
  # One jq for all the ids: a run checks hundreds.
  missing=$(jq -r '.keys as $keys | $ARGS.positional[] | select(("WatchChat_" + .) as $k | $keys | index($k) | not)' \
    --args "$@" <<<"$watched") || fail "the watched paragraphs are not a record: $watched"
  [ -z "$missing" ] || fail "paragraph $(echo $missing) was not played"
}
#   expect_flags RECORD_JSON KEY...   (each set to "1")
expect_flags() {
  local record=$1 notset
  shift
  notset=$(jq -r '. as $d | $ARGS.positional[] | select(. as $k | ($d.keys | index($k)) as $i
    | $i == null or ($d.values[$i] | tostring) != "1")' --args "$@" <<<"$record") ||
    fail "not a record: $record"
  [ -z "$notset" ] || fail "$(echo $notset) is not set: $record"
}
#   expect_guides DATA KEY...
expect_guides() {
  local data=$1 guides
  shift
  guides=$(decipher_setting "$data/Guide") || fail "the tutorial flags do not decipher"
  expect_flags "$guides" "$@"
}
#   expect_case_values DATA CASE KEY...   (the case's operation values)
expect_case_values() {
  local data=$1 values
  values=$(decipher_setting "$data/Mission$2") || fail "the values of case $2 do not decipher"
  shift 2
  expect_flags "$values" "$@"
}

# After case N: its chapter ended (LastMission N, "MissionNFinish"), then
# the case's own checks.
#   expect_case_end DATA CASE
expect_case_end() {
  local data=$1 n=$2 settings
  settings=$(decipher_setting "$data/Setting") || fail "the settings do not decipher"
  [ "$(record_value "$settings" LastMission none)" = "$n" ] || fail "LastMission is not $n after case $n"
  [ "$(record_value "$settings" "Mission${n}Finish" none)" = 1 ] || fail "Mission${n}Finish is not set"
  "case${n}_end" "$data"
}

# A data folder as a player has it after case K: a game booted once to the
# title, with the chapters up to K ended and what each case leaves.
#   write_saves_after K DATA GAME_ARGS...
write_saves_after() {
  local k=$1 data=$2 i setting guide watched leaves chapter='{}'
  shift 2
  "$@" --data "$data" --script "$story_dir/../../investigation/e2e/hub_to_title.txt" \
    >"$data.boot.out" 2>"$data.boot.err" || { cat "$data.boot.out" "$data.boot.err" >&2; fail "the first boot failed"; }
  setting=$(decipher_setting "$data/Setting") || fail "the first boot's settings do not decipher"
  guide='{"keys":[],"values":[]}' watched='{"keys":[],"values":[]}'
  [ -f "$data/Guide" ] && { guide=$(decipher_setting "$data/Guide") || fail "the Guide file does not decipher"; }
  [ -f "$data/SayChatData" ] && { watched=$(decipher_setting "$data/SayChatData") || fail "SayChatData does not decipher"; }
  for ((i = 1; i <= k; i++)); do
    chapter=$(jq -c --arg n "$i" --arg o "$((i - 1))" '. + {("Mission\($n)Finish"): "1", ("OK_\($o)"): "1"}' <<<"$chapter")
    source "$story_dir/case${i}_checks.sh"
    leaves=$("case${i}_leaves") || fail "case $i says nothing of what it leaves"
    setting=$(set_pairs "$setting" "$(jq -c '.Setting // {}' <<<"$leaves")")
    guide=$(set_pairs "$guide" "$(jq -c '(.Guide // []) | map({(.): "1"}) | add // {}' <<<"$leaves")")
    watched=$(set_pairs "$watched" "$(jq -c '(.Watched // []) | map({("WatchChat_" + .): "1"}) | add // {}' <<<"$leaves")")
  done
  setting=$(set_pairs "$setting" "$(jq -c --arg k "$k" '. + {"LastMission": $k}' <<<"$chapter")")
  encipher_save "$data/Setting" "$setting"
  encipher_save "$data/Guide" "$guide"
  encipher_save "$data/SayChatData" "$watched"
}

# Keeps the screenshots of case N (caseN_*.png in the folder the game ran
# in) in SHOTS, when a folder is given.
#   keep_shots CASE FROM SHOTS
keep_shots() {
  local shot
  [ -n "$3" ] || return 0
  mkdir -p "$3"
  for shot in "$2"/case"$1"_*.png; do
    [ -f "$shot" ] && cp "$shot" "$3/"
  done
  return 0
}
