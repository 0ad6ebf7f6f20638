# Case 2's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Until case 2 is played through, only what a player's saves hold
# after it: the tutorial flag of the room's beat into it and that beat's
# words.
case2_middle() { :; }
case2_end() { :; }
case2_leaves() {
  cat <<'JSON'
{"Guide": ["M2Start"],
 "Watched": ["S6050", "S60501", "S60502"]}
JSON
}
