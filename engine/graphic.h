#pragma once
// Base of what a canvas draws (images, texts): a colour, whether it catches
// pointer hits, and a material.
#include <memory>

#include "engine/material.h"
#include "engine/ui_behaviour.h"

namespace engine {

class Canvas;

class Graphic : public UIBehaviour {
  ZK_COMPONENT(Graphic, UIBehaviour)
 public:
  Color color() const { return color_; }
  virtual void set_color(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void set_alpha(float a) { color_.a = a; }

  // Whether pointer hits stop here (enabled graphics in an active hierarchy).
  bool raycastTarget = true;

  // The graphic's own material; made on first use when the layout gave none.
  const std::shared_ptr<Material>& material();
  void set_material(std::shared_ptr<Material> m) { material_ = std::move(m); }
  bool hasMaterial() const { return material_ != nullptr; }

  Canvas* canvas() const;
  // Colour alpha times the alphas of the canvas groups above.
  float EffectiveAlpha() const;

  void OnAttached() override;
  static void Bind(TypeBuilder<Graphic>& b);

 private:
  Color color_ = Color::white();
  std::shared_ptr<Material> material_;
};

}  // namespace engine
