/*
 * Sets texts by language key and runs the fades of graphics. The Show, Hide and instant variants
 * all end in FadeTo, which differs for them only in target alpha and time.
 */
#include "game/shell/widgets/extension.h"

#include "engine/graphic.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/state/language_manager.h"

void Extension::SetText(engine::Text* text, const std::string& id) {
  if (text) text->set_text(LanguageManager::GetText(id));
}

// The enum's number in decimal is the key, so a value of 12 looks up "12".
void Extension::SetText(engine::Text* text, TextID id) {
  SetText(text, std::to_string(static_cast<int>(id)));
}

void Extension::SetText(engine::Text* text, int id) {
  SetText(text, std::to_string(id));
}

namespace {
// Running tweens are completed before the new alpha is applied, or an older fade could go on
// changing it. A time of zero or less sets the alpha at once.
void FadeTo(engine::Graphic* g, float alpha, double seconds) {
  if (!g) return;
  engine::DOComplete(g);
  if (seconds <= 0)
    g->set_alpha(alpha);
  else
    engine::DOFade(g, alpha, seconds);
}
}  // namespace

void Extension::Show(engine::Graphic* graphic) {
  FadeTo(graphic, 1, 1);
}
// Raycasting switches at once, before the fade starts, so clicks don't wait for the second it
// takes.
void Extension::Show(engine::Graphic* graphic, bool RaycastTarget) {
  if (graphic) graphic->raycastTarget = RaycastTarget;
  Show(graphic);
}
void Extension::Hide(engine::Graphic* graphic) {
  FadeTo(graphic, 0, 1);
}
void Extension::Hide(engine::Graphic* graphic, bool RaycastTarget) {
  if (graphic) graphic->raycastTarget = RaycastTarget;
  Hide(graphic);
}
void Extension::Visiable(engine::Graphic* graphic) {
  FadeTo(graphic, 1, 0);
}
void Extension::Visiable(engine::Graphic* graphic, bool RaycastTarget) {
  if (graphic) graphic->raycastTarget = RaycastTarget;
  Visiable(graphic);
}
void Extension::InVisiable(engine::Graphic* graphic) {
  FadeTo(graphic, 0, 0);
}
void Extension::InVisiable(engine::Graphic* graphic, bool RaycastTarget) {
  if (graphic) graphic->raycastTarget = RaycastTarget;
  InVisiable(graphic);
}

void Extension::PasswordRight(engine::Text* text) {
  if (!text) return;
  engine::DOComplete(text);
  engine::DOText(text, kTick, 0.5, true, engine::ScrambleMode::All);
}
