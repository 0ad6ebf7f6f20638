/*
 * Takes its three texts from the layout through Bind, picks one by the system language, and writes
 * it once in Awake.
 */
#include "services/sdk_language_text.h"

#include "engine/application.h"
#include "engine/layout_fields.h"
#include "engine/text.h"

ZK_REGISTER_COMPONENT(SdkLanguageText);

void SdkLanguageText::Bind(engine::TypeBuilder<SdkLanguageText>& b) {
  b.Field("zh", &SdkLanguageText::zh)
      .Field("zhTW", &SdkLanguageText::zhTW)
      .Field("en", &SdkLanguageText::en);
}

// The reference points into this component's own strings, so it must not outlive the component.
const std::string& SdkLanguageText::Current() const {
  using engine::SystemLanguage;
  switch (engine::Application::systemLanguage()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return zh;
    case SystemLanguage::ChineseTraditional:
      // An empty translation falls back to zh, which has no fallback itself.
      return zhTW.empty() ? zh : zhTW;
    default:
      return en.empty() ? zh : en;
  }
}

void SdkLanguageText::Awake() {
  if (auto* text = GetComponent<engine::Text>()) text->set_text(Current());
}
