/*
 * Adds a store-opening listener to an object's button; a null object or one without a button is
 * left alone.
 */
#include "game/shell/counters/counter_taps.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_store.h"

void AddStoreTap(engine::GameObject* object, int storeTab) {
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  // The tab is captured by value because the listener outlives this call.
  button->onClick.AddListener([storeTab] {
    SoundManager::PlayClick();
    if (Window_Store* store = Window_Store::OpenWindow()) store->OpenType(storeTab);
  });
}
