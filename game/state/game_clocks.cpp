// The per-frame step while a case is open: analyses that end, and once a
// second the stamina clock, the low-stamina guide and the video windows.
// Stamina also comes back while the game is closed (InitTimeData).
#include <algorithm>

#include "engine/debug.h"
#include "engine/runtime.h"
#include "game/state/game_clock_now.h"
#include "game/state/game_data_manager.h"
#include "game/state/state_hooks.h"
#include "game/state/state_notifications.h"

int64_t GameDataManager::mfOverTime = 0;

void GameDataManager::ResetProgressForTests() {
  mfOverTime = 0;
}

void GameDataManager::Update() {
  if (attackTimer > 0) attackTimer -= static_cast<float>(engine::Time::deltaTime());
  // The overshoot of the last frame is dropped: about once a second is enough.
  if (attackTimer < 0) {
    attackTimer = 0;
    FunUpdate();
    attackTimer = attackTime;
  } else if (attackTimer == 0) {
    FunUpdate();
    attackTimer = attackTime;
  }

  auto slot = nowMissinClues;
  if (!slot) return;
  // The case's hooks may grant clues while we walk: walk the running clues
  // as they were at the start of the step.
  std::vector<std::shared_ptr<Clue>> running;
  for (const auto& c : slot->Clues)
    if (c && c->IsAnalyze) running.push_back(c);
  if (running.empty()) {
    slot->AnalyzeingClues.clear();
    return;
  }
  int64_t now = GameClockNow();
  for (const auto& c : running) {
    if (nowMissinClues != slot) break;  // a hook loaded another slot
    if (!c->IsAnalyze) continue;
    if (c->ReasoningFinishTime - now <= 0) {
      c->IsAnalyze = false;
      c->ReasoningFinishTime = -1;
      c->StateAnalyze = 1;
      Hooks().AnalyzeTip(c->ID);
      // Off the running list before the save, so the file never lists a
      // finished analysis as running (it would hold a queue place).
      auto& list = slot->AnalyzeingClues;
      auto queued = std::find(list.begin(), list.end(), c->ID);
      bool wasQueued = queued != list.end();
      if (wasQueued) list.erase(queued);
      SaveMissionClues();
      if (c->AnalyzeOrAsk == 1 && Hooks().HasMissionManager() && Hooks().HasOpenMission())
        Hooks().AnalyzeOk(c->ID);
      PostStateNotification(NotificationName::RefreshClueItem);
      if (wasQueued) PostStateNotification(NotificationName::RefreshAnalyzeQueue);
    } else {
      // Keeps the running list equal to the running clues, also after a load.
      AddAnalyzeingClue(c->ID);
    }
  }
}

void GameDataManager::FunUpdate() {
  int64_t now = GameClockNow();
  set_OutGameTime(now);

  const int r = resumeHpTime;
  if (mfOverTime <= 0) {
    if (HP() < maxHp && IsGuideOk()) mfOverTime = now + r;
  } else {
    if (now >= mfOverTime) {
      mfOverTime = 0;
      set_HP(HP() + 1);
      if (HP() >= maxHp) set_HP(maxHp);
    }
    if (mfOverTime - now > r) mfOverTime = now + r;
  }

  if (missionRole) missionRole->Update();

  if (HP() < 20 && !GetSetttingData("ShowGuideHP", false) && !guideing && LastMission() == 0 &&
      Hooks().GuideHPMayShow()) {
    guideing = true;
    if (LastMission() == 0 && !isCaseBackGame) Hooks().ShowGuideHP();
  }

  if (now > AdRefenshTime()) {
    set_AdCount(0);
    set_AdRefenshTime(now + 3599);
  }
  if (now > AdRefenshTime2()) {
    set_AdCount2(0);
    set_AdRefenshTime2(now + 21600);
  }
}

void GameDataManager::UpdateHpClock(int value) {
  const int64_t r = resumeHpTime;
  const int64_t d = maxHp - value;
  if (d <= 0) {
    mfOverTime = 0;
    set_HPOverTime(0);
    return;
  }
  engine::Debug::Log("当前恢复倒计时间:" + std::to_string(mfOverTime - GameClockNow()));
  if (mfOverTime <= 0) {
    set_HPOverTime(OutGameTime() + r * d);
    engine::Debug::Log("体力全部恢复满时间戳:" + std::to_string(HPOverTime()));
    InitTimeData();
  } else if (r * (d - 1) > 0) {
    set_HPOverTime(OutGameTime() + r * (d - 1));
    engine::Debug::Log("体力全部恢复满时间戳:" + std::to_string(HPOverTime()));
  }
}

void GameDataManager::InitTimeData() {
  engine::Debug::Log("-------1");
  const int64_t now = GameClockNow();
  const int64_t r = resumeHpTime;
  if (HP() < maxHp) {
    const int64_t full = HPOverTime();
    engine::Debug::Log("-------2 当前时间戳:" + std::to_string(now) +
                       " 完全恢复时间戳:" + std::to_string(full));
    if (now >= full) {
      // Away long enough to fill up.
      set_HP(maxHp);
      mfOverTime = 0;
    } else {
      const int64_t away = now - OutGameTime();
      engine::Debug::Log("离开游戏多久了---: " + std::to_string(away));
      if (mfOverTime <= 0) {
        const int64_t gain = away / r;
        int64_t rest = (full - now) % r;
        if (rest == 0) rest = r;
        mfOverTime = now + rest;
        if (gain >= 1) {
          engine::Debug::Log("恢复了 " + std::to_string(gain) + " 点体力");
          set_HP(static_cast<int>(std::min<int64_t>(HP() + gain, maxHp)));
        }
      } else {
        const int64_t x = now - mfOverTime;
        if (x >= 1) {
          const int64_t gain = 1 + x / r;
          mfOverTime = now + r - x % r;
          engine::Debug::Log("恢复了 " + std::to_string(gain) + " 点体力");
          set_HP(static_cast<int>(std::min<int64_t>(HP() + gain, maxHp)));
        }
      }
    }
  }
  set_OutGameTime(now);
}

void GameDataManager::AddAnalyzeingClue(const std::string& clueID) {
  if (!nowMissinClues) return;
  auto& list = nowMissinClues->AnalyzeingClues;
  if (std::find(list.begin(), list.end(), clueID) != list.end()) return;
  list.push_back(clueID);
  SaveMissionClues();
  PostStateNotification(NotificationName::RefreshAnalyzeQueue);
}

void GameDataManager::RemoveAnalyzeingClue(const std::string& clueID) {
  if (!nowMissinClues) return;
  auto& list = nowMissinClues->AnalyzeingClues;
  auto it = std::find(list.begin(), list.end(), clueID);
  if (it == list.end()) return;
  list.erase(it);
  PostStateNotification(NotificationName::RefreshAnalyzeQueue);
}

int GameDataManager::GetAnalyzeingCount() const {
  return nowMissinClues ? static_cast<int>(nowMissinClues->AnalyzeingClues.size()) : 0;
}

std::string GameDataManager::GetAnalyzeingClueByIndex(int index) const {
  if (!nowMissinClues || index < 0 || index >= GetAnalyzeingCount()) return "";
  return nowMissinClues->AnalyzeingClues[static_cast<size_t>(index)];
}

std::shared_ptr<Clue> GameDataManager::GetAnalyzeingLeastFinishTime() const {
  if (!nowMissinClues) return nullptr;
  std::shared_ptr<Clue> least;
  for (const auto& id : nowMissinClues->AnalyzeingClues) {
    auto it = nowMissinClues->index().find(id);
    if (it == nowMissinClues->index().end() || !it->second) continue;
    if (!least || it->second->ReasoningFinishTime < least->ReasoningFinishTime) least = it->second;
  }
  return least;
}
