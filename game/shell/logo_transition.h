#pragma once
// The splash windows: the logo (the first window the canvas root opens),
// and a text splash that leads to it.
#include "engine/component.h"
#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ShinyEffect;

class LogoTransition : public WindowBase {
  ZK_COMPONENT(LogoTransition, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<LogoTransition>& b);
  engine::Ref<ShinyEffect> m_shiny;
  engine::Ref<engine::GameObject> m_TapTapImg;
  void Start() override;

 private:
  engine::Ref<engine::Image> m_LogoImage;
};

class CnTxtTransition : public WindowBase {
  ZK_COMPONENT(CnTxtTransition, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<CnTxtTransition>& b);
  engine::Ref<engine::Text> m_Text;
  void Start() override;
};
