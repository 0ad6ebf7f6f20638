# Case 2's checks of the saves, for the case runners (sourced). Stands in
# until case 2's own checks are written: only what the case leaves.
case2_middle() { :; }
case2_end() { :; }

# What a player's saves hold after case 2: the room's beat into it heard and
# its tutorial flag.
case2_leaves() {
  cat <<'JSON'
{"Guide": ["M2Start"], "Watched": ["S6050", "S60501", "S60502"]}
JSON
}
