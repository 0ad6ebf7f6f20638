/*
 * Lets the player accept or turn down the identity in the user record. Open stores a follow-up
 * action and Start wires the buttons and shows the masked identity. Accepting saves the identity
 * to AuthData and runs the action; cancelling leads to the entry pop-up, with the action to follow
 * it. closeAction is static, so a new Open replaces the pending one.
 */
#include "services/pop_already_register.h"

#include "core/user_data.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "services/auth_data.h"
#include "services/authentication_flow.h"
#include "services/pop_authentication.h"
#include "services/pop_nonage_tip.h"
#include "services/sdk_prefab.h"

ZK_REGISTER_COMPONENT(Pop_AlreadyRegister);

std::function<void()> Pop_AlreadyRegister::closeAction;

Pop_AlreadyRegister* Pop_AlreadyRegister::Open(std::function<void()> action) {
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/Pop_AlreadyRegister");
  if (!made) return nullptr;
  Authentication_Flow::AddChild(made->transform(), true);
  auto* pop = made->GetComponent<Pop_AlreadyRegister>();
  if (pop) pop->OnOpen(std::move(action));
  return pop;
}

void Pop_AlreadyRegister::OnOpen(std::function<void()> action) {
  closeAction = std::move(action);
}

void Pop_AlreadyRegister::Start() {
  engine::Ref<Pop_AlreadyRegister> self(this);
  // Each listener holds a Ref, so a click that arrives after the pop-up is gone does nothing. A
  // missing child or button is skipped.
  auto wire = [&](const char* child, void (Pop_AlreadyRegister::*handler)()) {
    engine::GameObject* object = gameObject()->FindDescendant(child);
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
      button->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
      });
  };
  wire("Btn_Know", &Pop_AlreadyRegister::OnBtn_KnowClick);
  wire("Btn_Cancel", &Pop_AlreadyRegister::OnBtn_Cancel);
  const Zelkor::Core::UserData& user = Zelkor::Core::UserData::GetData(true);
  // Index 0 leaves only the first character of the name readable.
  if (engine::GameObject* card = gameObject()->FindDescendant("cardID"))
    if (auto* text = card->GetComponent<engine::Text>())
      text->set_text("姓名:" + GetxxxString(user.idName.value_or(""), 0) +
                     " \n身份证:" + MaskIdNumber(user.idNumber.value_or("")));
  ShowAnim();
}

void Pop_AlreadyRegister::OnBtn_KnowClick() {
  const Zelkor::Core::UserData& user = Zelkor::Core::UserData::GetData();
  AuthData::SaveAuthentication(user.idName.value_or(""), user.idNumber.value_or(""));
  Closed();
}

void Pop_AlreadyRegister::Closed() {
  // Copied to a local because the action may open this pop-up again and overwrite the static while
  // it runs.
  auto action = closeAction;
  Authentication_Flow::RemoveChild(gameObject()->transform());
  if (action) action();
}

void Pop_AlreadyRegister::OnBtn_Cancel() {
  auto after = closeAction;
  Authentication_Flow::RemoveChild(gameObject()->transform());
  // The false for showQuickService keeps IfNeedOpen from coming straight back to this pop-up, as
  // the name and number are still in the user record. The minors' check runs before the stored
  // action.
  Pop_Authentication::IfNeedOpen(
      [after] {
        Pop_NonageTip::IfNeedOpen(nullptr);
        if (after) after();
      },
      false);
}
