/*
 * Shows one record of mPeoples at a time and draws the picture, the bar and the caption from
 * m_index. The buttons only move that index and then call Refresh, so another way of stepping
 * needs no more than an index in range and the same call.
 */
#include "game/missions/mission5/m5_camera_panel.h"

#include <string>

#include "core/helpers/engine_extensions.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/widgets/progress_bar.h"

ZK_REGISTER_COMPONENT(M5CameraPanel);

void M5CameraPanel::Bind(engine::TypeBuilder<M5CameraPanel>& b) {
  b.Field("mPeoples", &M5CameraPanel::mPeoples)
      .Field("m_VideoNameText", &M5CameraPanel::m_VideoNameText)
      .Field("m_ProgressBar", &M5CameraPanel::m_ProgressBar)
      .Handler("Btn_Next", &M5CameraPanel::Btn_Next)
      .Handler("Btn_Prev", &M5CameraPanel::Btn_Prev);
}

void M5CameraPanel::Open() {
  M5PanelBase::Open();
  ShowTipRedIcon();
  Refresh();
}

// A viewer without records has nothing to step through: its index stays
// put and nothing is divided by their count.
void M5CameraPanel::Btn_Next() {
  const int n = static_cast<int>(mPeoples.size());
  if (n == 0) return;
  // The remainder wraps the end to the start: with four records, index 3 gives (3 + 1) % 4 = 0.
  m_index = (m_index + 1) % n;
  Refresh();
}

void M5CameraPanel::Btn_Prev() {
  const int n = static_cast<int>(mPeoples.size());
  if (n == 0) return;
  m_index -= 1;
  if (m_index < 0) m_index = n - 1;
  Refresh();
}

void M5CameraPanel::Refresh() {
  const int n = static_cast<int>(mPeoples.size());
  if (n == 0) return;
  for (auto& record : mPeoples) EngineExtensions::SetActive(record.get(), false);
  EngineExtensions::SetActive(mPeoples[static_cast<size_t>(m_index)].get(), true);
  // The shown record counts as passed: with four records, index 0 fills 0.25 of the bar and index
  // 3 fills it to 1.
  if (m_ProgressBar) m_ProgressBar->set_Value(1.0f / static_cast<float>(n) * (m_index + 1));
  if (m_VideoNameText) m_VideoNameText->set_text("[RECORD " + std::to_string(m_index + 1) + "]");
}
