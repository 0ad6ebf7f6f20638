#pragma once
// Placement of an object in its parent: local position, rotation about the
// view axis and scale, with the world map derived from the parent chain.
//
// World maps are cached against a geometry epoch that every change anywhere
// advances (and a change of screen size); a frame with no movement reuses
// every cached map, so hit tests and drawing stay cheap.
#include <cstdint>

#include "engine/component.h"
#include "engine/vector_math.h"

namespace engine {

class RectTransform;

class Transform : public Component {
  ZK_COMPONENT(Transform, Component)
 public:
  // The object's placement; nullptr when it has none.
  static Transform* Of(const GameObject* object) { return object ? object->transform() : nullptr; }

  // The nearest ancestor's placement, or nullptr at the top.
  Transform* parent() const;
  // As the original's SetParent: by default the world placement is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;

  virtual Vector3 localPosition() const { return local_position_; }
  virtual void set_localPosition(Vector3 p);
  Vector3 localScale() const { return local_scale_; }
  void set_localScale(Vector3 s);
  // Rotation about the view axis in degrees (the only one a canvas uses).
  Vector3 localEulerAngles() const { return {0, 0, rotation_z_}; }
  void set_localEulerAngles(Vector3 e);
  float rotationZ() const { return rotation_z_; }
  void set_rotationZ(float degrees);

  // World placement.
  Vector3 position() const;
  void set_position(Vector3 p);
  Vector3 lossyScale() const;
  float worldRotationZ() const;

  const Matrix2D& localToWorldMatrix() const;
  // False when the map cannot be inverted (a zero scale somewhere above).
  bool WorldToLocal(Vector2 world, Vector2& local) const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  virtual RectTransform* AsRect() { return nullptr; }

  // Global geometry epoch; advances on any change of placement.
  static uint64_t Epoch();
  static void Touch();

  void OnAttached() override;
  void OnParentChanging() override;
  void OnParentChanged() override;

 protected:
  // Brings the cached maps up to date; RectTransform adds its rect.
  virtual void Refresh() const;
  void EnsureFresh() const {
    if (fresh_epoch_ != Epoch()) Refresh();
  }
  // Local map from the (fresh) local position, rotation and scale.
  Matrix2D LocalMatrix(Vector3 local_position) const;

  Vector3 local_position_;
  Vector3 local_scale_ = Vector3::one();
  float rotation_z_ = 0;

  mutable uint64_t fresh_epoch_ = 0;
  mutable Matrix2D world_;
  mutable uint64_t inverse_epoch_ = 0;
  mutable Matrix2D inverse_;
  mutable bool invertible_ = true;

 private:
  // Kept over a change of parent when the world placement stays.
  struct WorldPlace {
    Vector3 position;
    float rotation = 0;
    Vector3 scale;
    bool keep = false;
  };
  WorldPlace saved_;
  bool keep_local_once_ = false;
};

}  // namespace engine
