# Case 2's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Only what later cases' runs start from: what a player's saves
# hold after case 2 beyond the chapter (the runner writes "Mission2Finish"
# and the rest of the chapter): the room's beat into case 2 heard and its
# tutorial flag.
case2_middle() { :; }
case2_end() { :; }
case2_leaves() {
  cat <<'JSON'
{"Guide": ["M2Start"],
 "Watched": ["S6050", "S60501", "S60502"]}
JSON
}
