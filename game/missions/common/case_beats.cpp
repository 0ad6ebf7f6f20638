#include "game/missions/common/case_beats.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/window_chat.h"
#include "game/shell/init_panel.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/game_loading.h"
#include "game/shell/window_common.h"
#include "game/state/game_data_manager.h"
#include "sdk/game_analysis.h"

namespace case_beats {
namespace {

GameFactory::ChatCallBack After(Then then) {
  if (!then) return nullptr;
  return [then = std::move(then)](const std::string&) { then(); };
}

struct ChainStep {
  std::vector<std::string> ids;
  Then then;
};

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

void ParagraphChain(const std::vector<std::string>& ids, Then then) {
  auto chain = std::make_shared<ChainStep>(ChainStep{ids, std::move(then)});
  if (ids.empty() || GameDataManager::GetWatchChatData(ids.back())) {
    PlayChainFrom(chain, ids.size());
    return;
  }
  size_t first = 0;
  while (first < ids.size() && GameDataManager::GetWatchChatData(ids[first])) ++first;
  PlayChainFrom(chain, first);
}

void Flag(const std::string& key) {
  GameDataManager::SaveOperationData(key, "1");
}

bool IsFlag(const std::string& key) {
  return GameDataManager::GetOperationData(key);
}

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

void ToHub(Then then) {
  if (InitPanel* panel = InitPanel::Instance()) panel->ShowPanel(std::move(then), "");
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

void AdPoint(const std::string& point, int type) {
  GameFactory::ShowInterAd(point, type);
}

void Level(int n) {
  GameAnalysis::SetUserLevel(n);
}

void Begin(const std::string& missionId) {
  GameAnalysis::OnBegin(missionId);
}

void ChapterEnd() {
  const int next = GameDataManager::LastMission() + 1;
  GameDataManager::set_LastMission(next);
  GameDataManager::SaveSetting("Mission" + std::to_string(next) + "Finish", "1");
}

}  // namespace case_beats
