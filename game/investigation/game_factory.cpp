/*
 * Runs the rules around dialogue and interstitials as free-standing static calls that share one
 * pacing state. A finished paragraph goes through ChatEndCall, which hands a continuation from
 * suspect to guess to question pop-ups and ends in ChatEndCall1, where either a follow-up call
 * plays or clues are added. Each step is given the next one as a callback, so the story only moves
 * on when a step calls it. Interstitials pass a spacing test, a per-type flag or a countdown that
 * Update lowers frame by frame. The rest decides case closing, walks the stamina tutorial with the
 * same callback style and maps channels to store pages.
 */
#include "game/investigation/game_factory.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "core/events/notification_center.h"
#include "core/sdk_tools_time.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "game/investigation/guess_reason_map.h"
#include "game/investigation/guide.h"
#include "game/investigation/window_analyze.h"
#include "game/investigation/window_chat.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/store/store_hp_item.h"
#include "game/shell/store/store_panels.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_store.h"
#include "game/shell/window_unlocktip_reveal.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/text_split.h"
#include "sdk/ad_manager.h"
#include "sdk/game_analysis.h"
#include "sdk/zsdk.h"

int64_t GameFactory::showTime = 0;
float GameFactory::waitTime = 5;
// Starts far above waitTime, so the first ordinary interstitial waits longer than later ones: the
// countdown begins at 600 and each reset reloads waitTime, 5 unless SetInterstitialAdWaitTime
// changed it.
float GameFactory::interstitialAdWaitTime = 600;
bool GameFactory::isInterstitialWaitTimeOK = false;

namespace {

// The point name that selects the countdown rules. Both ShowInterAd overloads compare against it,
// so callers must pass exactly this text.
constexpr const char* kOrdinaryPoint = "普通场景插页";

// Null for an unknown id. The shared pointer lets the end-rule callbacks keep the paragraph's data
// alive until the last pop-up has called back.
std::shared_ptr<ChatIdData> ParagraphOf(const std::string& id) {
  auto it = GameDataManager::m_ChatParagraphDic.find(id);
  return it == GameDataManager::m_ChatParagraphDic.end() ? nullptr : it->second;
}

// The reveal pop-up; without it a chain goes straight on.
Window_UnLockTip* UnlockTip() {
  return Window_UnLockTip::OpenWindow();
}

// One suspect list being unlocked, with its own cursor: a chain left off
// half way never moves another one.
struct RoleChain {
  std::vector<std::string> ids;
  size_t cursor = 0;
  GameFactory::Action call;
};

// Skips ahead to the next suspect worth announcing, unlocks it and re-enters itself from the
// pop-up's callback. With ids 101, 102, 103 and 102 already unlocked, it announces 101, then 103,
// then runs the chain's call. An empty list runs the call at once.
void UnlockNextRole(const std::shared_ptr<RoleChain>& chain) {
  auto& data = GameDataManager::Instance();
  while (chain->cursor < chain->ids.size()) {
    const std::string& id = chain->ids[chain->cursor];
    // Ids of one or two characters count as no suspect, and suspects already present get no second
    // pop-up.
    if (id.size() > 2 && !data.GetMissionRoleByID(id)) break;
    ++chain->cursor;
  }
  if (chain->cursor >= chain->ids.size()) {
    if (chain->call) chain->call();
    return;
  }
  const std::string id = chain->ids[chain->cursor];
  // Added before the pop-up opens, so the unlock does not depend on the player finishing it.
  data.AddRole(id, true);
  // Captures the shared chain by value: it must outlive this call, because the pop-up may call
  // back after this function has returned.
  auto next = [chain] {
    ++chain->cursor;
    UnlockNextRole(chain);
  };
  if (Window_UnLockTip* tip = UnlockTip())
    tip->ShowUnLockRole(id, next);
  else
    next();
}

// The guess pop-up and fly-in, then `next`.
void AnnounceGuess(const std::string& guessID, GameFactory::Action next) {
  auto then = [guessID, next] {
    if (UIRoot* root = UIRoot::Instance()) root->ShowGetGuessEffect(guessID);
    // UnLockGuess may pass an empty callback through here, and calling an empty std::function
    // throws.
    if (next) next();
  };
  if (Window_UnLockTip* tip = UnlockTip())
    tip->ShowUnLockGuess(guessID, then);
  else
    then();
}

// Goes straight on when the guess was already held or the id has fewer than three characters,
// which means no guess. `next` is called unchecked, so it must not be empty.
void GuessStep(const ChatIdData& c, bool haveGuess, GameFactory::Action next) {
  if (haveGuess || c.GuessID.size() < 3) {
    next();
    return;
  }
  GameDataManager::Instance().AddGuess(c.GuessID, true);
  AnnounceGuess(c.GuessID, std::move(next));
}

// A question clue of the suspect, already analysed, becomes askable.
void NewQuestionStep(const ChatIdData& c, GameFactory::Action next) {
  auto& data = GameDataManager::Instance();
  for (const auto& clue : data.GetMissionClues()) {
    if (!clue || clue->AnalyzeOrAsk != 2 || clue->StateAnalyze != 1 || clue->RoleID != c.RoleID)
      continue;
    clue->isNewAsk = true;
    Window_UnLockTip* tip = UnlockTip();
    if (tip) tip->ShowFindNewTip(clue->ID, next);
    // Saved before the notification goes out, so listeners refresh after the new flag is both set
    // and stored.
    data.SaveMissionClues();
    NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshClueItem);
    if (!tip) next();
    return;
  }
  next();
}

}  // namespace

Window_Chat* GameFactory::StartChat(const std::string& ParagraphId, ChatCallBack FinishedCallBack,
                                    bool IsSave) {
  Window_Chat* window = Window_Chat::OpenWindow();
  if (!window) {
    // No window to play in: the story goes on as after an empty paragraph.
    engine::Debug::LogError("no dialogue window for paragraph " + ParagraphId);
    // Runs inside this call, before null is returned. Callers that hand over their callback can
    // therefore treat null as already continued and must not call it again.
    if (FinishedCallBack) FinishedCallBack(ParagraphId);
    return nullptr;
  }
  return window->StartChat(ParagraphId, std::move(FinishedCallBack), IsSave);
}

void GameFactory::CanStartChat(const std::string& chatID, ChatCallBack endCall) {
  if (chatID.empty() || GameDataManager::GetWatchChatData(chatID)) return;
  StartChat(chatID, std::move(endCall), true);
}

// Entry point of the end rules. For a paragraph with a suspect and a new guess the order is
// suspect pop-ups, guess pop-up, new question, then the call or clues. Without a suspect the
// question step is left out, since it searches by suspect. An empty or unknown id has no rules and
// goes directly to callAction.
void GameFactory::ChatEndCall(const std::string& cid, ChatCallBack callAction) {
  if (cid.empty()) {
    if (callAction) callAction(cid);
    return;
  }
  std::shared_ptr<ChatIdData> c = ParagraphOf(cid);
  if (!c) {
    if (callAction) callAction(cid);
    return;
  }
  // Read once up front and carried through the callbacks, so the later guess step judges by what
  // was held when the paragraph ended.
  const bool haveGuess = GameDataManager::Instance().GetMissionGuessInfoByID(c->GuessID) != nullptr;
  auto callOrClues = [cid, c, callAction] { ChatEndCall1(cid, c->ClueID, callAction); };
  if (c->RoleID.empty()) {
    GuessStep(*c, haveGuess, callOrClues);
    return;
  }
  UnLockRole(c->RoleID, [c, haveGuess, callOrClues] {
    GuessStep(*c, haveGuess, [c, callOrClues] { NewQuestionStep(*c, callOrClues); });
  });
}

// Last stage of the end rules. A follow-up call takes precedence: its branch returns before the
// clues are looked at, and callAction then receives the call's id instead of cid.
void GameFactory::ChatEndCall1(const std::string& cid, const std::string& ClueID,
                               ChatCallBack callAction) {
  std::shared_ptr<ChatIdData> c = ParagraphOf(cid);
  if (c && !c->Call.empty()) {
    // The call's own end rules run in turn and hand callAction its id.
    GameDataManager::SaveOperationData("xxchat_" + c->Call, "1");
    if (Window_Chat* window = StartChat(c->Call, std::move(callAction), true)) {
      if (window->m_PhoneImage) window->m_PhoneImage->SetActive(true);
      if (SoundManager::Exists()) SoundManager::Instance()->PlayEffect("mobilephone_e");
    }
    return;
  }
  if (!ClueID.empty()) {
    auto& data = GameDataManager::Instance();
    std::vector<std::string> added;
    for (const std::string& id : SplitText(ClueID, ';')) {
      // Clues already held are left out of `added`, so the fly-in shows just the new ones. For
      // "1718;1719" with 1718 held, only 1719 is added and shown.
      if (id.empty() || data.GetMissionClue(id)) continue;
      data.AddClue(id, true);
      added.push_back(id);
    }
    if (!added.empty())
      if (UIRoot* root = UIRoot::Instance()) root->ShowGetClueEffect(added);
  }
  if (callAction) callAction(cid);
}

void GameFactory::UnLockRole(const std::string& roleIDs, Action call) {
  auto chain = std::make_shared<RoleChain>();
  chain->ids = SplitText(roleIDs, ',');
  // Lists come with either separator. One piece after the comma split means there was no comma, so
  // "101;102" is split again into two ids, while a single id stays as it is.
  if (chain->ids.size() == 1) chain->ids = SplitText(roleIDs, ';');
  chain->call = std::move(call);
  UnlockNextRole(chain);
}

// A paragraph already watched only runs the callback. Otherwise the guess is added before the
// dialogue starts and announced after it ends.
void GameFactory::UnLockGuess(const std::string& chatID, const std::string& GuessID,
                              Action OnCallBack) {
  if (GameDataManager::GetWatchChatData(chatID)) {
    if (OnCallBack) OnCallBack();
    return;
  }
  auto& data = GameDataManager::Instance();
  // Must be read before AddGuess below; afterwards the guess would look already held and its
  // pop-up would be skipped.
  const bool haveGuessInfo = data.GetMissionGuessInfoByID(GuessID) != nullptr;
  data.AddGuess(GuessID, true);
  GameDataManager::SaveOperationData("xxchat_" + chatID, "1");
  StartChat(
      chatID,
      [GuessID, haveGuessInfo, OnCallBack](const std::string&) {
        if (GuessID.size() > 2 && !haveGuessInfo)
          AnnounceGuess(GuessID, OnCallBack);
        else if (OnCallBack)
          OnCallBack();
      },
      true);
}

void GameFactory::AddClue(const std::string& clueId, bool isSave) {
  GameDataManager::Instance().AddClue(clueId, isSave);
}

// Can be called after either clue changes: nothing happens until both are analysed and viewed, and
// CanStartChat keeps the line from playing twice.
void GameFactory::M7ShowChat() {
  auto& data = GameDataManager::Instance();
  auto done = [&data](const char* id) {
    auto clue = data.GetMissionClue(id);
    return clue && data.IsCluesAnalyzeOk(id) && clue->IsView;
  };
  if (done("1718") && done("1719")) CanStartChat("S8020", nullptr);
}

// When no video is ready the player gets a floating text and callBack is not run, so callers must
// not wait for a false.
void GameFactory::ShowRewardAd(std::function<void(bool)> callBack) {
  if (AdManager::IsRewardAdOk(AdManager::kAutoAdType)) {
    SoundManager::Instance()->PauseBGM();
    AdManager::ShowRewardAdConfig(std::move(callBack));
    return;
  }
  if (UIRoot* root = UIRoot::Instance())
    root->ShowFloatingText(LanguageManager::GetText("SYS1110"));
}

// Refuses during case replay, after the BuyAllGift purchase setting, and once this type's flag has
// been stored. The data manager may not exist yet, hence the null check.
bool GameFactory::canShowInterAd(int type) {
  auto* data = GameDataManager::InstanceIfMade();
  if (data && data->isCaseBackGame) return false;
  if (GameDataManager::GetSetttingData("BuyAllGift", false)) return false;
  return !GameDataManager::GetOperationData("ShowInterAd" + std::to_string(type));
}

void GameFactory::ShowInterAd(const std::string& point, int type) {
  const int64_t now = Z_SDK::Tools::GetNowTimeStamp();
  // Spacing in seconds, waived for type 1. With showTime at 1000, a request at 1120 is refused and
  // one at 1121 passes. At start showTime is 0, so the first request is not held back.
  if (now - showTime <= 120 && type != 1) {
    engine::Debug::Log("===插页间隔时间太短,跳过显示====");
    return;
  }
  // The spacing counts from the moment the interstitial closed.
  if (point == kOrdinaryPoint) {
    // Stores no per-type flag, so this point can show again and again, limited by the spacing and
    // the countdown.
    ShowInterAd(point, [](bool shown) {
      if (shown) showTime = Z_SDK::Tools::GetNowTimeStamp();
    });
    return;
  }
  if (!canShowInterAd(type)) return;
  ShowInterAd(point, [type](bool shown) {
    // The flag and time are written only after a real showing; a failed attempt leaves the type
    // available.
    if (!shown) return;
    showTime = Z_SDK::Tools::GetNowTimeStamp();
    GameDataManager::SaveOperationData("ShowInterAd" + std::to_string(type), "1");
  });
}

// showCall(false) comes back within this call when nothing can be shown; showCall(true) comes from
// the ad's close callback.
void GameFactory::ShowInterAd(const std::string& point, std::function<void(bool)> showCall) {
  const bool ready = AdManager::IsInterAdOk(AdManager::kAutoAdType);
  if (point == kOrdinaryPoint) {
    if (!ready || !isInterstitialWaitTimeOK) {
      if (showCall) showCall(false);
      engine::Debug::Log(
          fmt::format(fmt::runtime("插页广告未准备好!剩余倒计时:{0}"), interstitialAdWaitTime));
      return;
    }
  } else if (!ready) {
    if (showCall) showCall(false);
    engine::Debug::Log("插页广告未准备好!");
    return;
  }
  GameAnalysis::InterAd(point);
  // Reset twice on purpose of order: here, so the ready flag is down while the ad is up, and again
  // on closing, so time counted meanwhile is dropped and the full wait starts from the close.
  ResetInterstitialAdWaitTime();
  if (SoundManager::Exists()) SoundManager::Instance()->PauseBGM();
  AdManager::ShowInterstitialAd(
      [showCall] {
        ResetInterstitialAdWaitTime();
        if (showCall) showCall(true);
      },
      AdManager::kAutoAdType);
}

void GameFactory::ResetInterstitialAdWaitTime() {
  isInterstitialWaitTimeOK = false;
  interstitialAdWaitTime = waitTime;
}

// Replaces the running countdown as well as the later ones. The ready flag is untouched, so a
// countdown that has already run out stays ready.
void GameFactory::SetInterstitialAdWaitTime(float t) {
  waitTime = interstitialAdWaitTime = t;
}

// Stands still once ready, until a reset lowers the flag. With 0.01 left and a frame of 0.016 the
// count falls to -0.006, so the flag is raised and the count is reloaded with waitTime.
void GameFactory::Update() {
  if (interstitialAdWaitTime <= 0 || isInterstitialWaitTimeOK) return;
  interstitialAdWaitTime -= static_cast<float>(engine::Time::deltaTime());
  if (interstitialAdWaitTime < 0) {
    isInterstitialWaitTimeOK = true;
    interstitialAdWaitTime = waitTime;
  }
}

// Must repeat the initial values at the definitions above; change both together.
void GameFactory::ResetForTests() {
  showTime = 0;
  waitTime = 5;
  interstitialAdWaitTime = 600;
  isInterstitialWaitTimeOK = false;
}

// Case 1 closes in two stages. Until IsCloseCaseOK_1 holds, only guesses G1001 and G1002 matter;
// after that, every other guess in the flow must be verified.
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
    // Skips the first-stage guesses and steps whose id contains "Role", which are not guesses to
    // verify here. A flow of G1001, G1002 and G1005 is thus decided by G1005 alone.
    if (step.GuessID == "G1001" || step.GuessID == "G1002" ||
        step.GuessID.find("Role") != std::string::npos)
      continue;
    any = true;
    if (!data.IsMissionGuessVerify(step.GuessID)) return false;
  }
  // A flow with nothing left to check does not count as closable.
  return any;
}

namespace {

// Null when the window is not found or is of another type, as dynamic_cast passes null through;
// callers check for it.
Window_Store* OpenStore() {
  return dynamic_cast<Window_Store*>(
      WindowManager::Instance()->FindWindow(WindowName::Window_Store));
}

// Treats a hidden element as absent, so Spot falls back to its fixed point instead of marking
// something the player cannot see.
engine::GameObject* Shown(engine::GameObject* o) {
  return o && o->activeInHierarchy() ? o : nullptr;
}

engine::GameObject* HudHpCounter() {
  // The child path must match the window's layout; if it finds nothing, the tutorial uses
  // coordinates.
  WindowBase* hud = WindowManager::Instance()->FindWindow(WindowName::Window_Common);
  return hud && hud->IsOpen ? Shown(hud->gameObject()->FindChild("Counters/HP")) : nullptr;
}

engine::GameObject* StoreGuideItem() {
  Window_Store* store = OpenStore();
  if (!store || !store->IsOpen || !store->m_BuyHPPanel) return nullptr;
  auto* panel = store->m_BuyHPPanel->GetComponent<StoreHpPanel>();
  return panel && panel->m_GuideFreeItem ? Shown(panel->m_GuideFreeItem->gameObject()) : nullptr;
}

engine::GameObject* StoreCloseButton() {
  Window_Store* store = OpenStore();
  return store && store->IsOpen ? Shown(store->gameObject()->FindChild("Panel/CloseBtn")) : nullptr;
}

// A spot of radius 60 on the element that the step's tap must reach (its
// GuideStep tag is in the layout); without it, at the step's own point.
void Spot(engine::GameObject* element, float x, float y, const char* name,
          GameFactory::Action then) {
  // Without a Guide the step is logged and `then` does not run, so the tutorial goes no further.
  Guide* guide = Guide::Instance();
  if (!guide) {
    engine::Debug::LogError(std::string("no tutorial spotlight for ") + name);
    return;
  }
  if (element)
    guide->InitClick(element->transform(), 60, name, std::move(then));
  else
    guide->InitClick(x, y, 60, name, std::move(then), 0);
}

}  // namespace

// Alternates dialogue and taps: S5001, tap the stamina counter, S5002, tap the free item, tap the
// store's close button, S5003. Each stage starts inside the previous one's callback, so elements
// are looked up only when their step begins.
void GameFactory::ShowGuideHP() {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->m_GameChannel == GameChannel::TapTap_Free) {
    // This channel skips the tutorial but still stores it as done.
    GameDataManager::SaveSetting("ShowGuideHP", "1");
    return;
  }
  StartChat(
      "S5001",
      [](const std::string&) {
        // Asked after the dialogue has ended, because the fallback point for the counter depends
        // on whether the investigation window is showing at that moment.
        const bool analyze = Window_Analyze::IsShown();
        // The stamina counter, which opens the store.
        Spot(HudHpCounter(), analyze ? -356.f : -478.2278f, analyze ? 283.f : 283.3781f, "S5001",
             [] {
               StartChat(
                   "S5002",
                   [](const std::string&) {
                     // Puts the store into its guided state before the free item is looked up for
                     // the spotlight.
                     if (Window_Store* store = OpenStore()) store->SetGuideBuyFree();
                     Spot(StoreGuideItem(), 67, 0, "S5002", [] {
                       Spot(StoreCloseButton(), 0, -105, "S5003", [] {
                         if (Window_Store* store = OpenStore()) store->BackSetGuideBuyFree();
                         // Stored before the closing paragraph, so the tutorial counts as done
                         // even if S5003 is not played to its end.
                         GameDataManager::SaveSetting("ShowGuideHP", "1");
                         StartChat("S5003", nullptr, true);
                       });
                     });
                   },
                   true);
             });
      },
      true);
}

// Also refuses during case replay and once the reasoning map reports its verification as over.
// Windows that were not found count as closed.
bool GameFactory::GuideHPMayShow() {
  auto shown = [](WindowName name) {
    WindowBase* w = WindowManager::Instance()->FindWindow(name);
    return w && w->IsOpen;
  };
  auto* data = GameDataManager::InstanceIfMade();
  if (data && data->isCaseBackGame) return false;
  if (GuessReasonMap* map = GuessReasonMap::Instance(); map && map->IsVerifyOver) return false;
  return !shown(WindowName::Window_Chat) && !shown(WindowName::Window_CloseCase);
}

void GameFactory::UnLockPanelByReasonID(const std::string& ReasonID) {
  if (ReasonID != "R1114") return;
  MissionManager* manager = MissionManager::Instance();
  PanelBase* panel = manager ? manager->GetPanelByName("MainPanel") : nullptr;
  // Delivered by method name, so the text must match the receiver's method; renaming that method
  // would not be caught here by the compiler.
  if (panel) panel->gameObject()->SendMessage("ShowStTip", "0");
}

void GameFactory::ShowCompeteAnalyze(const std::string& clueID) {
  // The list is sorted, so the clue is found by its id, not its position.
  Window_Analyze::ShowCompeteAnalyze(GameDataManager::Instance().GetMissionClue(clueID));
}

void GameFactory::ChangeImageSprite(const std::string& abName, engine::Image* srcImage,
                                    const std::string& AB_SpriteName) {
  SetImageSprite(abName, srcImage, AB_SpriteName);
}

namespace {
// The store pages by channel: HYKB, TapTap, GooglePlay and the iOS channels.
struct ChannelPages {
  const char* link;
  const char* moreGames;
};
// The tables are static, so the returned pointer stays valid. Three names must match exactly,
// while any name containing "IOS" shares one entry; others give null.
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

// Without a root canvas the result is a default Vector2, which a caller cannot tell from a real
// point of that value.
engine::Vector2 GameFactory::UIPointConvert(engine::Transform* transform) {
  UIRoot* root = UIRoot::Instance();
  return root ? root->UIPointConvert(transform) : engine::Vector2{};
}
