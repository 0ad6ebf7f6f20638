/*
 * Runs one tutorial step at a time, with an overlay that hands one tap or drag to the element
 * beneath it. An InitClick call sets the circle, step name and callback and shows the overlay.
 * Pointer events are then tested against that circle, and a tap that finds its tagged element, or
 * a drag that ends, leads to Complete, which stores the step, hides the overlay and runs the
 * callback.
 */
#include "game/investigation/guide.h"

#include <algorithm>
#include <cmath>

#include "engine/debug.h"
#include "engine/dotween.h"
#include "engine/event_system.h"
#include "engine/execute_events.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/material.h"
#include "engine/rect_transform.h"
#include "engine/rect_transform_utility.h"
#include "engine/scroll_rect.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(GuideStep);
ZK_REGISTER_COMPONENT(Guide);

namespace {
engine::Ref<Guide>& TheGuide() {
  static engine::Ref<Guide> guide;
  return guide;
}
// The screen-to-overlay conversion is not exact; a tap on the rim counts.
constexpr float kRimTolerance = 1e-3f;
}  // namespace

void GuideStep::Bind(engine::TypeBuilder<GuideStep>& b) {
  b.Field("StepID", &GuideStep::StepID);
}

bool GuideStep::IsHaveStep(const std::string& id) const {
  return std::find(StepID.begin(), StepID.end(), id) != StepID.end();
}

void Guide::Bind(engine::TypeBuilder<Guide>& b) {
  b.Field("m_FingerTrans", &Guide::m_FingerTrans)
      .Field("mPos", &Guide::mPos)
      .Field("m_TargetRadius", &Guide::m_TargetRadius)
      .Field("m_TargetPos", &Guide::m_TargetPos);
}

Guide* Guide::Instance() {
  return TheGuide().get();
}

void Guide::OnAttached() {
  TheGuide() = engine::Ref<Guide>(this);
}

// The check keeps a newer Guide that has attached since; clearing without it would leave
// Instance() null while a spotlight still exists.
void Guide::OnDestroy() {
  if (TheGuide().get() == this) TheGuide() = engine::Ref<Guide>();
}

void Guide::Start() {
  if (!m_IsInit) Init();
}

// Runs from Start or the first InitClick2, whichever comes first, and ends hidden. m_IsInit keeps
// a later Start from hiding a step already on show.
void Guide::Init() {
  m_IsInit = true;
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (image) {
    image->set_enabled(true);
    m_Material = image->material();
  }
  m_Trans = engine::Ref<engine::RectTransform>(gameObject()->GetComponent<engine::RectTransform>());
  if (m_FingerTrans)
    m_FingerImage =
        engine::Ref<engine::Image>(m_FingerTrans->gameObject()->GetComponent<engine::Image>());
  gameObject()->SetActive(false);
}

// Outside a replay the saved progress decides. In a replay the current mission decides, and a
// missing manager or mission also counts as running.
bool Guide::TutorialRunning() {
  auto* data = GameDataManager::InstanceIfMade();
  if (!data || !data->isCaseBackGame) return GameDataManager::LastMission() <= 0;
  MissionManager* manager = MissionManager::Instance();
  return !manager || !manager->m_MissionNow ||
         manager->GetNowMissionName() == MissionName::Mission1;
}

void Guide::InitClick(float x, float y, float radius, const std::string& guideName, Action finish,
                      int guideType) {
  if (!TutorialRunning()) return;
  InitClick2(x, y, radius, guideName, std::move(finish), guideType);
}

void Guide::StopFinger() {
  if (m_FingerTrans) engine::DOKill(m_FingerTrans.get());
}

void Guide::InitClick2(float x, float y, float radius, const std::string& guideName, Action finish,
                       int guideType) {
  if (!m_IsInit) Init();
  StopFinger();
  gameObject()->SetAsLastSibling();
  m_OperationName = guideName;
  m_GuideName = guideName;
  m_TargetRadius = radius;
  m_TargetPos = {x, y};
  if (m_Material) {
    m_Material->SetVector("_Center", {x, y, 0, 0});
    // The value starts at 1136 and moves to the radius in half a second. Older tweens on the
    // material are killed first, or two steps would drive it at once.
    m_Material->SetFloat("_Silder", 1136);
    engine::DOTween::Kill(static_cast<const void*>(m_Material.get()));
    engine::DOFloat(m_Material, "_Silder", radius, 0.5);
  }
  m_GuideType = guideType;
  m_FinishCallBack = std::move(finish);
  gameObject()->SetActive(true);
  if (m_FingerImage) m_FingerImage->set_color({1, 1, 1, 1});
  if (m_FingerTrans) {
    engine::RectTransform* finger = m_FingerTrans.get();
    const engine::Vector2 from{x, y};
    m_Tweener = engine::DOAnchorPos(finger, {x + 10, y + 10}, 0.5)->OnComplete([finger, from] {
      engine::DOAnchorPos(finger, from, 0.5)
          ->SetEase(engine::Ease::Linear)
          ->SetLoops(-1, engine::LoopType::Yoyo);
    });
  }
  engine::Debug::Log("============" + guideName + "===============");
}

void Guide::InitClick(engine::Transform* element, float radius, const std::string& guideName,
                      Action finish) {
  engine::Vector2 p = GameFactory::UIPointConvert(element);
  if (mPos) mPos->set_anchoredPosition(p);
  InitClick(p.x, p.y, radius, guideName, std::move(finish), 0);
}

void Guide::InitClick(engine::Transform* element, const std::string& guideName, Action finish) {
  auto* rect = dynamic_cast<engine::RectTransform*>(element);
  float radius = 0;
  if (rect) radius = std::max(rect->rect().width, rect->rect().height) / 2;
  InitClick(element, radius, guideName, std::move(finish));
}

void Guide::Complete() {
  GameDataManager::SaveGuideData(m_OperationName);
  StopFinger();
  if (m_Tweener) m_Tweener->Kill();
  gameObject()->SetActive(false);
  // The callback is moved out before it runs, because it may start the next step and set
  // m_FinishCallBack again; clearing it afterwards would wipe that new callback.
  Action finish = std::move(m_FinishCallBack);
  m_FinishCallBack = nullptr;
  if (finish) finish();
}

bool Guide::ChargeEventIn(engine::Vector2 screen) const {
  engine::Vector2 local;
  if (!m_Trans || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(m_Trans.get(),
                                                                                    screen, local))
    return false;
  // Both points must be in the overlay's local space. With target (65, 0) and radius 100, a tap at
  // (125, 80) gives dx 60 and dy 80, distance 100, and counts; (126, 80) is about 100.6 away and
  // does not.
  const float dx = local.x - m_TargetPos.x;
  const float dy = local.y - m_TargetPos.y;
  return std::sqrt(dx * dx + dy * dy) <= m_TargetRadius + kRimTolerance;
}

void Guide::OnPointerClick(engine::PointerEventData& eventData) {
  if (ChargeEventIn(eventData.position)) PassClickEvent(eventData);
}

void Guide::PassClickEvent(engine::PointerEventData& eventData) {
  std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAllAt(eventData.position);
  for (const auto& hit : hits) {
    engine::GameObject* target = hit.gameObject;
    if (!target || target == gameObject()) continue;
    // The tag must sit on the hit object itself; parents are not searched. Untagged hits are
    // passed over, and if none matches the step stays open.
    auto* step = target->GetComponent<GuideStep>();
    if (!step || !step->IsHaveStep(m_GuideName)) continue;
    // The callback inside Complete may destroy the target, so a reference is held and tested
    // again. The click thus arrives after the step is saved and the callback has run.
    engine::Ref<engine::GameObject> keep(target);
    Complete();
    if (keep)
      engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerClickHandler>(keep.get(), eventData);
    return;
  }
}

void Guide::OnBeginDrag(engine::PointerEventData& eventData) {
  if (m_GuideType != 1 || !ChargeEventIn(eventData.position)) return;
  std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAllAt(eventData.position);
  // The overlay is expected as the first hit, so the second is what lies right beneath it, and the
  // scroll view must be on that very object.
  if (hits.size() < 2 || !hits[1].gameObject) return;
  auto* scroll = hits[1].gameObject->GetComponent<engine::ScrollRect>();
  if (!scroll) return;
  m_Scroll = engine::Ref<engine::ScrollRect>(scroll);
  scroll->OnInitializePotentialDrag(eventData);
  scroll->OnBeginDrag(eventData);
}

void Guide::OnDrag(engine::PointerEventData& eventData) {
  if (m_Scroll) m_Scroll->OnDrag(eventData);
}

void Guide::OnEndDrag(engine::PointerEventData& eventData) {
  // Only a drag that was handed to a scroll view ends the step, however short it was.
  if (!m_Scroll) return;
  m_Scroll->OnEndDrag(eventData);
  m_Scroll = engine::Ref<engine::ScrollRect>();
  Complete();
}
