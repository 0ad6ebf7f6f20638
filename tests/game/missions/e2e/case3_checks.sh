# Case 3's checks of the saves, for the case runners (sourced; `fail` is
# the runner's). Only what the case leaves for the later cases' runs is here
# until case 3's story is written.
case3_middle() { :; }
case3_end() { :; }

# What a player's saves hold after case 3 beyond the chapter: the room's beat into case 3 written its flag.
case3_leaves() {
  cat <<'JSON'
{"Guide": ["M3Start"]}
JSON
}
