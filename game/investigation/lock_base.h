#pragma once
// A lock puzzle: a close-up whose trigger buttons set a code. Solving it
// stores "1" under the lock's operation key and fades the scene into its
// solved look; a lock found solved at load is shown solved without any of
// its triggers wired.
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "game/shell/pop_base.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class LockBase : public BagPopBase {
  ZK_COMPONENT(LockBase, BagPopBase)
 public:
  static void Bind(engine::TypeBuilder<LockBase>& b);
  // Locks lie in the case layout: initialised with its other pop-ups.
  void OnAttached() override { PopBase::OnAttached(); }

  std::string m_OpreationName;
  bool m_CompleteClose = false;
  std::vector<engine::Ref<engine::Image>> m_Triggers;
  std::vector<engine::Ref<engine::Image>> m_HideImages;
  std::vector<engine::Ref<engine::Image>> m_RayCastFalseImages;
  std::vector<engine::Ref<engine::Image>> m_ShowImages;
  std::vector<engine::Ref<engine::Image>> m_RayCastTrueImages;
  std::vector<engine::Ref<engine::Image>> m_InVisiableImages;
  std::vector<engine::Ref<engine::Image>> m_VisiableImages;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveFalse;

  void Init(const std::vector<std::string>& itemName) override;
  // Shown solved, without animation.
  virtual void OpenInit();
  // Unsolved: every trigger i taps Btn_TriggerClick(i).
  virtual void CloseInit();
  // Solves the lock.
  virtual void LockOpen();
  virtual void Btn_TriggerClick(int index) { (void)index; }

  bool IsSolvedValue() const;
  // Whether the triggers are listened to at all (for tests and tools).
  int WiredTriggerCount() const { return static_cast<int>(wired_.size()); }

 protected:
  // Set once the lock has decided it is solved, even while its last move
  // still plays: later trigger taps are ignored.
  bool m_Decided = false;

 private:
  void UnwireTriggers();
  // The looks of an open lock: the hidden and shown images faded when
  // `fade`, set at once otherwise.
  void ApplyOpenLooks(bool fade);
  std::vector<std::pair<engine::Ref<engine::Button>, int>> wired_;
};
