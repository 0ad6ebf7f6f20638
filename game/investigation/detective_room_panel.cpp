/*
 * Runs the detective's room, the hub between cases. GoProcess picks a story beat from LastMission;
 * the beat plays chats by id, rings the phone and shows the button that answers it. Btn_PhoneClick
 * then plays the call, and ChatFinish lowers the phone, saves the guide flag and points at what to
 * press next. The map leads through Btn_ClickTest and StartMission into a case, which closes the
 * hub. IsRingBell and IsOnlyClickRadio hold back other buttons through AnswersFirst, while saved
 * flags and watched chats decide where a beat resumes. Callbacks hold a Ref to the panel and test
 * it, since a chat can outlast the panel.
 */
#include "game/investigation/detective_room_panel.h"

#include "core/sdk_tools_time.h"
#include "core/timing/delay_call_action.h"
#include "core/timing/routine_manager.h"
#include "core/zelkor_tools_time.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/investigation/window_case_back.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/init_panel.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/ui_image_animation.h"
#include "game/shell/window_end.h"
#include "game/shell/window_gift.h"
#include "game/shell/window_link.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_more_game.h"
#include "game/shell/window_start.h"
#include "game/shell/window_unlock_tip.h"
#include "game/state/game_data_manager.h"
#include "game/state/mission_name.h"

ZK_REGISTER_COMPONENT(DetectiveRoomPanel);

namespace {

bool Flag(const char* key) {
  return GameDataManager::GetGuideData(key, false);
}
// Starts a chat whose follow-up does not need the paragraph id; a null follow-up is allowed. Calls
// that must reach ChatFinish use GameFactory::StartChat directly, because ChatFinish chooses by
// that id.
void Chat(const char* id, bool saved, std::function<void()> then = nullptr) {
  GameFactory::StartChat(
      id,
      [then = std::move(then)](const std::string&) {
        if (then) then();
      },
      saved);
}
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
template <class C>
void Show(const engine::Ref<C>& c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// The unlock windows of cases 5 to 10 (indexes 4 to 9).
Window_MUnlockTip* OpenUnlockWindow(int index) {
  switch (index) {
    case 3:
      return Window_M4UnlockTip::OpenWindow();
    case 4:
      return Window_M5UnlockTip::OpenWindow();
    case 5:
      return Window_M6UnlockTip::OpenWindow();
    case 6:
      return Window_M7UnlockTip::OpenWindow();
    case 7:
      return Window_M8UnlockTip::OpenWindow();
    case 8:
      return Window_M9UnlockTip::OpenWindow();
    case 9:
      return Window_M10UnlockTip::OpenWindow();
    default:
      return nullptr;
  }
}
// Counts on from the first unlock window: index 5 gives the name two places after
// Window_M4UnlockTip. This holds only while the window names stay consecutive and in case order.
WindowName UnlockWindowName(int index) {
  return static_cast<WindowName>(static_cast<int>(WindowName::Window_M4UnlockTip) + index - 3);
}

}  // namespace

void DetectiveRoomPanel::Bind(engine::TypeBuilder<DetectiveRoomPanel>& b) {
  b.Field("mapImage", &DetectiveRoomPanel::mapImage)
      .Field("m_MissionStartBtns", &DetectiveRoomPanel::m_MissionStartBtns)
      .Field("m_PhoneImage", &DetectiveRoomPanel::m_PhoneImage)
      .Field("m_PhoneAnimObj", &DetectiveRoomPanel::m_PhoneAnimObj)
      .Field("m_PhoneImageAnim", &DetectiveRoomPanel::m_PhoneImageAnim)
      .Field("m_RingBell", &DetectiveRoomPanel::m_RingBell)
      .Field("m_OpnePhoenBtnObj", &DetectiveRoomPanel::m_OpnePhoenBtnObj)
      .Field("m_NewspaperPanel", &DetectiveRoomPanel::m_NewspaperPanel)
      .Field("m_Newspaper", &DetectiveRoomPanel::m_Newspaper)
      .Field("m_GiftImage", &DetectiveRoomPanel::m_GiftImage)
      .Field("m_GiftTimeText", &DetectiveRoomPanel::m_GiftTimeText)
      .Field("m_MusicTextImage", &DetectiveRoomPanel::m_MusicTextImage)
      .Field("m_MusicBtnImage", &DetectiveRoomPanel::m_MusicBtnImage)
      .Field("m_StartTextImg", &DetectiveRoomPanel::m_StartTextImg)
      .Field("m_MoreTextImg", &DetectiveRoomPanel::m_MoreTextImg)
      .Field("m_GiftTextImg", &DetectiveRoomPanel::m_GiftTextImg)
      .Field("m_InfoTextImg", &DetectiveRoomPanel::m_InfoTextImg)
      .Field("m_CaseBackImg", &DetectiveRoomPanel::m_CaseBackImg)
      .Field("m_M4FileObj", &DetectiveRoomPanel::m_M4FileObj)
      .Field("m_MoreGameObj", &DetectiveRoomPanel::m_MoreGameObj)
      .Field("m_M10ShowImage", &DetectiveRoomPanel::m_M10ShowImage)
      .Message("GoProcess", &DetectiveRoomPanel::GoProcess)
      .Handler("Btn_OpenMap", &DetectiveRoomPanel::Btn_OpenMap)
      .Handler("Btn_ClickTest", &DetectiveRoomPanel::Btn_ClickTest)
      .Handler("Btn_PhoneClick", &DetectiveRoomPanel::Btn_PhoneClick)
      .Handler("Btn_OpenNewsParer", &DetectiveRoomPanel::Btn_OpenNewsParer)
      .Handler("Btn_CloseNewsPaper", &DetectiveRoomPanel::Btn_CloseNewsPaper)
      .Handler("Btn_OnOffLight", &DetectiveRoomPanel::Btn_OnOffLight)
      .Handler("Btn_MoreGame", &DetectiveRoomPanel::Btn_MoreGame)
      .Handler("Btn_NextBGM", &DetectiveRoomPanel::Btn_NextBGM)
      .Handler("Btn_Caseback", &DetectiveRoomPanel::Btn_Caseback)
      .Handler("Btn_GetGift", &DetectiveRoomPanel::Btn_GetGift)
      .Handler("Btn_Like", &DetectiveRoomPanel::Btn_Like)
      .Handler("Btn_CloseMap", &DetectiveRoomPanel::Btn_CloseMap)
      .Handler("Btn_BackStartWindow", &DetectiveRoomPanel::Btn_BackStartWindow);
}

DetectiveRoomPanel* DetectiveRoomPanel::Instance() {
  // The hub's object starts hidden, so it is found through its owner.
  InitPanel* owner = InitPanel::Instance();
  return owner ? dynamic_cast<DetectiveRoomPanel*>(owner->m_DetectivePanel.get()) : nullptr;
}

// These tweens loop without end and move objects of the panel, so they must be stopped along with
// it.
void DetectiveRoomPanel::OnDestroy() {
  StopShakeLoop();
  for (auto* t : {&m_Tweener, &m_GiftShakeTweener})
    if (*t) {
      (*t)->Kill();
      *t = nullptr;
    }
}

void DetectiveRoomPanel::Start() {
  StartTitleScroll();
  if (Z_SDK::Tools::IsHardCore()) Show(m_MoreGameObj, false);
}

void DetectiveRoomPanel::StartTitleScroll() {
  if (!m_MusicTextImage) return;
  // The old scroll is killed and x put back to 0 before a new one starts. Otherwise a restart
  // halfway, as Btn_NextBGM causes, would begin from wherever the title stood and two tweens could
  // move it at once.
  if (m_Tweener) m_Tweener->Kill();
  engine::Vector3 p = m_MusicTextImage->localPosition();
  p.x = 0;
  m_MusicTextImage->set_localPosition(p);
  m_Tweener = engine::DOLocalMoveX(m_MusicTextImage.get(), -132, 5)
                  ->SetEase(engine::Ease::Linear)
                  ->SetLoops(-1);
}

// Prepares the look of the room only; the story beat itself is started by GoProcess.
void DetectiveRoomPanel::Open() {
  IsOpen = true;
  gameObject()->SetActive(true);
  if (WindowManager::Instance()->FindWindow(WindowName::Window_Common))
    WindowManager::Instance()->CloseWindow(WindowName::Window_Common);
  if (GameManager* gm = GameManager::Instance()) gm->IsGameStart = false;
  SoundManager::Instance()->PlayDetectiveBGM();
  // Sets the usual look first, file hidden and start text shown, so that only case index 3 has to
  // reverse it below.
  Show(m_M4FileObj, false);
  Show(m_StartTextImg, true);
  switch (GameDataManager::LastMission()) {
    case 0:
      if (!GameDataManager::IsGuideOk())
        ShowRingBell();
      else
        Show(m_RingBell, false);
      break;
    // Mission3Process does not ring by itself; the bell for this beat comes from here.
    case 2:
      if (!Flag("M3Start"))
        ShowRingBell();
      else
        Show(m_RingBell, false);
      break;
    case 3:
      Show(m_M4FileObj, true);
      Show(m_StartTextImg, false);
      break;
    default:
      break;
  }
  OnNotiy();
  if (UIRoot* root = UIRoot::Instance())
    if (root->m_GameRectMask2D) root->m_GameRectMask2D->set_enabled(false);
}

void DetectiveRoomPanel::OnNotiy() {
  const char* names[5][3] = {{"start_cn", "start_jp", "start_en"},
                             {"more_cn", "more_jp", "more_en"},
                             {"gift_cn", "gift_jp", "gift_en"},
                             {"aboutus_CN", "aboutus_JP", "aboutus_EN"},
                             {"caseBack_cn", "caseBack_jp", "caseBack_en"}};
  const int lang = GameDataManager::Language();
  // Language 1 takes the first column and 6 the second. Any other value, 3 for instance, falls
  // back to the third, so each row needs all three names.
  const int column = lang == 1 ? 0 : lang == 6 ? 1 : 2;
  engine::Image* images[5] = {m_StartTextImg.get(), m_MoreTextImg.get(), m_GiftTextImg.get(),
                              m_InfoTextImg.get(), m_CaseBackImg.get()};
  for (int i = 0; i < 5; ++i)
    if (images[i]) GameFactory::ChangeImageSprite("commtex", images[i], names[i][column]);
  const bool guideOk = GameDataManager::IsGuideOk();
  // Starts at 1 to leave the start text alone: Open has already decided whether it shows, and
  // showing it again here would undo the choice made for case index 3.
  for (int i = 1; i < 5; ++i)
    if (images[i]) images[i]->gameObject()->SetActive(guideOk);
  if (guideOk && Z_SDK::Tools::IsHardCore()) Show(m_MoreGameObj, false);
}

// Besides the sound and animation this sets IsRingBell, which makes the room's other buttons
// answer with a reminder until the phone is picked up or Settled clears it.
void DetectiveRoomPanel::ShowRingBell() {
  IsRingBell = true;
  Show(m_RingBell, true);
  SoundManager::Instance()->PlayEffect("telephone_e");
  if (m_PhoneImageAnim) m_PhoneImageAnim->Play();
}

void DetectiveRoomPanel::UnloadUnusedAssets() {
  AssetBundleManager::Instance().UnloadMission();
}

// ---- case buttons ----

void DetectiveRoomPanel::StopShakeLoop() {
  if (!m_ShakeTweener) return;
  m_ShakeTweener->Pause();
  m_ShakeTweener->Kill(true);
  m_ShakeTweener = nullptr;
}

void DetectiveRoomPanel::StartShakeLoop(int index) {
  // Stopping first means at most one case button shakes at a time. An index outside the list, or
  // an empty slot, therefore ends with no button shaking.
  StopShakeLoop();
  if (index < 0 || index >= static_cast<int>(m_MissionStartBtns.size())) return;
  engine::Button* btn = m_MissionStartBtns[index].get();
  if (!btn) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(btn->gameObject()->transform());
  if (!rect) return;
  m_ShakeTweener = engine::DOShakeAnchorPos(rect, 0.5, {5, 3}, 50, 180, false, false)
                       ->SetDelay(2)
                       ->SetEase(engine::Ease::Linear)
                       ->SetLoops(-1);
}

namespace {
// The current case gets a pressable button with opaque text up to size 40; an earlier one is
// locked, with text up to size 30 at about 31 percent opacity (80 / 255). A button without a child
// called Text changes only in whether it can be pressed.
void CaseButtonLook(engine::Button* btn, bool current) {
  btn->set_interactable(current);
  if (engine::GameObject* t = btn->gameObject()->FindChild("Text"))
    if (auto* text = t->GetComponent<engine::Text>()) {
      text->resizeTextMaxSize = current ? 40 : 30;
      text->set_color({35 / 255.f, 51 / 255.f, 51 / 255.f, current ? 1.f : 80 / 255.f});
    }
}
}  // namespace

// Shows the cases up to the current one. With LastMission 3, buttons 0 to 2 are visible but
// locked, button 3 is lit and shaking, and those from 4 on are hidden.
void DetectiveRoomPanel::ShowMissionStartBtn() {
  const int last = GameDataManager::LastMission();
  for (int i = 0; i < static_cast<int>(m_MissionStartBtns.size()); ++i) {
    engine::Button* btn = m_MissionStartBtns[i].get();
    if (!btn) continue;
    if (i == last) {
      CaseButtonLook(btn, true);
      StartShakeLoop(i);
      btn->gameObject()->SetActive(true);
    } else if (i < last) {
      CaseButtonLook(btn, false);
      btn->gameObject()->SetActive(true);
    } else {
      btn->gameObject()->SetActive(false);
    }
  }
  // Button 4 stays hidden until M5Start is saved, even when LastMission is already 4. Btn_OpenMap
  // lights button 2 in its place during that time.
  if (!Flag("M5Start") && m_MissionStartBtns.size() > 4 && m_MissionStartBtns[4])
    m_MissionStartBtns[4]->gameObject()->SetActive(false);
  // Comes last so that the debug mode overrides both the hiding and the locking above.
  if (GameDataManager::IsDebugTest)
    for (auto& btn : m_MissionStartBtns)
      if (btn) {
        btn->set_interactable(true);
        btn->gameObject()->SetActive(true);
      }
}

// ---- buttons ----

void DetectiveRoomPanel::ClickPhone() {
  Chat("S5004", true);
}

void DetectiveRoomPanel::ClickRadio() {
  Chat("S10002", true);
}

// Returns true when the press was used up by a reminder chat, in which case the caller must do
// nothing more. A ringing phone goes before the radio. Callers pass false for radioToo when their
// button has to keep working while the radio is the next step.
bool DetectiveRoomPanel::AnswersFirst(bool radioToo) {
  if (IsRingBell) {
    ClickPhone();
    return true;
  }
  if (radioToo && IsOnlyClickRadio) {
    ClickRadio();
    return true;
  }
  return false;
}

void DetectiveRoomPanel::Btn_OpenMap() {
  if (UIRoot* root = UIRoot::Instance()) root->HideWeakGuide();
  SoundManager::PlayClick();
  if (AnswersFirst(true)) return;
  const int last = GameDataManager::LastMission();
  GameManager* gm = GameManager::Instance();
  // With isTapTapCheck set, play stops after the first three cases: from LastMission 3 on, the map
  // button leads to the ending window.
  if (gm && gm->isTapTapCheck && last > 2) {
    MissionExProcess();
    return;
  }
  // Case index 3 skips the map. An unseen S6156 is played first and then the case starts. Once it
  // is seen, the case starts directly if S6144 is unseen or the case is unlocked; otherwise the
  // unlock window comes first and its action starts the case.
  if (last == 3) {
    engine::Ref<DetectiveRoomPanel> self(this);
    if (!GameDataManager::GetWatchChatData("S6156")) {
      Chat("S6156", true, [self] {
        if (self) self->Btn_ClickTest(3);
      });
    } else if (!GameDataManager::GetWatchChatData("S6144") ||
               GameDataManager::IsMissionUnLock(MissionName::Mission4)) {
      Btn_ClickTest(3);
    } else if (Window_MUnlockTip* w = OpenUnlockWindow(3)) {
      w->OnOpenAction = [self] {
        if (self) self->StartMission(3);
      };
    }
    return;
  }
  // Until M5Start is saved the map lights button 2 again, although ShowMissionStartBtn locked it
  // as a past case. Btn_ClickTest turns that press into mission 4.
  if (last == 4 && !Flag("M5Start")) {
    if (m_MissionStartBtns.size() > 2 && m_MissionStartBtns[2]) {
      engine::Button* btn = m_MissionStartBtns[2].get();
      CaseButtonLook(btn, true);
      StartShakeLoop(2);
      btn->gameObject()->SetActive(true);
    }
    Show(mapImage, true);
    return;
  }
  if (last == 10) {
    MissionExProcess();
    return;
  }
  Show(mapImage, true);
}

void DetectiveRoomPanel::Btn_ClickTest(int index) {
  SoundManager::PlayClick();
  if (UIRoot* root = UIRoot::Instance()) root->HideWeakGuide();
  const int last = GameDataManager::LastMission();
  // While LastMission is 4 the pressed button does not matter: pressing button 2 still gives
  // mission 4. In other cases the index of the button is the mission.
  const int mission = last == 4 ? last : index;
  GameDataManager::Instance().IsRole2Main = mission == 2;
  // Only missions 4 to 9 are checked for a lock here. Mission 3 has its own check in Btn_OpenMap,
  // which may call this method after deciding that no unlock window is needed. The cast needs
  // MissionName to be numbered like the button indexes.
  if (mission >= 4 && mission <= 9 &&
      !GameDataManager::IsMissionUnLock(static_cast<MissionName>(mission))) {
    if (Window_MUnlockTip* w = OpenUnlockWindow(mission)) {
      engine::Ref<DetectiveRoomPanel> self(this);
      // The window is destroyed even if the panel has gone in the meantime; only the start of the
      // case depends on the panel.
      w->OnOpenAction = [self, mission] {
        if (self) self->StartMission(mission);
        WindowManager::Instance()->DestroyWindow(UnlockWindowName(mission));
      };
    }
    return;
  }
  StartMission(mission);
}

void DetectiveRoomPanel::StartMission(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  engine::Ref<DetectiveRoomPanel> self(this);
  // The map and the hub close in the callback, not right away, so the room stays up until
  // GameManager reports back. Without a GameManager nothing happens.
  gm->StartMission(
      index,
      [self] {
        if (!self) return;
        Show(self->mapImage, false);
        self->Close();
      },
      false);
}

void DetectiveRoomPanel::Btn_OpenNewsParer() {
  SoundManager::PlayClick();
  if (AnswersFirst(true)) return;
  if (Window_End* end = Window_End::OpenWindow()) end->OpenTyep(1);
}

void DetectiveRoomPanel::Btn_CloseNewsPaper() {
  SoundManager::PlayClick();
  Show(m_NewspaperPanel, false);
}

void DetectiveRoomPanel::Btn_OnOffLight() {
  SoundManager::PlayClick();
  IsLightOn = !IsLightOn;
}

void DetectiveRoomPanel::Btn_MoreGame() {
  SoundManager::PlayClick();
  if (AnswersFirst(true)) return;
  if (!Z_SDK::Tools::IsHardCore()) Window_MoreGame::OpenWindow();
}

void DetectiveRoomPanel::Btn_NextBGM() {
  SoundManager::PlayClick();
  // Passes false because this button is the radio: asking for the radio here would block the very
  // press the story waits for.
  if (AnswersFirst(false)) return;
  // During the radio step of the tenth case the press plays the story broadcast and leaves the
  // music as it is. In other cases it moves to the next track and restarts the title scroll.
  if (IsOnlyClickRadio && GameDataManager::IsNowMission(MissionName::Mission10) &&
      !Flag("M10Start")) {
    Mission10RadioClick();
    return;
  }
  SoundManager::Instance()->PlayNextDetectiveBGM();
  StartTitleScroll();
}

void DetectiveRoomPanel::Btn_Caseback() {
  SoundManager::PlayClick();
  if (AnswersFirst(false)) return;
  Window_CaseBack::OpenWindow();
}

void DetectiveRoomPanel::Btn_GetGift() {
  SoundManager::PlayClick();
  if (AnswersFirst(true)) return;
  Window_Gift::OpenWindow();
}

void DetectiveRoomPanel::Btn_Like() {
  SoundManager::PlayClick();
  if (AnswersFirst(true)) return;
  if (!Z_SDK::Tools::IsHardCore()) Window_Link::OpenWindow();
}

void DetectiveRoomPanel::Btn_CloseMap() {
  SoundManager::PlayClick();
  // The layout's close button hides the map with this.
  Show(mapImage, false);
}

void DetectiveRoomPanel::Btn_BackStartWindow() {
  // Five presses only count; the sixth resets the counter and opens the start window. No time
  // limit applies, so presses far apart add up too.
  if (++backClickCount < 6) return;
  backClickCount = 0;
  Window_Start::OpenWindow();
  gameObject()->SetActive(false);
}

// ---- the sign-in gift ----

void DetectiveRoomPanel::Update() {
  // Runs each frame, so both branches below act only on a change. Nothing is read before the
  // settings are loaded.
  if (!GameDataManager::IsSettingLoaded()) return;
  if (GameDataManager::IsSignToday()) {
    // The image's active state marks whether the switch to the gift was already made. Without this
    // test the shake would be killed and restarted each frame and, with its delay of 1.5 seconds,
    // would never be seen.
    if (m_GiftImage && !m_GiftImage->gameObject()->activeSelf()) {
      m_GiftImage->gameObject()->SetActive(true);
      if (m_GiftShakeTweener) m_GiftShakeTweener->Kill();
      if (auto* rect = dynamic_cast<engine::RectTransform*>(m_GiftImage->gameObject()->transform()))
        m_GiftShakeTweener = engine::DOShakeAnchorPos(rect, 0.5, {5, 3}, 50, 180, false, false)
                                 ->SetDelay(1.5)
                                 ->SetEase(engine::Ease::Linear)
                                 ->SetLoops(-1);
      Show(m_GiftTimeText, false);
    }
    return;
  }
  if (!m_GiftTimeText) return;
  std::string text = Zelkor::SDK::Tools::FormatTime(GameDataManager::RemainSignTime());
  // The last shown text is remembered, so the label is touched only when the formatted time
  // differs.
  if (text != m_GiftTimeShown) {
    m_GiftTimeShown = text;
    m_GiftTimeText->set_text(text);
  }
  // A hidden label means the gift was showing until now. The shake is stopped and the image hidden
  // once, after the label already holds the current time.
  if (!m_GiftTimeText->gameObject()->activeSelf()) {
    if (m_GiftShakeTweener) {
      m_GiftShakeTweener->Kill();
      m_GiftShakeTweener = nullptr;
    }
    Show(m_GiftImage, false);
    m_GiftTimeText->gameObject()->SetActive(true);
  }
}

// ---- shared steps of the beats ----

void DetectiveRoomPanel::ShowPhoneButton(bool shown) {
  Show(m_OpnePhoenBtnObj, shown);
}

// Swaps the resting phone for the raised one and hides the answer button, so the call cannot be
// started twice. PhoneDown is its counterpart.
void DetectiveRoomPanel::PhoneUp() {
  Show(m_PhoneAnimObj, true);
  Show(m_PhoneImage, false);
  ShowPhoneButton(false);
}

// Also stops the ringing animation that ShowRingBell started. Pass true when the answer button
// should come back after the call.
void DetectiveRoomPanel::PhoneDown(bool showButton) {
  Show(m_PhoneAnimObj, false);
  Show(m_PhoneImage, true);
  ShowPhoneButton(showButton);
  if (m_PhoneImageAnim) m_PhoneImageAnim->Stop();
}

// The state for a beat that is already over. Clearing IsRingBell matters as much as hiding the
// bell, since AnswersFirst looks only at the flag.
void DetectiveRoomPanel::Settled() {
  Show(m_RingBell, false);
  ShowPhoneButton(false);
  IsRingBell = false;
}

void DetectiveRoomPanel::HandOnFile() {
  if (UIRoot* root = UIRoot::Instance())
    if (m_M4FileObj) root->ShowWeakGuide(m_M4FileObj->transform());
}

void DetectiveRoomPanel::SetSecondLead(bool on) {
  GameDataManager::Instance().IsRole2Main = on;
}

// ---- the beats ----

void DetectiveRoomPanel::GoProcess() {
  // The order counts: the case buttons are refreshed and the phone button hidden before the beat
  // runs, so a beat shows that button only if it wants the phone answered.
  UnloadUnusedAssets();
  if (UIRoot* root = UIRoot::Instance())
    if (root->m_GameRectMask2D) root->m_GameRectMask2D->set_enabled(false);
  ShowMissionStartBtn();
  ShowPhoneButton(false);
  switch (GameDataManager::LastMission()) {
    case 0:
      Mission1Process();
      break;
    case 1:
      Mission2Process();
      break;
    case 2:
      if (m_Newspaper) GameFactory::ChangeImageSprite("commtex", m_Newspaper.get(), "NewpaperM3");
      Mission3Process();
      break;
    case 3:
      Mission4Process();
      break;
    case 4:
      Mission5Process();
      break;
    case 5:
      Mission6Process();
      break;
    case 6:
      Mission7Process();
      break;
    case 7:
      Mission8Process();
      break;
    case 8:
      Mission9Process();
      break;
    case 9:
      Mission10Process();
      break;
    case 10:
      MissionAfterProcess();
      break;
    default:
      break;
  }
}

void DetectiveRoomPanel::Mission1Process() {
  SetSecondLead(false);
  if (GameDataManager::IsGuideOk()) {
    Settled();
    return;
  }
  // The phone button is shown before the chat because the guide that follows points at it. The
  // wait of half a second is dropped when there is no RoutineManager, so the tutorial still
  // begins.
  engine::Ref<DetectiveRoomPanel> self(this);
  auto step = [self] {
    if (!self) return;
    self->ShowPhoneButton(true);
    Chat("S6000", false, [self] {
      if (!self || !self->m_OpnePhoenBtnObj) return;
      if (Guide* g = Guide::Instance())
        g->InitClick(self->m_OpnePhoenBtnObj->transform(), 60, "OpenPhoneBtn", nullptr);
    });
  };
  if (RoutineManager* rm = RoutineManager::Instance())
    rm->DelayStart(0.5f, step);
  else
    step();
}

// M2Start is saved only after the call and the chat that follows it, so leaving the room earlier
// plays this beat again from S6050. The bell waits for the end of that chat.
void DetectiveRoomPanel::Mission2Process() {
  SetSecondLead(false);
  if (Flag("M2Start")) {
    Settled();
    return;
  }
  ShowPhoneButton(false);
  engine::Ref<DetectiveRoomPanel> self(this);
  Chat("S6050", false, [self] {
    if (!self) return;
    self->ShowPhoneButton(true);
    self->ShowRingBell();
  });
}

void DetectiveRoomPanel::Mission3Process() {
  SetSecondLead(true);
  if (Flag("M3Start")) {
    Settled();
    return;
  }
  ShowPhoneButton(true);
  engine::Ref<DetectiveRoomPanel> self(this);
  Chat("S6099", false, [self] {
    if (self) self->ShowPhoneButton(true);
  });
}

void DetectiveRoomPanel::Mission4Process() {
  SetSecondLead(false);
  Show(m_M4FileObj, true);
  engine::Ref<DetectiveRoomPanel> self(this);
  auto hand = [self](const std::string&) {
    if (self) self->HandOnFile();
  };
  // Before M4Start the beat plays S6135, and afterwards S6145, but only once S6144 has been
  // watched. With M4Start saved and S6144 unseen, neither plays and no hand is shown.
  if (!Flag("M4Start"))
    GameFactory::CanStartChat("S6135", hand);
  else if (GameDataManager::GetWatchChatData("S6144"))
    GameFactory::CanStartChat("S6145", hand);
}

// Plays S6130, S6134 with the phone raised, then rings and plays S6131. The answer button appears
// only after S6131, so the call S6132 cannot cut into the chain. When fromStart is true, S6157
// goes in front.
void DetectiveRoomPanel::Mission5Chain(bool fromStart) {
  engine::Ref<DetectiveRoomPanel> self(this);
  auto chain = [self] {
    Chat("S6130", true, [self] {
      if (!self) return;
      Show(self->m_PhoneAnimObj, true);
      Chat("S6134", true, [self] {
        if (!self) return;
        Show(self->m_PhoneAnimObj, false);
        self->ShowRingBell();
        Chat("S6131", true, [self] {
          if (self) self->ShowPhoneButton(true);
        });
      });
    });
  };
  if (fromStart)
    Chat("S6157", true, chain);
  else
    chain();
}

// Two stages. Before M5Start the watched chats tell where to resume: S6157 unseen plays the whole
// chain, S6157 seen but S6132 not plays it without its first chat, and both seen leaves only the
// hand on the file. After M5Start a second call rings until M5Start2 is saved.
void DetectiveRoomPanel::Mission5Process() {
  SetSecondLead(false);
  if (Flag("M5Start")) {
    if (Flag("M5Start2")) return;
    ShowRingBell();
    ShowPhoneButton(true);
    GameFactory::CanStartChat("S6161", nullptr);
    return;
  }
  if (!GameDataManager::GetWatchChatData("S6157"))
    Mission5Chain(true);
  else if (!GameDataManager::GetWatchChatData("S6132"))
    Mission5Chain(false);
  else
    HandOnFile();
}

// A watched S6177 ends the beat at once, so it plays a single time and needs no guide flag.
void DetectiveRoomPanel::Mission6Process() {
  if (GameDataManager::GetWatchChatData("S6177")) return;
  SetSecondLead(false);
  engine::Ref<DetectiveRoomPanel> self(this);
  Chat("S6177", true, [self] {
    if (!self) return;
    Show(self->m_PhoneAnimObj, false);
    SoundManager::Instance()->PlayEffect("telephone_e");
    // One second is left for the ringing sound before S6178 starts; without a DelayCallAction the
    // chat follows directly.
    if (DelayCallAction* d = DelayCallAction::Instance())
      d->DelayStart(1.f, [] { Chat("S6178", true); });
    else
      Chat("S6178", true);
  });
}

void DetectiveRoomPanel::Mission7Process() {
  if (Flag("M7Start")) {
    Settled();
    return;
  }
  ShowPhoneButton(false);
  engine::Ref<DetectiveRoomPanel> self(this);
  Chat("S8001", false, [self] {
    if (!self) return;
    self->ShowPhoneButton(true);
    self->ShowRingBell();
  });
}

// Has no opening chat: the phone rings at once, and again on each visit until ChatFinish saves
// M9Start.
void DetectiveRoomPanel::Mission9Process() {
  if (Flag("M9Start")) {
    Settled();
    return;
  }
  ShowPhoneButton(true);
  ShowRingBell();
}

void DetectiveRoomPanel::Mission10Process() {
  if (Flag("M10Start")) {
    Settled();
    return;
  }
  engine::Ref<DetectiveRoomPanel> self(this);
  Chat("S10001", true, [self] {
    if (!self) return;
    // From here the map, newspaper, gift, link and more-games buttons only play the reminder to
    // use the radio. Mission10RadioClick clears the flag after its last chat.
    self->IsOnlyClickRadio = true;
    if (UIRoot* root = UIRoot::Instance())
      if (self->m_MusicBtnImage)
        root->ShowWeakGuide(self->m_MusicBtnImage->gameObject()->transform());
  });
}

void DetectiveRoomPanel::MissionAfterProcess() {
  engine::Ref<DetectiveRoomPanel> self(this);
  // Shared by both paths below: after the closing words have just played, and on a later visit
  // when they were already watched. Once SA10024 is watched the phone stays silent.
  auto ring = [self] {
    if (!self) return;
    self->ShowPhoneButton(true);
    self->ShowRingBell();
  };
  if (!GameDataManager::GetWatchChatData("S10041")) {
    GameFactory::CanStartChat("S10041", [ring](const std::string&) { ring(); });
    return;
  }
  // Left between the closing words and the call: the call still comes, or
  // the game's last call and its credits would be lost for good.
  if (!GameDataManager::GetWatchChatData("SA10024")) ring();
}

void DetectiveRoomPanel::Btn_PhoneClick() {
  SoundManager::PlayClick();
  // Cleared before the case is chosen, so the other buttons are released whatever the call turns
  // out to be.
  IsRingBell = false;
  engine::Ref<DetectiveRoomPanel> self(this);
  auto end = [self](const std::string& id) {
    if (self) self->ChatFinish(id);
  };
  // Holds end by reference, which is fine only because play is called before this method returns.
  // A callback that runs later must copy end, as the one for S6162 does.
  auto play = [&end](const char* id, bool saved) { GameFactory::StartChat(id, end, saved); };
  switch (GameDataManager::LastMission()) {
    case 0:
      Show(m_PhoneAnimObj, true);
      Show(m_PhoneImage, false);
      play("S6001", false);
      Show(m_RingBell, false);
      break;
    case 1:
      PhoneUp();
      play("S60501", false);
      Show(m_RingBell, false);
      break;
    case 2:
      PhoneUp();
      play("S6100", false);
      Show(m_RingBell, false);
      break;
    case 4:
      PhoneUp();
      Show(m_RingBell, false);
      // This case has two calls. With M5Start saved, S6162 leads into S6163, and only the second
      // id reaches ChatFinish; before that the call is S6132.
      if (Flag("M5Start"))
        Chat("S6162", false, [end] { GameFactory::StartChat("S6163", end, false); });
      else
        play("S6132", true);
      break;
    case 6:
      PhoneUp();
      Show(m_RingBell, false);
      play("S8002", false);
      break;
    case 7:
      break;
    case 8:
      PhoneUp();
      Show(m_RingBell, false);
      play("S9001", false);
      break;
    case 9:
      PhoneUp();
      Show(m_RingBell, false);
      play("S10007", false);
      break;
    case 10:
      // The last call runs once. The credits window opens while the screen is black and the black
      // is lifted afterwards, so the change of view stays hidden. Without a UI root the credits
      // open with no fade.
      if (!GameDataManager::GetWatchChatData("SA10024")) {
        PhoneUp();
        Show(m_RingBell, false);
        GameFactory::CanStartChat("SA10024", [self](const std::string&) {
          if (!self) return;
          self->PhoneDown(false);
          UIRoot* root = UIRoot::Instance();
          auto credits = [] {
            if (Window_End* w = Window_End::OpenWindow()) w->OpenTyep(0);
            if (UIRoot* r = UIRoot::Instance()) r->HideBlackEx(1);
          };
          if (root)
            root->ShowBlackEx(2, credits);
          else
            credits();
        });
      } else {
        Show(m_PhoneAnimObj, false);
        Show(m_PhoneImage, false);
        ShowPhoneButton(false);
        Show(m_RingBell, false);
      }
      break;
    default:  // cases 4 and 6 have no call
      Show(m_PhoneAnimObj, false);
      Show(m_PhoneImage, false);
      ShowPhoneButton(false);
      Show(m_RingBell, false);
      break;
  }
}

// Runs when a phone call ends and picks the follow-up from its paragraph id; an id not listed here
// does nothing.
void DetectiveRoomPanel::ChatFinish(const std::string& paragraphId) {
  engine::Ref<DetectiveRoomPanel> self(this);
  if (paragraphId == "S6001") {
    PhoneDown(true);
    engine::GameObject* mapBtn = gameObject()->FindDescendant("Btn_打开地图");
    Guide* g = Guide::Instance();
    if (!mapBtn || !g) return;
    // The tutorial goes from the map button to chat S6002 and then to the first case button. That
    // button is looked up after the chat, and if it is missing the guide simply ends there.
    g->InitClick(mapBtn->transform(), "guide1", [self] {
      Chat("S6002", true, [self] {
        if (!self) return;
        engine::GameObject* first = self->gameObject()->FindChild("MapImage/MapSelButton1");
        if (Guide* g2 = Guide::Instance(); g2 && first)
          g2->InitClick(first->transform(), "guide2", nullptr);
      });
    });
  } else if (paragraphId == "S60501") {
    if (m_PhoneImageAnim) m_PhoneImageAnim->Stop();
    Show(m_PhoneAnimObj, false);
    Show(m_PhoneImage, true);
    ShowPhoneButton(false);
    // The flag is saved inside the panel check, so M2Start stays unsaved if the panel has gone
    // before S60502 ends, and the beat plays again.
    Chat("S60502", false, [self] {
      if (!self) return;
      self->HandOnFile();
      GameDataManager::SaveGuideData("M2Start");
    });
  } else if (paragraphId == "S6100") {
    PhoneDown(false);
    Show(m_NewspaperPanel, true);
    // Needs nothing from the panel, so M3Start is saved even if the panel has gone by the end of
    // the chat.
    Chat("S6120", false, [] { GameDataManager::SaveGuideData("M3Start"); });
  } else if (paragraphId == "S6132") {
    PhoneDown(false);
    HandOnFile();
  } else if (paragraphId == "S6163") {
    PhoneDown(false);
    // Saves the flag of the second stage only, which keeps Mission5Process from ringing again.
    GameDataManager::SaveGuideData("M5Start2");
    HandOnFile();
  } else if (paragraphId == "S8002") {
    PhoneDown(false);
    GameDataManager::SaveGuideData("M7Start");
    HandOnFile();
  } else if (paragraphId == "S9001") {
    PhoneDown(false);
    Chat("S9002", false, [self] {
      if (self) self->HandOnFile();
      // Stands outside the panel check, unlike the save of M2Start: the beat counts as done even
      // without the panel to show the hand.
      GameDataManager::SaveGuideData("M9Start");
    });
  } else if (paragraphId == "S10007") {
    PhoneDown(false);
    HandOnFile();
    GameDataManager::SaveGuideData("M10Start");
  }
}

void DetectiveRoomPanel::Mission10RadioClick() {
  engine::Ref<DetectiveRoomPanel> self(this);
  auto picture = [self](const char* sprite) {
    if (!self || !self->m_M10ShowImage) return;
    GameFactory::ChangeImageSprite("commtex", self->m_M10ShowImage.get(), sprite);
    // Resizes to the sprite just set; the two pictures share one Image, and the second would
    // otherwise keep the size of the first.
    self->m_M10ShowImage->SetNativeSize();
    self->m_M10ShowImage->gameObject()->SetActive(true);
  };
  // The four chats are nested so that each starts when the one before ends, with a picture under
  // S10004 and another under S10005.
  Chat("S10003", true, [self, picture] {
    picture("M8_冰湖整体");
    Chat("S10004", true, [self, picture] {
      picture("M9_厂房外2");
      Chat("S10005", true, [self] {
        if (self) Show(self->m_M10ShowImage, false);
        Chat("S10006", true, [self] {
          if (!self) return;
          // The radio step ends only here, and the ringing phone takes over as the thing to
          // answer. Btn_PhoneClick then plays S10007, after which M10Start is saved.
          self->IsOnlyClickRadio = false;
          self->ShowPhoneButton(true);
          self->ShowRingBell();
        });
      });
    });
  });
}

void DetectiveRoomPanel::MissionExProcess() {
  // Runs once the screen is black. It looks up the UI root again because time has passed, removes
  // the masks, opens the ending window and only then lifts the black, so none of the switching is
  // seen.
  auto inBlack = [] {
    UIRoot* root = UIRoot::Instance();
    if (root) {
      root->SetUIRectMask2DEnabled(false);
      if (root->m_AllMaskImage) root->m_AllMaskImage->gameObject()->SetActive(false);
    }
    if (Window_End* w = Window_End::OpenWindow()) w->OpenTyep(2);
    if (root) root->HideBlackEx(0.5f);
  };
  if (UIRoot* root = UIRoot::Instance())
    root->ShowBlackEx(0.5f, inBlack);
  else
    inBlack();
}
