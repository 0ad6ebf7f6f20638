/*
 * Shows one role's head icon: Refresh fills and shows the item, Clear blanks and hides it, and
 * selection is just a grey or white tint on the icon.
 */
#include "game/investigation/head_item.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/investigation/game_factory.h"
#include "game/shell/sound_manager.h"
#include "game/state/role_datas.h"

ZK_REGISTER_COMPONENT(HeadItem);

void HeadItem::Bind(engine::TypeBuilder<HeadItem>& b) {
  b.Field("m_Icon", &HeadItem::m_Icon).Handler("Btn_ItemClick", &HeadItem::Btn_ItemClick);
}

void HeadItem::Refresh(const std::shared_ptr<RoleInfo>& character) {
  chInfo = character;
  // A null role is stored, but the icon, name and visibility stay as they were.
  if (!character) return;
  GameFactory::ChangeImageSprite("commtex", m_Icon.get(), character->ID + "HeadIcon");
  m_ChacaterName = character->ID;
  gameObject()->SetActive(true);
}

void HeadItem::Clear() {
  // chInfo and m_ChacaterName keep their last values here.
  if (m_Icon) m_Icon->set_sprite(nullptr);
  gameObject()->SetActive(false);
}

void HeadItem::Select() {
  if (m_Icon) m_Icon->set_color({0.58f, 0.58f, 0.58f, 1});
}

void HeadItem::UnSelect() {
  if (m_Icon) m_Icon->set_color({1, 1, 1, 1});
}

void HeadItem::Btn_ItemClick() {
  SoundManager::Instance()->PlayEffect(SoundName::button);
}
