/*
 * Shows a notice made from an SDK prefab and takes it down again. Open places the object in the
 * authentication flow and records it in a global Ref, Start runs the opening animation and the
 * wait for the font, and the button leads to Close.
 */
#include "services/pop_age_tip.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "services/authentication_flow.h"
#include "services/sdk_prefab.h"

ZK_REGISTER_COMPONENT(Pop_AgeTip);

namespace {
engine::Ref<Pop_AgeTip> g_ageTip;
}

void Pop_AgeTip::Bind(engine::TypeBuilder<Pop_AgeTip>& b) {
  b.Field("Btn_Know", &Pop_AgeTip::Btn_Know)
      .Field("m_Text", &Pop_AgeTip::m_Text)
      .Field("texts", &Pop_AgeTip::texts);
}

Pop_AgeTip* Pop_AgeTip::instance() {
  return g_ageTip.get();
}

void Pop_AgeTip::Open(const std::string& str) {
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/Pop_AgeTip");
  if (!made) return;
  auto* pop = made->GetComponent<Pop_AgeTip>();
  Authentication_Flow::AddChild(made->transform(), true);
  if (!pop) return;
  g_ageTip = engine::Ref<Pop_AgeTip>(pop);
  if (!str.empty() && pop->m_Text) pop->m_Text->set_text(str);
}

void Pop_AgeTip::Close() {
  // A second Open may have moved the Ref to a newer pop-up, which must stay known when this one
  // closes.
  if (g_ageTip.get() == this) g_ageTip.reset();
  Authentication_Flow::RemoveChild(gameObject()->transform());
}

void Pop_AgeTip::Start() {
  ShowAnim();
  StartCoroutine(Zelkor::WaitSdkFont(texts));
}

void Pop_AgeTip::OnEnable() {
  // The listener holds a bare this, so OnDisable has to remove it before the component goes.
  if (Btn_Know) knowListener_ = Btn_Know->onClick.AddListener([this] { Close(); });
}

void Pop_AgeTip::OnDisable() {
  if (Btn_Know && knowListener_ >= 0) Btn_Know->onClick.RemoveListener(knowListener_);
  knowListener_ = -1;
}
