#pragma once
// One guess slot of the close-case tab: the guess's icon, its filled and
// needed reasons, the verified or failed mark and the new-guess dot.
#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/object.h"

struct GuessDataInfo;

class CloseCaseItem : public engine::Behaviour {
  ZK_COMPONENT(CloseCaseItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<CloseCaseItem>& b);

  std::shared_ptr<GuessDataInfo> m_GuessInfo;
  std::function<void(CloseCaseItem*)> OnItemClick;

  void Refresh(const std::shared_ptr<GuessDataInfo>& guess);
  void Clear();
  void Btn_Click();

 private:
  void Show(const char* child, bool shown) const;
};
