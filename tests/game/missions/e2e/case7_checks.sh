# Case 7's checks, provisional: only what its room's beat and its unlock
# leave in a player's saves, for the runs of the cases after it. The case's
# own file replaces this one when the case is merged.
case7_middle() { :; }
case7_end() { :; }
case7_leaves() {
  cat <<'JSON'
{"Setting": {"Mission7Unlock": "1"}, "Guide": ["M7Start"]}
JSON
}
