/*
 * Keeps an image and a text in step with the chosen language. Both components work alike: Refresh
 * reads the current language and applies it, and it runs at Start, on each enable and on the
 * RefreshLanguage notification.
 */
#include "game/shell/widgets/language_sprite.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(LanguageSprite);
ZK_REGISTER_COMPONENT(LanguageText);

void LanguageSprite::Bind(engine::TypeBuilder<LanguageSprite>& b) {
  b.Field("m_CN", &LanguageSprite::m_CN)
      .Field("m_EN", &LanguageSprite::m_EN)
      .Field("m_JP", &LanguageSprite::m_JP);
}

void LanguageSprite::Start() {
  // The observer is registered under this pointer, the same key OnDestroy uses to remove it. The
  // callback captures this, so it must not outlive the component.
  NotificationCenter::Instance().addObserver([this](const std::any& a) { Refresh(a); }, this,
                                             NotificationName::RefreshLanguage);
  Refresh();
}

void LanguageSprite::OnEnable() {
  Refresh();
}

void LanguageSprite::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}

void LanguageSprite::Refresh(const std::any&) {
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (!image) return;
  int language = LanguageManager::Instance().GetNowLanguage();
  // Language 6 takes m_JP and 1 takes m_CN; any other number, such as 2, falls to m_EN.
  const auto& sprite = language == 6 ? m_JP : (language == 1 ? m_CN : m_EN);
  // An unset sprite leaves the present picture in place.
  if (sprite) image->set_sprite(sprite);
}

void LanguageText::Bind(engine::TypeBuilder<LanguageText>& b) {
  b.Field("m_LanguageKey", &LanguageText::m_LanguageKey);
}

void LanguageText::Start() {
  NotificationCenter::Instance().addObserver([this](const std::any& a) { Refresh(a); }, this,
                                             NotificationName::RefreshLanguage);
  Refresh();
}

void LanguageText::OnEnable() {
  Refresh();
}

void LanguageText::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}

void LanguageText::Refresh(const std::any&) {
  auto* text = gameObject()->GetComponent<engine::Text>();
  // With an empty key the text keeps what it already shows.
  if (text && !m_LanguageKey.empty()) text->set_text(LanguageManager::GetText(m_LanguageKey));
}
