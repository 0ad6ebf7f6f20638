#pragma once
// The game's rules helper: what the shell and the cases ask of the
// investigation's rules. Its least form: the accusation check, the
// interstitial wait the HUD drives, sprites by name, rewarded videos and the
// start of a dialogue (no dialogue window yet: the paragraph ends at once).
#include <functional>
#include <string>

#include "engine/vector_math.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class GameFactory {
 public:
  GameFactory() = delete;

  static bool CanCloseCase();
  // The per-frame step: counts the interstitial wait down.
  static void Update();
  static void ChangeImageSprite(const std::string& abName, engine::Image* srcImage,
                                const std::string& AB_SpriteName);
  static void ShowRewardAd(std::function<void(bool)> callback);
  // The game's page in the channel's store / the maker's page of its games,
  // in the system browser; channels without an address open nothing.
  static void OpenLink();
  static void OpenMoreGame();
  // The address each opens for a channel name (empty: none).
  static std::string LinkUrl(const std::string& channelName);
  static std::string MoreGameUrl(const std::string& channelName);
  static void StartChat(const std::string& ParagraphId,
                        std::function<void(const std::string&)> FinishedCallBack, bool IsSave);
  static engine::Vector2 UIPointConvert(engine::Transform* transform);

  // The interstitial wait: its time left, whether it ran out, and the
  // configured wait it starts again from (0: none configured).
  static float interAdWaitTime;
  static bool interAdWaitDone;
  static float interAdConfiguredWait;
};
