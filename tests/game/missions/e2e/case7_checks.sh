# Case 7's checks of the saves, for the case runners (sourced; `fail` is
# the runner's). Only what the case leaves for the later cases' runs is here
# until case 7's story is written.
case7_middle() { :; }
case7_end() { :; }

# What a player's saves hold after case 7 beyond the chapter: the room's call into case 7 written its flag, the paid unlock.
case7_leaves() {
  cat <<'JSON'
{"Setting": {"Mission7Unlock": "1"}, "Guide": ["M7Start"]}
JSON
}
