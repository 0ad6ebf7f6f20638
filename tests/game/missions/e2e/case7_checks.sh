# Case 7's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The case, "The Grave on Pine Ridge": a film crew camps on a mountain ridge
# below an old monastery to film the legend of Abbot Huiming's bronze bell,
# said to lie in his grave under the great pine. At dawn the director, Shen
# Yu, is found strangled across the doorway of his tent's sleeping room.
# - The body: marks of a braided rope on his throat (1701), the grave's
#   yellow clay on his boots (1702); his bedroll was never slept in, drag
#   marks lead in at the door (1703). Lin Xiao, the camerawoman he was
#   dropping (her torn contract, 1708), heard something dragged across the
#   camp at midnight (SS1708): he was killed outside (G7001).
# - His notebook (1704): "the bell lies with the abbot, tonight I make sure";
#   Old Geng, the keeper, told him the legend (SS1704): the grave was dug
#   that night for the bell (G7002). The earth on it is fresh (1712); the
#   jeep's boot holds a shovel caked in its clay (1714), and the jeep's tow
#   rope is gone from its hook (1710).
# - Dug open with that shovel, the grave hides the tow rope (1718) and a
#   pair of gloves with Zhao Kun's name and Shen's blood (1719): the driver
#   dug for the bell, Shen caught him, he strangled Shen with the rope,
#   dragged him into his tent and buried the rope and gloves (S8020, G7003).
# - False trails: Lin's contract and her walk at midnight; Old Geng's curse
#   on whoever disturbs the grave. The coffin's plate gives the year 1937,
#   the code of the iron chest in the crypt under the altar (found by
#   restoring the altar's mural); its ledger says the bell was melted down
#   for grain that winter: there never was a treasure (SS1720).

# In the middle: the camp, both tents, the jeep and the hall seen, the body
# moved, the grave dug and its plate read.
#   case7_middle DATA
case7_middle() {
  local data=$1 clues
  expect_case_values "$data" 7 M7StartAnimPanel M7MainPanel M7BedRoomPanelOut GetClue1701 \
    GetClue1702 GetClue1703 GetClue1704 GetClue1708 GetClue1710 GetClue1714 GetClue1712 \
    GetClue1718 GetClue1719
  clues=$(decipher_setting "$data/Mission7Clues") || fail "the clue save does not decipher"
  [ "$(jq '.Clues | length' <<<"$clues")" -ge 10 ] || fail "clues missing: $clues"
  expect_watched "$data" S8003 S8004 S8005 S8007 S8006 S8011 S8015 S8009 S8008 S8010 S8012 S8013
  expect_guides "$data" M7Start
}

# At the end: the suspects asked, the rope and gloves put together, the
# crypt opened, the case closed and its last words heard (the runner checks
# the chapter and "Mission7Finish").
#   case7_end DATA
case7_end() {
  expect_case_values "$1" 7 M7MuralSwap M7ChestLock M7EndPanel
  expect_watched "$1" SS1708 SS1704 S8020 S8019 S8014 S8016 SS1720 S6067 SA7017 S8021
}

# What a player's saves hold after case 7 beyond the chapter, for the runs of
# later cases: case 7's unlock, the room's call into it, the case's words
# (the room's own paragraphs are played without the watched record).
case7_leaves() {
  cat <<'JSON'
{"Setting": {"Mission7Unlock": "1"}, "Guide": ["M7Start"],
 "Watched": ["S8003", "S8004", "S8005", "S8007", "S8006", "S8011", "S8015", "S8009", "S8008", "S8010",
             "S8012", "S8013", "SS1708", "SS1704", "S8020", "S8019", "S8014", "S8016", "SS1720", "SA7017",
             "S8021"]}
JSON
}
