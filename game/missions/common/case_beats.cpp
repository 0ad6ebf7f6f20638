/*
 * Gives case scripts short calls for dialogue, fades, music, flags and progress, and passes the
 * next step along as a `Then`. Most of the calls forward to a shared manager, while the larger
 * beats at the end are built from the smaller ones. Story progress lives in GameDataManager:
 * watched paragraphs let a chain resume, operation flags mark beats already played, and the finish
 * settings written by ChapterEnd are read again by MainPanelMusic.
 */
#include "game/missions/common/case_beats.h"

#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/investigation/window_chat.h"
#include "game/missions/common/case_narrative_panel.h"
#include "game/shell/init_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/game_loading.h"
#include "game/shell/window_common.h"
#include "game/state/game_data_manager.h"
#include "sdk/game_analysis.h"

namespace case_beats {
namespace {

// Adapts a `Then` to the chat callback by dropping the string it receives. An empty one becomes a
// null callback, since a wrapper around it would call an empty function.
GameFactory::ChatCallBack After(Then then) {
  if (!then) return nullptr;
  return [then = std::move(then)](const std::string&) { then(); };
}

// Held by shared_ptr, so the callbacks of successive paragraphs share one id list and one
// continuation.
struct ChainStep {
  std::vector<std::string> ids;
  Then then;
};

// Each paragraph's callback starts the one after it. With two ids, index 0 plays the first, 1 the
// second, and 2 runs the continuation.
void PlayChainFrom(std::shared_ptr<ChainStep> chain, size_t index) {
  if (index >= chain->ids.size()) {
    if (chain->then) chain->then();
    return;
  }
  GameFactory::StartChat(
      chain->ids[index], [chain, index](const std::string&) { PlayChainFrom(chain, index + 1); },
      true);
}

}  // namespace

void Paragraph(const std::string& id, Then then) {
  GameFactory::StartChat(id, After(std::move(then)), true);
}

void ParagraphNotSaved(const std::string& id, Then then) {
  GameFactory::StartChat(id, After(std::move(then)), false);
}

void ParagraphOnce(const std::string& id, Then then) {
  GameFactory::CanStartChat(id, After(std::move(then)));
}

void ParagraphInWindow(const std::string& id, Then then, bool save) {
  if (Window_Chat* chat = Window_Chat::OpenWindow())
    chat->StartChat(id, After(std::move(then)), save);
}

// Resumes a chain at its first unwatched paragraph: with A watched out of A, B and C, it plays B
// and then C.
void ParagraphChain(const std::vector<std::string>& ids, Then then) {
  auto chain = std::make_shared<ChainStep>(ChainStep{ids, std::move(then)});
  // A watched last paragraph counts as the whole chain, whatever the earlier marks say. Passing
  // the list's size plays nothing and just runs `then`, as an empty list does.
  if (ids.empty() || GameDataManager::GetWatchChatData(ids.back())) {
    PlayChainFrom(chain, ids.size());
    return;
  }
  size_t first = 0;
  while (first < ids.size() && GameDataManager::GetWatchChatData(ids[first])) ++first;
  // Only the first gap counts: a watched paragraph that comes after it is played again.
  PlayChainFrom(chain, first);
}

// Without a delay object the step runs at once, so the script still goes on.
void After(float seconds, Then then) {
  if (!then) return;
  if (DelayCallAction* delay = DelayCallAction::Instance())
    delay->DelayStart(seconds, std::move(then));
  else
    then();
}

// Written to the operation values, where IsFlag looks the key up again.
void Flag(const std::string& key) {
  GameDataManager::SaveOperationData(key, "1");
}

bool IsFlag(const std::string& key) {
  return GameDataManager::GetOperationData(key);
}

// The fade carries the continuation with it, so without a UI root neither happens; the same goes
// for BlackOut.
void BlackIn(float t, Then then) {
  if (UIRoot* root = UIRoot::Instance()) root->ShowBlackEx(t, std::move(then));
}

void BlackOut(float t, Then then) {
  if (UIRoot* root = UIRoot::Instance()) root->HideBlackEx(t, std::move(then));
}

void Loading(Then begin, Then end) {
  if (GameLoading* loading = GameLoading::Instance())
    loading->ShowLoading(std::move(begin), std::move(end));
}

void ToHub(Then then, const std::string& loadingText) {
  if (InitPanel* panel = InitPanel::Instance()) panel->ShowPanel(std::move(then), loadingText);
}

void ToHubLeavingReplay(Then then) {
  if (InitPanel* panel = InitPanel::Instance()) panel->GoNext(std::move(then));
}

void MaskReset() {
  UIRoot* root = UIRoot::Instance();
  if (!root) return;
  root->SetUIRectMask2DEnabled(false);
  if (root->m_GameRectMask2D) root->m_GameRectMask2D->set_enabled(false);
  if (root->m_AllMaskImage) root->m_AllMaskImage->gameObject()->SetActive(false);
}

void HudOff() {
  Window_Common::CloseWindow();
}

void HudOn() {
  Window_Common::OpenWindow();
}

void Music(SoundName name, bool loop) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGMAsync(name, loop);
}

void CaseMusic(PanelBase& panel, int caseIndex, SoundName name) {
  panel.PlayMissBgm(caseIndex, SoundNameText(name));
}

void Effect(SoundName name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(name);
}

void SpotAt(const std::string& name, float x, float y, Then then) {
  if (Guide* guide = Guide::Instance()) guide->InitClick2(x, y, 60, name, std::move(then), 0);
}

void SpotOn(engine::GameObject* target, const std::string& name, Then then) {
  Guide* guide = Guide::Instance();
  if (guide && target) guide->InitClick(target->transform(), 60, name, std::move(then));
}

void AdPoint(const std::string& point, int type) {
  GameFactory::ShowInterAd(point, type);
}

void Level(int n) {
  GameAnalysis::SetUserLevel(n);
}

void Begin(const std::string& missionId) {
  GameAnalysis::OnBegin(missionId);
}

// Moves progress on by one and marks that mission finished: from 1 it stores 2 and sets
// "Mission2Finish". MainPanelMusic builds the same key from its case index plus one.
void ChapterEnd() {
  const int next = GameDataManager::LastMission() + 1;
  GameDataManager::set_LastMission(next);
  GameDataManager::SaveSetting("Mission" + std::to_string(next) + "Finish", "1");
}

// An empty list counts as held; the first missing clue ends the search.
bool AllCluesHeld(const std::vector<std::string>& clueIds) {
  auto& data = GameDataManager::Instance();
  for (const auto& id : clueIds)
    if (!data.GetMissionClue(id)) return false;
  return true;
}

// rfind with position 0 tests only the start of the id, which makes it a prefix check. The held
// clues are counted without that filter: eight matching clues and five held give 3.
int CluesMissing(const std::string& idPrefix) {
  auto& data = GameDataManager::Instance();
  int total = 0;
  if (data.clues)
    for (const auto& clue : data.clues->Clues)
      if (clue && clue->ID.rfind(idPrefix, 0) == 0) ++total;
  return total - static_cast<int>(data.GetMissionClues().size());
}

namespace {
constexpr float kNarrativeBlackIn = 1.5f;
constexpr float kNarrativeBlackOut = 2.0f;
constexpr float kNarrativeBeforeBlackOut = 0.1f;
}  // namespace

// Plays a case's opening story once. When its flag is already set, the panel is hidden and the
// opening step runs directly, without music or fades.
void OpeningNarrative(NarrativeOpening opening) {
  engine::Ref<CaseNarrativePanel> narrative(opening.narrative);
  if (IsFlag(opening.flag)) {
    if (narrative) narrative->gameObject()->SetActive(false);
    if (opening.openingStep) opening.openingStep();
    return;
  }
  HudOff();
  Music(opening.music, opening.loop);
  if (!narrative) return;
  narrative->gameObject()->SetActive(true);
  // The callbacks copy `opening`, because they run long after this call has returned.
  narrative->OnEndCall = [narrative, opening] {
    BlackIn(kNarrativeBlackIn, [narrative, opening] {
      if (narrative) narrative->gameObject()->SetActive(false);
      // Set only once the story has ended and the screen is black, so a player who leaves midway
      // sees it again. The panel change and the HUD's return are hidden by the same black.
      Flag(opening.flag);
      HudOn();
      AdPoint(opening.adPoint, 1);
      // Scene preparation comes before the fade starts, and the opening step is handed to the fade
      // itself.
      auto blackOut = [opening] {
        if (opening.beforeBlackOut) opening.beforeBlackOut();
        BlackOut(kNarrativeBlackOut, opening.openingStep);
      };
      if (auto* delays = DelayCallAction::Instance())
        delays->DelayStart(kNarrativeBeforeBlackOut, blackOut);
      else
        blackOut();
    });
  };
}

// Chooses the darker track only between the turning point and the end of the case. For case index
// 0 the finish key is "Mission1Finish"; once that is set, the start track returns.
void MainPanelMusic(PanelBase& panel, int caseIndex, const std::string& turningFlag) {
  const std::string finishKey = "Mission" + std::to_string(caseIndex + 1) + "Finish";
  // A replay keeps its own finish mark among its operation values.
  const bool finished = GameDataManager::Instance().isCaseBackGame
                            ? GameDataManager::GetOperationData(finishKey)
                            : GameDataManager::GetSetttingData(finishKey, false);
  const bool turned = IsFlag(turningFlag) && !finished;
  CaseMusic(panel, caseIndex, turned ? SoundName::dierole_s : SoundName::start_s);
}

// The masks are reset and the mission closed in the loading screen's begin step, after the hub has
// been asked for.
void ReturnToHub() {
  Loading(
      [] {
        MaskReset();
        ToHubLeavingReplay(nullptr);
        if (MissionManager* manager = MissionManager::Instance()) manager->CloseMissionNow();
      },
      nullptr);
}

// Progress is stored first, so the hub is entered with the new last mission in place.
void ChapterEndToHub() {
  ChapterEnd();
  ReturnToHub();
}

}  // namespace case_beats
