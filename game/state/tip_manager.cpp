#include "game/state/tip_manager.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "core/json/serialization_list.h"
#include "core/singletons/runtime_epoch.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_assets.h"
#include "game/state/text_split.h"

ZK_REGISTER_COMPONENT(TipManager);

using record_json::Json;
using record_json::Read;

namespace {

engine::Ref<TipManager>& Current() {
  static engine::Ref<TipManager> instance;
  return instance;
}

core::RuntimeFlag& MadeThisRun() {
  static core::RuntimeFlag flag;
  return flag;
}

int NumberOr0(const std::string& text) {
  int n = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && p == text.data() + text.size() ? n : 0;
}

// The mission and hint numbers of an entry id "mission_n".
std::pair<int, int> Numbers(const std::string& id) {
  size_t cut = id.find('_');
  if (cut == std::string::npos) return {NumberOr0(id), 0};
  return {NumberOr0(id.substr(0, cut)), NumberOr0(id.substr(cut + 1))};
}

int MissionOf(const std::string& id) { return Numbers(id).first; }

}  // namespace

TipManager* TipManager::Instance() {
  if (TipManager* live = Current().get()) return live;
  if (!MadeThisRun().IsSet()) {
    MadeThisRun().Set();
    std::string name = "TipManager";
    if (engine::GameObject::Find(name)) {
      static std::mt19937 random{std::random_device{}()};
      name += std::to_string(std::uniform_int_distribution<int>(0, 999)(random));
    }
    engine::GameObject* object = engine::GameObject::Create(name);
    TipManager* made = object ? object->AddComponent<TipManager>() : nullptr;
    if (!made) {
      engine::Debug::LogWarning("TipManager is made on first use; do not place it in a scene by hand");
      return nullptr;
    }
    engine::DontDestroyOnLoad(object);
    Current() = made;
    return made;
  }
  engine::Debug::LogWarning(" TipManager is NUll");
  return nullptr;
}

void TipManager::Init(const std::string& tipConfigName, const std::string& tipwordName, const std::string& saveName) {
  m_SaveName = saveName;
  Init(GameDataAssets::Load(tipConfigName));
  InitTipWord(GameDataAssets::Load(tipwordName));
  InitNeedSkipTip(GameDataAssets::Load("NeedSkipTip"));
}

void TipManager::Init(const std::optional<std::string>& textAsset) {
  if (textAsset) {
    try {
      m_TipData = std::make_shared<TipData>(record_json::Parse<TipData>(*textAsset));
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("提示配置文件错误!") + e.what());
      return;
    }
  } else {
    m_TipData = nullptr;
  }
  m_GameTips.reset();
  try {
    std::string saved = FileManager::ReadFile(m_SaveName);
    if (!saved.empty()) {
      m_GameTips = record_json::Parse<SerializationList<AlreadyBuyTip>>(saved).ToList();
      ShortGameTips();
    }
  } catch (const std::exception&) {
    m_GameTips.reset();
  }
  if (!m_GameTips) m_GameTips.emplace();
}

void TipManager::InitTipWord(const std::optional<std::string>& textAsset) {
  if (!textAsset) {
    m_Tipsword = nullptr;
    return;
  }
  try {
    m_Tipsword = std::make_shared<TipswordConfig>(record_json::Parse<TipswordConfig>(*textAsset));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("提示多语言配置文件错误!") + e.what());
  }
}

void TipManager::InitNeedSkipTip(const std::optional<std::string>& textAsset) {
  if (!textAsset) return;
  try {
    m_NeedSkipTip = std::make_shared<NeedSkipTip>(record_json::Parse<NeedSkipTip>(*textAsset));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("配置文件错误!") + e.what());
  }
}

std::string TipManager::GetTipWord(const std::string& id) const { return m_Tipsword ? m_Tipsword->GetTipWord(id) : ""; }

std::shared_ptr<TipsInfo> TipManager::GetTipInfoByID(const std::string& id) const {
  return m_TipData ? m_TipData->GetTipInfoByID(NumberOr0(id)) : nullptr;
}

bool TipManager::IsUnLock(const std::string& ID) const {
  if (!m_GameTips) return false;
  return std::any_of(m_GameTips->begin(), m_GameTips->end(), [&](const AlreadyBuyTip& t) { return t.ID == ID; });
}

AlreadyBuyTip* TipManager::GetAlreadyBuyTip(const std::string& ID) {
  if (!m_GameTips) return nullptr;
  for (auto& t : *m_GameTips)
    if (t.ID == ID) return &t;
  return nullptr;
}

bool TipManager::AddUnLockTip(const std::string& ID) {
  TipManager* self = Instance();
  return self ? self->AddUnLock(ID) : false;
}

bool TipManager::AddUnLock(const std::string& ID) {
  if (ID.empty()) return false;
  if (!m_GameTips) m_GameTips.emplace();
  if (IsUnLock(ID)) {
    engine::Debug::LogError("=====当前提示已经购买过了:" + ID + "======");
    ShortGameTips();
    return true;
  }
  m_GameTips->push_back({ID, false});
  SaveList();
  bool ruleMet = false;
  if (m_NeedSkipTip)
    for (const auto& rule : m_NeedSkipTip->needSkipTip) {
      if (!rule || rule->ID != ID || rule->CloseTips.empty()) continue;
      ruleMet = true;
      for (const auto& closed : SplitText(rule->CloseTips, ','))
        if (!closed.empty() && !IsUnLock(closed)) m_GameTips->push_back({closed, true});
    }
  if (ruleMet) SaveList();
  ShortGameTips();
  return true;
}

void TipManager::CheckNeedSkipTip(const std::string& condition) {
  if (!m_NeedSkipTip) return;
  if (!m_GameTips) m_GameTips.emplace();
  bool ruleMet = false;
  for (const auto& rule : m_NeedSkipTip->needSkipTip) {
    if (!rule || rule->Condition != condition || rule->CloseTips.empty()) continue;
    ruleMet = true;
    for (const auto& closed : SplitText(rule->CloseTips, ',')) {
      if (AlreadyBuyTip* entry = GetAlreadyBuyTip(closed))
        entry->IsComplete = true;
      else
        m_GameTips->push_back({closed, true});
    }
  }
  if (ruleMet) SaveList();
}

std::vector<std::string> TipManager::GetMissionAreadyBuyTips(int mission) const {
  std::vector<std::string> ids;
  if (!m_GameTips) return ids;
  for (const auto& t : *m_GameTips)
    if (MissionOf(t.ID) == mission && std::find(ids.begin(), ids.end(), t.ID) == ids.end()) ids.push_back(t.ID);
  return ids;
}

std::optional<std::vector<std::shared_ptr<TipsInfo>>> TipManager::GetNowMissionAllTipsInfo(int mission) const {
  if (!m_TipData) return std::nullopt;
  std::vector<std::shared_ptr<TipsInfo>> rows;
  for (const auto& row : m_TipData->TipConsume)
    if (row && row->GetMissionId() == mission) rows.push_back(row);
  if (rows.empty()) return std::nullopt;
  return rows;
}

void TipManager::ClearDataByMission(int mission) {
  if (!m_GameTips) return;
  for (size_t i = m_GameTips->size(); i-- > 0;)
    if (MissionOf((*m_GameTips)[i].ID) == mission) m_GameTips->erase(m_GameTips->begin() + static_cast<long>(i));
  SaveList();
}

void TipManager::ClearData() { m_GameTips.emplace(); }

void TipManager::Clear() {
  if (m_GameTips) m_GameTips->clear();
}

void TipManager::ShortGameTips() {
  if (!m_GameTips) return;
  // Entries without an id keep their places; the others are ordered by
  // mission, then by hint number.
  std::vector<size_t> slots;
  std::vector<AlreadyBuyTip> named;
  for (size_t i = 0; i < m_GameTips->size(); ++i)
    if (!(*m_GameTips)[i].ID.empty()) {
      slots.push_back(i);
      named.push_back((*m_GameTips)[i]);
    }
  std::stable_sort(named.begin(), named.end(),
                   [](const AlreadyBuyTip& a, const AlreadyBuyTip& b) { return Numbers(a.ID) < Numbers(b.ID); });
  for (size_t k = 0; k < slots.size(); ++k) (*m_GameTips)[slots[k]] = named[k];
}

void TipManager::SaveList() {
  if (m_SaveName.empty() || !m_GameTips) return;
  FileManager::WriteFile(m_SaveName, record_json::Dump(SerializationList<AlreadyBuyTip>(*m_GameTips)));
}

void to_json(Json& j, const AlreadyBuyTip& t) { j = Json{{"ID", t.ID}, {"IsComplete", t.IsComplete}}; }

void from_json(const Json& j, AlreadyBuyTip& t) {
  Read(j, "ID", t.ID);
  Read(j, "IsComplete", t.IsComplete);
}
