# Case 6's checks of the saves: a stand-in until the case's own story is
# written. Only what the room's beat into case 6 and its unlock leave is
# known here: "S6177" and "S6178" are saved and keep the beat from playing again.

case6_middle() {
  :
}

case6_end() {
  :
}

case6_leaves() {
  cat <<'JSON'
{"Setting": {"Mission6Unlock": "1"}, "Watched": ["S6177", "S6178"]}
JSON
}
