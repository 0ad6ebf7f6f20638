#pragma once
// A case scene with one lock of every kind, built as a case layout is: the
// locks register themselves and the registry initialises them. Each lock
// has its triggers "T0".., an image faded out ("Cover") and one faded in
// ("Opened") on solving, and an object it activates ("Door").
#include <string>

#include "case_scene_fixture.h"
#include "game/investigation/lock_chess_move_base.h"
#include "game/investigation/lock_rotate_sprite.h"
#include "game/investigation/lock_slider_text.h"
#include "game/investigation/lock_text_base.h"
#include "game/investigation/lock_text_spr_click.h"
#include "game/investigation/swap_operation_pop.h"

namespace investigation_testing {

class LockTest : public CaseSceneTest {
 protected:
  // Keys of the scene's locks.
  static constexpr const char* kKeypadCode = "1234";  // clues C1001, C1002
  // Wheels: 3 digits, key [1, 0, 2]; strips: key [1, 2], step 40; clue
  // strips: key [1], clue C1001; dial: 2 pieces, key [90, 45]; board: 3x3,
  // see the layout; tiles: three, tile k belongs in slot k, start 1, 0, 2.

  // Builds the scene and initialises it; "1" under each of these operation
  // keys before this makes that lock solved at load.
  void Build();

  engine::GameObject* Lock(const std::string& name) const { return root->FindChild(name); }
  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* o = Lock(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Taps trigger i of the named lock as the player would.
  void Trigger(const std::string& lock, int i) { Press(Lock(lock), "T" + std::to_string(i)); }
  float Alpha(const std::string& path) const;
};

}  // namespace investigation_testing
