#!/usr/bin/env bash
# The title screen in each language the game draws its name in: the sign and
# the start button are the language's own pictures. With TITLE_SCREENSHOTS set
# to a folder, the screenshots are copied there (docs/title_ja.png and
# docs/title_zh.png come from this).
#   title_languages.sh DETECTIVE STANDIN
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
source "$here/standin.sh"
fail() { echo "title_languages: $*" >&2; exit 1; }

begin_with_standin "$standin"
# language, title picture, start button picture (Japanese keeps the English button)
for row in "ja start_title_jp start_btn_en" "zh start_title_cn start_btn_cn" "en start_title_en start_btn_en"; do
  read -r lang title button <<<"$row"
  run_game "$lang" "the $lang boot failed" "$detective" --headless --language "$lang" \
    --data "$work/data-$lang" --services "http://$http_addr" --ntp-host "$ntp_addr" \
    --script "$here/title_shot.txt"
  grep -q "^GameName  Image sprite=$title " "$lang.out" ||
    { cat "$lang.out" >&2; fail "the $lang title does not show $title"; }
  grep -q "^StartBtn  Image sprite=$button " "$lang.out" ||
    { cat "$lang.out" >&2; fail "the $lang start button does not show $button"; }
  [ -s title.png ] || fail "no $lang screenshot"
  mv title.png "title_$lang.png"
  if [ -n "${TITLE_SCREENSHOTS:-}" ]; then cp "title_$lang.png" "$TITLE_SCREENSHOTS/"; fi
done
echo "title_languages: passed"
