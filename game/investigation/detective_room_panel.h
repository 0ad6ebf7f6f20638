#pragma once
// The detective room, the hub between cases: the case map with one button
// per case, the phone, the radio, the newspaper, the sign-in gift, case
// replay, more games and rating, and the story beat that leads into the
// case in progress.
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Tweener;
}  // namespace engine
class UIImageAnimation;

class DetectiveRoomPanel : public PanelBase {
  ZK_COMPONENT(DetectiveRoomPanel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<DetectiveRoomPanel>& b);
  // The hub of the running game, or null.
  static DetectiveRoomPanel* Instance();

  engine::Ref<engine::GameObject> mapImage;
  // Index = case index 0..9.
  std::vector<engine::Ref<engine::Button>> m_MissionStartBtns;
  engine::Ref<engine::Image> m_PhoneImage;
  engine::Ref<engine::GameObject> m_PhoneAnimObj;
  engine::Ref<UIImageAnimation> m_PhoneImageAnim;
  engine::Ref<engine::GameObject> m_RingBell;
  engine::Ref<engine::GameObject> m_OpnePhoenBtnObj;
  engine::Ref<engine::GameObject> m_NewspaperPanel;
  engine::Ref<engine::Image> m_Newspaper;
  engine::Ref<engine::Image> m_GiftImage;
  engine::Ref<engine::Text> m_GiftTimeText;
  engine::Ref<engine::RectTransform> m_MusicTextImage;
  engine::Ref<engine::Image> m_MusicBtnImage;
  engine::Ref<engine::Image> m_StartTextImg;
  engine::Ref<engine::Image> m_MoreTextImg;
  engine::Ref<engine::Image> m_GiftTextImg;
  engine::Ref<engine::Image> m_InfoTextImg;
  engine::Ref<engine::Image> m_CaseBackImg;
  engine::Ref<engine::GameObject> m_M4FileObj;
  engine::Ref<engine::GameObject> m_MoreGameObj;
  engine::Ref<engine::Image> m_M10ShowImage;

  bool IsLightOn = false;
  bool IsRingBell = false;
  bool IsOnlyClickRadio = false;
  int backClickCount = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Open() override;
  // Once the hub has faded in: the beat of the case in progress.
  void GoProcess();

  void ShowMissionStartBtn();
  void ShowRingBell();
  void UnloadUnusedAssets();
  // The label pictures of the current language.
  void OnNotiy();
  void StartMission(int index);

  void Btn_OpenMap();
  void Btn_ClickTest(int index);
  void Btn_PhoneClick();
  void Btn_OpenNewsParer();
  void Btn_CloseNewsPaper();
  void Btn_OnOffLight();
  void Btn_MoreGame();
  void Btn_NextBGM();
  void Btn_Caseback();
  void Btn_GetGift();
  void Btn_Like();
  void Btn_CloseMap();
  void Btn_BackStartWindow();

  // The hint while the phone rings / while only the radio may be used.
  void ClickPhone();
  void ClickRadio();

  // The story beats, one per case in progress.
  void Mission1Process();
  void Mission2Process();
  void Mission3Process();
  void Mission4Process();
  void Mission5Process();
  void Mission6Process();
  void Mission7Process();
  void Mission8Process() {}
  void Mission9Process();
  void Mission10Process();
  // The closing beat after the tenth case.
  void MissionAfterProcess();
  void ChatFinish(const std::string& paragraphId);
  void Mission10RadioClick();
  // The ending: the credits' last page.
  void MissionExProcess();

 private:
  // Phone up: phone-in-hand shown, phone picture and button hidden.
  void PhoneUp();
  // Phone down: phone-in-hand hidden, picture shown, ringing stopped.
  void PhoneDown(bool showButton);
  // Ring marker and phone button hidden, no ringing.
  void Settled();
  void HandOnFile();
  void ShowPhoneButton(bool shown);
  // Ringing or radio-only answers a desk button first; true when it did.
  bool AnswersFirst(bool radioToo);
  void StartShakeLoop(int index);
  void StopShakeLoop();
  void SetSecondLead(bool on);
  void Mission5Chain(bool fromStart);
  void StartTitleScroll();

  std::shared_ptr<engine::Tweener> m_Tweener;
  std::shared_ptr<engine::Tweener> m_ShakeTweener;
  std::shared_ptr<engine::Tweener> m_GiftShakeTweener;
  std::string m_GiftTimeShown;
};
