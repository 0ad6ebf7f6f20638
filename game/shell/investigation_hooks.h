#pragma once
// What the shell asks of the investigation layer above it: the dialogue
// window, the interstitial pacing and the maker's store pages. That layer
// fills these at boot; while one is empty the shell logs and goes on.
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
};

InvestigationHooks& Investigation();
// Starts a dialogue through the hook, or logs that there is no dialogue
// window yet.
void StartChatThroughHook(const std::string& ParagraphId, InvestigationHooks::ChatEnd end,
                          bool IsSave);
