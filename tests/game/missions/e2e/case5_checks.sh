# Case 5's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional: what a player's saves hold after case 5, read off
# the detective room's beats around it, until the case's own story is written.

case5_middle() { :; }
case5_end() { :; }

# The tutorial flags and watched paragraphs of the room's beats the case
# leaves behind (and its paid unlock), for the runs of later cases.
case5_leaves() {
  cat <<'JSON'
{"Setting": {"Mission5Unlock": "1"}, "Guide": ["M5Start", "M5Start2"], "Watched": ["S6157", "S6130", "S6134", "S6131", "S6132", "S6161", "S6167"]}
JSON
}
