#include "game/state/tip_manager.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "core/json/json_util.h"
#include "core/json/serialization_list.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_assets.h"

ZK_REGISTER_COMPONENT(TipManager);

namespace {

int Number(const std::string& text) {
  int n = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && p == text.data() + text.size() ? n : 0;
}

// Mission, then hint number; parts that are not numbers count as 0.
bool BoughtBefore(const AlreadyBuyTip& a, const AlreadyBuyTip& b) {
  auto split = [](const std::string& id) {
    size_t at = id.find('_');
    return std::pair{Number(id.substr(0, at)),
                     at == std::string::npos ? 0 : Number(id.substr(at + 1))};
  };
  return split(a.ID) < split(b.ID);
}

}  // namespace

engine::Ref<TipManager>& TipManager::Slot() {
  static engine::Ref<TipManager> slot;
  return slot;
}

bool& TipManager::Made() {
  static bool made = false;
  return made;
}

void TipManager::ResetForTests() {
  Slot() = nullptr;
  Made() = false;
}

TipManager* TipManager::Instance() {
  if (!Made()) {
    Made() = true;
    std::string name = "TipManager";
    if (engine::GameObject::Find(name)) name += std::to_string(std::random_device{}() % 1000);
    auto* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    Slot() = object->AddComponent<TipManager>();
  }
  TipManager* tm = Slot().get();
  if (!tm) engine::Debug::LogWarning(" TipManager is NUll");
  return tm;
}

void TipManager::Init(const std::string& tipConfigName, const std::string& tipwordName,
                      const std::string& saveName) {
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
  m_GameTips.clear();
  // The state store keeps its own layout in that file; read in the list
  // layout it yields no entries, so the list starts empty.
  try {
    std::string saved = FileManager::ReadFile(m_SaveName);
    if (!saved.empty()) {
      auto list = Zelkor::Core::Json::parse(saved).get<SerializationList<AlreadyBuyTip>>();
      m_GameTips = list.ToList();
      std::stable_sort(m_GameTips.begin(), m_GameTips.end(), BoughtBefore);
    }
  } catch (const std::exception&) {
    m_GameTips.clear();
  }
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

std::string TipManager::GetTipWord(const std::string& id) const {
  return m_Tipsword ? m_Tipsword->GetTipWord(id) : "";
}

std::shared_ptr<TipsInfo> TipManager::GetTipInfoByID(const std::string& id) const {
  return m_TipData ? m_TipData->GetTipInfoByID(Number(id)) : nullptr;
}
