#pragma once
// A text of an SDK pop-up in the device's language: simplified or
// traditional Chinese, else English. It sets the text of its object's Text
// when the pop-up is made; texts the code sets later win.
#include <string>

#include "engine/component.h"

class SdkLanguageText : public engine::Behaviour {
  ZK_COMPONENT(SdkLanguageText, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<SdkLanguageText>& b);

  std::string zh;
  std::string zhTW;
  std::string en;

  // The text for the device's language.
  const std::string& Current() const;
  void Awake() override;
};
