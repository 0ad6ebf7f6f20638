# Case 5's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional until case 5 is built: only what its room beat
# leaves, for the runs of later cases (the room's chain into case 5 (S6157,
# S6130, S6134, S6131, then the call S6132) is watched, S6161 once; the case
# writes M5Start and the second call M5Start2; its unlock is paid).

case5_middle() { :; }
case5_end() { :; }

case5_leaves() {
  cat <<'JSON'
{"Setting": {"Mission5Unlock": "1"}, "Guide": ["M5Start", "M5Start2"], "Watched": ["S6157", "S6130", "S6134", "S6131", "S6132", "S6161"]}
JSON
}
