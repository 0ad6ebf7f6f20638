// The store's two repair tables, read at its first use.
#include "game/state/game_data_manager.h"

std::shared_ptr<::FixGameDataConfig> GameDataManager::FixGameDataConfig() { return Instance().m_FixGameData; }

std::shared_ptr<FixRoleConfig> GameDataManager::FixRoleConf() { return Instance().m_FixRoleData; }
