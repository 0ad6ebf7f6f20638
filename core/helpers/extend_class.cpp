#include "core/helpers/extend_class.h"

#include "engine/debug.h"

namespace {

engine::RectTransform* RectOf(engine::Graphic* graphic) {
  return graphic ? engine::RectTransform::Of(graphic->gameObject()) : nullptr;
}

std::string NameOf(engine::Graphic* graphic) {
  return graphic && graphic->gameObject() ? graphic->gameObject()->name() : "(none)";
}

}  // namespace

void ExtendClass::SetColor(engine::Text* text, int r, int g, int b, int a) {
  if (text) text->set_color({r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f});
}

void ExtendClass::SetAlpha(engine::Image* image, float value) {
  if (image) image->set_alpha(value / 255.0f);
}

void ExtendClass::SetUIPositionAn(engine::Graphic* graphic, float x, float y) {
  engine::RectTransform* rect = RectOf(graphic);
  if (!rect) {
    engine::Debug::LogError("SetUIPositionAn: " + NameOf(graphic) + " has no RectTransform");
    return;
  }
  rect->set_anchoredPosition({x, y});
}

engine::Vector2 ExtendClass::GetUIPositionAn(engine::Graphic* graphic) {
  engine::RectTransform* rect = RectOf(graphic);
  if (!rect) {
    engine::Debug::LogError("GetUIPositionAn: " + NameOf(graphic) + " has no RectTransform");
    return {0, 0};
  }
  return rect->anchoredPosition();
}

void ExtendClass::SwapUIPositionAn(engine::Graphic* graphic1, engine::Graphic* graphic2) {
  engine::RectTransform* a = RectOf(graphic1);
  engine::RectTransform* b = RectOf(graphic2);
  if (!a || !b) {
    engine::Debug::LogError("SwapUIPositionAn: " + NameOf(graphic1) + " and " + NameOf(graphic2) +
                            " cannot swap: an element has no RectTransform");
    return;
  }
  engine::Vector2 pa = a->anchoredPosition();
  a->set_anchoredPosition(b->anchoredPosition());
  b->set_anchoredPosition(pa);
}

engine::RectTransform* ExtendClass::GetRectTransform(engine::GameObject* object) {
  return engine::RectTransform::Of(object);
}
