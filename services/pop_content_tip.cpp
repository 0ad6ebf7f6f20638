/*
 * Shows one of two legal texts in a pop-up on the shared overlay. Opening makes the prefab, puts
 * it on the overlay, writes the title and body from the loaded asset and connects the button,
 * whose click takes the pop-up off the overlay again. The font is handled separately, by a
 * coroutine started from Start.
 */
#include "services/pop_content_tip.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "services/authentication_flow.h"
#include "services/authentication_pop_base.h"
#include "services/authentication_settings.h"
#include "services/sdk_prefab.h"

ZK_REGISTER_COMPONENT(Pop_ContentTip);

void Pop_ContentTip::Bind(engine::TypeBuilder<Pop_ContentTip>& b) {
  b.Field("Btn_Know", &Pop_ContentTip::Btn_Know)
      .Field("m_TextTitle", &Pop_ContentTip::m_TextTitle)
      .Field("m_TextContent", &Pop_ContentTip::m_TextContent)
      .Field("m_TextBtn", &Pop_ContentTip::m_TextBtn)
      .Field("texts", &Pop_ContentTip::texts)
      .Handler("Close", &Pop_ContentTip::Close);
}

Pop_ContentTip* Pop_ContentTip::Open(int type) {
  const PrivacyAsset asset = PrivacyAsset::Load();
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/Pop_ContentTip");
  if (!made) return nullptr;
  Authentication_Flow::AddChild(made->transform(), true);
  auto* pop = made->GetComponent<Pop_ContentTip>();
  if (!pop) return nullptr;
  // Only 1 picks the privacy policy; another number, such as 0 or 2, shows the user agreement.
  const bool privacy = type == 1;
  for (auto* t : {pop->m_TextTitle.get(), pop->m_TextContent.get()})
    if (t) t->set_enabled(false);
  if (pop->m_TextTitle) pop->m_TextTitle->set_text(privacy ? "隐私政策" : "用户协议");
  if (pop->m_TextContent) pop->m_TextContent->set_text(privacy ? asset.PrivacyStr : asset.TemsStr);
  // The listener holds a Ref and tests it, so it does not call Close through a pop-up that is
  // already gone.
  if (pop->Btn_Know)
    pop->Btn_Know->onClick.AddListener([ref = engine::Ref<Pop_ContentTip>(pop)] {
      if (ref) ref->Close();
    });
  return pop;
}

void Pop_ContentTip::Close() {
  Authentication_Flow::RemoveChild(gameObject()->transform());
}

void Pop_ContentTip::Start() {
  StartCoroutine(Zelkor::WaitSdkFont(texts));
}
