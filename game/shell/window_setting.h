#pragma once
// The settings window, window 7: language, sound, the store, the rating
// link, the more-games page, the way home to the hub and the notification
// reward; on hard-core channels the mail and privacy entries instead.
#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class Window_Setting : public WindowBase {
  ZK_COMPONENT(Window_Setting, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Setting>& b);
  static Window_Setting* OpenWindow();

  engine::Ref<engine::Text> m_TitleText;
  engine::Ref<engine::Text> m_LanguageTitleText;
  engine::Ref<engine::Text> m_LanguageText;
  engine::Ref<engine::Text> m_SoundTitleText;
  engine::Ref<engine::Text> m_SoundText;
  engine::Ref<engine::RectTransform> m_MaskTrans;
  engine::Ref<engine::RectTransform> m_LanguageBgTrans;
  engine::Ref<engine::GameObject> m_MoreGameGo;
  engine::Ref<engine::GameObject> m_LinkGo;
  engine::Ref<engine::GameObject> m_NotfGo;
  engine::Ref<engine::GameObject> m_LanguageObj;
  engine::Ref<engine::GameObject> m_MailObj;
  engine::Ref<engine::GameObject> m_PrivateObj;
  engine::Ref<engine::GameObject> m_NotAword;
  // The language whose texts the window shows.
  int m_NowLanguage = 0;

  void Init(WindowName Name) override;
  void Open() override;

  void RefreshLanguage();
  void Btn_LanguageClick();
  void Btn_SoundClick();
  void Btn_Like();
  void Btn_MoreGame();
  void Btn_Store();
  void Btn_Home();
  void Btn_OpenNotification();
  void Btn_Privacy();
  void Btn_Terms();
  void Btn_OpenDebug() {}

  // The language after `language` in the button's cycle (1, 2, 6).
  static int NextLanguage(int language);
};
