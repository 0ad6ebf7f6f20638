# Case 4's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional until case 4 is built: only what its room beat
# leaves, for the runs of later cases (the room's beat into case 4 plays S6135
# once and the map S6156 (both watched); the case writes M4Start; its unlock
# is paid).

case4_middle() { :; }
case4_end() { :; }

case4_leaves() {
  cat <<'JSON'
{"Setting": {"Mission4Unlock": "1"}, "Guide": ["M4Start"], "Watched": ["S6135", "S6156"]}
JSON
}
