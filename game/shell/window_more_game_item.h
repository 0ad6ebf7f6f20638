#pragma once
// One game of the more-games carousel: its name, store addresses and large
// picture; a tap reports the entry to the carousel.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
struct Sprite;
class Text;
}  // namespace engine

class Window_MoreGameItem : public engine::Behaviour {
  ZK_COMPONENT(Window_MoreGameItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Window_MoreGameItem>& b);

  engine::Ref<engine::Text> m_GameName;
  std::string m_IOSUrl;
  std::string m_GooglePlayUrl;
  std::string m_TapTapUrl;
  std::string m_3839Url;
  std::string m_Url;
  std::shared_ptr<engine::Sprite> m_BigSprite;
  int m_ID = 0;
  // The position in the list.
  int m_Index = 0;
  std::function<void(Window_MoreGameItem*)> OnClickCall;

  void Start() override;
  // Keeps the position and writes "#" + (i + 1) into the child "Text".
  void SetIndex(int index);
  void OnClick();
};
