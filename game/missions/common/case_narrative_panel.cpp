/*
 * Keeps the full-screen button closed to taps until the animation's end event, then lets a tap
 * take down the hint and hand control to OnEndCall.
 */
#include "game/missions/common/case_narrative_panel.h"

#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/shell/ui_root.h"

ZK_REGISTER_COMPONENT(CaseNarrativePanel);

void CaseNarrativePanel::Bind(engine::TypeBuilder<CaseNarrativePanel>& b) {
  b.Field("m_BtnObj", &CaseNarrativePanel::m_BtnObj)
      .Handler("AnimEnd", &CaseNarrativePanel::AnimEnd)
      .Handler("Btn_Touch", &CaseNarrativePanel::Btn_Touch);
}

void CaseNarrativePanel::Awake() {
  // Not before the narrative has played.
  if (m_BtnObj) m_BtnObj->raycastTarget = false;
}

void CaseNarrativePanel::AnimEnd() {
  if (UIRoot* root = UIRoot::Instance()) root->ShowRightBottomText("");
  if (m_BtnObj) m_BtnObj->raycastTarget = true;
}

void CaseNarrativePanel::Btn_Touch() {
  if (UIRoot* root = UIRoot::Instance()) root->HideRightBottomText();
  // OnEndCall may be empty; the tap then just hides the hint.
  if (OnEndCall) OnEndCall();
}
