#pragma once
// The analysis widget of the selected clue: starts an analysis paid in
// stamina, shows its progress and countdown, finishes it at once for gold
// or shortens it with a rewarded video (once per clue), and starts what
// follows when it has ended.
#include <any>
#include <memory>
#include <string>

#include "core/events/notif_base.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct Clue;
class AnalyzePanel;
class ClueItem;
class ProgressBar;
class QuickAnalyPop;

class AnalyzeItem : public NotifBase {
  ZK_COMPONENT(AnalyzeItem, NotifBase)
 public:
  static void Bind(engine::TypeBuilder<AnalyzeItem>& b);

  engine::Ref<ProgressBar> m_ProgressBar;
  engine::Ref<engine::Text> m_TimeText;
  engine::Ref<engine::GameObject> m_ActionBtn;
  engine::Ref<engine::Text> m_HPText;
  engine::Ref<engine::Text> m_BtnText;
  engine::Ref<engine::GameObject> m_ImageGoldIcon;
  engine::Ref<engine::Text> m_GoldText;
  engine::Ref<engine::GameObject> m_FreeText;
  engine::Ref<engine::GameObject> m_SpeedAnalyzeBtn;
  engine::Ref<engine::Image> m_SpeedVideoAnalyzeBgImage;
  engine::Ref<engine::Image> m_VideoImage;
  engine::Ref<engine::GameObject> m_AskBtn;
  engine::Ref<QuickAnalyPop> m_QuickAnalyPop;
  engine::Ref<AnalyzePanel> m_AnalyzePanel;

  bool m_Analyzeing = false;
  bool m_IsCompleteAnalyze = false;
  engine::Ref<ClueItem> m_ClueItem;
  std::shared_ptr<Clue> m_ClueInfo;
  bool isPause = false;
  int speedUpAnalyzeGold = 0;

  void Awake() override;
  void FixedUpdate() override;

  void SetClueItem(ClueItem* clueItem);
  void Btn_BtnClick();
  void StartAnalyze();
  void Btn_SpeedClick();
  void SpeedUpAnalyze();
  void Btn_LookVideoClick();
  void CompleteAnalyze();
  void Clear();

 private:
  void ShowRunning(bool videoUsed);
  void ShowIdle();
  void ShowPrice(int price);
  void SetVideoSprites(bool used);
  void ApplyVideo();
  void StopRunning();
};
