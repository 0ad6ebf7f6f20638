/*
 * Turns trigger enter and exit events into two flags, matched by the other object's exact name.
 * IsShotOk reads them on demand, so what counts is the overlap at the moment of asking.
 */
#include "game/missions/mission4/m4_head_image_collider.h"

#include "engine/collider_2d.h"
#include "engine/debug.h"
#include "engine/game_object.h"

ZK_REGISTER_COMPONENT(M4HeadImageCollider);

// M4PortPanel::GoGame calls this so that marks from the last attempt do not carry over.
void M4HeadImageCollider::Clear() {
  IsImageHCollider = false;
  IsImageVCollider = false;
}

void M4HeadImageCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  Mark(other, true);
}

void M4HeadImageCollider::OnTriggerExit2D(engine::Collider2D& other) {
  Mark(other, false);
}

void M4HeadImageCollider::Mark(engine::Collider2D& other, bool crossing) {
  const std::string& name = other.gameObject()->name();
  engine::Debug::Log(std::string(crossing ? "进入" : "离开") + "碰撞区域: " + name);
  // After both lines enter and ImageH leaves again, the flags are false and true, so IsShotOk
  // returns false.
  if (name == "ImageH")
    IsImageHCollider = crossing;
  else if (name == "ImageV")
    IsImageVCollider = crossing;
}
