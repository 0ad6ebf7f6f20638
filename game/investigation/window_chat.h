#pragma once
// The dialogue window: plays a paragraph of chat lines one tap at a time,
// each with its speaker's portrait and name plate and a typewriter, then
// hands the paragraph to the rules helper, which grants what it unlocks and
// calls the caller back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Tweener;
struct Sprite;
}  // namespace engine
class ChatRole;

class Window_Chat : public WindowBase {
  ZK_COMPONENT(Window_Chat, WindowBase)
 public:
  using FinishedCallBack = std::function<void(const std::string& ParagraphId)>;
  // Placeholder replacements, applied in this order.
  using ReplaceDic = std::vector<std::pair<std::string, std::string>>;
  static void Bind(engine::TypeBuilder<Window_Chat>& b);

  static Window_Chat* OpenWindow();
  static Window_Chat* GetWindow();

  engine::Ref<engine::Image> m_MaskImage;
  // [0] the left speaker's, [1] the right speaker's.
  std::vector<engine::Ref<engine::Text>> m_ChNameTexts;
  std::vector<engine::Ref<engine::RectTransform>> m_ChNameBgTrans;
  engine::Ref<engine::Text> m_ContentText;
  engine::Ref<engine::RectTransform> m_CursorTrans;
  engine::Ref<ChatRole> m_LeftChatRole;
  engine::Ref<ChatRole> m_RightChatRole;
  engine::Ref<engine::GameObject> m_PhoneImage;
  std::shared_ptr<engine::Sprite> m_DefaultMaskSprite;
  float m_PerWordSpeed = 0.05f;

  std::string m_ParagraphId;
  std::vector<std::string> m_TextsId;
  int m_NowIndex = 0;
  bool m_IsBegin = false;
  bool m_IsTypeWord = false;
  bool m_IsFirst = true;
  bool m_IsSave = true;
  FinishedCallBack m_FinishedCallBack;
  std::optional<std::string> m_FirstAddStr;
  std::optional<ReplaceDic> m_ReplaceDic;
  // The detective's generic lines: spoken by the second lead in its mode.
  std::vector<std::string> specialChatID;
  // Follows the lines: called with each line id as it is shown.
  std::function<void(const std::string& lineId)> OnContextCall;

  // Null when the paragraph has no lines: then the window closes and the
  // callback runs at once with the id.
  Window_Chat* StartChat(const std::string& paragraphId, FinishedCallBack finishedCallBack,
                         bool isSave);
  // With a prefix before every line's text (saved).
  Window_Chat* StartChat(const std::string& addStr, const std::string& paragraphId,
                         FinishedCallBack finishedCallBack);
  // With replacements in every line's text, kept for the window's later
  // paragraphs until replaced (saved).
  Window_Chat* StartChat(const ReplaceDic& replaceDic, const std::string& ChatID,
                         FinishedCallBack finishedCallBack);
  // Adds to the callback already set: both run, the old one first.
  void SetFinishCallBack(FinishedCallBack callBack);

  void Btn_ContentClick();
  void DelayStart();
  void CloseChat();

  void Init(WindowName Name) override;
  void Open() override;
  void Close() override;

  // The line as shown so far, and the phone overlay's state.
  std::string ShownTextForTests() const;
  bool PhoneShownForTests() const;

 private:
  void SetContentText();

  std::shared_ptr<engine::Tweener> m_CursorTweener;
  std::shared_ptr<engine::Tweener> m_TextTweener;
};
