/*
 * Forwards its overrides to MissionBase; Open then adds a case_beats::Level call once the base has
 * opened. Bind exposes m_Rain under its own name so that the layout can fill it.
 */
#include "game/missions/mission3/mission3.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission3);

void Mission3::Bind(engine::TypeBuilder<Mission3>& b) {
  b.Field("m_Rain", &Mission3::m_Rain);
}

void Mission3::Init(MissionName Name) {
  MissionBase::Init(Name);
}

void Mission3::Open() {
  MissionBase::Open();
  case_beats::Level(12);
}

void Mission3::Close() {
  MissionBase::Close();
}

void Mission3::AnalyzeOk(const std::string& ClueID) {
  MissionBase::AnalyzeOk(ClueID);
}

void Mission3::CheckGetClue() {
  MissionBase::CheckGetClue();
}
