/*
 * Brings the lamp into play by two conditions: clue 1610 analysed and paragraph S7016 watched.
 * With both, Init shows the buttons; with only the analysis, Open plays S7016, whose callback
 * shows them and starts a chain of three guide spots.
 */
#include "game/missions/mission6/m6_road_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M6RoadPanel);

void M6RoadPanel::Bind(engine::TypeBuilder<M6RoadPanel>& b) {
  b.Field("m_FlashLighBtns", &M6RoadPanel::m_FlashLighBtns)
      .Handler("Btn_Back", &M6RoadPanel::Btn_Back);
}

namespace {
bool LampAnalysed() {
  return GameDataManager::Instance().IsCluesAnalyzeOk("1610");
}
bool LampIntroduced() {
  return GameDataManager::GetWatchChatData("S7016");
}
}  // namespace

void M6RoadPanel::ShowFlashLightButtons() {
  for (auto& button : m_FlashLighBtns)
    if (button) button->SetActive(true);
}

void M6RoadPanel::Init() {
  M6PanelBase::Init();
  // Needed after a reload: once S7016 is watched, Open no longer runs the introduction that would
  // show the buttons.
  if (LampAnalysed() && LampIntroduced()) ShowFlashLightButtons();
}

void M6RoadPanel::Open() {
  M6PanelBase::Open();
  case_beats::Music(SoundName::dierole_s, true);
  if (LampAnalysed() && !LampIntroduced()) FlashlightIntroduction();
}

void M6RoadPanel::FlashlightIntroduction() {
  engine::Ref<M6RoadPanel> self(this);
  case_beats::Paragraph("S7016", [self] {
    if (self) self->ShowFlashLightButtons();
    // The car, its trunk, the lamp's button in the trunk.
    case_beats::SpotAt("M6GocheGuide", 78.58939f, 45.09473f, [] {
      case_beats::After(0.5f, [] {
        case_beats::SpotAt("M6OpenCarhoubei", 427.1f, 134, [] {
          case_beats::After(0.5f, [] {
            case_beats::SpotAt("FlashlightGuide", 534.25f, 25, [] {
              // The flag and the corner text come only after the last spot, since each spot is
              // started from the callback of the one before.
              case_beats::Flag("FlashlightGuide");
              if (UIRoot* root = UIRoot::Instance()) root->ShowRightBottomText("SYS1136");
            });
          });
        });
      });
    });
  });
}

void M6RoadPanel::Btn_Back() {
  PanelBase::Btn_Close();
  case_beats::After(1, [] {
    // The manager and the panel are looked up when the delay ends, so whichever exist by then are
    // used.
    if (MissionManager* manager = MissionManager::Instance())
      if (PanelBase* main = manager->GetPanelByName("MainPanel")) main->Open();
  });
}
