/*
 * Shows the suspects of the current case as a row of heads and, for the tapped one, a portrait and
 * a sliding text card. Open refreshes the row from the game data; Btn_Click tints the head and
 * passes its index to ShowRole, which swaps the portrait, fills the card and clears the suspect's
 * new mark. The same index addresses m_RoleHeadImages and m_RoleInfoList, so the two must keep the
 * same order. m_NowSelRole outlives a refresh, which is how a selection is still there when the
 * tab is opened again.
 */
#include "game/investigation/role_panel.h"

#include "core/events/notification_center.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/object.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/prefab_layouts.h"
#include "game/shell/layout_loading.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(RolePanel);

void RolePanel::Bind(engine::TypeBuilder<RolePanel>& b) {
  b.Field("m_RoleHeadImages", &RolePanel::m_RoleHeadImages)
      .Field("m_RoleTran", &RolePanel::m_RoleTran)
      .Field("m_NoRoleText", &RolePanel::m_NoRoleText)
      .Field("m_NoSelRoleText", &RolePanel::m_NoSelRoleText)
      .Field("m_NameText", &RolePanel::m_NameText)
      .Field("m_SexText", &RolePanel::m_SexText)
      .Field("m_ProfessionText", &RolePanel::m_ProfessionText)
      .Field("m_DesText", &RolePanel::m_DesText)
      .Field("m_InfoTran", &RolePanel::m_InfoTran)
      .Field("m_RoleInfoBtn", &RolePanel::m_RoleInfoBtn)
      .Handler("Btn_Click", &RolePanel::Btn_Click)
      .Handler("Btn_ShowRoleInfo", &RolePanel::Btn_ShowRoleInfo)
      .Handler("Btn_HideRoleInfo", &RolePanel::Btn_HideRoleInfo);
}

// The portrait area and the card button are shown together, and the prompt to choose a suspect
// exactly when they are not.
void RolePanel::ShowSelectionArea(bool selected) {
  if (m_RoleTran) m_RoleTran->gameObject()->SetActive(selected);
  if (m_RoleInfoBtn) m_RoleInfoBtn->SetActive(selected);
  if (m_NoSelRoleText) m_NoSelRoleText->SetActive(!selected);
}

void RolePanel::Open() {
  UpdateInfo();
}

void RolePanel::UpdateInfo() {
  m_RoleInfoList = GameDataManager::Instance().GetMissionRole();
  for (size_t i = 0; i < m_RoleHeadImages.size(); ++i) {
    engine::Image* head = m_RoleHeadImages[i].get();
    if (!head) continue;
    // Heads without a suspect are hidden: with 3 suspects and 5 heads, heads 3 and 4 go. Suspects
    // beyond the last head get no picture and cannot be tapped.
    if (i < m_RoleInfoList.size() && m_RoleInfoList[i]) {
      GameFactory::ChangeImageSprite("commtex", head, m_RoleInfoList[i]->ID + "Head");
      head->gameObject()->SetActive(true);
      if (engine::GameObject* dot = head->gameObject()->FindChild("RedIcon"))
        dot->SetActive(m_RoleInfoList[i]->isNew);
    } else {
      head->gameObject()->SetActive(false);
    }
  }
  // With no suspects both notices are shown and the method returns, so a selection kept from
  // before cannot bring the portrait area back.
  if (m_RoleInfoList.empty()) {
    if (m_NoRoleText) m_NoRoleText->SetActive(true);
    if (m_NoSelRoleText) m_NoSelRoleText->SetActive(true);
    if (m_RoleTran) m_RoleTran->gameObject()->SetActive(false);
    if (m_RoleInfoBtn) m_RoleInfoBtn->SetActive(false);
    return;
  }
  if (m_NoRoleText) m_NoRoleText->SetActive(false);
  ShowSelectionArea(m_NowSelRole != nullptr);
}

void RolePanel::Btn_Click(int index) {
  SoundManager::Instance()->PlayClickEffect();
  // The tint is taken off the whole row first, so only the tapped head ends up dark (150 / 255,
  // about 0.59 of full brightness).
  for (auto& head : m_RoleHeadImages)
    if (head) head->set_color({1, 1, 1, 1});
  // Checked against the heads here; ShowRole checks the index again against the suspects, whose
  // list can be shorter.
  if (index < 0 || index >= static_cast<int>(m_RoleHeadImages.size())) return;
  if (engine::Image* head = m_RoleHeadImages[index].get()) {
    head->set_color({150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1});
    if (engine::GameObject* dot = head->gameObject()->FindChild("RedIcon")) dot->SetActive(false);
  }
  ShowRole(index);
}

void RolePanel::DestroyPortrait() {
  if (!m_RoleTran) return;
  for (const auto& child : m_RoleTran->gameObject()->children())
    if (child) engine::Destroy(child.get());
}

void RolePanel::ShowRole(int index) {
  if (index < 0 || index >= static_cast<int>(m_RoleInfoList.size())) return;
  std::shared_ptr<RoleInfo> role = m_RoleInfoList[index];
  if (!role) return;
  auto& data = GameDataManager::Instance();
  // isNew must be false before the notification goes out: Window_Analyze::OnNotify recomputes its
  // dots from these flags and would otherwise keep the suspect dot lit.
  if (role->isNew) {
    role->isNew = false;
    data.SaveMissionCharacter();
    NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshRedIcon);
  }
  // The old portrait goes before the new one is created under the same parent; the other way round
  // the new one would be destroyed too.
  DestroyPortrait();
  if (m_RoleTran) InstantiatePrefab(role->ID, m_RoleTran->gameObject());
  m_NowSelRole = role;
  ShowSelectionArea(true);
  if (m_NameText) m_NameText->set_text(LanguageManager::GetText(role->NameID));
  // Age is shown as stored, while name, job and description are text ids looked up through
  // LanguageManager.
  if (m_SexText) m_SexText->set_text(role->Age);
  if (m_ProfessionText) m_ProfessionText->set_text(LanguageManager::GetText(role->Job));
  if (m_DesText) m_DesText->set_text(LanguageManager::GetText(role->Description));
  // A new selection slides the card back to its hidden place, x 316, and Btn_ShowRoleInfo brings
  // it to x 11.
  if (m_InfoTran) engine::DOAnchorPos(m_InfoTran.get(), {kCardHiddenX, kCardY}, 0.3);
  data.SaveMissionCharacter();
}

void RolePanel::Btn_ShowRoleInfo() {
  SoundManager::Instance()->PlayClickEffect();
  if (m_InfoTran) engine::DOAnchorPos(m_InfoTran.get(), {kCardShownX, kCardY}, 0.3);
}

void RolePanel::Btn_HideRoleInfo() {
  SoundManager::Instance()->PlayClickEffect();
  if (m_InfoTran) engine::DOAnchorPos(m_InfoTran.get(), {kCardHiddenX, kCardY}, 0.3);
}

// Forgets the selection without touching the heads or the notices; the next UpdateInfo finds
// m_NowSelRole null and shows the prompt again. Window_Analyze reaches this through its
// case-ending hook.
void RolePanel::Clear() {
  m_NowSelRole.reset();
  for (auto* t : {&m_NameText, &m_SexText, &m_ProfessionText, &m_DesText})
    if (*t) (*t)->set_text("");
  DestroyPortrait();
}
