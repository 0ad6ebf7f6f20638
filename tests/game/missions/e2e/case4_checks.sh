# Case 4's checks of the saves: a stand-in until the case's own story is
# written. Only what the room's beat into case 4 and its unlock leave is
# known here: the case file's "S6135" and the map's "S6156" are saved; case 4 writes "M4Start" itself.

case4_middle() {
  :
}

case4_end() {
  :
}

case4_leaves() {
  cat <<'JSON'
{"Setting": {"Mission4Unlock": "1"}, "Guide": ["M4Start"], "Watched": ["S6135", "S6156"]}
JSON
}
