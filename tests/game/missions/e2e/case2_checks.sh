# Case 2's checks of the saves: a stand-in until the case's own story is
# written. Only what the room's beat into case 2 and its unlock leave is
# known here: the phone call of "S6050", "S60501" and "S60502", none saved, ends on "M2Start".

case2_middle() {
  :
}

case2_end() {
  :
}

case2_leaves() {
  cat <<'JSON'
{"Guide": ["M2Start"]}
JSON
}
