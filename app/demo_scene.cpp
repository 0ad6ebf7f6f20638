#include "app/demo_scene.h"

#include "engine/game_object.h"

namespace app {

bool LoadDemoScene(const GameOptions& /*options*/, std::string& /*error*/) {
  engine::GameObject::Create("Demo");
  return true;
}

}  // namespace app
