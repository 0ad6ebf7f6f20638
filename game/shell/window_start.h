#pragma once
// The title screen: the arrival animation, the start button, the sound
// switch and the menu, and (in developer builds only) a hidden panel of
// developer buttons.
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"
#include "game/shell/window_base.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

class Window_Start : public WindowBase {
  ZK_COMPONENT(Window_Start, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Start>& b);
  static Window_Start* OpenWindow();
  // Developer builds show the hidden panel after fifty taps; release builds
  // never do (it hands out rewards, any case and a save wipe).
  static bool& DeveloperBuild();
  // What DeveloperBuild starts as: whether this is a developer build.
  static bool BuiltAsDeveloperBuild();

  engine::Ref<engine::Image> m_SoundImage;
  std::vector<std::shared_ptr<engine::Sprite>> m_SoundSprites;
  engine::Ref<engine::RectTransform> m_StartImage;
  engine::Ref<engine::Image> m_NameImage;
  engine::Ref<engine::Image> m_CarImage;
  engine::Ref<engine::CanvasGroup> m_BtnGroup;
  engine::Ref<engine::Image> m_FloatingImage;
  engine::Ref<engine::Image> m_RedLightImg;
  engine::Ref<engine::Image> m_GreenLightImg;
  engine::Ref<engine::Image> m_GameNameImg;
  engine::Ref<engine::Image> m_GameNameImg2;
  engine::Ref<engine::Image> m_StartImg;
  engine::Ref<engine::Image> m_Loadicon;
  engine::Ref<engine::Text> m_DebugText;
  engine::Ref<engine::GameObject> m_ClearBtn;
  engine::Ref<engine::GameObject> m_DebugBtn;
  engine::Ref<engine::InputField> m_inputField;
  engine::Ref<engine::Text> m_HardCoreText;
  engine::Ref<engine::Text> m_NormalText;
  bool TrafficLightShow = true;
  bool m_WaitHttp = false;
  int touchCount1 = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Init(WindowName Name) override { WindowBase::Init(Name); }
  void Open() override { WindowBase::Open(); }

  void StartGame();
  static void Btn_ClearLvData(int index, bool isClearTip);

  void Btn_Start();
  void Btn_SoundClick();
  void Btn_Shop();
  void Btn_Link();
  void Btn_MoreGame();
  void Btn_MissionDataDelete();
  void Btn_OpenDebug();
  void Btn_DebugTest();
  void Btn_ClearLvDataDev(int index) { Btn_ClearLvData(index, true); }
  void Btn_StartLvByID();
  void Btn_ResetBuy();
  void Btn_ClearData();
  void Btn_ShowInterAd();
  void Btn_OpenAge();
  void Btn_OppoLeisureSubject();
  void ShowNotNetWorkTip();

 private:
  void ShowStartImage();
  void ShowTrafficLight();
  void ShowLoading();
  std::shared_ptr<engine::Tween> tweener;
  std::shared_ptr<engine::Tween> m_FlickerTweener;
};
