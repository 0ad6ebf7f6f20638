# Case 4's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Until case 4 is played through, only what a player's saves hold
# after it: the tutorial flag of the room's beat into it and that beat's
# words, and the chapter unlock paid for its second half.
case4_middle() { :; }
case4_end() { :; }
case4_leaves() {
  cat <<'JSON'
{"Setting": {"Mission4Unlock": "1"},
 "Guide": ["M4Start"],
 "Watched": ["S6135", "S6144", "S6145"]}
JSON
}
