#include "services/zv_loading.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "services/authentication_flow.h"
#include "services/authentication_pop_base.h"
#include "services/sdk_prefab.h"

ZK_REGISTER_COMPONENT(ZvLoading);

void ZvLoading::Bind(engine::TypeBuilder<ZvLoading>& b) {
  b.Field("m_Text", &ZvLoading::m_Text).Field("texts", &ZvLoading::texts);
}

void ZvLoading::Show(const std::string& msg) {
  if (engine::GameObject* open = Authentication_Flow::GetChildByName(kObjectName)) {
    if (auto* loading = open->GetComponent<ZvLoading>()) loading->SetMsg(msg);
    return;
  }
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/ZvLoading");
  if (!made) return;
  made->set_name(kObjectName);
  if (auto* loading = made->GetComponent<ZvLoading>()) loading->m_msg = msg;
  Authentication_Flow::AddChild(made->transform(), true);
}

void ZvLoading::Hide() {
  if (engine::GameObject* open = Authentication_Flow::GetChildByName(kObjectName))
    Authentication_Flow::RemoveChild(open->transform());
}

void ZvLoading::SetMsg(const std::string& msg) {
  m_msg = msg;
  if (m_Text) m_Text->set_text(msg);
}

void ZvLoading::Start() {
  if (!m_Text)
    if (engine::GameObject* child = gameObject()->FindDescendant("Text"))
      m_Text = engine::Ref<engine::Text>(child->GetComponent<engine::Text>());
  StartCoroutine(Zelkor::WaitSdkFont(texts));
  SetMsg(m_msg);
}
