# Case 8's checks of the saves, for the case runners (sourced; `fail` is
# the runner's). Only what the case leaves for the later cases' runs is here
# until case 8's story is written.
case8_middle() { :; }
case8_end() { :; }

# What a player's saves hold after case 8 beyond the chapter: the paid unlock (the room has no beat into case 8).
case8_leaves() {
  cat <<'JSON'
{"Setting": {"Mission8Unlock": "1"}}
JSON
}
