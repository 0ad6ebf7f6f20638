# Case 2's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional: what a player's saves hold after case 2, read off
# the detective room's beats around it, until the case's own story is written.

case2_middle() { :; }
case2_end() { :; }

# The tutorial flags and watched paragraphs of the room's beats the case
# leaves behind (and its paid unlock), for the runs of later cases.
case2_leaves() {
  cat <<'JSON'
{"Guide": ["M2Start"]}
JSON
}
