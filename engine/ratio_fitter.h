#pragma once
// Keeps a rect at a width-to-height ratio: one side follows the other, or
// the rect fits inside (or covers) its parent.
#include "engine/ui_behaviour.h"

namespace engine {

class AspectRatioFitter : public UIBehaviour {
  ZK_COMPONENT(AspectRatioFitter, UIBehaviour)
 public:
  enum class AspectMode {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent
  };

  AspectMode aspectMode() const { return mode_; }
  void set_aspectMode(AspectMode m);
  float aspectRatio() const { return ratio_; }
  void set_aspectRatio(float r);

  // Applies the ratio now (it is also applied when enabled and whenever the
  // rect changes size).
  void UpdateRect();

  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;
  static void Bind(TypeBuilder<AspectRatioFitter>& b);

 private:
  AspectMode mode_ = AspectMode::None;
  float ratio_ = 1;
  bool updating_ = false;
};

}  // namespace engine
