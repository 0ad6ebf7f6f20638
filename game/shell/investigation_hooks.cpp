/*
 * Holds the one set of hooks and wraps some of them so that an empty hook gives a log or a plain
 * false instead of a throw.
 */
#include "game/shell/investigation_hooks.h"

#include "engine/debug.h"

InvestigationHooks& Investigation() {
  // Built on the first call, so code that fills hooks during static initialisation finds it ready.
  static InvestigationHooks hooks;
  return hooks;
}

void StartChatThroughHook(const std::string& ParagraphId, InvestigationHooks::ChatEnd end,
                          bool IsSave) {
  if (Investigation().StartChat)
    return Investigation().StartChat(ParagraphId, std::move(end), IsSave);
  // The end callback is not run here, so a caller must not rely on it to continue.
  engine::Debug::LogWarning("no dialogue window: paragraph " + ParagraphId + " is not played");
}

bool CanCloseCaseThroughHook() {
  return Investigation().CanCloseCase ? Investigation().CanCloseCase() : false;
}

bool IsAnalyzeOpenThroughHook() {
  return Investigation().IsAnalyzeOpen ? Investigation().IsAnalyzeOpen() : false;
}

void OpenAnalyzeThroughHook(int tab, int guideType) {
  if (Investigation().OpenAnalyze)
    Investigation().OpenAnalyze(tab, guideType);
  else
    engine::Debug::LogWarning("no investigation window: tab " + std::to_string(tab) +
                              " is not shown");
}
