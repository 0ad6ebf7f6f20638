/*
 * Picks the object that carries the shell's managers, creating one only when neither the game
 * manager nor an earlier host is found.
 */
#include "game/shell/shell_host.h"

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "game/shell/game_manager.h"

engine::GameObject* ShellHostObject() {
  if (GameManager* gm = GameManager::Instance()) return gm->gameObject();
  static const char* kName = "[GameRoot]";
  // Searching by name first lets repeated calls share one host.
  for (auto& root : engine::Runtime::Get().roots())
    if (root->IsAlive() && root->name() == kName && !root->IsBeingDestroyed()) return root.get();
  engine::GameObject* host = engine::GameObject::Create(kName);
  engine::DontDestroyOnLoad(host);
  return host;
}
