# Case 6's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional until case 6 is built: only what its room beat
# leaves, for the runs of later cases (the room's two calls into case 6
# (S6177, S6178) are watched; its unlock is paid).

case6_middle() { :; }
case6_end() { :; }

case6_leaves() {
  cat <<'JSON'
{"Setting": {"Mission6Unlock": "1"}, "Watched": ["S6177", "S6178"]}
JSON
}
