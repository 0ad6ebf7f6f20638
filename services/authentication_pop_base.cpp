/*
 * Gives the compliance pop-ups their opening animation and holds back their texts until the shared
 * font is ready. WaitSdkFont asks the replaceable source once per frame, then applies the font and
 * enables the texts.
 */
#include "services/authentication_pop_base.h"

#include "engine/ease.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui_tweens.h"

namespace Zelkor {

ZK_REGISTER_COMPONENT_AS(AuthenticationPopBase, "Zelkor.AuthenticationPopBase");

void AuthenticationPopBase::Bind(engine::TypeBuilder<AuthenticationPopBase>& b) {
  b.Field("m_PopOpenTweenNode", &AuthenticationPopBase::m_PopOpenTweenNode);
}

void AuthenticationPopBase::ShowAnim() {
  engine::Transform* node = m_PopOpenTweenNode.get();
  if (!node) return;
  // Read before shrinking, because this scale is the animation's target; the node must be at its
  // normal size when this is called.
  const engine::Vector3 size = node->localScale();
  node->set_localScale({0.1f, 0.1f, 0.1f});
  engine::DOScale(node, size, 0.3)->SetDelay(0.06)->SetEase(engine::Ease::OutBack);
}

std::function<std::shared_ptr<engine::Font>()>& SdkPopupFontSource() {
  static std::function<std::shared_ptr<engine::Font>()> source;
  return source;
}

// The list is taken by value so that the coroutine owns it across frames.
engine::Routine WaitSdkFont(std::vector<engine::Ref<engine::Text>> texts) {
  std::shared_ptr<engine::Font> font;
  // The source is tested on every pass, so clearing it also ends the wait, and the texts then
  // appear without a new font.
  while (SdkPopupFontSource()) {
    font = SdkPopupFontSource()();
    if (font) break;
    co_await engine::NextFrame();
  }
  for (auto& text : texts) {
    // A text may have been destroyed during the wait.
    if (!text) continue;
    if (font) text->set_font(font);
    text->set_enabled(true);
  }
}

}  // namespace Zelkor
