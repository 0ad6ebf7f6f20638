# Case 5's checks of the saves: a stand-in until the case's own story is
# written. Only what the room's beat into case 5 and its unlock leave is
# known here: the chain "S6157", "S6130", "S6134", "S6131" and the phone's "S6132" are saved; "M5Start" is the case's own, "M5Start2" the call of "S6162" and "S6163" after it.

case5_middle() {
  :
}

case5_end() {
  :
}

case5_leaves() {
  cat <<'JSON'
{"Setting": {"Mission5Unlock": "1"}, "Guide": ["M5Start", "M5Start2"], "Watched": ["S6157", "S6130", "S6134", "S6131", "S6132", "S6161"]}
JSON
}
