#pragma once
// The compliance flow, started once by the boot: consent, then real-name
// verification and the minors' play-time check beside the game. It also
// owns the SDK pop-up overlay that every SDK pop-up is shown on.
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AuthenticationRoot;

class Authentication_Flow {
 public:
  using EndCall = std::function<void()>;

  // Flow.
  static void Init(EndCall endCall);
  // After storing consent and the fixed identity: true when the rules do
  // not apply.
  static bool IsEn();
  static bool isAuth();
  static bool isNonage();
  static bool isTapTapInstalled();
  static void ShowPrivacyPop(EndCall endCall, bool cosUser);
  static void ShowAuthenticationPop(EndCall endCall, bool showQuickService);
  static engine::Routine IFlow();
  static bool IsStarted();

  // Overlay.
  static void CreateRootTransform();
  // The overlay root, created when missing, else shown again.
  static engine::Transform* RootTransform();
  static void AddChild(engine::Transform* childTrans, bool isShowMask);
  // Takes the pop-up off the overlay and destroys it.
  static void RemoveChild(engine::Transform* childTrans);
  static engine::GameObject* GetChildByName(const std::string& objName);
  // Hides the overlay.
  static void DestroyRoot(bool isRemove = false);
  // A floating toast, once the overlay exists.
  static void ShowMsg(const std::string& msg);
  static void OpenAgeTip(const std::string& text);
  // The overlay component, or null before it exists.
  static AuthenticationRoot* Root();
  // The pop-ups now on the overlay, in the order added.
  static const std::vector<engine::Transform*>& ChildList();
  // Whether any pop-up now on the overlay asked for the mask.
  static bool AnyMaskedChild();

  static bool isInit;
  static bool isReqAuthenticationOk;
  static bool isUseSelf;

  // For tests: the flow may start again and the overlay is forgotten.
  static void ResetForTests();

 private:
  static void RunPrivacyAgreement();
};
