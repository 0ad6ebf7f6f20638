#pragma once
// The ultraviolet lamp of case 6: a button shows it over the room, the
// player drags it, and the mark hidden in the room counts as found once it
// lies wholly inside the spot of light the lamp throws ahead of itself.
// Finding it gains the clue behind it, once for good.
#include <string>

#include "engine/component.h"
#include "engine/event_handlers.h"
#include "engine/object.h"
#include "engine/vector_math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class M6Flashlight : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  ZK_COMPONENT(M6Flashlight, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M6Flashlight>& b);

  // Where the lamp lands when it is shown, and its spot of light from it.
  static constexpr engine::Vector2 kShownAt{426, -235};
  static constexpr engine::Vector2 kSpotFromLamp{-141, 69};

  // The lamp's layer that the button shows and hides.
  engine::Ref<engine::GameObject> m_rootObj;
  engine::Vector3 imgReduceScale{0.8f, 0.8f, 1};
  engine::Vector3 imgNormalScale{1, 1, 1};
  // A second image that follows the pointer in the space of `image2`.
  engine::Ref<engine::RectTransform> image2;
  engine::Ref<engine::RectTransform> img;
  // The hidden mark (none: the lamp finds nothing), the rectangle whose
  // size is the spot's, and the spot itself, in the mark's space.
  engine::Ref<engine::RectTransform> m_Blood;
  engine::Ref<engine::RectTransform> m_Lens;
  engine::Ref<engine::RectTransform> m_checkImage;
  std::string m_ClueId;
  // Played once on the find; may be empty.
  std::string m_ChatID;

  void Start() override;
  void Btn_ShowFlashLight();
  // The find test, after every accepted drag step.
  void CheckGet();
  bool IsGet() const { return isGet; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 private:
  void TakeRects();
  // The found flag saved for the clue: a mark found in any run, or by
  // another lamp, is never found again.
  bool SavedAsFound() const;
  // The lamp at `lamp`, the second image at `follower`, the spot ahead.
  void Place(engine::Vector2 lamp, engine::Vector2 follower);
  bool CanvasPoint(engine::Vector2 screen, engine::Vector2& local) const;

  engine::Ref<engine::RectTransform> canvas;
  engine::Ref<engine::RectTransform> imgRect;
  engine::Vector2 offset;
  std::string m_FoundKey;
  bool isGet = false;
};
