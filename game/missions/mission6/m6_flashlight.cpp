/*
 * Moves the lamp, its spot of light and a second image together, and tests after each accepted
 * drag step whether the hidden mark lies inside the spot. The button puts all three at kShownAt; a
 * press stores the distance from pointer to lamp, and each drag step adds it to the new pointer
 * position. A find is saved under a key made from m_ClueId, which later runs read back, while
 * isGet ends the testing in this component.
 */
#include "game/missions/mission6/m6_flashlight.h"

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/rect_transform_utility.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M6Flashlight);

void M6Flashlight::Bind(engine::TypeBuilder<M6Flashlight>& b) {
  b.Field("m_rootObj", &M6Flashlight::m_rootObj)
      .Field("imgReduceScale", &M6Flashlight::imgReduceScale)
      .Field("imgNormalScale", &M6Flashlight::imgNormalScale)
      .Field("image2", &M6Flashlight::image2)
      .Field("img", &M6Flashlight::img)
      .Field("m_Blood", &M6Flashlight::m_Blood)
      .Field("m_Lens", &M6Flashlight::m_Lens)
      .Field("m_checkImage", &M6Flashlight::m_checkImage)
      .Field("m_ClueId", &M6Flashlight::m_ClueId)
      .Field("m_ChatID", &M6Flashlight::m_ChatID)
      .Handler("Btn_ShowFlashLight", &M6Flashlight::Btn_ShowFlashLight);
}

namespace {
// The drag area: the 1136 x 640 design canvas centred on its origin.
constexpr float kHalfWidth = 568;
constexpr float kHalfHeight = 320;
}  // namespace

// Fills in only what is still missing, so Start and the button can both call it, in either order.
// The key is built once, for example "GetClue1623" for clue 1623, and does not follow a later
// change of m_ClueId.
void M6Flashlight::TakeRects() {
  if (!canvas)
    if (UIRoot* root = UIRoot::Instance(); root && root->m_Canvas)
      canvas = engine::RectTransform::Of(root->m_Canvas->gameObject());
  if (!imgRect) imgRect = engine::RectTransform::Of(gameObject());
  if (m_FoundKey.empty()) m_FoundKey = "GetClue" + m_ClueId;
}

void M6Flashlight::Start() {
  TakeRects();
}

bool M6Flashlight::SavedAsFound() const {
  // Without a clue id the key would be the bare "GetClue", shared by such lamps, so an empty id
  // never counts as found.
  return !m_ClueId.empty() && GameDataManager::GetOperationData(m_FoundKey);
}

bool M6Flashlight::CanvasPoint(engine::Vector2 screen, engine::Vector2& local) const {
  return canvas && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas.get(),
                                                                                    screen, local);
}

void M6Flashlight::Place(engine::Vector2 lamp, engine::Vector2 follower) {
  if (imgRect) imgRect->set_anchoredPosition(lamp);
  if (image2 && img) img->set_anchoredPosition(follower);
  // With the lamp at (426, -235) the spot lands at (285, -166), up and to the left of it.
  if (m_checkImage) m_checkImage->set_anchoredPosition(lamp + kSpotFromLamp);
}

void M6Flashlight::Btn_ShowFlashLight() {
  if (!m_rootObj) return;
  if (m_rootObj->activeInHierarchy()) {
    m_rootObj->SetActive(false);
    if (UIRoot* root = UIRoot::Instance()) root->HideRightBottomText();
    return;
  }
  m_rootObj->SetActive(true);
  // Needed before Place, which cannot move the lamp without imgRect; Start may not have run yet.
  TakeRects();
  // The spot and the follower come along with the lamp, so the light falls
  // ahead of it from the start and not where it was last put away.
  engine::Vector2 follower = kShownAt;
  // The start point goes from canvas space to the screen and from there into the space of image2,
  // so that the follower begins at the same place on the screen. Without image2 or the canvas it
  // keeps the canvas value.
  if (image2 && canvas) {
    const engine::Vector2 screen =
        engine::RectTransformUtility::LocalPointToScreenPoint(canvas.get(), kShownAt);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(image2.get(), screen,
                                                                     follower);
  }
  Place(kShownAt, follower);
  // A mark saved as found is hidden, and isGet spares the test on each drag step.
  if (m_Blood && SavedAsFound()) {
    m_Blood->gameObject()->SetActive(false);
    isGet = true;
  }
}

void M6Flashlight::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Vector2 local;
  if (imgRect && CanvasPoint(eventData.position, local))
    offset = imgRect->anchoredPosition() - local;
}

void M6Flashlight::OnDrag(engine::PointerEventData& eventData) {
  engine::Vector2 p;
  if (!CanvasPoint(eventData.position, p)) return;
  // The bounds apply to the pointer, not the lamp: x from -568 to 568 and y from -320 to 320,
  // edges included. A pointer at x = 600 gives 1168, more than 1136, so the step is dropped and
  // the lamp stays where it was.
  if (p.x + kHalfWidth < 0 || p.x + kHalfWidth > 2 * kHalfWidth) return;
  if (p.y + kHalfHeight < 0 || p.y + kHalfHeight > 2 * kHalfHeight) return;
  engine::Vector2 q;
  // When the pointer cannot be turned into a point of image2, the follower keeps its present
  // position.
  if (image2 && img &&
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(image2.get(),
                                                                       eventData.position, q))
    q = offset + q;
  else if (img)
    q = img->anchoredPosition();
  Place(offset + p, q);
  CheckGet();
}

void M6Flashlight::CheckGet() {
  if (!m_Blood || !m_checkImage || !m_Lens || isGet) return;
  const engine::Rect& mark = m_Blood->rect();
  const engine::Vector2 b = m_Blood->anchoredPosition();
  // Anchored positions are taken as the centres of the rectangles, so half the size leads to the
  // lower left corner: a mark 40 wide at x = 100 starts at 80.
  const float left = b.x - mark.width / 2, bottom = b.y - mark.height / 2;
  const engine::Rect& spot = m_checkImage->rect();
  const engine::Vector2 c = m_checkImage->anchoredPosition();
  const float windowLeft = c.x - spot.width / 2, windowBottom = c.y - spot.height / 2;
  // The window takes its corner from the spot's size but its extent from m_Lens, so the two sizes
  // must agree for it to cover the spot. A window starting at 50 with a lens 100 wide ends at 150,
  // and a mark from 80 to 120 lies inside it.
  const engine::Rect& lens = m_Lens->rect();
  // Wholly inside: a mark touching the spot's edge is not found.
  if (!(windowLeft < left && windowBottom < bottom && left + mark.width < windowLeft + lens.width &&
        bottom + mark.height < windowBottom + lens.height))
    return;
  // An earlier find gives no second clue, effect or paragraph; only isGet catches up with the
  // save.
  if (SavedAsFound()) {
    isGet = true;
    return;
  }
  GameDataManager::Instance().AddClue(m_ClueId, true);
  UIRoot* root = UIRoot::Instance();
  if (root) root->ShowGetReasonEffect(m_ClueId, c);
  // Written after AddClue, so the found key is not set ahead of the clue it stands for.
  GameDataManager::SaveOperationData(m_FoundKey, "1");
  isGet = true;
  if (root) root->HideRightBottomText();
  if (!m_ChatID.empty()) case_beats::ParagraphOnce(m_ChatID, nullptr);
}

void M6Flashlight::OnPointerUp(engine::PointerEventData&) {
  // Forgets the grip; the next press measures a new one.
  offset = {};
}

void M6Flashlight::OnEndDrag(engine::PointerEventData&) {
  offset = {};
}

void M6Flashlight::OnPointerEnter(engine::PointerEventData&) {
  // Only the lamp's own scale changes; CheckGet reads sizes and anchored positions, which this
  // leaves alone.
  if (imgRect) imgRect->set_localScale(imgReduceScale);
}

void M6Flashlight::OnPointerExit(engine::PointerEventData&) {
  if (imgRect) imgRect->set_localScale(imgNormalScale);
}
