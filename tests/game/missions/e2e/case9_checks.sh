# Case 9's checks, provisional: only what its room's beat and its unlock
# leave in a player's saves, for the runs of the cases after it. The case's
# own file replaces this one when the case is merged.
case9_middle() { :; }
case9_end() { :; }
case9_leaves() {
  cat <<'JSON'
{"Setting": {"Mission9Unlock": "1"}, "Guide": ["M9Start"]}
JSON
}
