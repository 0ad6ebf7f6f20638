# Case 3's checks of the saves, for the case runners (sourced). Stands in
# until case 3's own checks are written: only what the case leaves.
case3_middle() { :; }
case3_end() { :; }

# What a player's saves hold after case 3: the room's beat into it heard and
# its tutorial flag.
case3_leaves() {
  cat <<'JSON'
{"Guide": ["M3Start"], "Watched": ["S6099", "S6100", "S6120"]}
JSON
}
