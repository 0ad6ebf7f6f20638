# Case 3's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Until case 3 is played through, only what a player's saves hold
# after it: the tutorial flag of the room's beat into it and that beat's
# words.
case3_middle() { :; }
case3_end() { :; }
case3_leaves() {
  cat <<'JSON'
{"Guide": ["M3Start"],
 "Watched": ["S6099", "S6100", "S6120"]}
JSON
}
