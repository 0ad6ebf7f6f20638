#pragma once
// The SDK's loading overlay: at most one, masked, with a message.
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class Text;
}

class ZvLoading : public engine::Behaviour {
  ZK_COMPONENT(ZvLoading, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ZvLoading>& b);
  static constexpr const char* kObjectName = "ZvLoading";

  engine::Ref<engine::Text> m_Text;
  std::vector<engine::Ref<engine::Text>> texts;
  std::string m_msg;

  // Opens the overlay, or changes the message of the one that is open.
  static void Show(const std::string& msg);
  static void Hide();
  void SetMsg(const std::string& msg);

  void Start() override;
};
