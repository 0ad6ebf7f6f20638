#pragma once
// A viewer of the privacy policy (type 1) or the user agreement.
#include <vector>

#include "engine/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Pop_ContentTip : public engine::Behaviour {
  ZK_COMPONENT(Pop_ContentTip, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Pop_ContentTip>& b);

  engine::Ref<engine::Button> Btn_Know;
  engine::Ref<engine::Text> m_TextTitle;
  engine::Ref<engine::Text> m_TextContent;
  engine::Ref<engine::Text> m_TextBtn;
  std::vector<engine::Ref<engine::Text>> texts;

  static Pop_ContentTip* Open(int type);
  void Close();
  void Start() override;
};
