# Case 2's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional until case 2 is built: only what its room beat
# leaves, for the runs of later cases (the room's call into case 2 (S60501,
# then S60502) writes the flag M2Start; its paragraphs are played without the
# watched record).

case2_middle() { :; }
case2_end() { :; }

case2_leaves() {
  cat <<'JSON'
{"Guide": ["M2Start"]}
JSON
}
