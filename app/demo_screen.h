#pragma once
// The demo's behaviour: tapping a clue shows its label as the title, the
// close button hides the panel, and the back key brings it back.
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace app {

class DemoScreen : public engine::Behaviour {
  ZK_COMPONENT(DemoScreen, engine::Behaviour)
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::Text> title_;
};

}  // namespace app
