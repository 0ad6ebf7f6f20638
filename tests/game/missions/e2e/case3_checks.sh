# Case 3's checks of the saves: a stand-in until the case's own story is
# written. Only what the room's beat into case 3 and its unlock leave is
# known here: "S6099", the phone's "S6100" and the newspaper's "S6120", none saved, end on "M3Start".

case3_middle() {
  :
}

case3_end() {
  :
}

case3_leaves() {
  cat <<'JSON'
{"Guide": ["M3Start"]}
JSON
}
