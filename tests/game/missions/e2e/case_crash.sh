#!/usr/bin/env bash
# Case N's story killed with SIGKILL at KILLS frames picked at random across
# the whole run, one in each slice of it. Each run starts from the saves a
# player has after case N-1 (a fresh install for case 1). After each kill
# every save in the data folder still loads, the game boots again on the
# folder to where the saves say (the intro or the detective room), and
# nothing the saves held at the kill is lost or rolled back by that boot.
#   case_crash.sh N KILLS DETECTIVE STANDIN [SEED]
# The seed is printed; CASE_CRASH_SEED=N (or the fifth argument) replays a
# run, CASE_CRASH_JOBS sets how many kills run at once (default 6).
set -uo pipefail
here=$(dirname "$(realpath "$0")")
n=$1
kills=$2
detective=$(realpath "$3")
standin=$(realpath "$4")
source "$here/../../shell/e2e/standin.sh"
source "$here/story_lib.sh"
fail() { echo "case${n}_crash: $*" >&2; exit 1; }
parallel=${CASE_CRASH_JOBS:-6}
seed=${5:-${CASE_CRASH_SEED:-$(( $(date +%s%N) % 1000000007 ))}}
echo "case${n}_crash: seed $seed (replay with CASE_CRASH_SEED=$seed)"

begin_with_standin "$standin"
story=$work/story.txt
whole_story "$n" "$story"
common=(--headless --services "http://$http_addr" --ntp-host "$ntp_addr")
game() { "$detective" "${common[@]}" "$@"; }
# The saves every run starts from.
mkdir -p "$work/start"
[ "$n" = 1 ] || write_saves_after "$((n - 1))" "$work/start" game
start_from() { rm -rf "$1" && cp -r "$work/start" "$1"; }

# The whole story once, for the number of frames it takes (twice at most:
# on a loaded machine an await of the story can time out).
mkdir full
for try in 1 2; do
  start_from full/data
  (cd full && game --data "$work/full/data" --script "$story" >run.out 2>run.err) && break
  [ "$try" = 2 ] && { cat full/run.out full/run.err >&2; fail "the story does not run to its end"; }
done
total=$(sed -n 's/^script .* passed after \([0-9]*\) frames$/\1/p' full/run.out)
[ -n "$total" ] || fail "the story run did not say how many frames it took"
echo "case${n}_crash: the story takes $total frames"

# One frame in each of the slices of the run; the last second is
# left out, as a run's frame count moves a little with the awaits.
RANDOM=$seed
span=$(( total > 120 ? total - 60 : total ))
frames=()
for ((i = 0; i < kills; i++)); do
  lo=$(( 1 + i * span / kills )) hi=$(( (i + 1) * span / kills ))
  frames+=( $(( lo + ((RANDOM << 15) | RANDOM) % (hi - lo + 1) )) )
done
echo "case${n}_crash: killing at frames ${frames[*]}"

# Every save of a data folder, checked and flattened into lines "FILE ITEM"
# for comparing a folder before and after a boot; prints why when one does
# not load.
#   read_saves DATA_FOLDER
read_saves() {
  local data=$1 file name filter text
  for file in "$data"/* "$data"/zelkor/*; do
    [ -f "$file" ] || continue
    name=${file#"$data"/}
    case $name in
      *.tmp[0-9]*_[0-9]*)
        [ -f "${file%.tmp*}" ] || { echo "$name, a temporary file, is the only copy of its save"; return 1; }
        continue ;;
      *.bad) echo "$name: the game found a save it could not read"; return 1 ;;
    esac
    case $name in
      # Keys with values: the case's values, the watched paragraphs, the
      # tutorial's steps. Of the settings only where the player is; the
      # counters (stamina, ads, times) move on their own.
      Setting)
        filter='. as $d | $d.keys | to_entries[] | .key as $i
          | if (.value | test("^(LastMission|Mission0|NarrativeOk|IsCloseCaseOK_.*|OK_.*|.*Unlock)$"))
            then "\($f) \(.value)=\($d.values[$i])" else "\($f) \(.value)" end' ;;
      Mission*Clues) filter='.Clues[] | "\($f) \(.ID)"' ;;
      Mission*Role) filter='.RoleData[] | "\($f) \(.ID)"' ;;
      Mission*Reasons) filter='.Reasons[] | "\($f) \(.ID)"' ;;
      Mission*GuessData) filter='.GuessData[] | "\($f) \(.GuessID)"' ;;
      PlayerPrefs.json) filter='to_entries | map({key, value: .value.v}) | from_entries | keys[] | "\($f) \(.)"' ;;
      zelkor/*) filter='empty' ;;
      *) filter='select(has("keys") and has("values")) | . as $d | $d.keys
           | to_entries[] | "\($f) \(.value)=\($d.values[.key])"' ;;
    esac
    # One jq a file parses it and lists what it holds.
    case $name in
      PlayerPrefs.json)
        jq -r --arg f "$name" "$filter" "$file" || { echo "$name does not parse"; return 1; } ;;
      zelkor/zelkor.data)
        text=$(decipher_user_record "$file") && jq -r --arg f "$name" "$filter" <<<"$text" ||
          { echo "$name does not decipher"; return 1; } ;;
      *)
        [ "$(head -c 3 "$file" | xxd -p)" = efbbbf ] || continue
        text=$(decipher_setting "$file" 2>/dev/null) && [ -n "$text" ] &&
          jq -r --arg f "$name" "$filter" <<<"$text" || { echo "$name does not decipher"; return 1; } ;;
    esac
  done
}

# Of the saves read at a kill, what a boot must keep. A tutorial cut short
# starts again from its first step: until its flags hold "GuideOK" the boot
# drops them, the watched paragraphs and the cases' progress, by design (and
# the same for a replayed case 1 and its own tutorial flags).
#   kept_at_boot < SAVE_LINES
kept_at_boot() {
  local lines
  lines=$(cat)
  grep -qx 'Guide GuideOK=1' <<<"$lines" ||
    lines=$(grep -vE '^(Guide|SayChatData|Mission[0-9]+(Role|Clues|GuessData|GuessMapData|Reasons)?) ' <<<"$lines")
  grep -qx 'Guide2 GuideOK=1' <<<"$lines" ||
    lines=$(grep -vE '^(Guide2|SayChatData1|Mission1_Back(Role|Clues|GuessData|GuessMapData|Reasons)?) ' <<<"$lines")
  printf '%s\n' "$lines"
}

# The title again on a killed run's folder, its start button, and where the
# saves lead: the first case's intro until it has been played, else the room.
resume_script() {
  local setting last="" narrative=""
  if setting=$(decipher_setting "$1/Setting" 2>/dev/null); then
    last=$(record_value "$setting" LastMission 0)
    narrative=$(record_value "$setting" NarrativeOk 0)
  fi
  local goal=StartM1Panel
  [ "${last:-0}" != 0 ] || [ "$narrative" = 1 ] && goal=DetectivePanel
  cat <<SCRIPT
await 30 Window_Start/StartBanner/StartBtn
await-log 30 -----ServerBackInfo
wait 3
tap StartBtn
wait 1.5
await 20 $goal
wait 1
quit
SCRIPT
}

# One kill and its checks in the folder kill-N; the verdict goes to its
# file "verdict", the first word "ok" or "fail".
#   crash_once N FRAME
crash_once() {
  local dir=$work/kill-$1 frame=$2 tries code
  cd "$dir" || return
  for tries in 1 2; do
    rm -rf ./*.png
    start_from "$dir/data"
    # (The shell's own word on the killed program goes nowhere.)
    { "$detective" "${common[@]}" --data "$dir/data" --script "$story" --kill-at-frame "$frame" \
        >run.out 2>run.err; } 2>/dev/null
    code=$?
    [ "$code" = 137 ] || [ "$code" = 0 ] && break
    # A loaded machine can make an await of the story time out; once more.
    [ "$tries" = 1 ] && echo "note: the first try failed: $(tail -1 run.err)" >note
  done
  case $code in
    137) ;;
    0) echo "note: the run ended at $(sed -n 's/.* passed after \([0-9]*\) frames$/\1/p' run.out) frames, before frame $frame" >>note ;;
    *) echo "fail frame $frame: the run failed before its kill: $(tail -1 run.err)" >verdict; return ;;
  esac
  read_saves data >before || { echo "fail frame $frame: after the kill, $(tail -1 before)" >verdict; return; }
  resume_script data >resume.txt
  "$detective" "${common[@]}" --data "$dir/data" --script resume.txt >boot.out 2>boot.err || {
    echo "fail frame $frame: the game does not boot again: $(tail -1 boot.err)" >verdict; return; }
  if grep -E "cannot be deciphered|could not be loaded" boot.err >problem; then
    echo "fail frame $frame: the boot after the kill: $(head -1 problem)" >verdict; return
  fi
  read_saves data >after || { echo "fail frame $frame: after the boot, $(tail -1 after)" >verdict; return; }
  if lost=$(kept_at_boot <before | sort | comm -23 - <(sort after)) && [ -n "$lost" ]; then
    echo "fail frame $frame: the boot lost what the saves held: $(tr '\n' ' ' <<<"$lost")" >verdict
    return
  fi
  echo "ok frame $frame: $(kept_at_boot <before | wc -l) saved items kept" >verdict
}

running=() still=()
for ((i = 0; i < kills; i++)); do
  mkdir "kill-$i"
  if [ "${#running[@]}" -ge "$parallel" ]; then
    wait -n "${running[@]}"
    for pid in "${running[@]}"; do kill -0 "$pid" 2>/dev/null && still+=("$pid"); done
    running=("${still[@]}") still=()
  fi
  crash_once "$i" "${frames[i]}" &
  running+=($!)
done
wait "${running[@]}"

failed=0
for ((i = 0; i < kills; i++)); do
  verdict=$(cat "kill-$i/verdict" 2>/dev/null || echo "fail frame ${frames[i]}: no verdict")
  echo "case${n}_crash: $verdict"
  [ -f "kill-$i/note" ] && echo "case${n}_crash:   $(cat "kill-$i/note")"
  [[ $verdict == ok* ]] || failed=$((failed + 1))
done
[ "$failed" = 0 ] || fail "$failed of $kills kills broke the saves (seed $seed)"
echo "case${n}_crash: passed"
