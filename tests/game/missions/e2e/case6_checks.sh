# Case 6's checks of the saves, for the case runners (sourced; `fail` is
# the runner's). Only what the case leaves for the later cases' runs is here
# until case 6's story is written.
case6_middle() { :; }
case6_end() { :; }

# What a player's saves hold after case 6 beyond the chapter: the room's call into case 6 heard, the paid unlock.
case6_leaves() {
  cat <<'JSON'
{"Setting": {"Mission6Unlock": "1"}, "Watched": ["S6177", "S6178"]}
JSON
}
