/*
 * Runs the loading curtain as a timed sequence. ShowLoading stores the two callbacks, blocks
 * clicks and fades in; the countdown starts only when that fade is complete. Update then counts
 * m_NowLoadingTime down, calls the begin step near the end, and at zero fades out, frees clicks
 * and calls the end step.
 */
#include "game/shell/widgets/game_loading.h"

#include <cstdlib>
#include <string>

#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/widgets/progress_bar.h"

ZK_REGISTER_COMPONENT(GameLoading);

namespace {
engine::Ref<GameLoading> g_gameLoading;
}

GameLoading* GameLoading::Instance() {
  return g_gameLoading.get();
}

void GameLoading::Bind(engine::TypeBuilder<GameLoading>& b) {
  b.Field("m_Car", &GameLoading::m_Car)
      .Field("m_TotalLoadingTime", &GameLoading::m_TotalLoadingTime);
}

void GameLoading::Awake() {
  g_gameLoading = this;
}

void GameLoading::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying an older curtain doesn't
  // unregister a newer one.
  if (g_gameLoading.get() == this) g_gameLoading.reset();
}

void GameLoading::Start() {
  TakeParts();
}

// Fills only the parts still unset, so it can run from both Start and ShowLoading, whichever comes
// first.
void GameLoading::TakeParts() {
  if (!m_CanvasGroup) m_CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!m_ProgressBar)
    if (auto* bar = gameObject()->FindChild("ProgressBar"))
      m_ProgressBar = bar->GetComponent<ProgressBar>();
  if (!m_TextPoint)
    if (auto* text = gameObject()->FindChild("Text"))
      m_TextPoint = text->GetComponent<engine::Text>();
}

// The share of time used up, held within 0 to 1: with 0.45 s left of 3, it is 1 - 0.15 = 0.85. A
// total of zero or less counts as finished, which also avoids the division.
float GameLoading::progress() const {
  if (m_TotalLoadingTime <= 0) return 1;
  float p = 1 - m_NowLoadingTime / m_TotalLoadingTime;
  return p < 0 ? 0 : (p > 1 ? 1 : p);
}

void GameLoading::ShowLoading(Action Begin, Action End) {
  TakeParts();
  if (m_ProgressBar) m_ProgressBar->set_Value(0);
  m_BeginCall = std::move(Begin);
  m_EndCall = std::move(End);
  if (m_CanvasGroup) m_CanvasGroup->blocksRaycasts = true;
  // Picks one of five tips, with keys "Tips1001" to "Tips1005".
  Extension::SetText(m_TextPoint.get(), "Tips100" + std::to_string(1 + std::rand() % 5));
  engine::Ref<GameLoading> self(this);
  auto start = [self] {
    if (!self) return;
    self->m_NowLoadingTime = self->m_TotalLoadingTime;
    self->m_IsLoading = true;
    if (self->m_ProgressBar) self->m_ProgressBar->SetActive(true);
  };
  if (m_CanvasGroup) {
    // Stops a fade still running, such as the closing one, so that two fades don't pull the alpha
    // in opposite directions.
    engine::DOKill(m_CanvasGroup.get());
    engine::DOFade(m_CanvasGroup.get(), 1, 0.5)->OnComplete(start);
  } else {
    start();
  }
}

void GameLoading::Update() {
  if (!m_IsLoading) return;
  m_NowLoadingTime -= static_cast<float>(engine::Time::deltaTime());
  // With a total of 3 s this starts below 0.45 s left. It stands before the zero check, so one
  // long frame still runs the begin step ahead of the end step.
  if (m_NowLoadingTime < m_TotalLoadingTime * 0.15f && m_BeginCall) {
    // The callback is taken out of the member before the call, so later frames don't run it again.
    Action begin = std::move(m_BeginCall);
    m_BeginCall = nullptr;
    begin();
  }
  if (m_NowLoadingTime <= 0) {
    m_NowLoadingTime = 0;
    m_IsLoading = false;
    engine::Ref<GameLoading> self(this);
    auto end = [self] {
      if (!self) return;
      if (self->m_CanvasGroup) self->m_CanvasGroup->blocksRaycasts = false;
      if (self->m_EndCall) {
        Action call = std::move(self->m_EndCall);
        self->m_EndCall = nullptr;
        call();
      }
    };
    if (m_CanvasGroup)
      engine::DOFade(m_CanvasGroup.get(), 0, 0.3)->OnComplete(end);
    else
      end();
  }
  if (m_ProgressBar) m_ProgressBar->set_Value(progress());
}

// Maps progress 0 to 1 onto x from -200 to 200, so 0.85 gives 140; y is kept.
void GameLoading::UpdateCar() {
  if (auto* rect = m_Car ? m_Car->rectTransform() : nullptr)
    rect->set_anchoredPosition({progress() * 400 - 200, rect->anchoredPosition().y});
}
