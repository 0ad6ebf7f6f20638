/*
 * Runs a carousel of game pictures that turns by timer or by click. Start collects the list
 * entries, shows the first picture and queues the first turn. Each turn goes through CrossFadeTo,
 * whose completion queues the next one, so the carousel keeps itself going. A click first cancels
 * the queued turn and kills the running tweens, then joins the same path; m_Index holds the
 * current row throughout.
 */
#include "game/shell/window_more_game.h"

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_more_game_item.h"
#include "game/state/game_data_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(Window_MoreGame);

namespace {
// The name the waiting turn is started under, which lets CancelNextGame stop it.
constexpr const char* kNextGame = "NextGame";
// The cursor's height for row 0; each further row lies 64 units lower, so row 2 is at 222.5263 -
// 128 = 94.5263.
constexpr float kCursorTop = 222.5263f;
constexpr float kCursorStep = -64.0f;
}  // namespace

void Window_MoreGame::Bind(engine::TypeBuilder<Window_MoreGame>& b) {
  b.Field("m_ItemGooglePlayParent", &Window_MoreGame::m_ItemGooglePlayParent)
      .Field("m_ItemTapTapParent", &Window_MoreGame::m_ItemTapTapParent)
      .Field("m_ItemM3839Parent", &Window_MoreGame::m_ItemM3839Parent)
      .Field("m_ItemIOSParent", &Window_MoreGame::m_ItemIOSParent)
      .Field("m_ItemM4399Parent", &Window_MoreGame::m_ItemM4399Parent)
      .Field("m_BgImage1", &Window_MoreGame::m_BgImage1)
      .Field("m_BgImage2", &Window_MoreGame::m_BgImage2)
      .Field("m_CursorTran", &Window_MoreGame::m_CursorTran)
      .Field("m_DownImage", &Window_MoreGame::m_DownImage)
      .Handler("Btn_Select", &Window_MoreGame::Btn_Select)
      .Handler("Btn_BGClick", &Window_MoreGame::Btn_BGClick)
      .Handler("Btn_Close", &Window_MoreGame::Btn_Close);
}

Window_MoreGame* Window_MoreGame::OpenWindow() {
  // The result is null whether or not the hook is set, so a caller must not use it as a window.
  if (Investigation().OpenMoreGame) Investigation().OpenMoreGame();
  return nullptr;
}

void Window_MoreGame::ChangeImageSprite(const std::string& /*abName*/, engine::Image* image,
                                        const std::string& spriteName) {
  if (!image) {
    engine::Debug::LogError("srcImage is null");
    return;
  }
  image->set_sprite(
      AssetBundleManager::Instance().LoadAsset<engine::Sprite>("commtex", spriteName));
}

void Window_MoreGame::Start() {
  for (auto* list : {&m_ItemGooglePlayParent, &m_ItemTapTapParent, &m_ItemM3839Parent,
                     &m_ItemIOSParent, &m_ItemM4399Parent})
    if (*list) (*list)->gameObject()->SetActive(false);
  if (m_ItemIOSParent) {
    engine::GameObject* list = m_ItemIOSParent->gameObject();
    list->SetActive(true);
    engine::Ref<Window_MoreGame> self(this);
    for (int i = 0; i < list->childCount(); ++i) {
      auto* entry = list->GetChild(i)->GetComponent<Window_MoreGameItem>();
      if (!entry) continue;
      entry->OnClickCall = [self](Window_MoreGameItem* item) {
        if (self) self->BtnClickItem(item);
      };
      // The index is the position in items, not among the children: if child 1 has no item
      // component, children 0 and 2 get indexes 0 and 1. BtnClickItem relies on this when it
      // copies the index into m_Index.
      entry->SetIndex(static_cast<int>(items.size()));
      items.emplace_back(entry);
    }
  }
  // An empty list has nothing to show or turn.
  if (!items.empty()) {
    if (m_BgImage1) m_BgImage1->set_sprite(items[0]->m_BigSprite);
    if (m_BgImage2) m_BgImage2->set_sprite(items[0]->m_BigSprite);
    ScheduleNextGame();
  }
  const int language = GameDataManager::Language();
  ChangeImageSprite("commtex", m_DownImage.get(),
                    language == 1   ? "gm_free_cn"
                    : language == 6 ? "gm_free_jp"
                                    : "gm_free_en");
  GameAnalysis::OpenMoreGame();
}

// Static, with the window passed as a Ref by value, so the waiting coroutine can tell after 3 s
// whether the window still exists.
engine::Routine Window_MoreGame::NextGameLater(engine::Ref<Window_MoreGame> self) {
  co_await engine::WaitSeconds(kSecondsPerGame);
  if (self) self->NextGame();
}

void Window_MoreGame::ScheduleNextGame() {
  // No turn is queued while the window is inactive in the hierarchy.
  if (gameObject()->activeInHierarchy()) StartCoroutine(NextGameLater(this), kNextGame);
}

void Window_MoreGame::CancelNextGame() {
  StopCoroutine(kNextGame);
}

void Window_MoreGame::NextGame() {
  if (items.empty()) return;
  // Wraps to the first game after the last: with three items, 2 is followed by 0.
  m_Index = m_Index + 1 >= static_cast<int>(items.size()) ? 0 : m_Index + 1;
  ItemMove(items[m_Index].get());
}

void Window_MoreGame::KillTweens() {
  engine::DOKill(m_BgImage1.get());
  engine::DOKill(m_BgImage2.get());
  engine::DOKill(m_CursorTran.get());
}

// The first image fades in with the new picture while the second fades out the old one. At the end
// the second takes over the new picture at full alpha, so the next fade can reset the first to 0
// without a gap. The next turn is queued only then, which puts automatic turns 0.5 + 3 = 3.5 s
// apart. Without both images only the cursor moves and no turn is queued.
void Window_MoreGame::CrossFadeTo(const std::shared_ptr<engine::Sprite>& picture, int cursorRow) {
  if (m_BgImage1 && m_BgImage2) {
    m_BgImage1->set_sprite(picture);
    m_BgImage1->set_alpha(0);
    engine::DOFade(m_BgImage2.get(), 0, 0.5);
    engine::Ref<Window_MoreGame> self(this);
    engine::DOFade(m_BgImage1.get(), 1, 0.5)->OnComplete([self, picture] {
      if (!self) return;
      if (self->m_BgImage2) {
        self->m_BgImage2->set_sprite(picture);
        self->m_BgImage2->set_alpha(1);
      }
      self->ScheduleNextGame();
    });
  }
  if (m_CursorTran)
    engine::DOAnchorPosY(m_CursorTran.get(), cursorRow * kCursorStep + kCursorTop, 0.5);
}

void Window_MoreGame::ItemMove(Window_MoreGameItem* entry) {
  if (!entry) return;
  engine::Debug::Log((entry->m_GameName ? entry->m_GameName->text() : std::string()) + "_" +
                     std::to_string(m_Index));
  CrossFadeTo(entry->m_BigSprite, m_Index);
}

void Window_MoreGame::BtnClickItem(Window_MoreGameItem* entry) {
  if (!entry) return;
  SoundManager::PlayClick();
  CancelNextGame();
  // Set before ItemMove, which takes the cursor row from m_Index; the automatic turns then go on
  // from the clicked game.
  m_Index = entry->m_Index;
  KillTweens();
  ItemMove(entry);
}

void Window_MoreGame::Btn_Select(int index) {
  SoundManager::PlayClick();
  CancelNextGame();
  // The button's index counts from 1: 3 loads the sprite "game3" and selects row 2.
  m_Index = index - 1;
  KillTweens();
  auto picture = AssetBundleManager::Instance().LoadAsset<engine::Sprite>(
      "commtex", "game" + std::to_string(index));
  CrossFadeTo(picture, index - 1);
}

void Window_MoreGame::Btn_BGClick() {
  SoundManager::PlayClick();
  engine::Application::OpenURL("");
}

void Window_MoreGame::Btn_Close() {
  SoundManager::PlayClick();
  Close();
}
