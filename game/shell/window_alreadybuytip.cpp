/*
 * Shows the tips bought for the current mission as pages and sells the next one, with separate
 * panels for a first purchase and for nothing left to buy. Open sets the mission's id range, and
 * ShowTyep picks the panel from it. EnterPages builds the page list, and ShowImage draws a page
 * and sets nowIndex, which the arrow buttons work from. Stepping forward past the last page is
 * what buys a further tip. Close empties the page state, so code that calls it has to stop using
 * the pages.
 */
#include "game/shell/window_alreadybuytip.h"

#include "engine/ratio_fitter.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_store.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/tip_condition.h"
#include "game/state/tip_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(Window_AlreadyBuyTip);

void Window_AlreadyBuyTip::Bind(engine::TypeBuilder<Window_AlreadyBuyTip>& b) {
  b.Field("m_TipImage", &Window_AlreadyBuyTip::m_TipImage)
      .Field("m_TipImageConent", &Window_AlreadyBuyTip::m_TipImageConent)
      .Field("m_BtnPreImage", &Window_AlreadyBuyTip::m_BtnPreImage)
      .Field("m_BtnNextImage", &Window_AlreadyBuyTip::m_BtnNextImage)
      .Field("m_PicName", &Window_AlreadyBuyTip::m_PicName)
      .Field("m_MaskImage", &Window_AlreadyBuyTip::m_MaskImage)
      .Field("m_NextBuyImage", &Window_AlreadyBuyTip::m_NextBuyImage)
      .Field("m_NextTipGold", &Window_AlreadyBuyTip::m_NextTipGold)
      .Field("m_TotalGoldText", &Window_AlreadyBuyTip::m_TotalGoldText)
      .Field("firstCcontentText", &Window_AlreadyBuyTip::firstCcontentText)
      .Field("m_firstBuyBtnText", &Window_AlreadyBuyTip::m_firstBuyBtnText)
      .Field("m_AlreadyGetImg", &Window_AlreadyBuyTip::m_AlreadyGetImg)
      .Field("m_Describe", &Window_AlreadyBuyTip::m_Describe)
      .Handler("OnBtnPreTouch", &Window_AlreadyBuyTip::OnBtnPreTouch)
      .Handler("OnBtnNextTouch", &Window_AlreadyBuyTip::OnBtnNextTouch)
      .Handler("Btn_FirstPanelBuyTip", &Window_AlreadyBuyTip::Btn_FirstPanelBuyTip)
      .Handler("Btn_FirstPanelClose", &Window_AlreadyBuyTip::Btn_FirstPanelClose)
      .Handler("Btn_GoStore", &Window_AlreadyBuyTip::Btn_GoStore)
      .Handler("Btn_GoClue", &Window_AlreadyBuyTip::Btn_GoClue)
      .Handler("Btn_GoGuess", &Window_AlreadyBuyTip::Btn_GoGuess)
      .Handler("Btn_GoCloseCase", &Window_AlreadyBuyTip::Btn_GoCloseCase)
      .Handler("OpenPanel", &Window_AlreadyBuyTip::OpenPanel);
}

Window_AlreadyBuyTip* Window_AlreadyBuyTip::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_AlreadyBuyTip>(
      WindowName::Window_AlreadyBuyTip);
}

Window_AlreadyBuyTip* Window_AlreadyBuyTip::GetWindow() {
  return WindowManager::Instance()->GetWindow<Window_AlreadyBuyTip>(
      WindowName::Window_AlreadyBuyTip);
}

void Window_AlreadyBuyTip::Awake() {
  auto child = [this](const char* name) -> engine::Ref<engine::GameObject> {
    // Looks at direct children only and passes over dead ones; a missing panel stays null, which
    // SetShown accepts.
    for (auto& c : gameObject()->children())
      if (c->IsAlive() && c->name() == name) return engine::Ref<engine::GameObject>(c.get());
    return nullptr;
  };
  tipPanel = child("TipsPanel");
  firstBuyPanel = child("FirstBuyPanel");
  m_NoCanBuyPanel = child("NoCanBuyPanel");
  ShowPanels(false, false, false);
  if (m_TipImage)
    m_AspectRatioFitter = m_TipImage->gameObject()->GetComponent<engine::AspectRatioFitter>();
  if (auto* rect = engine::RectTransform::Of(gameObject()))
    initPos = rect->anchoredPosition() + engine::Vector2{0, 50};
}

void Window_AlreadyBuyTip::Init(WindowName Name) {
  WindowBase::Init(Name);
}

void Window_AlreadyBuyTip::SetShown(engine::GameObject* object, bool shown) {
  // Objects already in the wanted state are left alone, so repeated calls do not set the active
  // flag again.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void Window_AlreadyBuyTip::SetShown(engine::Image* image, bool shown) {
  if (image) SetShown(image->gameObject(), shown);
}

void Window_AlreadyBuyTip::ShowPanels(bool tips, bool first, bool none) {
  SetShown(tipPanel.get(), tips);
  SetShown(firstBuyPanel.get(), first);
  SetShown(m_NoCanBuyPanel.get(), none);
}

void Window_AlreadyBuyTip::OpenPanel(int type) {
  switch (static_cast<TipPanelType>(type)) {
    case TipPanelType::AlreadyBuy:
      ShowPanels(true, false, false);
      break;
    case TipPanelType::FirstBuy:
      ShowPanels(false, true, false);
      break;
    case TipPanelType::NoCanBuy:
      ShowPanels(false, false, true);
      break;
    default:
      break;
  }
}

std::vector<std::shared_ptr<TipsInfo>> Window_AlreadyBuyTip::MissionTips() const {
  std::vector<std::shared_ptr<TipsInfo>> out;
  if (!GameDataManager::tipData) return out;
  // A mission owns the ids from m_MissionId + 1 to m_MissionId + 999, so 3000 covers 3001 to 3999.
  for (auto& row : GameDataManager::tipData->TipConsume)
    if (row && row->ID >= m_MissionId + 1 && row->ID <= m_MissionId + 999) out.push_back(row);
  return out;
}

std::shared_ptr<TipsInfo> Window_AlreadyBuyTip::NextBuyableTip() const {
  // Table order decides what is sold next: the first row whose condition allows buying and that is
  // not unlocked yet.
  for (auto& row : MissionTips())
    if (IsTipBuyable(row->condition) && !GameDataManager::IsTipUnLock(row->ID)) return row;
  return nullptr;
}

// Tells callers whether another tip can be bought now. If so it shows the price and turns on the
// next arrow, since that arrow does the buying; if not it hides the badge and leaves the arrow to
// the caller.
bool Window_AlreadyBuyTip::ShowNextBadge() {
  auto next = NextBuyableTip();
  if (!next) {
    SetShown(m_NextBuyImage.get(), false);
    return false;
  }
  SetShown(m_NextBuyImage.get(), true);
  if (m_NextTipGold) m_NextTipGold->set_text(std::to_string(next->useGold));
  SetShown(m_BtnNextImage.get(), true);
  return true;
}

void Window_AlreadyBuyTip::Open() {
  WindowBase::Open();
  // A mission with enum value 0 gets 1000 and one with value 7 gets 8000. ShowTyep depends on this
  // range, so it has to be set first.
  m_MissionId = (static_cast<int>(MissionManager::nowMissionName) + 1) * 1000;
  ShowTyep();
}

void Window_AlreadyBuyTip::Close() {
  WindowBase::Close();
  nowIndex = 0;
  nowMisAreadyBuyTipIDs.clear();
}

void Window_AlreadyBuyTip::ShowTyep() {
  auto tips = MissionTips();
  bool anyBought = false, anyBuyable = false;
  for (auto& row : tips) {
    if (GameDataManager::IsTipUnLock(row->ID)) anyBought = true;
    // Tips already bought count here too, but the flag matters only when none was bought.
    if (IsTipBuyable(row->condition)) anyBuyable = true;
  }
  if (anyBought) {
    // Comes before EnterPages, which may switch to the nothing-to-buy panel or close the window.
    ShowPanels(true, false, false);
    EnterPages();
  } else if (anyBuyable) {
    ShowPanels(false, true, false);
  } else {
    ShowPanels(false, false, true);
  }
}

void Window_AlreadyBuyTip::NoCanBuyEnding() {
  SetShown(m_BtnNextImage.get(), false);
  ShowPanels(false, false, true);
}

void Window_AlreadyBuyTip::EnterPages() {
  SetShown(m_NextBuyImage.get(), false);
  nowMisAreadyBuyTipIDs.clear();
  // Pages follow the order of TipIDs, not that of the table.
  if (GameDataManager::gameTips)
    for (int id : GameDataManager::gameTips->TipIDs) {
      // A bought id whose row left the table has no picture or condition
      // to show: it gets no page.
      bool inRange = id >= m_MissionId + 1 && id <= m_MissionId + 999;
      if (inRange && GameDataManager::tipData && GameDataManager::tipData->GetTipInfoByID(id))
        nowMisAreadyBuyTipIDs.push_back(std::to_string(id));
    }
  if (nowMisAreadyBuyTipIDs.empty()) {
    Close();
    return;
  }
  SetShown(m_BtnPreImage.get(), false);
  auto done = [](const std::string& id) {
    // tipData needs no check here: an id got into the list only because the table gave a row for
    // it.
    auto row = GameDataManager::tipData->GetTipInfoByID(std::stoi(id));
    return row && IsTipDone(row->condition);
  };
  const int count = static_cast<int>(nowMisAreadyBuyTipIDs.size());
  if (count == 1) {
    SetShown(m_BtnNextImage.get(), true);
    ShowLastImage();
    // The ending replaces the only page when nothing can be bought and that page's tip is done.
    // While the tip is not done, its page stays in view.
    if (!ShowNextBadge() && done(nowMisAreadyBuyTipIDs[0])) {
      SetShown(m_BtnPreImage.get(), true);
      NoCanBuyEnding();
    }
    return;
  }
  int open = -1;
  // Opens on the first bought tip that is not done. Of four pages with the first two done, open is
  // 2, and that page is shown with both arrows.
  for (int i = 0; i < count && open < 0; ++i)
    if (!done(nowMisAreadyBuyTipIDs[i]) && std::stoi(nowMisAreadyBuyTipIDs[i]) > 0) open = i;
  if (open >= 0) {
    nowIndex = open;
    // On the last page the next arrow can buy, so the badge is looked up; on an earlier one it
    // just turns the page.
    if (open == count - 1) {
      SetShown(m_NextBuyImage.get(), false);
      ShowNextBadge();
      SetShown(m_BtnPreImage.get(), true);
      ShowLastImage();
    } else {
      SetShown(m_BtnPreImage.get(), open != 0);
      SetShown(m_BtnNextImage.get(), true);
      ShowImage(open);
    }
    return;
  }
  // All bought tips are done. The last page is still drawn, so that going back from the ending
  // panel finds it underneath.
  ShowLastImage();
  SetShown(m_BtnPreImage.get(), true);
  SetShown(m_BtnNextImage.get(), true);
  if (!ShowNextBadge()) NoCanBuyEnding();
}

void Window_AlreadyBuyTip::ShowImage(int index) {
  if (index < 0 || index >= static_cast<int>(nowMisAreadyBuyTipIDs.size())) return;
  // Callers rely on nowIndex being the shown page once this returns; a refused index leaves it
  // unchanged.
  nowIndex = index;
  const std::string& id = nowMisAreadyBuyTipIDs[index];
  auto row =
      GameDataManager::tipData ? GameDataManager::tipData->GetTipInfoByID(std::stoi(id)) : nullptr;
  SetShown(m_AlreadyGetImg.get(), row && IsTipDone(row->condition));
  if (m_TipImage) {
    std::shared_ptr<engine::Sprite> sprite;
    if (row)
      sprite = AssetBundleManager::Instance().LoadAsset<engine::Sprite>(
          MissionManager::nowMissionName, row->picName);
    m_TipImage->set_sprite(sprite);
    // An 800 by 400 sprite gives 2; a height of 0 would divide by zero, so the former ratio stays.
    if (sprite && m_AspectRatioFitter && sprite->size.y > 0)
      m_AspectRatioFitter->set_aspectRatio(sprite->size.x / sprite->size.y);
  }
  // Undoes any scrolling done on the page shown before.
  if (m_TipImageConent) m_TipImageConent->set_anchoredPosition({0, 0});
  if (m_Describe) {
    TipManager* tm = TipManager::Instance();
    m_Describe->set_text(tm ? tm->GetTipWord(id) : std::string());
  }
  if (m_PicName) m_PicName->set_text(GameDataManager::IsDebugTest ? id : std::string());
}

bool Window_AlreadyBuyTip::isShowLast(int index) const {
  return index == static_cast<int>(nowMisAreadyBuyTipIDs.size()) - 1;
}

void Window_AlreadyBuyTip::ShowLastImage() {
  if (nowMisAreadyBuyTipIDs.empty()) return;
  ShowImage(static_cast<int>(nowMisAreadyBuyTipIDs.size()) - 1);
  if (m_MaskImage) m_MaskImage->set_alpha(100.0f / 255.0f);
}

void Window_AlreadyBuyTip::NowUnlockImage(int ID) {
  // On a purchase nowIndex has already stepped past the end: with three pages it is 3, so the new
  // tip goes in at 3 and becomes the last page. The clamp keeps the insert position within the
  // list.
  int at = std::min<int>(std::max(nowIndex, 0), static_cast<int>(nowMisAreadyBuyTipIDs.size()));
  nowMisAreadyBuyTipIDs.insert(nowMisAreadyBuyTipIDs.begin() + at, std::to_string(ID));
  ShowImage(at);
  if (isShowLast(at) && m_MaskImage) m_MaskImage->set_alpha(100.0f / 255.0f);
  SetShown(m_BtnPreImage.get(), true);
}

void Window_AlreadyBuyTip::OnBtnPreTouch() {
  SoundManager::PlayClick();
  // Read before the panel is hidden at the end, as the two cases go back differently: from a page
  // to the one before it, from the ending panel to the page under it.
  bool noneShown = m_NoCanBuyPanel && m_NoCanBuyPanel->activeSelf();
  if (!noneShown && nowIndex - 1 >= 0) {
    SetShown(m_BtnNextImage.get(), true);
    ShowImage(nowIndex - 1);
    if (nowIndex == 0) SetShown(m_BtnPreImage.get(), false);
    SetShown(m_NextBuyImage.get(), false);
  } else if (noneShown) {
    if (nowIndex == 0) {
      SetShown(m_BtnPreImage.get(), false);
      SetShown(m_BtnNextImage.get(), true);
    }
    // Back from the nothing-to-buy panel to the page under it.
    if (!nowMisAreadyBuyTipIDs.empty()) SetShown(tipPanel.get(), true);
  }
  SetShown(m_NoCanBuyPanel.get(), false);
}

bool Window_AlreadyBuyTip::PayForTip(const std::shared_ptr<TipsInfo>& tip) {
  // A replayed case is measured against 999 points and is not charged.
  bool replay = GameDataManager::Instance().isCaseBackGame;
  int points = replay ? 999 : GameDataManager::TipNum();
  if (points < tip->useGold) {
    // When points are short the window closes, which also empties the pages, so a caller has to
    // stop on false.
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowTipNumNotEnough();
    Close();
    return false;
  }
  if (!replay) {
    GameDataManager::set_TipNum(GameDataManager::TipNum() - tip->useGold);
    GameAnalysis::OnUse("查看提示_" + std::to_string(tip->ID), tip->useGold);
  }
  return true;
}

void Window_AlreadyBuyTip::OnBtnNextTouch() {
  SoundManager::PlayClick();
  ++nowIndex;
  const int count = static_cast<int>(nowMisAreadyBuyTipIDs.size());
  if (count > 1) SetShown(m_BtnPreImage.get(), true);
  if (nowIndex < count) {
    ShowImage(nowIndex);
    if (isShowLast(nowIndex)) {
      if (m_MaskImage) m_MaskImage->set_alpha(100.0f / 255.0f);
      ShowNextBadge();
    }
    return;
  }
  auto next = NextBuyableTip();
  if (!next) {
    // Takes back the step, so that nowIndex stays on the last page and the back button returns to
    // it from the panel.
    --nowIndex;
    SetShown(m_BtnNextImage.get(), false);
    SetShown(m_NoCanBuyPanel.get(), true);
    SetShown(firstBuyPanel.get(), false);
    SetShown(m_BtnPreImage.get(), true);
    return;
  }
  if (!PayForTip(next)) return;
  // The unlock is recorded before ShowNextBadge searches again, as that search has to pass over
  // the tip just bought.
  next->unlock = true;
  GameDataManager::AddUnLockTip(next->ID);
  NowUnlockImage(next->ID);
  if (!ShowNextBadge() && m_NextTipGold) m_NextTipGold->set_text("");
}

void Window_AlreadyBuyTip::Btn_FirstPanelBuyTip() {
  if (GameDataManager::TipNum() <= 0) {
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowTipNumNotEnough();
    Close();
    return;
  }
  OnBtnBuyPuzzles();
}

void Window_AlreadyBuyTip::OnBtnBuyPuzzles() {
  SoundManager::PlayClick();
  auto first = NextBuyableTip();
  if (!first) {
    SetShown(m_NoCanBuyPanel.get(), true);
    return;
  }
  if (!PayForTip(first)) return;
  first->unlock = true;
  GameDataManager::AddUnLockTip(first->ID);
  // Chooses the panel afresh; the tip just bought now counts, so the pages take the place of the
  // first-purchase panel.
  ShowTyep();
}

void Window_AlreadyBuyTip::Btn_GoClue() {
  // When this check holds, a floating text is shown instead and the window stays open.
  if (GameDataManager::Instance().IsMissionClueAnalyzeAll()) {
    if (UIRoot* root = UIRoot::Instance())
      root->ShowFloatingText(LanguageManager::GetText("SYS1111"));
    return;
  }
  OpenAnalyzeThroughHook(1, 1);
  SoundManager::PlayClick();
  Close();
}

void Window_AlreadyBuyTip::Btn_GoGuess() {
  if (GameDataManager::Instance().IsMissionGuessAllVerify()) {
    if (UIRoot* root = UIRoot::Instance())
      root->ShowFloatingText(LanguageManager::GetText("SYS1112"));
    return;
  }
  OpenAnalyzeThroughHook(2, 1);
  SoundManager::PlayClick();
  Close();
}

void Window_AlreadyBuyTip::Btn_GoCloseCase() {
  // Opens without a check, unlike the two buttons above; the second argument sets it apart from
  // Btn_GoGuess.
  OpenAnalyzeThroughHook(2, 2);
  SoundManager::PlayClick();
  Close();
}

void Window_AlreadyBuyTip::Btn_GoStore() {
  SoundManager::PlayClick();
  Window_Store::OpenWindow();
  Close();
}

void Window_AlreadyBuyTip::Btn_FirstPanelClose() {
  SoundManager::PlayClick();
  Close();
}
