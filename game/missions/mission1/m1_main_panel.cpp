/*
 * Runs the street: restores its stage markers, tells S6003 while it is unwatched and picks the
 * music. ShowStTip both shows a marker and saves its flag, and Init reads those flags back on the
 * next load. The end of S6003 adds two reasons and starts TeachReasonButton, which turns HUD touch
 * off for a second and then puts the spotlight on the reason button.
 */
#include "game/missions/mission1/m1_main_panel.h"

#include <string>

#include "core/helpers/engine_extensions.h"
#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/investigation/guide.h"
#include "game/investigation/window_chat.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_common.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M1MainPanel);

void M1MainPanel::Bind(engine::TypeBuilder<M1MainPanel>& b) {
  b.Field("m_StObj", &M1MainPanel::m_StObj)
      .Handler("ShowStTip", &M1MainPanel::ShowStTip)
      .Message("ShowStTip", &M1MainPanel::ShowStTipByText)
      .Handler("Btn_StreetTouch", &M1MainPanel::Btn_StreetTouch);
}

void M1MainPanel::Init() {
  // The flags are M1_0st, M1_1st and M1_2st, the same keys ShowStTip writes, so both places must
  // change together.
  for (int i = 0; i < 3; ++i)
    if (GameDataManager::GetOperationData("M1_" + std::to_string(i) + "st")) ShowStTip(i);
}

void M1MainPanel::ShowStTip(int index) {
  if (index < 0 || index >= static_cast<int>(m_StObj.size())) return;
  if (auto& marker = m_StObj[static_cast<size_t>(index)]) marker->SetActive(true);
  // Saved even when the marker's slot is empty; an index outside the list has already returned and
  // leaves no flag.
  GameDataManager::SaveOperationData("M1_" + std::to_string(index) + "st", "1");
}

void M1MainPanel::ShowStTipByText(const std::string& index) {
  // The fallback -1 lies outside the list, so ShowStTip ignores it.
  ShowStTip(EngineExtensions::ToInt(index, -1));
}

void M1MainPanel::Btn_StreetTouch() {
  if (UIRoot* root = UIRoot::Instance()) root->HideRightBottomText();
}

namespace {

// The HUD's reason button, taught once the street has been introduced.
void TeachReasonButton() {
  Window_Common* hud = Window_Common::GetWindow();
  if (!hud) return;
  hud->EndabledTouch(false);
  DelayCallAction::Instance()->DelayStart(1.0f, [] {
    // Looked up again, because the HUD may have gone during the one-second wait.
    Window_Common* hud = Window_Common::GetWindow();
    if (!hud) return;
    hud->EndabledTouch(true);
    // The spot needs its button on screen: the HUD's bars start folded away.
    hud->ShowTop();
    engine::GameObject* button = hud->gameObject()->FindChild("BtnTrans/BtnReason");
    if (Guide* guide = Guide::Instance(); guide && button)
      guide->InitClick(button->transform(), 60, "guide13", nullptr);
  });
}

}  // namespace

void M1MainPanel::Open() {
  // The street keeps no first-visit record and asks for no interstitial.
  IsOpen = true;
  gameObject()->SetActive(true);
  if (!GameDataManager::GetWatchChatData("S6003")) {
    if (Window_Chat* chat = Window_Chat::OpenWindow()) {
      chat->StartChat(
          "S6003",
          [](const std::string&) {
            auto& data = GameDataManager::Instance();
            data.AddReason("R1101", true);
            data.AddReason("R1102", true);
            TeachReasonButton();
          },
          true);
    }
  }
  // The turning music needs the door flag set and the case unfinished. Door flag set and
  // Mission1Finish false gives dierole_s; with Mission1Finish true it is start_s again.
  const bool turned = GameDataManager::GetOperationData("M1RoomPanel2stDoor") &&
                      !GameDataManager::GetSetttingData("Mission1Finish", false);
  PlayMissBgm(0, turned ? "dierole_s" : "start_s");
  if (!GameDataManager::GetSetttingData("GuideStep", false) && GameDataManager::IsGuideOk())
    if (Window_Common* hud = Window_Common::GetWindow()) hud->ShowGuide();
}
