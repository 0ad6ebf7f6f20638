/*
 * Fills a carousel with the known suspects and reports the one the player confirms. ShowChooseRole
 * must run first: it stores the callback, builds the items and hooks the end of each move. From
 * then on MoveOverEvent keeps m_NowRoleIndex on the centred suspect, and Btn_SureRole opens the
 * confirmation that finally runs the callback.
 */
#include "game/investigation/choose_role.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "game/investigation/close_case_pops.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/widgets/ui_control_scroll_flow.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(ChooseRole);

namespace {
constexpr int kRounds = 3;
constexpr const char* kPortraitBundle = "commtex";
}  // namespace

void ChooseRole::Bind(engine::TypeBuilder<ChooseRole>& b) {
  b.Field("m_RoleImage", &ChooseRole::m_RoleImage)
      .Field("m_ScrollFlow", &ChooseRole::m_ScrollFlow)
      .Field("m_ScrollViewItem", &ChooseRole::m_ScrollViewItem)
      .Field("m_ChooseRolePop", &ChooseRole::m_ChooseRolePop)
      .Handler("Btn_PreRole", &ChooseRole::Btn_PreRole)
      .Handler("Btn_NextRole", &ChooseRole::Btn_NextRole)
      .Handler("Btn_SureRole", &ChooseRole::Btn_SureRole);
}

void ChooseRole::ShowChooseRole(Chosen callBack) {
  gameObject()->SetActive(true);
  m_Action = std::move(callBack);
  m_RoleList = GameDataManager::Instance().GetMissionRole();
  m_ItemRole.clear();
  m_NowRoleIndex = -1;
  if (!m_ScrollFlow) return;
  m_ScrollFlow->Clear();
  engine::RectTransform* look = engine::RectTransform::Of(m_ScrollViewItem.get());
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < m_RoleList.size(); ++i) {
      const auto& role = m_RoleList[i];
      // Skipped roles make carousel positions differ from list indexes. With three roles of which
      // the second is skipped, m_ItemRole becomes 0, 2, 0, 2, 0, 2, and position 3 leads to role
      // 2.
      if (!role || role->ID == kNeverOffered) continue;
      engine::GameObject* o = engine::GameObject::Create(role->ID, m_ScrollFlow->gameObject());
      engine::RectTransform* rect = engine::RectTransform::Require(*o);
      if (look) rect->set_sizeDelta(look->sizeDelta());
      auto* image = o->AddComponent<engine::Image>();
      SetImageSprite(kPortraitBundle, image, role->ID);
      image->SetNativeSize();
      auto* item = o->AddComponent<UI_Control_ScrollFlow_Item>();
      item->img = image;
      m_ScrollFlow->AddChild(item);
      // Has to be added in step with AddChild, because MoveOverEvent uses the item's index to look
      // up this list.
      m_ItemRole.push_back(static_cast<int>(i));
    }
  }
  m_ScrollFlow->Refresh();
  // The carousel rests on its first item.
  if (!m_ItemRole.empty()) m_NowRoleIndex = m_ItemRole[0];
  // The carousel keeps this callback, so it holds a reference that can be tested rather than a
  // bare pointer.
  engine::Ref<ChooseRole> self(this);
  m_ScrollFlow->MoveEnd = [self](UI_Control_ScrollFlow_Item* item) {
    if (self) self->MoveOverEvent(item);
  };
}

void ChooseRole::MoveOverEvent(UI_Control_ScrollFlow_Item* item) {
  // A move that ends after the chooser was hidden no longer changes the choice.
  if (!item || !gameObject()->activeSelf()) return;
  if (item->index >= 0 && item->index < static_cast<int>(m_ItemRole.size()))
    m_NowRoleIndex = m_ItemRole[static_cast<size_t>(item->index)];
}

void ChooseRole::Btn_PreRole() {
  SoundManager::PlayClick();
  if (m_ScrollFlow) m_ScrollFlow->ToBefore();
}

void ChooseRole::Btn_NextRole() {
  SoundManager::PlayClick();
  if (m_ScrollFlow) m_ScrollFlow->ToNext();
}

void ChooseRole::Btn_SureRole() {
  SoundManager::PlayClick();
  // Nothing to pick on an empty carousel.
  if (m_NowRoleIndex < 0 || m_NowRoleIndex >= static_cast<int>(m_RoleList.size())) return;
  if (!m_ChooseRolePop) return;
  engine::Ref<ChooseRole> self(this);
  m_ChooseRolePop->OpenPop([self] {
    if (!self || !self->m_Action) return;
    // Checked again because the list and the index may have been rebuilt while the confirmation
    // was open.
    if (self->m_NowRoleIndex < 0 ||
        self->m_NowRoleIndex >= static_cast<int>(self->m_RoleList.size()))
      return;
    auto role = self->m_RoleList[static_cast<size_t>(self->m_NowRoleIndex)];
    // Both role and callback are copied first: the callback may call ShowChooseRole, which
    // replaces m_Action and m_RoleList while it is still running.
    Chosen action = self->m_Action;
    if (role) action(*role);
  });
}
