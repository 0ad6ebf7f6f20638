# Case 7's checks of the saves: a stand-in until the case's own story is
# written. Only what the room's beat into case 7 and its unlock leave is
# known here: "S8001" and the phone's "S8002", not saved, end on "M7Start".

case7_middle() {
  :
}

case7_end() {
  :
}

case7_leaves() {
  cat <<'JSON'
{"Setting": {"Mission7Unlock": "1"}, "Guide": ["M7Start"]}
JSON
}
