# Case 2's checks of the saves, for the case runners (sourced; `fail` is
# the runner's). Only what the case leaves for the later cases' runs is here
# until case 2's story is written.
case2_middle() { :; }
case2_end() { :; }

# What a player's saves hold after case 2 beyond the chapter: the room's beat into case 2 written its flag.
case2_leaves() {
  cat <<'JSON'
{"Guide": ["M2Start"]}
JSON
}
