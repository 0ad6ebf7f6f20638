#pragma once
// The game's rules helper: starting dialogue paragraphs and what a finished
// paragraph unlocks (suspects, a guess, a new question, a follow-up call or
// clues), the pacing of rewarded videos and interstitials, whether the case
// may be closed, the stamina tutorial, the store links and two UI helpers.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/vector_math.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class Window_Chat;

class GameFactory {
 public:
  using ChatCallBack = std::function<void(const std::string& ParagraphId)>;
  using Action = std::function<void()>;
  GameFactory() = delete;

  // ---- Dialogue and its unlocks ----
  // Opens the dialogue window and plays the paragraph, watched or not.
  static Window_Chat* StartChat(const std::string& ParagraphId, ChatCallBack FinishedCallBack,
                                bool IsSave);
  // Plays the paragraph (saved) only when it was never watched; otherwise
  // nothing happens and endCall never runs.
  static void CanStartChat(const std::string& chatID, ChatCallBack endCall);
  // The end rules of a finished paragraph, then callAction.
  static void ChatEndCall(const std::string& cid, ChatCallBack callAction);
  // Unlocks the listed suspects one pop-up after another, then calls `call`.
  static void UnLockRole(const std::string& roleIDs, Action call);
  // Plays a guess-unlocking paragraph once and announces the guess.
  static void UnLockGuess(const std::string& chatID, const std::string& GuessID, Action OnCallBack);
  static void AddClue(const std::string& clueId, bool isSave);
  // Case 7's closing line of clues 1718 and 1719, once both are done and seen.
  static void M7ShowChat();

  // ---- Ads ----
  static void ShowRewardAd(std::function<void(bool)> callBack);
  // A named point's interstitial under the spacing and once-per-case rules.
  static void ShowInterAd(const std::string& point, int type);
  // Shows one when ready (the ordinary point also needs its countdown);
  // showCall gets true after it closed, false when nothing was shown.
  static void ShowInterAd(const std::string& point, std::function<void(bool)> showCall);
  static bool canShowInterAd(int type);
  static void ResetInterstitialAdWaitTime();
  static void SetInterstitialAdWaitTime(float t);
  // The countdown; the HUD runs it each frame.
  static void Update();

  // ---- Other rules ----
  static bool CanCloseCase();
  // The stamina and store tutorial of case 1.
  static void ShowGuideHP();
  // No dialogue or accusation window stands in the way of that tutorial.
  static bool GuideHPMayShow();
  // A reason that opens part of a case: "R1114" shows case 1's first stage
  // marker on its main panel.
  static void UnLockPanelByReasonID(const std::string& ReasonID);
  // The investigation window on its clue tab with that clue selected.
  static void ShowCompeteAnalyze(const std::string& clueID);
  static void ChangeImageSprite(const std::string& abName, engine::Image* srcImage,
                                const std::string& AB_SpriteName);
  // The game's page in the channel's store / the maker's page of its games,
  // in the system browser; channels without an address open nothing.
  static void OpenLink();
  static void OpenMoreGame();
  // The address each opens for a channel name (empty: none).
  static std::string LinkUrl(const std::string& channelName);
  static std::string MoreGameUrl(const std::string& channelName);
  // The element's centre as a local point of the root canvas.
  static engine::Vector2 UIPointConvert(engine::Transform* transform);

  // Interstitial pacing, for the whole run (not saved): when the last one
  // closed (trusted Unix seconds), the countdown after the first one, the
  // ordinary point's countdown and whether it ran out.
  static int64_t showTime;
  static float waitTime;
  static float interstitialAdWaitTime;
  static bool isInterstitialWaitTimeOK;

  // For tests: the pacing as at start.
  static void ResetForTests();

 private:
  static void ChatEndCall1(const std::string& cid, const std::string& ClueID,
                           ChatCallBack callAction);
};
