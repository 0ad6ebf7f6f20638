/*
 * Plays what follows a won or lost accusation. Success picks the closing steps by the current
 * case, and Failure only picks the music. The steps are chained through callbacks: a dialogue,
 * panel, curtain or spotlight starts the next one when it is done, so code written after such a
 * call does not wait for it. Scene-specific steps go through the one CaseEndingHooks object, which
 * other code has to fill before the ending reaches them. Most lookups of shared objects are
 * repeated inside the callbacks, because these run later.
 */
#include "game/investigation/case_ending.h"

#include <map>
#include <string>

#include "core/timing/delay_call_action.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "engine/text.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/init_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/game_loading.h"
#include "game/shell/window_common.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

CaseEndingHooks& CaseEnding() {
  // Built on the first call and shared by every caller; a hook stays empty until it is assigned.
  static CaseEndingHooks hooks;
  return hooks;
}

namespace {

using Action = std::function<void()>;

// Drops the string the chat passes to its callback, so that endings can be chained as plain
// actions.
void Chat(const std::string& id, Action then) {
  GameFactory::StartChat(
      id,
      [then = std::move(then)](const std::string&) {
        if (then) then();
      },
      true);
}

// Plays the paragraphs one after another, then `then`.
void Chats(std::vector<std::string> ids, Action then) {
  if (ids.empty()) {
    if (then) then();
    return;
  }
  const std::string first = ids.front();
  ids.erase(ids.begin());
  // The rest of the list travels inside the callback. For {"S6044", "S6045"} the first plays, the
  // call with {"S6045"} plays the second, and the call with an empty list runs `then`. The lambda
  // is mutable because it moves its captures out, so it is good for one run only.
  Chat(first, [rest = std::move(ids), then = std::move(then)]() mutable {
    Chats(std::move(rest), std::move(then));
  });
}

// A hook nobody filled costs only its own step: a warning is logged and the ending goes on.
void Run(const Action& hook, const char* what) {
  if (hook)
    hook();
  else
    engine::Debug::LogWarning(std::string("no case hook for ") + what);
}

void Music(SoundName name) {
  SoundManager::Instance()->PlayBGMAsync(name, true);
}

void CloseWindows() {
  Window_Analyze::CloseWindow_Analyze();
  WindowManager::Instance()->CloseAllWindow();
}

// The chapter ends: the next case is reached and this one is finished.
void Advance() {
  CloseWindows();
  Window_Common::OpenWindow();
  GameDataManager::set_LastMission(GameDataManager::LastMission() + 1);
  // The number is read again after the increment: from 0, LastMission becomes 1 and
  // "Mission1Finish" is saved.
  GameDataManager::SaveSetting(
      "Mission" + std::to_string(GameDataManager::LastMission()) + "Finish", "1");
}

void MasksOff() {
  UIRoot* root = UIRoot::Instance();
  if (!root) return;
  root->SetUIRectMask2DEnabled(false);
  if (root->m_GameRectMask2D) root->m_GameRectMask2D->set_enabled(false);
  if (root->m_AllMaskImage) root->m_AllMaskImage->gameObject()->SetActive(false);
}

void CloseCase() {
  if (MissionManager* manager = MissionManager::Instance()) manager->CloseMissionNow();
}

void ToRoom() {
  MasksOff();
  if (InitPanel* init = InitPanel::Instance()) init->GoNext(nullptr);
}

// Back to the detective room behind the loading curtain.
void ReturnToRoom() {
  // Without a curtain the same two steps run directly, in the same order: first the room, then the
  // closing of the case.
  GameLoading* loading = GameLoading::Instance();
  if (!loading) {
    ToRoom();
    CloseCase();
    return;
  }
  loading->ShowLoading(
      [] {
        ToRoom();
        CloseCase();
      },
      nullptr);
}

// Case 2's way back: black at once, then a line of text over the black.
void ReturnFromCase2() {
  // The case is closed in the first callback, under the black, and the room is entered only when
  // the text has been hidden. This is the reverse of the order in ReturnToRoom.
  auto text = [] {
    UIRoot* root = UIRoot::Instance();
    if (!root) return ToRoom();
    if (root->m_LoadText) root->m_LoadText->set_color({1, 1, 1, 1});
    root->ShowLoadText(LanguageManager::GetText("220"), 1, [] {
      if (UIRoot* r = UIRoot::Instance()) r->HideLoadText(1.5, [] { ToRoom(); });
    });
  };
  auto black = [] {
    if (UIRoot* root = UIRoot::Instance()) root->ShowBlack(true);
    CloseCase();
  };
  if (GameLoading* loading = GameLoading::Instance()) {
    loading->ShowLoading(black, text);
  } else {
    // With no loading widget the two steps are called by hand, black first, so that the text still
    // comes up over it.
    black();
    text();
  }
}

void OpenPanel(const std::string& name) {
  if (MissionManager* manager = MissionManager::Instance()) manager->OpenPanelByName(name);
}

// `then` is handed to the guide; with no guide or no element only the warning is logged and `then`
// does not run.
void Spot(engine::Transform* element, const std::string& name, Action then = nullptr) {
  Guide* guide = Guide::Instance();
  if (!guide || !element) {
    engine::Debug::LogWarning("no spotlight for " + name);
    return;
  }
  guide->InitClick(element, 60, name, std::move(then));
}

// After the stage tip: the main panel's second stage, 0.5 s later.
void SpotSecondStage() {
  auto spot = [] {
    // The stage object is looked up when the delay is over, not when it starts, so the spotlight
    // gets the object as it is at that moment.
    auto& hooks = CaseEnding();
    Spot(hooks.StageObject ? hooks.StageObject(1) : nullptr, "Guide_2st");
  };
  if (DelayCallAction* delay = DelayCallAction::Instance())
    delay->DelayStart(0.5f, spot);
  else
    spot();
}

void Case1TeachingClose() {
  // Success tests this flag: once it is saved, the next won accusation in case 1 takes the real
  // ending instead of this lesson.
  GameDataManager::SaveOperationData("F1001", "1");
  Chat("S6009", [] {
    auto afterGuide = [] {
      Music(SoundName::start_s);
      auto& hooks = CaseEnding();
      if (hooks.ShowStTip)
        hooks.ShowStTip(1);
      else
        engine::Debug::LogWarning("no case hook for the stage tip");
      MissionManager* manager = MissionManager::Instance();
      PanelBase* room = manager ? manager->GetPanelByName("RoomPanel_3st") : nullptr;
      // The back button is used only if the room panel is open on screen. Otherwise that spotlight
      // is skipped and the second stage follows directly.
      engine::GameObject* back = room && room->gameObject()->activeInHierarchy()
                                     ? room->gameObject()->FindChild("Btn_Back")
                                     : nullptr;
      if (back) {
        back->SetActive(true);
        Spot(back->transform(), "M1RoomPanel_3st_Btn_Back", SpotSecondStage);
      } else {
        SpotSecondStage();
      }
    };
    // The window's owner gets the remaining steps as a continuation and has to call it; without
    // the hook they run at once.
    auto& hooks = CaseEnding();
    if (hooks.GuideCloseWindow)
      hooks.GuideCloseWindow(afterGuide);
    else
      afterGuide();
  });
}

void Success() {
  // Copied up front, so the later lookups use the case that was won even if a step changes the
  // current one.
  const MissionName mission = MissionManager::nowMissionName;
  auto& hooks = CaseEnding();
  Run(hooks.ClearRolePanel, "the suspects panel");
  switch (mission) {
    case MissionName::Mission1:
      // The first win of case 1 is still part of the teaching and leaves LastMission unchanged.
      if (!GameDataManager::GetOperationData("F1001")) {
        Case1TeachingClose();
        break;
      }
      // Progress is written before the closing dialogue starts, so it does not depend on the
      // player watching to the end.
      Advance();
      Chat("S6023", [] { Chats({"S6044", "S6045"}, ReturnToRoom); });
      GameAnalysis::SetUserLevel(6);
      break;
    case MissionName::Mission2:
      Advance();
      Chat("SA1056", ReturnFromCase2);
      GameAnalysis::SetUserLevel(11);
      break;
    case MissionName::Mission3:
      GameAnalysis::SetUserLevel(17);
      // The steps of Advance written out, with the stopping of the rain put in before the progress
      // changes.
      CloseWindows();
      Window_Common::OpenWindow();
      if (MissionManager::Instance() && MissionManager::Instance()->m_MissionNow)
        Run(hooks.HideRain, "the rain");
      GameDataManager::set_LastMission(GameDataManager::LastMission() + 1);
      GameDataManager::SaveSetting(
          "Mission" + std::to_string(GameDataManager::LastMission()) + "Finish", "1");
      // Two paragraphs lead to the next panel and two more to a black screen. MainPanel is opened
      // without animation in the callback of ShowBlack, and the black is lifted after that, so the
      // change of panels is hidden. The last paragraph then closes the windows and opens the end
      // panel. Without a UIRoot the black is left out and the chain still runs through.
      Chats({"SA3026", "S6126"}, [] {
        OpenPanel("过道");
        Chats({"S6127", "S6128"}, [] {
          UIRoot* root = UIRoot::Instance();
          auto lit = [] {
            if (MissionManager* manager = MissionManager::Instance())
              manager->OpenPanelByNameNoAnim("MainPanel");
            auto last = [] {
              Chat("S6129", [] {
                WindowManager::Instance()->CloseAllWindow();
                OpenPanel("PanelEnd1");
              });
            };
            if (UIRoot* r = UIRoot::Instance())
              r->HideBlack(false, last);
            else
              last();
          };
          if (root)
            root->ShowBlack(false, lit);
          else
            lit();
        });
      });
      break;
    case MissionName::Mission4:
      // The harbour shooting game ends the chapter.
      GameAnalysis::SetUserLevel(18);
      // The flag is stored both as operation data and as a setting. LastMission is not advanced in
      // this branch.
      GameDataManager::SaveOperationData("Mission4CloseCaseOk", "1");
      GameDataManager::SaveSetting("Mission4CloseCaseOk", "1");
      Music(SoundName::closecase_s);
      OpenPanel("M4PortPanel");
      Run(hooks.StartPortGame, "the harbour game");
      break;
    case MissionName::Mission5:
    case MissionName::Mission6:
    case MissionName::Mission8:
    case MissionName::Mission9: {
      // Cases that differ only in level and closing paragraph: case 5 sets level 19 and plays
      // "SA5019". The `at` call below throws for a missing key, so each case label above needs a
      // row here.
      static const std::map<MissionName, std::pair<int, const char*>> rows{
          {MissionName::Mission5, {19, "SA5019"}},
          {MissionName::Mission6, {20, "SA6020"}},
          {MissionName::Mission8, {22, "SA8017"}},
          {MissionName::Mission9, {23, "SA9017"}}};
      const auto& [level, chat] = rows.at(mission);
      GameAnalysis::SetUserLevel(level);
      Advance();
      Chat(chat, ReturnToRoom);
      break;
    }
    case MissionName::Mission7:
      GameAnalysis::SetUserLevel(21);
      Advance();
      // This case goes on to its own panel after the dialogue instead of returning to the room.
      Chat("SA7017", [] { OpenPanel("M7地图Panel"); });
      break;
    case MissionName::Mission10:
      // The finale ends the chapter.
      GameAnalysis::SetUserLevel(24);
      GameDataManager::SaveOperationData("Mission10CloseCaseOk", "1");
      // Only the windows are closed here; LastMission stays as it is, and the end panel must be
      // open before the finale hook starts.
      CloseWindows();
      Chat("SA10023", [] {
        Music(SoundName::closecase_s);
        OpenPanel("M10EndPanel");
        Run(CaseEnding().StartFinale, "the finale");
      });
      break;
  }
  GameAnalysis::SetPoint("CaseSuc_" + std::to_string(GameDataManager::LastMission() + 1));
}

void Failure() {
  // The ordinary track is requested in every case, and the dying one after it only where it
  // applies. Cases 1 to 3 decide by what the player has already seen or done, cases 4, 5 and 8
  // always use it, and the rest keep the ordinary track.
  Music(SoundName::start_s);
  bool dying = false;
  switch (MissionManager::nowMissionName) {
    case MissionName::Mission1:
      dying = GameDataManager::GetWatchChatData("S6011");
      break;
    case MissionName::Mission2:
      dying = GameDataManager::GetOperationData("M2Chat6054Ok");
      break;
    case MissionName::Mission3:
      dying = GameDataManager::GetOperationData("M3ShowGoDieGirl");
      break;
    case MissionName::Mission4:
    case MissionName::Mission5:
    case MissionName::Mission8:
      dying = true;
      break;
    default:
      break;
  }
  if (dying) Music(SoundName::dierole_s);
}

}  // namespace

void CloseCaseResult(bool success) {
  if (success)
    Success();
  else
    Failure();
}
