/*
 * Puts the game into case 1 and lets a test write its own dialogue into the global paragraph and
 * speaker tables, then play it with taps on the real window. SetUp has to run first, as the
 * helpers rely on the booted game. Paragraphs must be registered before the code under test starts
 * them. Nothing here removes them again.
 */
#include "chat_fixture.h"

#include "game/investigation/game_factory.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_unlocktip_reveal.h"
#include "sdk/ad_manager.h"

namespace investigation_testing {

void ChatTest::SetUp() {
  ScreenTest::SetUp();
  EnterCase1();
  GameFactory::ResetForTests();
  AdManager::Init();
  // A fresh case has no reasoning-map save yet.
  if (!GameDataManager::missonGRMapData)
    GameDataManager::missonGRMapData = std::make_shared<GuessReasonMapData>();
}

void ChatTest::Paragraph(const std::string& id, std::vector<std::string> lines,
                         const std::string& roles, const std::string& guess,
                         const std::string& clues, const std::string& call) {
  auto p = std::make_shared<ChatIdData>();
  p->ID = id;
  p->ChatID = std::move(lines);
  p->RoleID = roles;
  p->GuessID = guess;
  p->ClueID = clues;
  p->Call = call;
  GameDataManager::m_ChatParagraphDic[id] = p;
}

void ChatTest::Speaker(const std::string& lineId, const std::string& roleId) {
  GameDataManager::m_ChatManDic[lineId] = roleId;
}

void ChatTest::Tap() {
  ASSERT_NE(Chat(), nullptr);
  Press(Chat()->gameObject(), "Mask");
}

void ChatTest::TapToEnd(int limit) {
  // With no dialogue open this does nothing and reports no failure, so a test that needs one has
  // to check ChatOpen() itself.
  if (!ChatOpen()) return;
  // A paragraph started by this one's end is left to play.
  const std::string playing = Chat()->m_ParagraphId;
  for (int i = 0; i < limit && ChatOpen() && Chat()->m_IsBegin && Chat()->m_ParagraphId == playing;
       ++i)
    Tap();
}

std::string ChatTest::RevealShown() {
  auto* pop = dynamic_cast<Window_UnLockTip*>(
      WindowManager::Instance()->FindWindow(WindowName::Window_UnLockTip));
  if (!pop || !pop->IsOpen) return "";
  // The panels are tried in this order and the first active one is named; an unset reference is
  // skipped.
  for (auto* p : {pop->m_UnLockRole.get(), pop->m_unLockGuess.get(), pop->m_FindNewTip.get()})
    if (p && p->activeSelf()) return p->name();
  return "";
}

void ChatTest::CloseReveal() {
  auto* pop = dynamic_cast<Window_UnLockTip*>(
      WindowManager::Instance()->FindWindow(WindowName::Window_UnLockTip));
  ASSERT_NE(pop, nullptr);
  pop->Btn_CloseTip();
}

}  // namespace investigation_testing
