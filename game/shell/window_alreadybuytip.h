#pragma once
// The hint viewer: the bought hints of the current case page by page
// (picture, text and a done stamp), the next hint for hint points on the last
// page, a first-hint offer when nothing is bought yet, and ways on when
// nothing can be bought. In a replay of a finished case hints cost nothing.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/vector_math.h"
#include "game/shell/window_base.h"

namespace engine {
class AspectRatioFitter;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
struct TipsInfo;

enum class TipPanelType { AlreadyBuy = 0, FirstBuy = 1, NoCanBuy = 2 };

class Window_AlreadyBuyTip : public WindowBase {
  ZK_COMPONENT(Window_AlreadyBuyTip, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_AlreadyBuyTip>& b);
  static Window_AlreadyBuyTip* OpenWindow();
  static Window_AlreadyBuyTip* GetWindow();

  engine::Ref<engine::Image> m_TipImage;
  engine::Ref<engine::RectTransform> m_TipImageConent;
  engine::Ref<engine::Image> m_BtnPreImage;
  engine::Ref<engine::Image> m_BtnNextImage;
  engine::Ref<engine::Text> m_PicName;
  engine::Ref<engine::Image> m_MaskImage;
  engine::Ref<engine::GameObject> m_NextBuyImage;
  engine::Ref<engine::Text> m_NextTipGold;
  engine::Ref<engine::Text> m_TotalGoldText;
  engine::Ref<engine::Text> firstCcontentText;
  engine::Ref<engine::Text> m_firstBuyBtnText;
  engine::Ref<engine::Image> m_AlreadyGetImg;
  engine::Ref<engine::Text> m_Describe;

  void Awake() override;
  void Init(WindowName Name) override;
  void Open() override;
  void Close() override;

  void OnBtnPreTouch();
  void OnBtnNextTouch();
  void Btn_FirstPanelBuyTip();
  void Btn_FirstPanelClose();
  void Btn_GoStore();
  void Btn_GoClue();
  void Btn_GoGuess();
  void Btn_GoCloseCase();

  void OpenPanel(int type);
  void ShowLastImage();
  void NowUnlockImage(int ID);
  void RefreshToalGold() {}
  bool isShowLast(int index) const;

  // What the viewer shows, for tests and the scripts.
  const std::vector<std::string>& pageIds() const { return nowMisAreadyBuyTipIDs; }
  int pageIndex() const { return nowIndex; }
  engine::GameObject* tipsPanel() const { return tipPanel.get(); }
  engine::GameObject* firstPanel() const { return firstBuyPanel.get(); }
  engine::GameObject* noCanBuyPanel() const { return m_NoCanBuyPanel.get(); }

 private:
  void ShowTyep();
  void ShowPanels(bool tips, bool first, bool none);
  void EnterPages();
  void NoCanBuyEnding();
  void ShowImage(int index);
  void OnBtnBuyPuzzles();
  // The case's hints in table order.
  std::vector<std::shared_ptr<TipsInfo>> MissionTips() const;
  std::shared_ptr<TipsInfo> NextBuyableTip() const;
  // Shows the badge with the next hint's price and the next button; false
  // (badge hidden) when nothing more can be bought.
  bool ShowNextBadge();
  bool PayForTip(const std::shared_ptr<TipsInfo>& tip);
  static void SetShown(engine::Image* image, bool shown);
  static void SetShown(engine::GameObject* object, bool shown);

  engine::Ref<engine::GameObject> tipPanel;
  engine::Ref<engine::GameObject> firstBuyPanel;
  engine::Ref<engine::GameObject> m_NoCanBuyPanel;
  engine::Ref<engine::AspectRatioFitter> m_AspectRatioFitter;
  std::vector<std::string> nowMisAreadyBuyTipIDs;
  int nowIndex = 0;
  int infoCount = 0;
  engine::Vector2 initPos;
  int m_MissionId = 0;
};
