/*
 * Leads from the opening animation to the stage show. AnimEnd reveals the tap area; the tap fades
 * to black with a title, opens StagePanel behind it and then lifts the black.
 */
#include "game/missions/mission4/m4_start_anim.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/ui_root.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(M4StartAnim);

void M4StartAnim::Bind(engine::TypeBuilder<M4StartAnim>& b) {
  b.Field("m_ClickBtn", &M4StartAnim::m_ClickBtn)
      .Handler("AnimEnd", &M4StartAnim::AnimEnd)
      .Handler("Btn_ClickGo", &M4StartAnim::Btn_ClickGo);
}

void M4StartAnim::AnimEnd() {
  if (m_ClickBtn) m_ClickBtn->SetActive(true);
  if (UIRoot* root = UIRoot::Instance()) root->ShowRightBottomText("");
}

namespace {

void LoadText(const std::string& text) {
  // Both the root and its text field are optional, and the title is simply left out without them.
  UIRoot* root = UIRoot::Instance();
  if (root && root->m_LoadText) root->m_LoadText->set_text(text);
}

}  // namespace

void M4StartAnim::Btn_ClickGo() {
  if (UIRoot* root = UIRoot::Instance()) root->HideRightBottomText();
  // The tap area is spent: a second tap must not start the black again.
  if (m_ClickBtn) m_ClickBtn->SetActive(false);
  LoadText(LanguageManager::GetText("SYS1116"));
  // Neither callback captures this object, so the transition can finish even if the animation is
  // gone by then.
  case_beats::BlackIn(kBlackIn, [] {
    auto shown = [] {
      LoadText("");
      // Saved only at this point, so a player who leaves during the fade gets the opening
      // animation again from M4MainPanel::Open.
      case_beats::Flag("M4StartAnimPanel");
      case_beats::Music(SoundName::comedy, true);
      case_beats::BlackOut(kBlackOut, nullptr);
    };
    MissionManager* manager = MissionManager::Instance();
    // If there is no stage panel, `shown` still runs directly, so the screen does not stay black.
    PanelBase* stage = manager ? manager->GetPanelByName("StagePanel") : nullptr;
    if (stage)
      manager->OpenPanel(stage, shown);
    else
      shown();
  });
}
