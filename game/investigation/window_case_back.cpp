/*
 * Lets the player pick a case, shows its details if it is finished, and starts its replay through
 * a chain of steps that all work on selIndex. Opening the window selects the last finished case; a
 * tap on another one moves the selection. The go button reads the replay's main file to choose
 * between starting at once, asking, or deleting a finished replay first. These routes meet in
 * Btn_GonoMission, which puts a reward video before StartReplay when one is ready. Case numbers
 * are 1-based in settings and file names, while selIndex and the button list are 0-based.
 */
#include "game/investigation/window_case_back.h"

#include <memory>

#include "engine/button.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/investigation/game_factory.h"
#include "game/shell/game_manager.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/mission_name.h"
#include "game/state/save_dictionary.h"
#include "game/state/setting_keys.h"
#include "sdk/ad_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(Window_CaseBack);

void Window_CaseBack::Bind(engine::TypeBuilder<Window_CaseBack>& b) {
  b.Field("m_Btuttons", &Window_CaseBack::m_Btuttons)
      .Field("m_HeadImags", &Window_CaseBack::m_HeadImags)
      .Field("m_RightObj", &Window_CaseBack::m_RightObj)
      .Field("m_UnLockText", &Window_CaseBack::m_UnLockText)
      .Field("m_NameText", &Window_CaseBack::m_NameText)
      .Field("m_ContextText", &Window_CaseBack::m_ContextText)
      .Field("m_GoOnSelObj", &Window_CaseBack::m_GoOnSelObj)
      .Handler("Btn_ItemClick", &Window_CaseBack::Btn_ItemClick)
      .Handler("Btn_GoMission", &Window_CaseBack::Btn_GoMission)
      .Handler("Btn_GonoMission", &Window_CaseBack::Btn_GonoMission)
      .Handler("Btn_ReGoMission", &Window_CaseBack::Btn_ReGoMission)
      .Handler("Btn_ShowDebugPanel", &Window_CaseBack::Btn_ShowDebugPanel);
}

Window_CaseBack* Window_CaseBack::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_CaseBack>(WindowName::Window_CaseBack);
}

bool Window_CaseBack::IsCaseFinished(int number) {
  if (GameDataManager::GetSetttingData(SettingKeys::MissionFinish(number), false)) return true;
  return number == 4 && GameDataManager::GetWatchChatData("S6155");
}

// For case 3 this gives Mission3_Back, then Mission3_BackRole, Mission3_BackClues and so on: the
// suffix follows the main name directly.
std::vector<std::string> Window_CaseBack::ReplayFiles(int number) {
  const std::string main = "Mission" + std::to_string(number) + "_Back";
  std::vector<std::string> files{main};
  for (const char* suffix : {"Role", "Clues", "GuessData", "GuessMapData", "Reasons"})
    files.push_back(main + suffix);
  return files;
}

void Window_CaseBack::DelCaseBackData(int number) {
  if (number == 1) {
    // The file too: only emptying the flags in memory would bring the old
    // tutorial flags back at the next start.
    GameDataManager::m_GuideDic2.Clear();
    FileManager::WriteFile("Guide2", SaveDictionaryToJson(GameDataManager::m_GuideDic2));
  }
  for (const std::string& file : ReplayFiles(number)) FileManager::DeleteFile(file);
}

void Window_CaseBack::Open() {
  WindowBase::Open();
  // Ends as the 0-based index of the last finished case: with cases 1 and 3 finished it is 2. With
  // none finished it stays 0, and selecting that case shows the locked text.
  int highest = 0;
  for (int i = 0; i < static_cast<int>(m_Btuttons.size()); ++i) {
    if (!IsCaseFinished(i + 1)) continue;
    highest = i;
    engine::Debug::LogWarning(SettingKeys::MissionFinish(i + 1));
    if (m_Btuttons[i])
      if (engine::GameObject* lock = m_Btuttons[i]->gameObject()->FindChild("Image"))
        lock->SetActive(false);
  }
  Btn_ItemClick(highest);
}

namespace {
void Tint(engine::GameObject* o, engine::Color c) {
  if (!o) return;
  if (auto* img = o->GetComponent<engine::Image>()) img->set_color(c);
}
}  // namespace

void Window_CaseBack::Btn_ItemClick(int index) {
  selIndex = index;
  for (int i = 0; i < static_cast<int>(m_Btuttons.size()); ++i) {
    if (!m_Btuttons[i]) continue;
    engine::Color c = i == index ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color::white();
    Tint(m_Btuttons[i]->gameObject(), c);
    Tint(m_Btuttons[i]->gameObject()->FindChild("Image"), c);
  }
  std::shared_ptr<CaseBackItem> item;
  if (GameDataManager::caseBackData)
    item = GameDataManager::caseBackData->GetItemByMissionID(index + 1);
  // A finished case without an entry in caseBackData is shown as locked too, so the code after the
  // return can use item without a null check.
  const bool shown = item && IsCaseFinished(index + 1);
  if (m_RightObj) m_RightObj->SetActive(shown);
  if (m_UnLockText) m_UnLockText->SetActive(!shown);
  if (!shown) return;
  if (m_NameText) m_NameText->set_text(LanguageManager::GetText(item->CaseName));
  if (m_ContextText) m_ContextText->set_text(LanguageManager::GetText(item->Des));
  for (size_t k = 0; k < m_HeadImags.size(); ++k) {
    engine::Image* head = m_HeadImags[k].get();
    if (!head) continue;
    // Portrait slots beyond the case's suspects are hidden, since a slot may still show someone
    // from the case selected before; suspects beyond the slots are not shown.
    const bool has = k < item->Roles.size();
    head->gameObject()->SetActive(has);
    if (has) GameFactory::ChangeImageSprite("commtex", head, item->Roles[k] + "Head");
  }
}

// No record means a fresh start. A record without the case's finish key is an unfinished replay,
// so the choice panel opens and nothing starts yet. A record with the key is a completed replay,
// whose files are deleted so that the next one begins from the start.
void Window_CaseBack::Btn_GoMission() {
  const int number = selIndex + 1;
  const std::string text = FileManager::ReadFile(MissionNameText(selIndex) + "_Back");
  if (text.empty()) {
    Btn_GonoMission();
    return;
  }
  TextDictionary record;
  try {
    record = SaveDictionaryFromJson(text);
  } catch (const std::exception& e) {
    // A record that cannot be parsed is logged and treated like a missing one, so the player is
    // not asked anything.
    engine::Debug::LogError(std::string("操作存档损坏！") + e.what());
    Btn_GonoMission();
    return;
  }
  if (!record.Find(SettingKeys::MissionFinish(number))) {
    if (m_GoOnSelObj) m_GoOnSelObj->SetActive(true);
    return;
  }
  DelCaseBackData(number);
  Btn_GonoMission();
}

void Window_CaseBack::Btn_GonoMission() {
  if (m_GoOnSelObj) m_GoOnSelObj->SetActive(false);
  // True for the third case alone (selIndex 2) and set anew on each start, so the mode does not
  // carry over from a replay of another case.
  GameDataManager::Instance().IsRole2Main = selIndex == 2;
  GameAnalysis::OpenCaseBack(selIndex + 1);
  if (!AdManager::IsRewardAdOk(AdManager::kAutoAdType)) {
    StartReplay();
    return;
  }
  // The replay starts whatever the video's result; a video closed before
  // its reward never calls the reward callback, so its close starts it too.
  engine::Ref<Window_CaseBack> self(this);
  // Shared by the copies of start held by the close and the reward callbacks. Both can fire for
  // one video, and the first to arrive sets it, so the mission is not started twice.
  auto started = std::make_shared<bool>(false);
  auto previousClose = AdManager::OnRewardClose;
  auto start = [self, started, previousClose] {
    if (*started) return;
    *started = true;
    AdManager::OnRewardClose = previousClose;
    if (self) self->StartReplay();
  };
  AdManager::OnRewardClose = [previousClose, start] {
    if (previousClose) previousClose();
    start();
  };
  GameFactory::ShowRewardAd([start](bool) { start(); });
}

void Window_CaseBack::StartReplay() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The callback may run after this window is gone; the Ref then tests false and no close is
  // requested.
  engine::Ref<Window_CaseBack> self(this);
  gm->StartMission(
      selIndex,
      [self] {
        if (self) WindowManager::Instance()->CloseWindow(WindowName::Window_CaseBack);
      },
      true);
}

void Window_CaseBack::Btn_ReGoMission() {
  engine::Ref<Window_CaseBack> self(this);
  if (Window_CW* cw = Window_CW::OpenWindow())
    cw->ShowCaseBackDelete([self] {
      // The files are deleted inside the callback, so leaving the dialog without confirming keeps
      // the unfinished replay.
      if (!self) return;
      DelCaseBackData(self->selIndex + 1);
      self->Btn_GonoMission();
    });
}
