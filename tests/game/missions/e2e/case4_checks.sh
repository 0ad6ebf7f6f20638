# Case 4's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional: what a player's saves hold after case 4, read off
# the detective room's beats around it, until the case's own story is written.

case4_middle() { :; }
case4_end() { :; }

# The tutorial flags and watched paragraphs of the room's beats the case
# leaves behind (and its paid unlock), for the runs of later cases.
case4_leaves() {
  cat <<'JSON'
{"Setting": {"Mission4Unlock": "1"}, "Guide": ["M4Start"], "Watched": ["S6135", "S6156", "S6144", "S6145"]}
JSON
}
