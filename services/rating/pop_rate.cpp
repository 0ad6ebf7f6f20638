/*
 * Puts a five-star rating pop-up on the SDK overlay and carries the player's choice out of it.
 * OpenRate builds the object from its layout and keeps the caller's function; Awake gives it its
 * first look. A tap on a star stores the count in rateVal, which Btn_Rate later hands to analytics
 * and to the callback. Both ways out close through SdkPopupHooks.
 */
#include "services/rating/pop_rate.h"

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/resources.h"
#include "engine/ui_tweens.h"
#include "sdk/analytics_ga.h"
#include "services/sdk_popup_hooks.h"

namespace Zelkor {

ZK_REGISTER_COMPONENT(Pop_Rate);

void Pop_Rate::Bind(engine::TypeBuilder<Pop_Rate>& b) {
  b.Field("m_PopOpenTweenNode", &Pop_Rate::m_PopOpenTweenNode)
      .Field("m_Title", &Pop_Rate::m_Title)
      .Field("m_Info", &Pop_Rate::m_Info)
      .Field("m_CancelText", &Pop_Rate::m_CancelText)
      .Field("m_RateText", &Pop_Rate::m_RateText)
      .Field("m_RateBtn", &Pop_Rate::m_RateBtn)
      .Field("m_StarImgs", &Pop_Rate::m_StarImgs)
      .Handler("Btn_Star", &Pop_Rate::Btn_Star)
      .Handler("Btn_Rate", &Pop_Rate::Btn_Rate)
      .Handler("Btn_Close", &Pop_Rate::Btn_Close);
}

Pop_Rate* Pop_Rate::OpenRate(std::function<void(int)> callBack) {
  auto text = engine::Resources::Load("Pop_Rate");
  std::string error;
  // Each step runs only when the one before gave something, so the single check below covers a
  // missing resource, a bad layout and a failed build.
  auto layout = text ? engine::Layout::Parse(*text, "Pop_Rate", &error) : nullptr;
  auto made = layout ? layout->Instantiate() : engine::LayoutInstance{};
  if (!made) {
    engine::Debug::LogWarning("Pop_Rate: no layout " + error + made.error);
    return nullptr;
  }
  SdkPopupHooks::AddChild_(made.root, true);
  auto* pop = made.root->GetComponent<Pop_Rate>();
  if (pop) pop->callBack = std::move(callBack);
  return pop;
}

Pop_Rate::Texts Pop_Rate::TextsForLanguage() {
  switch (engine::Application::systemLanguage()) {
    case engine::SystemLanguage::ChineseTraditional:
      return {"為我們評分", "您的鼓勵,是我們無限的動力~", "提交"};
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
      // The empty title and line leave the layout's own texts standing, since Awake skips empty
      // ones.
      return {"", "", "提交"};
    default:
      return {"Rate us", "Tap a star to rate ~", "Submit"};
  }
}

void Pop_Rate::Awake() {
  for (auto& star : m_StarImgs)
    if (star) star->set_color(m_color1);
  Texts texts = TextsForLanguage();
  if (m_Title && !texts.title.empty()) m_Title->set_text(texts.title);
  if (m_Info && !texts.info.empty()) m_Info->set_text(texts.info);
  if (m_RateText) m_RateText->set_text(texts.rate);
  engine::Transform* node =
      m_PopOpenTweenNode ? m_PopOpenTweenNode.get() : gameObject()->transform();
  if (node) {
    // The layout's own scale is read before the node shrinks, because it is the tween's goal: a
    // node at 1 starts at 0.1 and, after 0.06 s, grows back to 1 in 0.5 s, passing it slightly on
    // the way (OutBack).
    engine::Vector3 scale = node->localScale();
    node->set_localScale({scale.x * 0.1f, scale.y * 0.1f, scale.z * 0.1f});
    engine::DOScale(node, scale, 0.5)->SetDelay(0.06)->SetEase(engine::Ease::OutBack);
  }
}

void Pop_Rate::Btn_Star(int index) {
  // Index 2 paints images 0, 1 and 2 in m_color2 and the rest in m_color1, and rateVal becomes 3;
  // a lower star tapped later turns the higher ones back.
  for (size_t i = 0; i < m_StarImgs.size(); ++i)
    if (m_StarImgs[i]) m_StarImgs[i]->set_color(static_cast<int>(i) > index ? m_color1 : m_color2);
  rateVal = index + 1;
  if (m_RateBtn) m_RateBtn->SetActive(true);
}

void Pop_Rate::Btn_Rate() {
  // Copies first: closing may destroy this pop-up.
  int stars = rateVal;
  auto done = callBack;
  SdkPopupHooks::RemoveChild_(gameObject());
  AnalyticsGA::OnEvent("评价", "星级-" + std::to_string(stars), AnalyticsValue(int64_t{1}));
  // Calling an empty std::function throws, and the opener may have passed none.
  if (done) done(stars);
}

void Pop_Rate::Btn_Close() {
  SdkPopupHooks::RemoveChild_(gameObject());
}

}  // namespace Zelkor
