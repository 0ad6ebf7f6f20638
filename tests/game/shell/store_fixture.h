#pragma once
// Store entries made by hand (an entry object with the texts its class looks
// up), on the booted game, with the message box and the toast read back.
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/shell/store/store_item_base.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_cw.h"
#include "game/state/language_manager.h"
#include "platform/ad_sdk.h"
#include "screen_fixture.h"

namespace shell_testing {

inline std::string T(const std::string& id) {
  return LanguageManager::GetText(id);
}
// The text of an id with "{0}" (and "{1}") replaced.
std::string Fmt(const std::string& id, int a);
std::string Fmt(const std::string& id, int a, int b);

class StoreTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An entry of class T with the item id, its texts at the usual paths (and
  // "TimeText" when `offer`), its gold icon and its own button, opened.
  template <class T>
  T* MakeEntry(int id, bool offer = false) {
    engine::GameObject* o = NewEntryObject(id, offer);
    T* item = o->AddComponent<T>();
    item->ID = id;
    Frames(1);  // Start binds the entry's button
    item->Open();
    return item;
  }
  // Taps the entry, then lets a video it started report back (the ad SDK
  // calls back on its own thread; the results run the next frame).
  void Tap(StoreItemBase* item) {
    item->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    VideoDone();
  }
  void VideoDone() {
    video().WaitIdle();
    Frames(1);
  }
  // The ad SDK's rewarded placement starts loading 1 s after the SDK layer
  // starts; steps until a video is ready.
  void VideosLoaded();
  static std::string TextOf(StoreItemBase* item, const std::string& path);
  static bool Shown(StoreItemBase* item) { return item->gameObject()->activeSelf(); }

  // The message box when it is open, else null.
  static Window_CW* OpenBox();
  static std::string BoxContent();
  static void CloseBox();
  static std::string Toast();
  static void ClearToast();

  platform::AdSdk& video() { return platform::AdSdk::Get(); }

 private:
  engine::GameObject* NewEntryObject(int id, bool offer);
};

}  // namespace shell_testing
