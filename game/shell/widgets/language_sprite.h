#pragma once
// An image whose sprite follows the language: Chinese, Japanese, or English
// for every other language.
#include <any>
#include <memory>

#include "engine/component.h"

namespace engine {
struct Sprite;
}

class LanguageSprite : public engine::Behaviour {
  ZK_COMPONENT(LanguageSprite, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<LanguageSprite>& b);
  std::shared_ptr<engine::Sprite> m_CN;
  std::shared_ptr<engine::Sprite> m_EN;
  std::shared_ptr<engine::Sprite> m_JP;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Refresh(const std::any& args = {});
};

// A text that shows the text of its key in the current language.
class LanguageText : public engine::Behaviour {
  ZK_COMPONENT(LanguageText, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<LanguageText>& b);
  std::string m_LanguageKey;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Refresh(const std::any& args = {});
};
