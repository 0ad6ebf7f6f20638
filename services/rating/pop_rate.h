#pragma once
// The SDK's five-star rating pop-up on the SDK overlay: the stars chosen go
// to analytics and to the opener's callback. Nothing of the game opens it.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"

namespace Zelkor {

class Pop_Rate : public engine::Behaviour {
  ZK_COMPONENT(Pop_Rate, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Pop_Rate>& b);

  // Builds the pop-up from the built-in layout "Pop_Rate" onto the overlay,
  // masked, keeping the callback; null (with a warning) without the layout.
  static Pop_Rate* OpenRate(std::function<void(int)> callBack);

  void Awake() override;
  // Stars up to `index` (0 to 4) light up; the rate button shows.
  void Btn_Star(int index);
  // Closes, reports "评价" with "星级-" + stars, and calls back.
  void Btn_Rate();
  // Closes; no report, no callback.
  void Btn_Close();

  // The texts for the device language: title, line and rate button; an
  // empty title or line keeps the layout's.
  struct Texts {
    std::string title, info, rate;
  };
  static Texts TextsForLanguage();

  engine::Ref<engine::Transform> m_PopOpenTweenNode;
  engine::Ref<engine::Text> m_Title, m_Info, m_CancelText, m_RateText;
  engine::Ref<engine::GameObject> m_RateBtn;
  std::vector<engine::Ref<engine::Image>> m_StarImgs;
  engine::Color m_color1{202 / 255.f, 208 / 255.f, 218 / 255.f, 1};
  engine::Color m_color2{1, 217 / 255.f, 2 / 255.f, 1};
  int rateVal = 0;
  std::function<void(int)> callBack;
};

}  // namespace Zelkor
