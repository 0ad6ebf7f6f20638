# Case 5's checks of the saves, for the case runners (sourced; `fail` is
# the runner's). Only what the case leaves for the later cases' runs is here
# until case 5's story is written.
case5_middle() { :; }
case5_end() { :; }

# What a player's saves hold after case 5 beyond the chapter: the room's calls into case 5 and their flags, the paid unlock.
case5_leaves() {
  cat <<'JSON'
{"Setting": {"Mission5Unlock": "1"}, "Guide": ["M5Start", "M5Start2"],
 "Watched": ["S6157", "S6130", "S6134", "S6131", "S6132", "S6161"]}
JSON
}
