/*
 * Plays a paragraph of dialogue as a small state machine driven by taps. StartChat loads the line
 * ids and shows the first line; Btn_ContentClick then completes the typing, moves on, or ends the
 * paragraph through CloseChat. SetContentText does the work for a line: it settles the speaker,
 * builds the text, places the portrait and starts the typewriter. m_NowIndex holds the next line
 * to show, m_IsTypeWord tells whether typing is still running, and m_IsBegin blocks taps outside a
 * paragraph. The window closes before the finish callback runs, so that the callback can start
 * another paragraph in it.
 */
#include "game/investigation/window_chat.h"

#include <algorithm>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/text_tweener.h"
#include "engine/ui_tweens.h"
#include "game/investigation/chat_lines.h"
#include "game/investigation/game_factory.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/chat_role.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(Window_Chat);

namespace {

constexpr const char* kMainRole = "Role1001";
constexpr const char* kSecondLead = "Role1002";
// The second lead's own portrait in case 4.
constexpr const char* kSecondLeadCase4 = "Role1031";

// Case 8 has its own wording of these.
const std::vector<std::string>& Case8Variants() {
  static const std::vector<std::string> ids{"S6062",  "S6063",  "SA1065", "SA1066", "SA1067",
                                            "SA1068", "SA1069", "SA1070", "S6069",  "S6070",
                                            "S6071",  "S6072",  "S6064"};
  return ids;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty pattern is found at every position, so the loop would keep inserting text without
  // end.
  if (from.empty()) return;
  // The search goes on behind the inserted text, so a replacement that contains its own
  // placeholder is not expanded again: replacing "a" by "aa" in "ab" gives "aab" and stops.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void Window_Chat::Bind(engine::TypeBuilder<Window_Chat>& b) {
  b.Field("m_MaskImage", &Window_Chat::m_MaskImage)
      .Field("m_ChNameTexts", &Window_Chat::m_ChNameTexts)
      .Field("m_ChNameBgTrans", &Window_Chat::m_ChNameBgTrans)
      .Field("m_ContentText", &Window_Chat::m_ContentText)
      .Field("m_CursorTrans", &Window_Chat::m_CursorTrans)
      .Field("m_LeftChatRole", &Window_Chat::m_LeftChatRole)
      .Field("m_RightChatRole", &Window_Chat::m_RightChatRole)
      .Field("m_PhoneImage", &Window_Chat::m_PhoneImage)
      .Field("m_DefaultMaskSprite", &Window_Chat::m_DefaultMaskSprite)
      .Field("m_PerWordSpeed", &Window_Chat::m_PerWordSpeed)
      .Handler("Btn_ContentClick", &Window_Chat::Btn_ContentClick)
      .Handler("DelayStart", &Window_Chat::DelayStart);
}

Window_Chat* Window_Chat::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Chat>(WindowName::Window_Chat);
}

Window_Chat* Window_Chat::GetWindow() {
  return dynamic_cast<Window_Chat*>(WindowManager::Instance()->FindWindow(WindowName::Window_Chat));
}

void Window_Chat::Init(WindowName Name) {
  WindowBase::Init(Name);
  if (m_CursorTrans) {
    // Made once and left paused. Without auto-kill turned off and the endless loop, StartChat and
    // CloseChat could not play and pause the same tween for paragraph after paragraph.
    m_CursorTweener = engine::DOSizeDelta(m_CursorTrans.get(), {24, 20}, 0.5)
                          ->SetEase(engine::Ease::Linear)
                          ->SetLoops(-1, engine::LoopType::Yoyo)
                          ->SetAutoKill(false)
                          ->Paused();
  }
  if (m_MaskImage)
    if (UIRoot* root = UIRoot::Instance())
      if (auto* rect = m_MaskImage->gameObject()->GetComponent<engine::RectTransform>())
        rect->set_sizeDelta(root->m_FullScreenSize);
  // These are paragraph ids, compared with m_ParagraphId and not with the ids of single lines.
  specialChatID = {"SA1068", "SA1069", "SA1070", "SS1231", "S6070", "S6069",
                   "S6071",  "S6072",  "S6062",  "S6063",  "S6064", "SA1065",
                   "SA1066", "SA1067", "S6067",  "S60001", "S6099", "S6012"};
}

void Window_Chat::Open() {
  WindowBase::Open();
}

void Window_Chat::Close() {
  WindowBase::Close();
}

Window_Chat* Window_Chat::StartChat(const std::string& addStr, const std::string& paragraphId,
                                    FinishedCallBack finishedCallBack) {
  // Set before the shared StartChat because that call already shows the first line. The prefix
  // lasts until CloseChat resets it.
  m_FirstAddStr = addStr;
  return StartChat(paragraphId, std::move(finishedCallBack), true);
}

Window_Chat* Window_Chat::StartChat(const ReplaceDic& replaceDic, const std::string& ChatID,
                                    FinishedCallBack finishedCallBack) {
  m_ReplaceDic = replaceDic;
  return StartChat(ChatID, std::move(finishedCallBack), true);
}

Window_Chat* Window_Chat::StartChat(const std::string& paragraphId,
                                    FinishedCallBack finishedCallBack, bool isSave) {
  // The follower of the previous paragraph is dropped here, and the first line is shown before
  // this method returns. A caller that sets OnContextCall on the returned window therefore hears
  // of lines from the second one on.
  OnContextCall = nullptr;
  if (UIRoot* root = UIRoot::Instance()) root->HideWeakGuide();
  m_IsFirst = true;
  if (m_PhoneImage) m_PhoneImage->SetActive(false);
  // Cleared so that SetFinishCallBack below stores the new callback instead of chaining it behind
  // the one of the previous paragraph.
  m_FinishedCallBack = nullptr;
  m_TextsId.clear();
  engine::Debug::Log("--------=====对话ID=====---------------:" + paragraphId);
  m_TextsId = chat_lines::LinesOf(paragraphId);

  if (GameDataManager::IsNowMission(MissionName::Mission8) &&
      Contains(Case8Variants(), paragraphId)) {
    engine::Debug::Log("--------=====对话ID 2=====---------------:" + paragraphId);
    // The variant's id is the paragraph's id with a 1 appended, so S6062 looks up S60621. If that
    // has no lines, the general wording loaded above stays.
    std::vector<std::string> variant = chat_lines::LinesOf(paragraphId + "1");
    if (!variant.empty()) m_TextsId = std::move(variant);
  }

  if (m_TextsId.empty()) {
    engine::Debug::LogError("=====没有对话ID=====:" + paragraphId);
    // Closed before the callback: a callback that starts the next paragraph
    // must find the window open.
    m_IsBegin = false;
    if (m_TextTweener) m_TextTweener->Kill();
    Close();
    if (finishedCallBack) finishedCallBack(paragraphId);
    return nullptr;
  }

  SetFinishCallBack(std::move(finishedCallBack));
  m_ParagraphId = paragraphId;
  m_IsSave = isSave;
  m_NowIndex = 0;
  // The id with Pre in front marks a paragraph as begun; CloseChat saves the plain id once it has
  // been played to its end. A paragraph broken off midway has just the first mark.
  if (isSave) GameDataManager::SaveWatchChatData("Pre" + paragraphId);
  SetContentText();
  m_IsBegin = true;
  if (m_CursorTweener) m_CursorTweener->Play();
  return this;
}

void Window_Chat::SetFinishCallBack(FinishedCallBack callBack) {
  // Adding a callback joins it to the stored one, and both receive the same id. An empty callback
  // changes nothing, so it cannot erase one already set.
  if (m_FinishedCallBack && callBack) {
    m_FinishedCallBack = [first = std::move(m_FinishedCallBack),
                          second = std::move(callBack)](const std::string& id) {
      first(id);
      second(id);
    };
  } else if (callBack) {
    m_FinishedCallBack = std::move(callBack);
  }
}

void Window_Chat::SetContentText() {
  if (m_NowIndex < 0 || m_NowIndex >= static_cast<int>(m_TextsId.size())) return;
  const std::string lineId = m_TextsId[static_cast<size_t>(m_NowIndex)];
  engine::Debug::Log("=====对话子ID=====:" + lineId);

  auto found = GameDataManager::m_ChatManDic.find(lineId);
  std::optional<std::string> speaker;
  // A line without an entry has no speaker: its name and role stay empty and it takes the left
  // side.
  if (found != GameDataManager::m_ChatManDic.end()) speaker = found->second;

  auto& data = GameDataManager::Instance();
  const bool secondLeadMode = data.IsRole2Main;
  const bool special = Contains(specialChatID, m_ParagraphId);
  // In the second lead's mode the new speaker equals player below, so these lines move to the
  // right side and take the second lead's name. Lines without a speaker are left alone.
  if (secondLeadMode && special && speaker) speaker = kSecondLead;

  const std::string name = speaker ? chat_lines::SpeakerName(*speaker) : std::string();

  std::string text = LanguageManager::GetText(lineId);
  // The prefix is added before the replacements, so placeholders inside it are filled in as well.
  // Later pairs also work on the text that earlier pairs produced.
  if (m_FirstAddStr) text = *m_FirstAddStr + text;
  if (m_ReplaceDic)
    for (const auto& [from, to] : *m_ReplaceDic) ReplaceAll(text, from, to);

  const std::string face = chat_lines::FaceOf(lineId);

  // The player's character speaks from the right; everyone else from the
  // left, and the first left line of a paragraph clears the right slot.
  const std::string role = speaker.value_or("");
  const char* player = secondLeadMode ? kSecondLead : kMainRole;
  int side = 0;
  if (speaker && role == player) {
    side = 1;
    std::string portrait = role;
    // Just the picture changes here; the name was already taken from the speaker's own id.
    if (secondLeadMode && special && GameDataManager::IsNowMission(MissionName::Mission4))
      portrait = kSecondLeadCase4;
    if (m_RightChatRole) m_RightChatRole->ShowRole(portrait, face, false);
    if (m_LeftChatRole) m_LeftChatRole->GreyRole();
  } else {
    // Outside the second lead's mode this character talks from the left, with the portrait
    // mirrored.
    const bool mirrored = !secondLeadMode && role == kSecondLead;
    if (m_LeftChatRole) m_LeftChatRole->ShowRole(role, face, mirrored);
    if (m_RightChatRole) {
      m_RightChatRole->GreyRole();
      if (m_IsFirst) m_RightChatRole->ClearObj();
    }
  }
  m_IsFirst = false;

  chat_lines::ShowNamePlate(m_ChNameTexts, m_ChNameBgTrans, side, name);
  chat_lines::SetSideColours(m_ChNameTexts, m_ChNameBgTrans, side);

  if (m_ContentText) {
    // The old typewriter must stop first, or it would go on writing the previous line into the
    // same text field.
    if (m_TextTweener) m_TextTweener->Kill();
    m_TextTweener = chat_lines::TypeLine(m_ContentText.get(), text, m_PerWordSpeed,
                                         [this] { m_IsTypeWord = false; });
  }
  // Read back from the tween because TypeLine may return none, or one that is already complete.
  // Assuming that typing runs would then cost the player an extra tap.
  m_IsTypeWord =
      static_cast<bool>(m_TextTweener) && m_TextTweener->IsActive() && !m_TextTweener->IsComplete();
  // Now points at the line for the next tap. With two lines it is 1 after the first and 2 after
  // the second, which equals the size and makes the next tap close the chat.
  ++m_NowIndex;
  if (OnContextCall) OnContextCall(lineId);
}

void Window_Chat::Btn_ContentClick() {
  if (!m_IsBegin) return;
  // A tap during typing completes the current line and goes no further, so the player cannot skip
  // text not yet shown.
  if (m_IsTypeWord) {
    if (m_TextTweener) m_TextTweener->Complete(true);
    m_IsTypeWord = false;
    return;
  }
  SoundManager::PlayClick();
  if (m_NowIndex < static_cast<int>(m_TextsId.size()))
    SetContentText();
  else
    CloseChat();
}

void Window_Chat::DelayStart() {
  SetContentText();
  m_IsBegin = true;
}

void Window_Chat::CloseChat() {
  // Copied because a callback that starts the next paragraph overwrites m_ParagraphId.
  const std::string paragraphId = m_ParagraphId;
  if (m_IsSave) GameDataManager::SaveWatchChatData(paragraphId);
  m_FirstAddStr.reset();
  m_IsBegin = false;
  if (m_CursorTweener) m_CursorTweener->Pause();
  if (m_LeftChatRole) m_LeftChatRole->ClearObj();
  chat_lines::ClearPlates(m_ChNameTexts, m_ChNameBgTrans, m_ContentText.get());
  if (m_PhoneImage) m_PhoneImage->SetActive(false);
  // Closing has to come before ChatEndCall: done afterwards, it would shut a paragraph that the
  // callback has just started. m_ReplaceDic is not reset here, unlike the prefix.
  Close();
  GameFactory::ChatEndCall(paragraphId, m_FinishedCallBack);
}

std::string Window_Chat::ShownTextForTests() const {
  return m_ContentText ? m_ContentText->text() : std::string();
}

bool Window_Chat::PhoneShownForTests() const {
  return m_PhoneImage && m_PhoneImage->activeSelf();
}
