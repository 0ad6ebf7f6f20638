#pragma once
// A speaking portrait's faces: one child per face ("face2", "face3", ...),
// the closed-eyes overlay "nictation" that blinks on the plain face, and the
// base image. From case 8 on, faces 5 and up draw without the base image.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
class Sequence;
}  // namespace engine

class RoleFace : public engine::Behaviour {
  ZK_COMPONENT(RoleFace, engine::Behaviour)
 public:
  engine::Ref<engine::Image> m_NictationImage;
  std::vector<engine::Ref<engine::Image>> m_FaceDic;
  int fID = 0;

  void Awake() override;
  void OnDestroy() override;
  void ShowFace(int faceID);
  void SetRoleColor(float r, float g, float b, float a);
  void PlayNictation();
  void StopFace();
  bool isBlinking() const;

 private:
  void FindParts();
  static bool LateMission(bool exactlyEight = false);
  std::shared_ptr<engine::Sequence> m_Seq;
  bool m_Found = false;
};
