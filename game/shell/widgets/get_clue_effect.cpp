/*
 * Animates one picture on its way to a target, then destroys its object. Both play methods set
 * IsAnim, which stops Update from moving the picture to a tap while the sequence drives its
 * position. They share the same ending but differ in how they open.
 */
#include "game/shell/widgets/get_clue_effect.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/rect_transform.h"
#include "engine/rect_transform_utility.h"
#include "engine/sequence.h"
#include "engine/ui_tweens.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sprite_helpers.h"

ZK_REGISTER_COMPONENT(GetClueEffect);

namespace {
// Null for an object without a parent. The parent's rectangle is used because taps are turned into
// positions local to it.
engine::RectTransform* ParentRect(engine::GameObject* o) {
  return o && o->parent() ? engine::RectTransform::Of(o->parent()) : nullptr;
}
}  // namespace

void GetClueEffect::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          ParentRect(gameObject()), engine::Input::mousePosition(), local))
    return;
  // The last tap is stored even during an animation; only the move is held back.
  m_TouchPos = local;
  if (!IsAnim)
    if (auto* rect = engine::RectTransform::Of(gameObject())) rect->set_anchoredPosition(local);
}

void GetClueEffect::PlayClueEffect(const std::string& clueID) {
  auto* rect = engine::RectTransform::Of(gameObject());
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (!rect || !image) return;
  IsAnim = true;
  image->set_alpha(1);
  SetImageSprite(MissionNameText(MissionManager::nowMissionName), image, clueID);
  rect->set_sizeDelta({0, 0});
  engine::Ref<engine::GameObject> self(gameObject());
  // Times are in seconds from the start: from 0 to 0.3 it grows to 150 while moving to the origin,
  // rests until 0.5, then flies to the bag and shrinks to 50 until 1.3. The fade to 0.3 alpha runs
  // inside the flight, from 0.6 to 1.1.
  auto seq = engine::DOTween::Sequence();
  seq->Append(engine::DOSizeDelta(rect, {150, 150}, 0.3));
  seq->Insert(0, engine::DOAnchorPos(rect, {0, 0}, 0.3));
  seq->Insert(0.5, engine::DOAnchorPos(rect, kBagPos, 0.8));
  seq->Insert(0.5, engine::DOSizeDelta(rect, {50, 50}, 0.8));
  seq->Insert(0.6, engine::DOFade(image, 0.3f, 0.5));
  // The callback holds a Ref and tests it, as the object may be gone before the sequence ends.
  seq->SetTarget(this)->OnComplete([self] {
    if (self) engine::Destroy(self.get());
  });
}

// The position must be set first, because the animation moves from where the picture stands.
void GetClueEffect::PlayClueEffect(const std::string& clueID, float pos_x, float pos_y) {
  if (auto* rect = engine::RectTransform::Of(gameObject()))
    rect->set_anchoredPosition({pos_x, pos_y});
  PlayClueEffect(clueID);
}

// A guess skips the growing stage: it appears at the origin in full size, waits 0.3 s and flies
// until 1.1 s. The target is chosen once, at the start, so opening or closing the analysis during
// the flight doesn't redirect it.
void GetClueEffect::PlayGetGuessEffect(const std::string& GuessID) {
  auto* rect = engine::RectTransform::Of(gameObject());
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (!rect || !image) return;
  IsAnim = true;
  image->set_alpha(1);
  SetImageSprite(MissionNameText(MissionManager::nowMissionName), image, GuessID);
  engine::Vector2 target = IsAnalyzeOpenThroughHook() ? kAnalyzeGuessPos : kBagPos;
  rect->set_anchoredPosition({0, 0});
  rect->set_sizeDelta({150, 150});
  engine::Ref<engine::GameObject> self(gameObject());
  auto seq = engine::DOTween::Sequence();
  seq->Insert(0.3, engine::DOAnchorPos(rect, target, 0.8));
  seq->Insert(0.3, engine::DOSizeDelta(rect, {50, 50}, 0.8));
  seq->Insert(0.4, engine::DOFade(image, 0.3f, 0.5));
  seq->SetTarget(this)->OnComplete([self] {
    if (self) engine::Destroy(self.get());
  });
}
