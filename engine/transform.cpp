/*
 * Holds local placement and derives world maps lazily through the nearest ancestor that has a
 * placement. One epoch counter serves all transforms: setters advance it, and a map stamped with
 * an older epoch is rebuilt on its next read, pulling the parent's map up to date first. A change
 * of parent takes two hooks, one that saves the world placement while the old chain still stands
 * and one that solves for new local values under the new parent.
 */
#include "engine/transform.h"

#include "engine/application.h"
#include "engine/debug.h"

namespace engine {

ZK_REGISTER_COMPONENT(Transform);

namespace {
// Starts above the 0 that instances are stamped with, so the first read of a new transform builds
// its map.
uint64_t g_epoch = 1;
int g_screen_w = -1;
int g_screen_h = -1;
}  // namespace

uint64_t Transform::Epoch() {
  // Root canvases follow the screen, so a new screen size is a change too.
  const ApplicationFacts& f = Application::Facts();
  if (f.screenWidth != g_screen_w || f.screenHeight != g_screen_h) {
    g_screen_w = f.screenWidth;
    g_screen_h = f.screenHeight;
    ++g_epoch;
  }
  return g_epoch;
}

void Transform::Touch() {
  ++g_epoch;
}

void Transform::OnAttached() {
  GameObject* o = gameObject();
  if (o->transform_ && o->transform_ != this) {
    Debug::LogWarning("'" + o->name() +
                      "' already has a placement component; the new one is ignored");
    return;
  }
  o->transform_ = this;
  Touch();
}

Transform* Transform::parent() const {
  // Ancestors without a placement are stepped over, so they do not break the chain.
  for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent())
    if (Transform* t = p->transform()) return t;
  return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (!self) return;
  // Holds for this call only: OnParentChanging reads it, and clearing it afterwards lets a later
  // change of parent keep the world placement again.
  keep_local_once_ = !worldPositionStays;
  self->SetParent(parent ? parent->gameObject() : nullptr);
  keep_local_once_ = false;
  Touch();
}

int Transform::childCount() const {
  return gameObject() ? gameObject()->childCount() : 0;
}

Transform* Transform::GetChild(int index) const {
  GameObject* child = gameObject() ? gameObject()->GetChild(index) : nullptr;
  // Null also for a child that has no placement, although childCount counts that child.
  return child ? child->transform() : nullptr;
}

void Transform::set_localPosition(Vector3 p) {
  local_position_ = p;
  Touch();
}

void Transform::set_localScale(Vector3 s) {
  local_scale_ = s;
  Touch();
}

void Transform::set_localEulerAngles(Vector3 e) {
  // Only z is kept; x and y are dropped.
  set_rotationZ(e.z);
}

void Transform::set_rotationZ(float degrees) {
  rotation_z_ = degrees;
  Touch();
}

Matrix2D Transform::LocalMatrix(Vector3 local_position) const {
  return Matrix2D::TRS(local_position, rotation_z_, local_scale_);
}

void Transform::Refresh() const {
  Matrix2D local = LocalMatrix(localPosition());
  if (const Transform* p = parent()) {
    // The local map applies first, then the parent's; swapping the factors would place the child
    // wrongly.
    world_ = p->localToWorldMatrix() * local;
  } else {
    world_ = local;
  }
  fresh_epoch_ = Epoch();
}

const Matrix2D& Transform::localToWorldMatrix() const {
  EnsureFresh();
  return world_;
}

bool Transform::WorldToLocal(Vector2 world, Vector2& local) const {
  EnsureFresh();
  // The inverse is worked out only on demand and at most once per refresh; a failed inversion is
  // remembered too.
  if (inverse_epoch_ != fresh_epoch_) {
    invertible_ = world_.Inverse(inverse_);
    inverse_epoch_ = fresh_epoch_;
  }
  if (!invertible_) return false;
  local = inverse_.MultiplyPoint(world);
  return true;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Matrix2D& m = localToWorldMatrix();
  Vector2 p = m.MultiplyPoint(local.xy());
  return {p.x, p.y, local.z + m.tz};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector2 local;
  // With no inverse the result is the zero vector, so set_position under such a parent stores a
  // zero local position.
  if (!WorldToLocal(world.xy(), local)) return Vector3::zero();
  return {local.x, local.y, world.z - localToWorldMatrix().tz};
}

Vector3 Transform::position() const {
  const Matrix2D& m = localToWorldMatrix();
  return {m.tx, m.ty, m.tz};
}

void Transform::set_position(Vector3 p) {
  Vector3 local = p;
  if (const Transform* parent_t = parent()) local = parent_t->InverseTransformPoint(p);
  set_localPosition(local);
}

// Multiplies scales axis by axis, so 2 under a parent of 3 gives 6. Rotations between the levels
// do not enter into it.
Vector3 Transform::lossyScale() const {
  Vector3 s = local_scale_;
  for (const Transform* p = parent(); p; p = p->parent()) {
    s.x *= p->local_scale_.x;
    s.y *= p->local_scale_.y;
    s.z *= p->local_scale_.z;
  }
  return s;
}

float Transform::worldRotationZ() const {
  float r = rotation_z_;
  for (const Transform* p = parent(); p; p = p->parent()) r += p->rotation_z_;
  return r;
}

void Transform::OnParentChanging() {
  saved_.keep = !keep_local_once_;
  if (!saved_.keep) return;
  saved_.position = position();
  saved_.rotation = worldRotationZ();
  saved_.scale = lossyScale();
}

void Transform::OnParentChanged() {
  // Needed here because the return below skips the setter that would otherwise advance the epoch.
  Touch();
  if (!saved_.keep) return;
  saved_.keep = false;
  const Transform* p = parent();
  if (!p) {
    rotation_z_ = saved_.rotation;
    local_scale_ = saved_.scale;
    set_localPosition(saved_.position);
    return;
  }
  // A world rotation of 90 under a parent at 30 becomes a local 60.
  rotation_z_ = saved_.rotation - p->worldRotationZ();
  Vector3 ps = p->lossyScale();
  // Under a zero parent scale no local value can restore the world scale, so the saved one is used
  // undivided.
  auto ratio = [](float s, float by) { return by == 0 ? s : s / by; };
  local_scale_ = {ratio(saved_.scale.x, ps.x), ratio(saved_.scale.y, ps.y),
                  ratio(saved_.scale.z, ps.z)};
  // Comes last because the setter's Touch also covers the rotation and scale written directly to
  // their fields above.
  set_localPosition(p->InverseTransformPoint(saved_.position));
}

}  // namespace engine
