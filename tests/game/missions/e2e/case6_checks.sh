# Case 6's checks, provisional: only what its room's beat and its unlock
# leave in a player's saves, for the runs of the cases after it. The case's
# own file replaces this one when the case is merged.
case6_middle() { :; }
case6_end() { :; }
case6_leaves() {
  cat <<'JSON'
{"Setting": {"Mission6Unlock": "1"},
 "Guide": ["M6ClickWindow", "M6GocheGuide", "M6OpenCarhoubei", "FlashlightGuide"],
 "Watched": ["S6177", "S6178"]}
JSON
}
