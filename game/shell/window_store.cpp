#include "game/shell/window_store.h"

#include <string>

#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(Window_Store);

void Window_Store::Bind(engine::TypeBuilder<Window_Store>& b) {
  b.Field("m_GoldCount", &Window_Store::m_GoldCount).Handler("OpenType", &Window_Store::OpenType);
}

Window_Store* Window_Store::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Store>(WindowName::Window_Store);
}

Window_Store* Window_Store::GetWindow() {
  return WindowManager::Instance()->GetWindow<Window_Store>(WindowName::Window_Store);
}

void Window_Store::Open() {
  WindowBase::Open();
  if (m_GoldCount) m_GoldCount->set_text(std::to_string(GameDataManager::Gold()));
}

void Window_Store::OpenType(int type) {
  m_OpenType = type;
}
