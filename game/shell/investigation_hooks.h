#pragma once
// What the shell's screens ask of the investigation (the HUD, the hint
// viewer, the reveal pop-ups, the widgets): the investigation library builds
// on the shell, so it installs these when it loads. Every member has a
// harmless default.
#include <functional>
#include <string>

class InvestigationHooks {
 public:
  virtual ~InvestigationHooks() = default;

  // The game facade's per-frame step (the interstitial wait).
  virtual void Update() {}
  // Whether the open case can be accused.
  virtual bool CanCloseCase() { return false; }

  // The investigation window on a tab (0 suspects, 1 clue analysis, 2 close
  // case), optionally with a pointing-hand guide (1 first open item, 2 the
  // close-case button).
  virtual void OpenAnalyze(int tab) { (void)tab; }
  virtual void OpenAnalyzeShowGuide(int tab, int guideType) { (void)tab, (void)guideType; }
  // The clue-analysis tab with its first entry selected.
  virtual void OpenAnalyzeFirstItem() {}
  virtual void CloseAnalyze() {}
  virtual bool IsAnalyzeOpen() { return false; }

  // A dialogue paragraph; `finished` gets the id when it ends.
  virtual void StartChat(const std::string& paragraphId,
                         std::function<void(const std::string&)> finished, bool isSave) {
    (void)isSave;
    if (finished) finished(paragraphId);
  }
  // A rewarded video; `done` gets true when the reward is earned. Without a
  // ready video `done` is never called.
  virtual void ShowRewardAd(std::function<void(bool)> done) { (void)done; }
  // The game's page in the channel's store, and the maker's page of other
  // games; channels without one open nothing.
  virtual void OpenLink() {}
  virtual void OpenMoreGame() {}
};

// The installed hooks; defaults until the investigation installs its own.
InvestigationHooks& Investigation();
// Installs `hooks` (not owned; nullptr restores the defaults).
void SetInvestigationHooks(InvestigationHooks* hooks);
