/*
 * Digs the grave open as a chain of callbacks: the tap checks for clue 1714, S8010 plays, the
 * shovel strikes, and the pit fades in. S8010 being watched is the lasting mark of a dug grave,
 * from which Open sets the end state without animation.
 */
#include "game/missions/mission7/m7_grave_panel.h"

#include "engine/canvas_group.h"
#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M7GravePanel);

namespace {
// Where the shovel bites into the mound, and how it rocks there.
constexpr engine::Vector2 kStrike{95.74637f, -329.1297f};
constexpr float kRock = 13;
}  // namespace

void M7GravePanel::Bind(engine::TypeBuilder<M7GravePanel>& b) {
  b.Field("m_imge", &M7GravePanel::m_imge)
      .Field("m_CanvasGroupOpen", &M7GravePanel::m_CanvasGroupOpen)
      .Field("m_Shovel", &M7GravePanel::m_Shovel)
      .Handler("Btn_Open1728", &M7GravePanel::Btn_Open1728);
}

void M7GravePanel::ShowShovel(bool shown) {
  if (m_Shovel) m_Shovel->gameObject()->SetActive(shown);
}

void M7GravePanel::Open() {
  M7PanelBase::Open();
  if (!GameDataManager::GetWatchChatData("S8010")) return;
  if (m_imge) m_imge->raycastTarget = false;
  if (m_CanvasGroupOpen) m_CanvasGroupOpen->alpha = 1;
  ShowShovel(false);
}

void M7GravePanel::Btn_Open1728() {
  if (!GameDataManager::Instance().GetMissionClue("1714")) {
    case_beats::Paragraph("S8017", nullptr);
    return;
  }
  // Switched off before the paragraph starts, so a second tap on the mound cannot begin another
  // dig while this one runs.
  if (m_imge) m_imge->raycastTarget = false;
  engine::Ref<M7GravePanel> self(this);
  case_beats::Paragraph("S8010", [self] {
    if (self) self->Dig();
  });
}

void M7GravePanel::Dig() {
  ShowShovel(true);
  auto* rect = m_Shovel ? engine::RectTransform::Of(m_Shovel->gameObject()) : nullptr;
  engine::Ref<M7GravePanel> self(this);
  auto opened = [self] {
    if (!self) return;
    if (self->m_imge) self->m_imge->raycastTarget = false;
    self->ShowShovel(false);
  };
  auto fadeIn = [self, opened] {
    if (!self) return;
    // Both fades start together; the shovel's takes 0.3 seconds and the pit's 0.5, so the shovel
    // is already invisible when opened deactivates it.
    if (self->m_Shovel) engine::DOFade(self->m_Shovel.get(), 0, 0.3);
    if (self->m_CanvasGroupOpen)
      engine::DOFade(self->m_CanvasGroupOpen.get(), 1, 0.5)->OnComplete(opened);
    else
      opened();
  };
  // Without a shovel there is nothing to move, and the pit opens directly.
  if (!rect) {
    fadeIn();
    return;
  }
  // Appended tweens run one after another: 0.5 seconds to the mound and four turns of 0.3 make 1.7
  // seconds before fadeIn.
  auto strike = engine::DOTween::Sequence();
  strike->Append(engine::DOAnchorPos(rect, kStrike, 0.5));
  for (float angle : {kRock, -kRock, kRock, -kRock})
    strike->Append(engine::DOLocalRotate(rect, {0, 0, angle}, 0.3));
  strike->OnComplete(fadeIn);
}
