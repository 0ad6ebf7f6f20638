/*
 * Plays a grow-and-spin entrance for the rating prompt and leads to the link, with GameManager's
 * isAppraiseing flag raised from the button press until the window closes.
 */
#include "game/investigation/window_appraise.h"

#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/shell/game_manager.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(Window_Appraise);

void Window_Appraise::Bind(engine::TypeBuilder<Window_Appraise>& b) {
  b.Field("m_GroupTran", &Window_Appraise::m_GroupTran)
      .Field("m_ContentText", &Window_Appraise::m_ContentText)
      .Handler("Btn_Appraise", &Window_Appraise::Btn_Appraise);
}

Window_Appraise* Window_Appraise::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Appraise>(WindowName::Window_Appraise);
}

void Window_Appraise::Open() {
  WindowBase::Open();
  const int lang = GameDataManager::Language();
  if (m_ContentText) m_ContentText->lineSpacing = lang == 1 || lang == 6 ? 1.6f : 1.1f;
  if (!m_GroupTran) return;
  engine::RectTransform* group = m_GroupTran.get();
  // Both tweens below take group as their target, so this stops an entrance still running from an
  // earlier opening; otherwise old and new tweens would pull at the same scale and rotation.
  engine::DOKill(group);
  group->set_localScale({0, 0, 1});
  group->set_localEulerAngles({0, 0, 0});
  engine::DOScale(group, 1.f, 0.5)->SetTarget(group);
  engine::DOLocalRotate(group, {0, 0, 360}, 0.5, engine::RotateMode::FastBeyond360)
      ->SetTarget(group);
}

void Window_Appraise::Btn_Appraise() {
  // Once IsAppraise holds, a press neither raises the flag nor opens the link.
  if (GameDataManager::IsAppraise()) return;
  if (GameManager* gm = GameManager::Instance()) gm->isAppraiseing = true;
  GameFactory::OpenLink();
}

void Window_Appraise::Close() {
  WindowBase::Close();
  if (GameManager* gm = GameManager::Instance()) gm->isAppraiseing = false;
}
