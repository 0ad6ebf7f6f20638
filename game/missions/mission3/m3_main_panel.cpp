/*
 * Takes the courtyard from narrative to playable state: OpeningNarrative runs OpenChat, which
 * plays the paragraph and then m_StartAnim, and AfterStartAnim stores "1" and calls Complete.
 * Progress lives in that stored value, the watched record of m_OpenChatID and two flags, from
 * which Init and Complete rebuild the scene.
 */
#include "game/missions/mission3/m3_main_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/investigation/window_appraise.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission3/m3_narrative_panel.h"
#include "game/missions/mission3/m3_start_anim.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M3MainPanel);

namespace {
constexpr int kCaseIndex = 2;
// M3StartAnim sets this flag by its literal name, so the two strings must stay equal.
constexpr const char* kTurningFlag = "M3ShowGoDieGirl";
}  // namespace

void M3MainPanel::Bind(engine::TypeBuilder<M3MainPanel>& b) {
  b.Field("m_StartAnim", &M3MainPanel::m_StartAnim)
      .Field("m_ShowGoDieGirl", &M3MainPanel::m_ShowGoDieGirl)
      .Field("m_ShowGoRoom", &M3MainPanel::m_ShowGoRoom)
      .Field("m_NarrativePanel", &M3MainPanel::m_NarrativePanel)
      .Field("m_Rain", &M3MainPanel::m_Rain);
}

void M3MainPanel::Init() {
  if (m_Value() == "1") Complete();
}

void M3MainPanel::Complete() {
  M3PanleBase::Complete();
  // M3StartAnim sets the flag before it runs its continuation, so the first Complete after the
  // fall already shows this object.
  if (m_ShowGoDieGirl && case_beats::IsFlag(kTurningFlag)) m_ShowGoDieGirl->SetActive(true);
  if (m_ShowGoRoom && case_beats::IsFlag("M3ShowGoRoom")) m_ShowGoRoom->SetActive(true);
}

void M3MainPanel::Open() {
  // The courtyard keeps no first-visit record and asks for no interstitial.
  IsOpen = true;
  gameObject()->SetActive(true);
  ShowTipRedIcon();
  engine::Ref<M3MainPanel> self(this);
  case_beats::NarrativeOpening opening;
  opening.narrative = m_NarrativePanel.get();
  opening.flag = "M3NarrativePanel";
  opening.music = SoundName::M3Narrative_s;
  opening.loop = false;
  opening.adPoint = "M3开场动画";
  opening.beforeBlackOut = [self] {
    if (self && self->m_Rain) self->m_Rain->SetActive(true);
  };
  opening.openingStep = [self] {
    if (self) self->OpenChat();
  };
  case_beats::OpeningNarrative(std::move(opening));
}

void M3MainPanel::OpenChat() {
  // An empty id counts as nothing to play, leaving just the rain and the music.
  if (!m_OpenChatID.empty() && !GameDataManager::GetWatchChatData(m_OpenChatID)) {
    engine::Ref<M3MainPanel> self(this);
    case_beats::ParagraphInWindow(
        m_OpenChatID,
        [self] {
          if (!self || !self->m_StartAnim) return;
          self->m_StartAnim->Playnim([self] {
            if (self) self->AfterStartAnim();
          });
        },
        false);
  }
  // These steps wait for neither the paragraph nor the animation; they run on each pass through
  // OpenChat.
  if (m_Rain) m_Rain->SetActive(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM2Async(SoundName::M3DownLow);
  case_beats::MainPanelMusic(*this, kCaseIndex, kTurningFlag);
}

void M3MainPanel::AfterStartAnim() {
  set_m_Value("1");
  Complete();
  // Recorded only after the start animation, because OpenChat skips both the paragraph and the
  // animation once this record exists.
  GameDataManager::SaveWatchChatData(m_OpenChatID);
  if (!GameDataManager::IsAppraise()) Window_Appraise::OpenWindow();
}
