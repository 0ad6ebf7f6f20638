# Case 4's checks of the saves, for the case runners (sourced; `fail` is
# the runner's). Only what the case leaves for the later cases' runs is here
# until case 4's story is written.
case4_middle() { :; }
case4_end() { :; }

# What a player's saves hold after case 4 beyond the chapter: case 4's own start flag, the room's words before it, the paid unlock.
case4_leaves() {
  cat <<'JSON'
{"Setting": {"Mission4Unlock": "1"}, "Guide": ["M4Start"], "Watched": ["S6135", "S6156", "S6145"]}
JSON
}
