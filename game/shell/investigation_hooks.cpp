#include "game/shell/investigation_hooks.h"

#include "engine/debug.h"

InvestigationHooks& Investigation() {
  static InvestigationHooks hooks;
  return hooks;
}

void StartChatThroughHook(const std::string& ParagraphId, InvestigationHooks::ChatEnd end,
                          bool IsSave) {
  if (Investigation().StartChat)
    return Investigation().StartChat(ParagraphId, std::move(end), IsSave);
  engine::Debug::LogWarning("no dialogue window: paragraph " + ParagraphId + " is not played");
}
