#pragma once
// The clue tab of the investigation window: the sorted clue list, the
// detail of the selected clue with its analysis or questioning widget, and
// the stamp of a clue that is done.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
struct Clue;
class AnalyzeItem;
class AskItem;
class ClueItem;

class AnalyzePanel : public engine::Behaviour {
  ZK_COMPONENT(AnalyzePanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<AnalyzePanel>& b);

  engine::Ref<engine::RectTransform> m_ClueItemContent;
  engine::Ref<engine::ScrollRect> m_ScrollRect;
  engine::Ref<engine::Text> m_TitleText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_DesText2;
  engine::Ref<engine::Image> m_ConfirmImage;
  engine::Ref<AnalyzeItem> m_AnalyzeObj;
  engine::Ref<AskItem> m_AskObj;
  // The entry template: a layout of the "prefabs" bundle.
  std::string m_ClueItemLayout = "ClueItem";
  float m_EntryHeight = 78;

  engine::Ref<ClueItem> m_AnalyzeItemOne;
  std::vector<engine::Ref<ClueItem>> m_ClueItems;
  std::vector<std::shared_ptr<Clue>> m_ClueList;
  engine::Ref<ClueItem> m_NowSelectClue;
  int m_GuideType = 0;

  void Open(int GuideType);
  std::vector<std::shared_ptr<Clue>> GetShortClues() const;
  void ResetAnalyzeClues();
  void RefState();
  void SelectClue(ClueItem* entry);
  void SetSelAnalyzeItem(int index);
  void ShowConfirmImage(bool anim);
  void ShowCompeteAnalyze(const std::shared_ptr<Clue>& clue);
  void Btn_Help();

  // The list position of the first entry that still needs the player, or
  // -1.
  int FirstOpenEntry() const;

 private:
  ClueItem* MakeEntry();
  void DropSelection();
  void FollowUpAnalysed(const std::shared_ptr<Clue>& clue, ClueItem* entry);
  static bool NeedsAction(const Clue& clue);
};
