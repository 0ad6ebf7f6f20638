#include "services/zv_floating_toast.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "services/authentication_flow.h"
#include "services/sdk_prefab.h"

ZK_REGISTER_COMPONENT(ZvFloatingToast);

void ZvFloatingToast::Bind(engine::TypeBuilder<ZvFloatingToast>& b) {
  b.Field("m_FloatingText", &ZvFloatingToast::m_FloatingText)
      .Field("m_FloatingTrans", &ZvFloatingToast::m_FloatingTrans)
      .Handler("AnimEnd", &ZvFloatingToast::AnimEnd)
      .Message("AnimEnd", &ZvFloatingToast::AnimEnd);
}

void ZvFloatingToast::Show(const std::string& msg) {
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/FloatingToast");
  if (!made) return;
  if (auto* toast = made->GetComponent<ZvFloatingToast>()) toast->m_msg = msg;
  Authentication_Flow::AddChild(made->transform(), false);
}

void ZvFloatingToast::AnimEnd() {
  Authentication_Flow::RemoveChild(gameObject()->transform());
}

void ZvFloatingToast::Start() {
  if (!m_FloatingText) {
    if (engine::GameObject* t = gameObject()->FindDescendant("FloatingText"))
      m_FloatingText = engine::Ref<engine::Text>(t->GetComponent<engine::Text>());
    if (engine::GameObject* bg = gameObject()->FindDescendant("FloatingTextBg"))
      m_FloatingTrans =
          engine::Ref<engine::RectTransform>(bg->GetComponent<engine::RectTransform>());
  }
  if (!m_FloatingText) return;
  m_FloatingText->set_text(m_msg);
  if (m_FloatingTrans)
    m_FloatingTrans->set_sizeDelta(
        {m_FloatingText->preferredWidth() + 50, m_FloatingText->preferredHeight() + 50});
}
