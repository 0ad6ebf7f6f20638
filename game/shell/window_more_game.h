#pragma once
// The more-games carousel, window 13: a large picture per game that
// cross-fades to the next every 3 s, a cursor beside the list. Its opener
// opens the channel's more-games page instead, so the game never shows it.
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "game/shell/window_base.h"

namespace engine {
class Image;
class RectTransform;
struct Sprite;
class Transform;
}  // namespace engine
class Window_MoreGameItem;

class Window_MoreGame : public WindowBase {
  ZK_COMPONENT(Window_MoreGame, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_MoreGame>& b);
  // Opens the channel's more-games page; no window.
  static Window_MoreGame* OpenWindow();
  // The sprite from "commtex", whatever bundle is named.
  static void ChangeImageSprite(const std::string& abName, engine::Image* image,
                                const std::string& spriteName);

  engine::Ref<engine::Transform> m_ItemGooglePlayParent;
  engine::Ref<engine::Transform> m_ItemTapTapParent;
  engine::Ref<engine::Transform> m_ItemM3839Parent;
  engine::Ref<engine::Transform> m_ItemIOSParent;
  engine::Ref<engine::Transform> m_ItemM4399Parent;
  engine::Ref<engine::Image> m_BgImage1;
  engine::Ref<engine::Image> m_BgImage2;
  engine::Ref<engine::RectTransform> m_CursorTran;
  engine::Ref<engine::Image> m_DownImage;
  int m_Index = 0;
  std::vector<engine::Ref<Window_MoreGameItem>> items;

  static constexpr double kSecondsPerGame = 3;

  void Start() override;
  void NextGame();
  void ItemMove(Window_MoreGameItem* entry);
  void BtnClickItem(Window_MoreGameItem* entry);
  void Btn_Select(int index);
  void Btn_BGClick();
  void Btn_Close();

 private:
  void ScheduleNextGame();
  void CancelNextGame();
  void KillTweens();
  void CrossFadeTo(const std::shared_ptr<engine::Sprite>& picture, int cursorRow);
  static engine::Routine NextGameLater(engine::Ref<Window_MoreGame> self);
};
