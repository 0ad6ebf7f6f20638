/*
 * Slides a toast for a clue into view and out again, using one shared instance. ShowTipFor looks
 * up the clue and creates the toast from its prefab on first need; OnAttached registers it and
 * Awake prepares the slide. ShowTip fills in the clue and restarts that slide, and the button
 * hides the toast and opens the clue.
 */
#include "game/investigation/analyze_tip.h"

#include "engine/debug.h"
#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/sequence.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/prefab_layouts.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/layout_loading.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(AnalyzeTip);

namespace {
engine::Ref<AnalyzeTip>& TheTip() {
  static engine::Ref<AnalyzeTip> tip;
  return tip;
}
}  // namespace

void AnalyzeTip::Bind(engine::TypeBuilder<AnalyzeTip>& b) {
  b.Field("m_ClueIcon", &AnalyzeTip::m_ClueIcon)
      .Field("m_ClueNameText", &AnalyzeTip::m_ClueNameText)
      .Field("m_BtnText", &AnalyzeTip::m_BtnText)
      .Handler("Btn_GoView", &AnalyzeTip::Btn_GoView);
}

AnalyzeTip* AnalyzeTip::Instance() {
  return TheTip().get();
}

void AnalyzeTip::ShowTipFor(const std::string& clueID) {
  auto clue = GameDataManager::Instance().GetMissionClue(clueID);
  if (!clue) return;
  if (!Instance()) {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    // In front of the windows, so the toast shows over the case and its HUD.
    engine::GameObject* parent = root->gameObject();
    if (!root->m_WindowPanels.empty() && root->m_WindowPanels.back())
      parent = root->m_WindowPanels.back()->gameObject();
    // The return value is not needed, because OnAttached registers the new toast. Instance is
    // asked again below, and if creation failed nothing is shown.
    InstantiatePrefab("AnalyzeTip", parent);
  }
  if (AnalyzeTip* tip = Instance()) tip->ShowTip(clue);
}

void AnalyzeTip::OnAttached() {
  TheTip() = engine::Ref<AnalyzeTip>(this);
}

void AnalyzeTip::Awake() {
  auto* rect = engine::RectTransform::Of(gameObject());
  if (!rect) return;
  rect->set_anchoredPosition({rect->anchoredPosition().x, kHiddenY});
  m_ShowBtnTweener = engine::DOTween::Sequence();
  m_ShowBtnTweener->Insert(0, engine::DOAnchorPosY(rect, kShownY, 0.25));
  // The toast arrives after 0.25 seconds, stays until 3.5 and is hidden again at 3.75.
  m_ShowBtnTweener->Insert(3.5, engine::DOAnchorPosY(rect, kHiddenY, 0.25));
  // A finished tween is destroyed by default, which would leave nothing for ShowTip to restart.
  // The pause keeps the toast hidden until then.
  m_ShowBtnTweener->SetAutoKill(false);
  m_ShowBtnTweener->Pause();
}

void AnalyzeTip::OnDestroy() {
  if (m_ShowBtnTweener) m_ShowBtnTweener->Kill();
  // Clears the shared reference only if it still points here, so a toast registered later is kept.
  if (TheTip().get() == this) TheTip() = engine::Ref<AnalyzeTip>();
}

void AnalyzeTip::ShowTip(const std::shared_ptr<Clue>& clue) {
  // No toast while the investigation window is shown.
  if (!clue || Window_Analyze::IsShown()) return;
  m_clue = clue;
  gameObject()->SetAsLastSibling();
  SetImageSprite(MissionNameText(MissionManager::nowMissionName), m_ClueIcon.get(), clue->ID);
  if (m_ClueNameText)
    m_ClueNameText->set_text(LanguageManager::GetText(clue->NameID) + " " +
                             LanguageManager::GetText("SYS1032"));
  // A second clue during a running toast replaces the content and starts the full time again.
  if (m_ShowBtnTweener) m_ShowBtnTweener->Restart();
}

void AnalyzeTip::Btn_GoView() {
  // Paused first, since the sequence and the new slide would otherwise both move the same y
  // position.
  if (m_ShowBtnTweener) m_ShowBtnTweener->Pause();
  if (auto* rect = engine::RectTransform::Of(gameObject()))
    engine::DOAnchorPosY(rect, kHiddenY, 0.25);
  if (m_clue) GameFactory::ShowCompeteAnalyze(m_clue->ID);
}
