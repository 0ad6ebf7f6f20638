# Case 8's checks, provisional: only what its room's beat and its unlock
# leave in a player's saves, for the runs of the cases after it. The case's
# own file replaces this one when the case is merged.
case8_middle() { :; }
case8_end() { :; }
case8_leaves() {
  cat <<'JSON'
{"Setting": {"Mission8Unlock": "1"}}
JSON
}
