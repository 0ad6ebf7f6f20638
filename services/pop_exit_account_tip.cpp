/*
 * Asks the player to confirm an account cancellation and runs the caller's action only on
 * confirmation. Opening stores that action in the new pop-up and puts it on the overlay, and
 * either button takes it off again.
 */
#include "services/pop_exit_account_tip.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "services/authentication_flow.h"
#include "services/authentication_pop_base.h"
#include "services/sdk_prefab.h"

ZK_REGISTER_COMPONENT(Pop_ExitAccountTip);

void Pop_ExitAccountTip::Bind(engine::TypeBuilder<Pop_ExitAccountTip>& b) {
  b.Field("texts", &Pop_ExitAccountTip::texts)
      .Handler("Btn_Ok", &Pop_ExitAccountTip::Btn_Ok)
      .Handler("Btn_Cancel", &Pop_ExitAccountTip::Btn_Cancel);
}

Pop_ExitAccountTip* Pop_ExitAccountTip::Open(std::function<void()> onExitAction) {
  engine::GameObject* made = InstantiateSdkPrefab("Prefab/Pop_ExitAccountTip");
  if (!made) return nullptr;
  auto* pop = made->GetComponent<Pop_ExitAccountTip>();
  if (pop) pop->onExitAction = std::move(onExitAction);
  Authentication_Flow::AddChild(made->transform(), true);
  return pop;
}

void Pop_ExitAccountTip::Btn_Ok() {
  Authentication_Flow::ShowMsg("注销成功");
  // Copied to a local first, because RemoveChild takes away the object that owns the field; the
  // call below then needs nothing from it.
  auto action = onExitAction;
  Authentication_Flow::RemoveChild(gameObject()->transform());
  if (action) action();
}

void Pop_ExitAccountTip::Btn_Cancel() {
  Authentication_Flow::RemoveChild(gameObject()->transform());
}

void Pop_ExitAccountTip::OnEnable() {
  // No wait: whatever font the SDK has now.
  auto& source = Zelkor::SdkPopupFontSource();
  // Without a source, or when it returns no font, the labels keep the font they have.
  auto font = source ? source() : nullptr;
  for (auto& t : texts)
    if (t && font) t->set_font(font);
}
