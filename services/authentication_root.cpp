/*
 * Runs the overlay canvas: it fits the scaling to the screen's orientation, switches the content
 * and the mask, and gives way to the game's event system. Scaling is set in Awake and Start, while
 * the event system is checked on every frame of play.
 */
#include "services/authentication_root.h"

#include "engine/application.h"
#include "engine/canvas_scaler.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/transform.h"

ZK_REGISTER_COMPONENT(AuthenticationRoot);

void AuthenticationRoot::Bind(engine::TypeBuilder<AuthenticationRoot>& b) {
  b.Field("maskBg", &AuthenticationRoot::maskBg)
      .Field("_eventSystem", &AuthenticationRoot::_eventSystem)
      .Field("m_Content", &AuthenticationRoot::m_Content)
      .Field("m_root", &AuthenticationRoot::m_root);
}

void AuthenticationRoot::FitScaler() {
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  // Landscape scales by height and portrait by width, so the short side always spans 640 units. At
  // 2400x1080 the factor is 1080 / 640 = 1.6875 and the canvas is about 1422 units wide. A square
  // screen counts as portrait.
  if (engine::Screen::width() > engine::Screen::height()) {
    scaler->set_referenceResolution({1136, 640});
    scaler->set_matchWidthOrHeight(1);
  } else {
    scaler->set_referenceResolution({640, 1136});
    scaler->set_matchWidthOrHeight(0);
  }
}

void AuthenticationRoot::Awake() {
  FitScaler();
}
void AuthenticationRoot::Start() {
  FitScaler();
}

// Switches off the overlay's own event system as soon as another one exists, so that two do not
// handle input together. Nothing in this class switches it on again.
void AuthenticationRoot::YieldEventSystem() {
  engine::EventSystem* own = _eventSystem.get();
  if (!own || !own->gameObject()->activeInHierarchy()) return;
  for (engine::EventSystem* other : engine::EventSystem::all())
    if (other != own) {
      own->gameObject()->SetActive(false);
      return;
    }
}

void AuthenticationRoot::Update() {
  // Repeated each frame because a scene loaded later may bring its own event system.
  if (engine::Application::isPlaying()) YieldEventSystem();
}

void AuthenticationRoot::SetActive(bool active, bool isShowMask) {
  if (m_root) m_root->SetActive(active);
  SetMask(isShowMask);
}

// Switches the mask object itself; the colour methods below change only its tint, so a chosen
// colour survives hiding and showing.
void AuthenticationRoot::SetMask(bool isShowMask) {
  if (maskBg) maskBg->gameObject()->SetActive(isShowMask);
}

void AuthenticationRoot::SetBgColorBack() {
  if (maskBg) maskBg->set_color({0, 0, 0, 1});
}
void AuthenticationRoot::SetBgColorHalfBack() {
  if (maskBg) maskBg->set_color({0, 0, 0, 0.4f});
}
void AuthenticationRoot::SetBgColorClear() {
  if (maskBg) maskBg->set_color({0, 0, 0, 0});
}

void AuthenticationRoot::Destroy() {
  // Removes the whole object with its children, not just this component.
  engine::Destroy(gameObject());
}
