/*
 * Runs the accusation window's pop-ups: paying to revive, confirming a suspect, viewing a piece of
 * evidence and leaving. Opening one stores the caller's callback where it has one, activates the
 * object and grows its body in; a button then hides the pop-up before anything is reported back.
 * The revive pop-up has an extra stage: payment by video or gold only switches it to its go
 * button, and the caller hears nothing until that button or the close button is pressed.
 */
#include "game/investigation/close_case_pops.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/window_close_case.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_unlocktip_reveal.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(VideoGoPop);
ZK_REGISTER_COMPONENT(ChooseRolePop);
ZK_REGISTER_COMPONENT(GuessInfoPop);
ZK_REGISTER_COMPONENT(CloseCaseExitPop);

namespace {

void SetShown(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// Shows the pop-up and grows its body in.
void OpenPopUp(engine::Behaviour& pop, engine::RectTransform* body) {
  pop.gameObject()->SetActive(true);
  if (body) Window_UnLockTip::PopIn(body->gameObject());
}

// The buttons' row when the gold button stands alone or beside the video.
constexpr float kButtonRowY = -106.8716f;
constexpr float kBesideVideoX = 115.6148f;

}  // namespace

// ---- revive ----

void VideoGoPop::Bind(engine::TypeBuilder<VideoGoPop>& b) {
  b.Field("m_PopTran", &VideoGoPop::m_PopTran)
      .Field("m_ContentText", &VideoGoPop::m_ContentText)
      .Field("m_GoldText", &VideoGoPop::m_GoldText)
      .Field("m_GoGame", &VideoGoPop::m_GoGame)
      .Field("m_VideoBtn", &VideoGoPop::m_VideoBtn)
      .Field("m_GoldBtn", &VideoGoPop::m_GoldBtn)
      .Field("m_GoldBtnRectTran", &VideoGoPop::m_GoldBtnRectTran)
      .Field("m_ResurgenceGold", &VideoGoPop::m_ResurgenceGold)
      .Handler("Btn_WatchVideo", &VideoGoPop::Btn_WatchVideo)
      .Handler("Btn_Glod", &VideoGoPop::Btn_Glod)
      .Handler("Btn_GoCloseCase", &VideoGoPop::Btn_GoCloseCase)
      .Handler("Btn_Close", &VideoGoPop::Btn_Close);
}

void VideoGoPop::Start() {
  // The price label is filled here, not by ShowVideoPop, so changing m_ResurgenceGold later does
  // not change the label by itself.
  if (m_GoldText) m_GoldText->set_text(std::to_string(m_ResurgenceGold));
}

void VideoGoPop::ShowVideoPop(CallBack callBack, bool isShowVideo) {
  // Undoes what ShowGo did in an earlier revive; the rules below then adjust this starting layout,
  // later ones overriding earlier ones.
  SetShown(m_GoGame.get(), false);
  SetShown(m_VideoBtn.get(), true);
  SetShown(m_GoldBtn.get(), true);
  OpenPopUp(*this, m_PopTran.get());
  m_CallBack = std::move(callBack);
  Extension::SetText(m_ContentText.get(), "SYS1027");

  GameManager* gm = GameManager::Instance();
  // Without a manager the channel is None, so isShowVideo decides the layout.
  const GameChannel channel = gm ? gm->m_GameChannel : GameChannel::None;
  // The two free channels ignore isShowVideo and keep both buttons. Elsewhere true puts the gold
  // button at x 115.6148 beside the video, and false centres it at 0.
  if (channel != GameChannel::TapTap_Free && channel != GameChannel::IOS_Free) {
    SetShown(m_VideoBtn.get(), isShowVideo);
    if (m_GoldBtnRectTran)
      m_GoldBtnRectTran->set_anchoredPosition({isShowVideo ? kBesideVideoX : 0.f, kButtonRowY});
  }
  auto* data = GameDataManager::InstanceIfMade();
  // Comes last because it overrides the channel rule: the video is shown even when isShowVideo is
  // false.
  if (data && data->isCaseBackGame) {
    // A replay costs nothing: the video alone, centred.
    SetShown(m_VideoBtn.get(), true);
    if (m_VideoBtn)
      if (auto* rect = engine::RectTransform::Of(m_VideoBtn.get()))
        rect->set_anchoredPosition({0, kButtonRowY});
    SetShown(m_GoldBtn.get(), false);
  }
}

void VideoGoPop::Btn_WatchVideo() {
  SoundManager::PlayClick();
  // The count grows only on a rewarded video. With a maximum of 5, a count of 4 still lets one
  // through and becomes 5, and the next press is refused.
  if (GameDataManager::AdCount() >= GameDataManager::AdMaxCount) {
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowAdEnough();
    return;
  }
  engine::Ref<VideoGoPop> self(this);
  // Without a ready video this shows the "no video" toast.
  GameFactory::ShowRewardAd([self](bool rewarded) {
    // Without a reward the pop-up stays as it was, with its buttons still usable.
    if (!rewarded || !self) return;
    GameDataManager::set_AdCount(GameDataManager::AdCount() + 1);
    GameAnalysis::VideoGo();
    self->ShowGo();
  });
}

void VideoGoPop::Btn_Glod() {
  SoundManager::PlayClick();
  // Gold equal to the price is enough: 100 against 100 passes and leaves 0.
  if (GameDataManager::Gold() < m_ResurgenceGold) {
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGoldNotEnough();
    return;
  }
  GameDataManager::set_Gold(GameDataManager::Gold() - m_ResurgenceGold);
  ShowGo();
  GameAnalysis::OnPurchase("((金币)购买<结案复活>)", 1, m_ResurgenceGold);
}

// Swaps the payment buttons for the go button. The callback is not run here, so the accusation
// resumes only when the player presses go.
void VideoGoPop::ShowGo() {
  Extension::SetText(m_ContentText.get(), "SYS1028");
  SetShown(m_GoGame.get(), true);
  SetShown(m_VideoBtn.get(), false);
  SetShown(m_GoldBtn.get(), false);
}

void VideoGoPop::Btn_GoCloseCase() {
  SoundManager::PlayClick();
  // Copied first, because the caller may open this pop-up again from inside the call and so
  // replace m_CallBack while it runs.
  CallBack call = m_CallBack;
  gameObject()->SetActive(false);
  if (call) call(true);
}

void VideoGoPop::Btn_Close() {
  SoundManager::PlayClick();
  CallBack call = m_CallBack;
  gameObject()->SetActive(false);
  // False tells the caller the revive was turned down. Closing after payment, in the go stage,
  // also reports false.
  if (call) call(false);
}

// ---- suspect confirmation ----

void ChooseRolePop::Bind(engine::TypeBuilder<ChooseRolePop>& b) {
  b.Field("m_PopTran", &ChooseRolePop::m_PopTran)
      .Handler("Btn_RoleSure", &ChooseRolePop::Btn_RoleSure)
      .Handler("ClosePop", &ChooseRolePop::ClosePop);
}

void ChooseRolePop::OpenPop(std::function<void()> action) {
  m_CallAction = std::move(action);
  SoundManager::PlayClick();
  OpenPopUp(*this, m_PopTran.get());
}

void ChooseRolePop::Btn_RoleSure() {
  SoundManager::PlayClick();
  gameObject()->SetActive(false);
  // A copy again, so the action may call OpenPop with a new one.
  if (auto action = m_CallAction) action();
}

void ChooseRolePop::ClosePop() {
  SoundManager::PlayClick();
  // Cancelling runs nothing; the stored action stays until the next OpenPop replaces it.
  gameObject()->SetActive(false);
}

// ---- evidence card ----

void GuessInfoPop::Bind(engine::TypeBuilder<GuessInfoPop>& b) {
  b.Field("m_PopTran", &GuessInfoPop::m_PopTran)
      .Field("m_ImageIcon", &GuessInfoPop::m_ImageIcon)
      .Field("m_NameText", &GuessInfoPop::m_NameText)
      .Field("m_DesText", &GuessInfoPop::m_DesText)
      .Field("m_BtnText", &GuessInfoPop::m_BtnText)
      .Handler("Btn_Click", &GuessInfoPop::Btn_Click)
      .Handler("Btn_Close", &GuessInfoPop::Btn_Close);
}

void GuessInfoPop::ShowPop(const std::string& guessId, ClickCall callBack) {
  m_GuessID = guessId;
  OnClickCall = std::move(callBack);
  if (auto guess = GameDataManager::Instance().GetMissionGuessInfoByID(guessId)) {
    Extension::SetText(m_NameText.get(), guess->GuessName);
    Extension::SetText(m_DesText.get(), guess->GuessDescription);
  }
  GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName), m_ImageIcon.get(),
                                 guessId);
  OpenPopUp(*this, m_PopTran.get());
}

void GuessInfoPop::Btn_Click() {
  SoundManager::PlayClick();
  // A card shown without a callback is for viewing only: this button plays its sound and the card
  // stays open until it is closed.
  if (!OnClickCall) return;
  ClickCall call = OnClickCall;
  // The id is copied along with the callback, since the call may show the card for another guess
  // and overwrite m_GuessID while the old id is still in use.
  const std::string id = m_GuessID;
  gameObject()->SetActive(false);
  call(id);
}

void GuessInfoPop::Btn_Close() {
  SoundManager::PlayClick();
  gameObject()->SetActive(false);
}

// ---- exit ----

void CloseCaseExitPop::Bind(engine::TypeBuilder<CloseCaseExitPop>& b) {
  // OpenPop is bound as a handler too, so a button in the layout can open this pop-up directly.
  b.Field("m_PopTran", &CloseCaseExitPop::m_PopTran)
      .Field("m_DesText", &CloseCaseExitPop::m_DesText)
      .Field("m_WinCloseCase", &CloseCaseExitPop::m_WinCloseCase)
      .Handler("OpenPop", &CloseCaseExitPop::OpenPop)
      .Handler("ClosePop", &CloseCaseExitPop::ClosePop)
      .Handler("ExitCloseCase", &CloseCaseExitPop::ExitCloseCase);
}

void CloseCaseExitPop::Start() {
  Extension::SetText(m_DesText.get(), "SYS1022");
}

void CloseCaseExitPop::OpenPop() {
  SoundManager::PlayClick();
  OpenPopUp(*this, m_PopTran.get());
}

void CloseCaseExitPop::ClosePop() {
  SoundManager::PlayClick();
  gameObject()->SetActive(false);
}

void CloseCaseExitPop::ExitCloseCase() {
  SoundManager::PlayClick();
  // Hidden before the window closes, so a window that is kept and shown again does not come back
  // with the pop-up open.
  gameObject()->SetActive(false);
  if (m_WinCloseCase) m_WinCloseCase->CloseWindow();
}
