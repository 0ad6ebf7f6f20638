#pragma once
// A close-up pop-up of a case, and the item close-ups made by name.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/unity_event.h"

class OperationBase;

class PopBase : public engine::Behaviour {
  ZK_COMPONENT(PopBase, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<PopBase>& b);
  // Registers itself with the case registry the moment it is made.
  void OnAttached() override;

  virtual void Init(const std::vector<std::string>& paramters) { (void)paramters; }
  virtual void Btn_Open();
  virtual void Btn_Close();
  virtual void Open();
  virtual void Close();
};

class BagPopBase : public PopBase {
  ZK_COMPONENT(BagPopBase, PopBase)
 public:
  static void Bind(engine::TypeBuilder<BagPopBase>& b);
  // Bag pop-ups are made by name, not with a case layout: no registration.
  void OnAttached() override {}

  std::string m_BagItemName;
  std::vector<engine::Ref<OperationBase>> m_Operations;
  bool m_IsDelete = false;

  void Init(const std::vector<std::string>& paramter) override;
};

// A pop-up that starts a dialogue when it opens.
class PopOpenChatBase : public PopBase {
  ZK_COMPONENT(PopOpenChatBase, PopBase)
 public:
  static void Bind(engine::TypeBuilder<PopOpenChatBase>& b);
  std::string m_ParagraphId;
  bool m_IsSave = true;
  engine::UnityEvent<> ChatEndCall;
  void Open() override;
};
