#!/usr/bin/env bash
# The title screen in each language: the sign and the start button are the
# language's own pictures, every button label reads the language's text from
# the texts table, every menu button is drawn, and nothing draws a line across
# the whole screen over the street (only the sky and the road of the backdrop
# are one colour from edge to edge). With TITLE_SCREENSHOTS set to a folder,
# the screenshots are copied there (docs/title_ja.png and docs/title_zh.png
# come from this).
#   title_languages.sh DETECTIVE STANDIN SCREENSHOT_LINES
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../../../..")
detective=$1
standin=$2
screenshot_lines=$3
source "$here/standin.sh"
fail() { echo "title_languages: $*" >&2; exit 1; }

texts="$source_dir/content/gamedatas/LanguageText.json"
# The text of KEY in the table's COLUMN (the last row of that id wins).
text_of() {
  jq -r --arg id "$1" --arg col "$2" '[.LanguageText[] | select(.ID == $id)] | last | .[$col] // empty' "$texts"
}
# Each button's label and the key of its text.
labels=("Window_Start/StartBanner/StartBtn/Text UI_Start_Start"
  "Window_Start/BtnGroup/SoundBtn/Text UI_Start_Sound"
  "Window_Start/BtnGroup/ShopBtn/Text UI_Start_Shop"
  "Window_Start/BtnGroup/LinkBtn/Text UI_Start_Rate"
  "Window_Start/BtnGroup/MoreGameBtn/Text UI_Start_More")

begin_with_standin "$standin"
# The title's backdrop at its own size: its rows of one colour are the sky
# and the road.
rsvg-convert "$source_dir/content/art/commtex/start_bg.svg" -o backdrop.png ||
  fail "cannot draw the backdrop (rsvg-convert, from scripts/setup)"

# language, title picture, start button picture (Japanese keeps the English
# button), column of the texts table
for row in "ja start_title_jp start_btn_en Ja" "zh start_title_cn start_btn_cn Ch" \
  "en start_title_en start_btn_en En"; do
  read -r lang title button column <<<"$row"
  {
    grep -v '^quit$' "$here/title_shot.txt"
    for label in "${labels[@]}"; do
      read -r path key <<<"$label"
      text=$(text_of "$key" "$column")
      [ -n "$text" ] || fail "the texts table has no $column text for $key"
      echo "expect $path $text"
    done
    echo quit
  } >"title_$lang.txt"
  run_game "$lang" "the $lang title failed" "$detective" --headless --language "$lang" \
    --data "$work/data-$lang" --services "http://$http_addr" --ntp-host "$ntp_addr" \
    --script "title_$lang.txt"
  grep -q "^GameName  Image sprite=$title " "$lang.out" ||
    { cat "$lang.out" >&2; fail "the $lang title does not show $title"; }
  grep -q "^StartBtn  Image sprite=$button " "$lang.out" ||
    { cat "$lang.out" >&2; fail "the $lang start button does not show $button"; }
  for menu in "SoundBtn sound_on" "ShopBtn ui_button" "LinkBtn ui_button" "MoreGameBtn ui_button"; do
    read -r name sprite <<<"$menu"
    grep -Eq "^ +$name  Image sprite=$sprite " "$lang.out" ||
      { cat "$lang.out" >&2; fail "the $lang $name is not drawn with $sprite"; }
  done
  [ -s title.png ] || fail "no $lang screenshot"
  mv title.png "title_$lang.png"
  "$screenshot_lines" "title_$lang.png" backdrop.png || fail "the $lang title has a line across"
  if [ -n "${TITLE_SCREENSHOTS:-}" ]; then cp "title_$lang.png" "$TITLE_SCREENSHOTS/"; fi
done
echo "title_languages: passed"
