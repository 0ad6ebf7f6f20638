#pragma once
// The reasoning map of one guess (the root of its layout, named by the
// guess id): the guess as the root node, intermediate nodes and the reason
// slots; filling the slots through the reason picker, restoring them from
// the save, and the verification that checks every slot against its right
// reason.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

struct GuessDataInfo;
struct GuessNeedReasons;
struct GuessReasonMapItem;
struct GRMapInfo;
class GuessReasonPanel;
class ReasonMapItem;
class ReasonNode;
class ReasonNodeLv2;
class ReasonSelPop;

class GuessReasonMap : public engine::Behaviour {
  ZK_COMPONENT(GuessReasonMap, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<GuessReasonMap>& b);
  // The map made last; none once it is destroyed.
  static GuessReasonMap* Instance();

  std::shared_ptr<GuessDataInfo> m_GuessInfo;
  engine::Ref<GuessReasonPanel> m_GuessReasonPanel;
  std::vector<engine::Ref<ReasonMapItem>> m_ReasonItems;
  engine::Ref<ReasonSelPop> m_Pop;
  std::shared_ptr<GuessReasonMapItem> m_GuessMapItemData;
  engine::Ref<ReasonNode> m_SelReasonNode;
  engine::Ref<ReasonNodeLv2> m_SelReasonNodeLv2;
  // True while a verification and the chats after it run.
  bool IsVerifyOver = false;

  void Awake() override;

  void Open(const std::shared_ptr<GuessDataInfo>& guess, ReasonSelPop* pop);
  // Checks the map (after the three-second overlay); paid for by the panel.
  void Verify();
  void UpdateMap();
  void UpdateActionBtn();
  void ReasonItemClick(ReasonMapItem* slot);
  void SaveMap(int index, const std::string& reasonID, const std::string& rightReasonID);
  void OnNodeClick(ReasonNode* node);
  void OnNodeLv2Click(ReasonNodeLv2* node);
  void MissionVerify();
  std::shared_ptr<GRMapInfo> GetMapItemByIndex(const std::string& rightReasonID) const;
  void GetReasonItem();
  // Every slot holds a reason.
  bool IsFilled() const;

  // The paragraphs a check plays, one picked at random.
  static const std::vector<std::string>& SuccessParagraphs();
  static const std::vector<std::string>& FailureParagraphs();

 private:
  void Check();
  void SuccessFollowUp();
  void AfterConfirmGuide();
  std::shared_ptr<GuessNeedReasons> NeedOf(const ReasonMapItem& slot) const;
};
