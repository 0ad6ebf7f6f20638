#include "game/shell/window_cw.h"

#include <algorithm>

#include "core/zelkor_tools_time.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/shell/game_manager.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/app_const.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_store.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(Window_CW);

void Window_CW::Bind(engine::TypeBuilder<Window_CW>& b) {
  b.Field("m_CWTitleText", &Window_CW::m_CWTitleText)
      .Field("m_CWContent", &Window_CW::m_CWContent)
      .Field("m_CWOKText", &Window_CW::m_CWOKText)
      .Field("m_CWYesText", &Window_CW::m_CWYesText)
      .Field("m_CWNoText", &Window_CW::m_CWNoText)
      .Field("m_CWYNGo", &Window_CW::m_CWYNGo)
      .Field("m_CWOkGo", &Window_CW::m_CWOkGo)
      .Field("m_MaskTrans", &Window_CW::m_MaskTrans)
      .Field("m_Mask", &Window_CW::m_Mask)
      .Field("m_CloseBtn", &Window_CW::m_CloseBtn)
      .Handler("Btn_CWYes", &Window_CW::Btn_CWYes)
      .Handler("Btn_CWCancel", &Window_CW::Btn_CWCancel)
      .Handler("CloseUpdateTime", &Window_CW::CloseUpdateTime);
}

Window_CW* Window_CW::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_CW>(WindowName::Window_CW);
}

Window_CW* Window_CW::GetWindow() {
  return WindowManager::Instance()->GetWindow<Window_CW>(WindowName::Window_CW);
}

void Window_CW::Init(WindowName Name) {
  WindowBase::Init(Name);
  if (m_MaskTrans)
    if (UIRoot* root = UIRoot::Instance()) m_MaskTrans->set_sizeDelta(root->m_FullScreenSize);
}

void Window_CW::Open() {
  WindowBase::Open();
  // Every opening starts with the mask taking touches and the close button on.
  if (m_Mask) m_Mask->raycastTarget = true;
  if (m_CloseBtn) m_CloseBtn->SetActive(true);
}

void Window_CW::Close() {
  WindowBase::Close();
  isUpdateTime = false;
  isUpdateTime2 = false;
}

void Window_CW::CloseUpdateTime() {
  isUpdateTime = false;
  isUpdateTime2 = false;
}

void Window_CW::Btn_CWYes() {
  CloseUpdateTime();
  if (SoundManager::Exists()) SoundManager::Instance()->PlayEffect(SoundName::button);
  Action call = m_YesCallback;  // the step may install new ones
  Close();
  if (call) call();
}

void Window_CW::Btn_CWCancel() {
  CloseUpdateTime();
  if (SoundManager::Exists()) SoundManager::Instance()->PlayEffect(SoundName::button);
  Action call = m_CancelCallback;
  Close();
  if (call) call();
}

// ---- texts and layout steps ----

std::string Window_CW::ReplaceText(const std::string& id, const std::string& token, int n) {
  std::string text = LanguageManager::GetText(id);
  const std::string value = std::to_string(n);
  for (size_t at = text.find(token); at != std::string::npos;
       at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

std::string Window_CW::FormatText(const std::string& id, int n) {
  return ReplaceText(id, "{0}", n);
}

void Window_CW::SetTexts(const std::string& title, const std::string& content) {
  if (m_CWTitleText) m_CWTitleText->set_text(title);
  if (m_CWContent) m_CWContent->set_text(content);
}

void Window_CW::OpenCWOk() {
  if (m_CWOKText) Extension::SetText(m_CWOKText.get(), TextID::BtnYes);
  if (m_CWOkGo) m_CWOkGo->SetActive(true);
  if (m_CWYNGo) m_CWYNGo->SetActive(false);
  m_YesCallback = nullptr;
  m_CancelCallback = nullptr;
}

void Window_CW::OpenCWYesNo() {
  Extension::SetText(m_CWYesText.get(), TextID::BtnYes);
  Extension::SetText(m_CWNoText.get(), TextID::BtnCancel);
  if (m_CWOkGo) m_CWOkGo->SetActive(false);
  if (m_CWYNGo) m_CWYNGo->SetActive(true);
  m_YesCallback = nullptr;
  m_CancelCallback = nullptr;
}

// ---- presets ----

void Window_CW::ShowStoreBox(const std::string& content, int tab) {
  SetTexts(LanguageManager::GetText("126"), LanguageManager::GetText(content));
  OpenCWOk();
  Extension::SetText(m_CWOKText.get(), "SYS1044");
  m_YesCallback = [tab] {
    if (Window_Store* store = Window_Store::OpenWindow()) store->OpenType(tab);
  };
}

void Window_CW::ShowTicketsNotEnough() {
  ShowStoreBox("127", 3);
}
void Window_CW::ShowGoldNotEnough() {
  ShowStoreBox("SYS1043", 1);
}
void Window_CW::ShowHpNotEnough() {
  ShowStoreBox("SYS1042", 0);
}
void Window_CW::ShowTipNumNotEnough() {
  ShowStoreBox("SYS1041", 2);
}

void Window_CW::ShowGetTicket(int Num) {
  SetTexts(LanguageManager::GetText(TextID::CongratulationTitle), FormatText("128", Num));
  OpenCWOk();
}

void Window_CW::ShowGetGift() {
  SetTexts(LanguageManager::GetText(TextID::CongratulationTitle),
           LanguageManager::GetText("SYS1162"));
  OpenCWOk();
}

void Window_CW::ShowTip(const std::string& title, const std::string& content) {
  SetTexts(title, content);
  OpenCWOk();
}

void Window_CW::ShowRewardGold(int Num) {
  SetTexts(LanguageManager::GetText(TextID::CongratulationTitle),
           FormatText(std::to_string(static_cast<int>(TextID::RewardGold)), Num));
  OpenCWOk();
}

void Window_CW::ShowGetTip(int Num) {
  SetTexts(LanguageManager::GetText(TextID::CongratulationTitle),
           Num == -1 ? LanguageManager::GetText("SYS1054") : FormatText("SYS1055", Num));
  OpenCWOk();
}

void Window_CW::ShowGetHP(int Num) {
  SetTexts(LanguageManager::GetText(TextID::CongratulationTitle),
           Num == -1 ? LanguageManager::GetText("SYS1056") : FormatText("SYS1057", Num));
  OpenCWOk();
}

bool Window_CW::WriteCountdown(int64_t resetTime, bool evenWhenPassed) {
  int64_t remaining = resetTime - Zelkor::SDK::Tools::Timestamp();
  if (remaining <= 0 && !evenWhenPassed) return false;
  std::string text = LanguageManager::GetText(TextID::AdEnough);
  std::string time = Zelkor::SDK::Tools::FormatTime(std::max<int64_t>(remaining, 0));
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, time);
  if (m_CWContent) m_CWContent->set_text(text);
  return remaining > 0;
}

void Window_CW::ShowAdEnough() {
  SetTexts("", "");
  OpenCWOk();
  isUpdateTime = true;
  isUpdateTime2 = false;
  // Written now, so a box opened after the reset shows 00:00 rather than an
  // earlier box's text.
  WriteCountdown(GameDataManager::AdRefenshTime(), true);
}

void Window_CW::ShowAdEnough2() {
  SetTexts("", "");
  OpenCWOk();
  isUpdateTime = false;
  isUpdateTime2 = true;
  WriteCountdown(GameDataManager::AdRefenshTime2(), true);
}

void Window_CW::Update() {
  if (isUpdateTime) WriteCountdown(GameDataManager::AdRefenshTime(), false);
  if (isUpdateTime2) WriteCountdown(GameDataManager::AdRefenshTime2(), false);
}

void Window_CW::ShowAdNotReady() {
  SetTexts("", LanguageManager::GetText(TextID::AdNotReady));
  OpenCWOk();
}

void Window_CW::ShowNetworkBox(const std::string& content, Action callback) {
  // The player leaves this box only by its OK button.
  if (m_Mask) m_Mask->raycastTarget = false;
  if (m_CloseBtn) m_CloseBtn->SetActive(false);
  SetTexts(LanguageManager::GetText("126"), LanguageManager::GetText(content));
  OpenCWOk();
  Extension::SetText(m_CWOKText.get(), "210");
  m_YesCallback = std::move(callback);
}

void Window_CW::ShowNoNetWork(Action callback) {
  ShowNetworkBox("SYS1096", std::move(callback));
}

void Window_CW::ShowConntSeverError(Action callback) {
  ShowNetworkBox("SYS1097", std::move(callback));
}

void Window_CW::ShowYesNoBox(const std::string& title, const std::string& content,
                             Action callback) {
  SetTexts(LanguageManager::GetText(title), LanguageManager::GetText(content));
  OpenCWYesNo();
  m_YesCallback = std::move(callback);
}

void Window_CW::ShowCaseBackDelete(Action callback) {
  ShowYesNoBox("126", "SYS1158", std::move(callback));
}
void Window_CW::ShowMissionDataDelete(Action callback) {
  ShowYesNoBox("SYS1164", "SYS1165", std::move(callback));
}
void Window_CW::ShowMissionDataDelete2(Action callback) {
  ShowYesNoBox("SYS1164", "SYS1166", std::move(callback));
}
void Window_CW::ShowOpenLocalNotification(Action callback) {
  ShowYesNoBox("SYS1164", "SYS1166", std::move(callback));
}

void Window_CW::ShowConnectionFailed() {
  if (UIRoot* root = UIRoot::Instance()) root->CloseLoading(false);
  SetTexts(LanguageManager::GetText(TextID::ConnectionFailedTitle),
           LanguageManager::GetText(TextID::ConnectionFailedContent));
  OpenCWOk();
}

void Window_CW::ShowCongratulation(Action m_SelectFinishCallBack) {
  SetTexts(LanguageManager::GetText(TextID::CongratulationTitle),
           LanguageManager::GetText(TextID::CongratulationContent));
  OpenCWYesNo();
  auto backToStart = [] {
    if (GameManager* gm = GameManager::Instance()) gm->BackToStart();
  };
  m_YesCallback = [backToStart, m_SelectFinishCallBack] {
    engine::Application::OpenURL(AppConst::LikeUrl);
    backToStart();
    if (m_SelectFinishCallBack) m_SelectFinishCallBack();
  };
  m_CancelCallback = [backToStart, m_SelectFinishCallBack] {
    backToStart();
    if (m_SelectFinishCallBack) m_SelectFinishCallBack();
  };
}

void Window_CW::ShowGoldGain(int Num) {
  if (auto* store = WindowManager::Instance()->GetWindow<Window_Store>(WindowName::Window_Store))
    if (store->m_GoldCount) store->m_GoldCount->set_text(std::to_string(GameDataManager::Gold()));
  // Text 110 is also a "{0}" format (the reward box): fill either marker.
  std::string text = ReplaceText("110", "[num]", Num);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(Num));
  if (UIRoot* root = UIRoot::Instance()) root->ShowFloatingText(text);
}

void Window_CW::ShowADConfirm(int Num) {
  SetTexts(LanguageManager::GetText(TextID::TrapedTitle), ReplaceText("106", "[num]", Num));
  OpenCWYesNo();
  m_YesCallback = [Num] {
    if (!Investigation().ShowRewardAd) return;
    Investigation().ShowRewardAd([Num](bool success) {
      if (!success) return;
      GameDataManager::set_Gold(GameDataManager::Gold() + Num);
      GameDataManager::set_AdCount(GameDataManager::AdCount() + 1);
      ShowGoldGain(Num);
    });
  };
}

void Window_CW::ShowAppraiseConfirm(int Num) {
  SetTexts("", ReplaceText("118", "[num]", Num));
  OpenCWYesNo();
  m_YesCallback = [Num] {
    engine::Application::OpenURL(AppConst::LikeUrl);
    GameDataManager::set_Gold(GameDataManager::Gold() + Num);
    GameDataManager::set_IsAppraise(true);
    ShowGoldGain(Num);
  };
}

void Window_CW::ShowDeleteSave(Window_Start* /*Window*/) {
  SetTexts("", LanguageManager::GetText(TextID::DeleteSaveContent));
  OpenCWYesNo();
}

void Window_CW::ShowSkipConfirm(int ConsumeNum, Action YesCallback) {
  SetTexts("", ReplaceText("109", "[consume]", ConsumeNum));
  OpenCWYesNo();
  Extension::SetText(m_CWYesText.get(), TextID::BtnSkip);
  m_YesCallback = [ConsumeNum, YesCallback] {
    if (GameDataManager::Gold() < ConsumeNum) {
      if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGoldNotEnough();
      return;
    }
    if (YesCallback) YesCallback();
    GameDataManager::set_Gold(GameDataManager::Gold() - ConsumeNum);
  };
}

void Window_CW::ShowNoCanBuyItem() {
  SetTexts("", LanguageManager::GetText("SYS1130"));
  OpenCWOk();
}
