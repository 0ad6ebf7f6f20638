# Case 3's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional: what a player's saves hold after case 3, read off
# the detective room's beats around it, until the case's own story is written.

case3_middle() { :; }
case3_end() { :; }

# The tutorial flags and watched paragraphs of the room's beats the case
# leaves behind (and its paid unlock), for the runs of later cases.
case3_leaves() {
  cat <<'JSON'
{"Guide": ["M3Start"]}
JSON
}
