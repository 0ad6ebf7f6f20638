#include "game/investigation/game_factory.h"

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/rect_transform_utility.h"
#include "engine/runtime.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/ad_manager.h"
#include "sdk/zsdk.h"

float GameFactory::interAdWaitTime = 0;
bool GameFactory::interAdWaitDone = false;
float GameFactory::interAdConfiguredWait = 0;

bool GameFactory::CanCloseCase() {
  auto& data = GameDataManager::Instance();
  auto info = data.GetCloseCaseData();
  if (!info) {
    engine::Debug::LogError("当前关卡结案流程数据为空 CloseCaseInfo is  null");
    return false;
  }
  if (MissionManager::nowMissionName == MissionName::Mission1 &&
      !GameDataManager::IsCloseCaseOK_1())
    return data.IsMissionGuessVerify("G1001") && data.IsMissionGuessVerify("G1002");
  bool any = false;
  for (auto& step : info->Flows) {
    if (step.GuessID == "G1001" || step.GuessID == "G1002" ||
        step.GuessID.find("Role") != std::string::npos)
      continue;
    any = true;
    if (!data.IsMissionGuessVerify(step.GuessID)) return false;
  }
  return any;
}

void GameFactory::Update() {
  if (interAdWaitTime <= 0 || interAdWaitDone) return;
  interAdWaitTime -= static_cast<float>(engine::Time::deltaTime());
  if (interAdWaitTime < 0) {
    interAdWaitDone = true;
    interAdWaitTime = interAdConfiguredWait;
  }
}

void GameFactory::ChangeImageSprite(const std::string& abName, engine::Image* srcImage,
                                    const std::string& AB_SpriteName) {
  SetImageSprite(abName, srcImage, AB_SpriteName);
}

void GameFactory::ShowRewardAd(std::function<void(bool)> callback) {
  if (AdManager::IsRewardAdOk()) {
    SoundManager::Instance()->PauseBGM();
    AdManager::ShowRewardAdConfig(std::move(callback));
    return;
  }
  if (UIRoot* root = UIRoot::Instance())
    root->ShowFloatingText(LanguageManager::GetText("SYS1110"));
}

namespace {
// The store pages by channel: HYKB, TapTap, GooglePlay and the iOS channels.
struct ChannelPages {
  const char* link;
  const char* moreGames;
};
const ChannelPages* PagesOf(const std::string& channelName) {
  static const ChannelPages hykb{"https://www.3839.com/a/zelkor-detective.htm",
                                 "https://www.3839.com/dev/zelkor.htm"};
  static const ChannelPages taptap{"https://www.taptap.cn/app/zelkor-detective",
                                   "https://www.taptap.cn/developer/zelkor"};
  static const ChannelPages google{"https://play.google.com/store/apps/details?id=",
                                   "https://play.google.com/store/apps/dev?id=zelkor"};
  static const ChannelPages ios{"https://apps.apple.com/app/zelkor-detective/id0",
                                "https://apps.apple.com/developer/zelkor/id0"};
  if (channelName == "HYKB") return &hykb;
  if (channelName == "TapTap") return &taptap;
  if (channelName == "GooglePlay") return &google;
  if (channelName.find("IOS") != std::string::npos) return &ios;
  return nullptr;
}
}  // namespace

std::string GameFactory::LinkUrl(const std::string& channelName) {
  const ChannelPages* pages = PagesOf(channelName);
  if (!pages) return {};
  std::string url = pages->link;
  // Google's page is the package's own.
  if (channelName == "GooglePlay") url += engine::Application::identifier();
  return url;
}

std::string GameFactory::MoreGameUrl(const std::string& channelName) {
  const ChannelPages* pages = PagesOf(channelName);
  return pages ? pages->moreGames : std::string();
}

void GameFactory::OpenLink() {
  std::string url = LinkUrl(ZSDK::ChannelName());
  if (!url.empty()) engine::Application::OpenURL(url);
}

void GameFactory::OpenMoreGame() {
  std::string url = MoreGameUrl(ZSDK::ChannelName());
  if (!url.empty()) engine::Application::OpenURL(url);
}

void GameFactory::StartChat(const std::string& ParagraphId,
                            std::function<void(const std::string&)> FinishedCallBack, bool IsSave) {
  // No dialogue window is built yet: the paragraph counts as one without
  // lines, which ends at once.
  engine::Debug::LogError("chat " + ParagraphId + " has no lines to play");
  if (IsSave) GameDataManager::SaveWatchChatData(ParagraphId);
  if (FinishedCallBack) FinishedCallBack(ParagraphId);
}

engine::Vector2 GameFactory::UIPointConvert(engine::Transform* transform) {
  UIRoot* root = UIRoot::Instance();
  return root ? root->UIPointConvert(transform) : engine::Vector2{};
}
