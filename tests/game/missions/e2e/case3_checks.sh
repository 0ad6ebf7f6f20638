# Case 3's checks of the saves, for the case runners (sourced; `fail` is the
# runner's). Provisional until case 3 is built: only what its room beat
# leaves, for the runs of later cases (the room's call into case 3 (S6100,
# then the newspaper's S6120) writes the flag M3Start; its paragraphs are
# played without the watched record).

case3_middle() { :; }
case3_end() { :; }

case3_leaves() {
  cat <<'JSON'
{"Guide": ["M3Start"]}
JSON
}
