#pragma once
// The age-rating notice, opened from the title screen's age button.
#include <string>
#include <vector>

#include "services/authentication_pop_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Pop_AgeTip : public Zelkor::AuthenticationPopBase {
  ZK_COMPONENT(Pop_AgeTip, Zelkor::AuthenticationPopBase)
 public:
  static void Bind(engine::TypeBuilder<Pop_AgeTip>& b);
  static Pop_AgeTip* instance();

  engine::Ref<engine::Button> Btn_Know;
  engine::Ref<engine::Text> m_Text;
  std::vector<engine::Ref<engine::Text>> texts;

  // A non-empty text replaces the layout's.
  static void Open(const std::string& str);
  void Close();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int knowListener_ = -1;
};
