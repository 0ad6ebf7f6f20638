#include "game/missions/mission3/m3_start_anim.h"

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M3StartAnim);

namespace {
constexpr const char* kFallParagraph = "S6103";
}

void M3StartAnim::Bind(engine::TypeBuilder<M3StartAnim>& b) {
  b.Field("m_Animation", &M3StartAnim::m_Animation)
      .Field("m_ShowObj", &M3StartAnim::m_ShowObj)
      .Handler("AnimationFinish", &M3StartAnim::AnimationFinish);
}

void M3StartAnim::Playnim(std::function<void()> then) {
  gameObject()->SetActive(true);
  if (m_Animation) m_Animation->Play();
  m_Action = std::move(then);
  case_beats::Music(SoundName::dierole_s, true);
}

void M3StartAnim::AnimationFinish() {
  gameObject()->SetActive(false);
  // The fall is told once. A player who quit after hearing it (before the
  // opening was marked done) would otherwise see the animation again on
  // every visit with no way on: the rest of the step runs straight away.
  if (GameDataManager::GetWatchChatData(kFallParagraph)) {
    AfterFall();
    return;
  }
  engine::Ref<M3StartAnim> self(this);
  case_beats::ParagraphOnce(kFallParagraph, [self] {
    if (self) self->AfterFall();
  });
}

void M3StartAnim::AfterFall() {
  if (m_ShowObj) m_ShowObj->SetActive(true);
  case_beats::Flag("M3ShowGoDieGirl");
  if (m_Action) m_Action();
}
