#pragma once
// What the shell asks of the investigation layer above it: the dialogue
// window, the interstitial pacing, the maker's store pages, the game
// facade's per-frame step and rules, the investigation window and rewarded
// videos. That layer fills these when it loads; while one is empty the
// shell logs or does nothing and goes on.
#include <functional>
#include <string>

struct InvestigationHooks {
  // The dialogue's end, with the paragraph id.
  using ChatEnd = std::function<void(const std::string& ParagraphId)>;
  // Opens the dialogue window and starts the paragraph there.
  std::function<void(const std::string& ParagraphId, ChatEnd FinishedCallBack, bool IsSave)>
      StartChat;
  // An interstitial request of a named point; its pacing rules decide.
  std::function<void(const std::string& point, int type)> ShowInterAd;
  // The maker's developer page in the browser, by channel.
  std::function<void()> OpenMoreGame;
  // The game's page in the channel's store.
  std::function<void()> OpenLink;

  // The game facade's per-frame step (the interstitial wait), run by the HUD.
  std::function<void()> Update;
  // Whether the open case can be accused.
  std::function<bool()> CanCloseCase;
  // The investigation window on a tab (0 suspects, 1 clue analysis, 2 close
  // case), with a pointing-hand guide (1 the first open item, 2 the
  // close-case button) or none (0).
  std::function<void(int tab, int guideType)> OpenAnalyze;
  // The clue-analysis tab with its first entry selected.
  std::function<void()> OpenAnalyzeFirstItem;
  std::function<void()> CloseAnalyze;
  std::function<bool()> IsAnalyzeOpen;
  // The toast of a finished analysis, by clue id.
  std::function<void(const std::string& clueID)> ShowAnalyzeTip;
  // The low-stamina tutorial, and whether no dialogue or accusation window
  // stands in its way.
  std::function<void()> ShowGuideHP;
  std::function<bool()> GuideHPMayShow;
  // A rewarded video; `done` gets true when the reward is earned. Without a
  // ready video `done` is never called.
  std::function<void(std::function<void(bool)> done)> ShowRewardAd;
};

InvestigationHooks& Investigation();
// Starts a dialogue through the hook, or logs that there is no dialogue
// window yet.
void StartChatThroughHook(const std::string& ParagraphId, InvestigationHooks::ChatEnd end,
                          bool IsSave);
// The hooks that answer, with a neutral answer while one is empty.
bool CanCloseCaseThroughHook();
bool IsAnalyzeOpenThroughHook();
void OpenAnalyzeThroughHook(int tab, int guideType = 0);
