#include "services/sdk_popup_hooks.h"

#include "engine/debug.h"
#include "engine/game_object.h"

SdkPopupHooks& SdkPopupHooks::Get() {
  static SdkPopupHooks hooks;
  return hooks;
}

void SdkPopupHooks::AddChild_(engine::GameObject* popup, bool mask) {
  if (Get().AddChild) Get().AddChild(popup, mask);
}

void SdkPopupHooks::RemoveChild_(engine::GameObject* popup) {
  if (Get().RemoveChild)
    Get().RemoveChild(popup);
  else if (popup)
    engine::Destroy(popup);
}

void SdkPopupHooks::ShowMsg_(const std::string& text) {
  if (Get().ShowMsg)
    Get().ShowMsg(text);
  else
    engine::Debug::Log("toast: " + text);
}
