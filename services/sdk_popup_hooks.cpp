/*
 * Keeps one shared set of replaceable functions between the SDK's pop-ups and the overlay that
 * shows them. Callers use the forwarders, which look at the hooks at each call, so
 * InstallSdkPopupOverlay takes effect for the calls that follow it.
 */
#include "services/sdk_popup_hooks.h"

#include "engine/debug.h"
#include "engine/game_object.h"
#include "sdk/zsdk.h"
#include "services/authentication_flow.h"
#include "services/authentication_pop_base.h"
#include "services/cos_tips.h"
#include "services/zv_loading.h"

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

void InstallSdkPopupOverlay() {
  SdkPopupHooks& hooks = SdkPopupHooks::Get();
  hooks.AddChild = [](engine::GameObject* popup, bool mask) {
    // The forwarder passes the pointer on unchecked, so null is caught here before transform() is
    // called on it.
    if (popup) Authentication_Flow::AddChild(popup->transform(), mask);
  };
  hooks.RemoveChild = [](engine::GameObject* popup) {
    if (popup) Authentication_Flow::RemoveChild(popup->transform());
  };
  hooks.ShowMsg = [](const std::string& text) { Authentication_Flow::ShowMsg(text); };
  // One function serves both ways: the message counts only when shown is true.
  CosTips::Instance()->overlay = [](bool shown, const std::string& msg) {
    if (shown)
      ZvLoading::Show(msg);
    else
      ZvLoading::Hide();
  };
  // The facade's font wait always ends with a font (the default one when the
  // font bundle has none), so the pop-ups never wait for ever.
  Zelkor::SdkPopupFontSource() = [] {
    // Looked up at each call rather than at installation, so a font that arrives later is found;
    // null while there is no facade.
    ZSDK* sdk = ZSDK::Instance();
    return sdk ? sdk->font : nullptr;
  };
}
