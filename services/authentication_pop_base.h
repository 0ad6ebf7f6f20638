#pragma once
// The base of the compliance pop-ups: the opening animation, and the wait
// for the SDK's pop-up font that several SDK pop-ups share.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {
class Text;
class Transform;
struct Font;
}  // namespace engine

namespace Zelkor {

class AuthenticationPopBase : public engine::Behaviour {
  ZK_COMPONENT(AuthenticationPopBase, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<AuthenticationPopBase>& b);

  engine::Ref<engine::Transform> m_PopOpenTweenNode;

  // Scales the body from 0.1 back to its size in 0.3 s after 0.06 s.
  void ShowAnim();
};

// Where the SDK's pop-up font comes from (the SDK facade fills it). While
// it gives nothing the texts wait; with no source at all the texts show in
// the runtime's own font, so the pop-ups are never left blank.
std::function<std::shared_ptr<engine::Font>()>& SdkPopupFontSource();

// Waits across frames for the font, then gives it to every text and
// enables them.
engine::Routine WaitSdkFont(std::vector<engine::Ref<engine::Text>> texts);

}  // namespace Zelkor
