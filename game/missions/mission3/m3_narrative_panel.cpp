/*
 * Registers the component; its behaviour comes unchanged from CaseNarrativePanel.
 */
#include "game/missions/mission3/m3_narrative_panel.h"

ZK_REGISTER_COMPONENT(M3NarrativePanel);
