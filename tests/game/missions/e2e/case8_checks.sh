# Case 8's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The case: before dawn the photographer Lin Tao is found frozen under the
# ice of Black Pine Lake, beside an ice-fishing hole. It looks as if he fell
# through while filming snow foxes, but the ice is a foot thick and the hole
# was drilled days before; the wound on the back of his head came before the
# water, and sled runner marks lead from the far shore to the hole.
# He was struck down in the cave on the far shore at about 23:10 (the ranger's
# log heard a motorbike there then; his blood is on a rock, his camera lies
# there with its card taken) and dragged out before the snow stopped at half
# past eleven; Xu Qing, his fiancée, found the cave empty at midnight, only
# his scarf left.
# The killer is Gao Feng, the "ice fisherman" on the red motorbike: Lin
# Tao's notebook in his hide in the old pine names the man on the red
# motorbike who sets snares at eleven every night; Gao's box holds snare
# wire, snow-fox fur, a tyre iron with blood in its grooves and Lin Tao's
# memory card full of pictures of him poaching; his bike's hitch holds fresh
# hemp fibres from the sled. False trails: Zhou Shan the ranger (his red
# trail paint on the ice, his blunt auger) and Xu Qing (the quarrel over the
# wedding in a torn letter). The accusation: no accident (G1801), the attack
# in the cave (G1802), killed for the photos (G1803).

# In the middle: the opening seen, the ice swept and the ranger heard, the
# motorbike's owner met and the player sent back onto the ice; case 8 paid.
#   case8_middle DATA
case8_middle() {
  local data=$1 settings
  expect_case_values "$data" 8 M8StartAnimPanel M8MainPanel M8冰面Panel M8MainPanel_1 M8MotorbikePanel
  expect_watched "$data" S8040 S8022 S8024 S8032 S8025 S80251
  settings=$(decipher_setting "$data/Setting") || fail "the settings do not decipher"
  [ "$(record_value "$settings" Mission8Unlock none)" = 1 ] || fail "case 8 was not unlocked"
}

# At the end: every room heard, every clue found, the questions asked, the
# guesses' words and the closing words (the runner checks the chapter and
# "Mission8Finish").
#   case8_end DATA
case8_end() {
  local data=$1
  expect_case_values "$data" 8 M8MotorbikeBoxPanel M8WatchtowerPanel M8BigTreePanel M8CavePanel \
    M8ForestPanel GetClue1806 GetClue1807 GetClue1808 GetClue1809 GetClue1811 GetClue1813 \
    GetClue1814 GetClue1816 GetClue1817 GetClue1823 GetClue1824 GetClue1825 GetClue1826
  expect_watched "$data" S8023 S8026 S8027 S8028 S8029 S80291 S8030 S8031 S8033 S8034 S8035 S8036 \
    S8037 S6067 SA8017
}

# What a player's saves hold after case 8 beyond the chapter: the room
# plays no beat into case 8, so only its unlock.
case8_leaves() {
  cat <<'JSON'
{"Setting": {"Mission8Unlock": "1"}}
JSON
}
