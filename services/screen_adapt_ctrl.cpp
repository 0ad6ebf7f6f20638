/*
 * Measures the screen once at start, sets which side the canvas scaler matches, and leaves the
 * results in static fields that other code can read without this object. Those fields hold their
 * defaults until Adapt has run, and the full-screen scale and size change only when the object has
 * a CanvasScaler.
 */
#include "services/screen_adapt_ctrl.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/application.h"
#include "engine/canvas_scaler.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(ScreenAdaptCtrl);

void ScreenAdaptCtrl::Bind(engine::TypeBuilder<ScreenAdaptCtrl>&) {}

void ScreenAdaptCtrl::Start() {
  Adapt();
}

void ScreenAdaptCtrl::Adapt() {
  std::string model = engine::SystemInfo::deviceModel();
  // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // char.
  std::transform(model.begin(), model.end(), model.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (model.rfind("ipad", 0) == 0) {
    IsPad = true;
    engine::Debug::Log("Screen adapt IPad");
  }
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  ScreenAspect = height > 0 ? width / height : 0;
  if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>()) {
    const engine::Vector2 reference = scaler->referenceResolution();
    const float referenceAspect = reference.y > 0 ? reference.x / reference.y : 0;
    if (ScreenAspect < referenceAspect) {
      scaler->set_matchWidthOrHeight(0);
      FullScreenScale = {1, 1, 1};
      FullScreenSize = {reference.x, reference.y, 0};
    } else {
      scaler->set_matchWidthOrHeight(1);
      // The screen's width over the width that a 1136 x 640 picture has at this height. On 2400 x
      // 1080 that picture is 1917 wide, so b is about 1.25 and the full-screen size about 1422 x
      // 801.
      const float b = height > 0 ? width / (height / 640.f * 1136.f) : 1;
      FullScreenScale = {b, b, 1};
      FullScreenSize = {1136 * b, 640 * b, 0};
    }
  }
  const bool portrait =
      engine::Screen::orientation() == engine::ScreenOrientation::Portrait ||
      engine::Screen::orientation() == engine::ScreenOrientation::PortraitUpsideDown;
  const float longSide = portrait ? height : width;
  const float shortSide = portrait ? width : height;
  // 2048 x 1536 gives 1.33, a pad; 1920 x 1080 gives 1.78, not a pad.
  IsPad = shortSide > 0 && longSide / shortSide <= 1.7f;
  engine::Debug::Log(std::string("适配 is ipad ") + (IsPad ? "True" : "False"));
}
