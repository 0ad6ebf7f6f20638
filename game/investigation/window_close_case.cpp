/*
 * Runs an accusation as a chain of callbacks. StartFlow takes the flow at m_FlowIndex and plays
 * its dialogue through StartChat; the end of that dialogue opens the answer step, and the answer
 * leads through animations and a second paragraph to NextFlow or to OfferRevive. The steps hold an
 * engine::Ref to the window and test it when they run, since animations and pop-ups may call back
 * after the window is gone. m_IsMaskTouch and m_IsBegin together decide whether a click moves the
 * dialogue on. The ways out each empty m_FinishedCallBack before calling it, so the caller hears
 * one result per run.
 */
#include "game/investigation/window_close_case.h"

#include <algorithm>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/chat_lines.h"
#include "game/investigation/choose_role.h"
#include "game/investigation/close_case_anims.h"
#include "game/investigation/close_case_items.h"
#include "game/investigation/close_case_pops.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/chat_role.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/widgets/ui_image_animation.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(Window_CloseCase);

namespace {

constexpr const char* kPortraitBundle = "commtex";
// Case 1's teaching close asks only these, with these guesses.
constexpr const char* kTeachingFlows[] = {"F1001", "F1002"};
constexpr const char* kTeachingGuesses[] = {"G1001", "G1002"};
constexpr int kTeachingHint = 1005;
// From the fourth flow on the revive offers gold only.
constexpr int kVideoFlows = 3;
// Where the suspect's portrait stands while the question is put; OnVerify slides it from here to 0
// before the evidence flies.
constexpr float kAskX = -373;

// True in case 1 until StartFlow marks the teaching close as done. The answer changes inside
// StartFlow, so code that depends on it has to test it before that mark is set.
bool TeachingClose() {
  return MissionManager::nowMissionName == MissionName::Mission1 &&
         !GameDataManager::IsCloseCaseOK_1();
}

bool IsTeachingFlow(const CloseCaseFlows& flow) {
  return std::any_of(std::begin(kTeachingFlows), std::end(kTeachingFlows),
                     [&](const char* id) { return flow.FlowID == id; });
}

// Matches "Role" anywhere in the id: a GuessID such as "Role1003" is answered from the suspect
// carousel, one such as "G1001" from the evidence list.
bool IsRoleFlow(const CloseCaseFlows& flow) {
  return flow.GuessID.find("Role") != std::string::npos;
}

void SetShown(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// Passes null through, so callers can test the component and its rect in a single `if`.
engine::RectTransform* RectOf(engine::Component* c) {
  return c ? engine::RectTransform::Of(c->gameObject()) : nullptr;
}

}  // namespace

void Window_CloseCase::Bind(engine::TypeBuilder<Window_CloseCase>& b) {
  b.Field("m_MaskImage", &Window_CloseCase::m_MaskImage)
      .Field("m_ChNameTexts", &Window_CloseCase::m_ChNameTexts)
      .Field("m_ChNameBgTrans", &Window_CloseCase::m_ChNameBgTrans)
      .Field("m_LeftChatRole", &Window_CloseCase::m_LeftChatRole)
      .Field("m_RightChatRole", &Window_CloseCase::m_RightChatRole)
      .Field("m_ContentText", &Window_CloseCase::m_ContentText)
      .Field("m_CursorTrans", &Window_CloseCase::m_CursorTrans)
      .Field("m_WCCItems", &Window_CloseCase::m_WCCItems)
      .Field("m_ChatObj", &Window_CloseCase::m_ChatObj)
      .Field("m_ChooseGuessObj", &Window_CloseCase::m_ChooseGuessObj)
      .Field("m_AskRoleImage", &Window_CloseCase::m_AskRoleImage)
      .Field("m_GuessInfoPop", &Window_CloseCase::m_GuessInfoPop)
      .Field("m_GuessList", &Window_CloseCase::m_GuessList)
      .Field("m_GuessAnim", &Window_CloseCase::m_GuessAnim)
      .Field("m_SucAnim", &Window_CloseCase::m_SucAnim)
      .Field("m_CloseCaseSucAnim", &Window_CloseCase::m_CloseCaseSucAnim)
      .Field("m_MoveGuessItem", &Window_CloseCase::m_MoveGuessItem)
      .Field("m_LastText", &Window_CloseCase::m_LastText)
      .Field("m_TextBg", &Window_CloseCase::m_TextBg)
      .Field("m_BinkImage", &Window_CloseCase::m_BinkImage)
      .Field("m_FloatingImage", &Window_CloseCase::m_FloatingImage)
      .Field("m_chooseRole", &Window_CloseCase::m_chooseRole)
      .Field("m_ExitBtn", &Window_CloseCase::m_ExitBtn)
      .Field("m_VideoGoPop", &Window_CloseCase::m_VideoGoPop)
      .Field("m_TestBtn", &Window_CloseCase::m_TestBtn)
      .Field("m_PerWordSpeed", &Window_CloseCase::m_PerWordSpeed)
      .Handler("Btn_ContentClick", &Window_CloseCase::Btn_ContentClick)
      .Handler("Btn_PassCloseCase", &Window_CloseCase::Btn_PassCloseCase);
}

Window_CloseCase* Window_CloseCase::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_CloseCase>(WindowName::Window_CloseCase);
}

// The dynamic_cast yields null both when no window is found and when the one found has another
// type.
Window_CloseCase* Window_CloseCase::GetWindow() {
  return dynamic_cast<Window_CloseCase*>(
      WindowManager::Instance()->FindWindow(WindowName::Window_CloseCase));
}

// Builds the list anew on each call, and m_FlowIndex counts in this list, not in the case's full
// one. Without close-case data the list is empty, which StartFlow treats as being past the last
// flow.
std::vector<CloseCaseFlows> Window_CloseCase::FlowsToPlay() {
  std::vector<CloseCaseFlows> flows;
  auto info = GameDataManager::Instance().GetCloseCaseData();
  if (!info) return flows;
  const bool case1 = MissionManager::nowMissionName == MissionName::Mission1;
  const bool teaching = TeachingClose();
  // In case 1 a flow stays when both sides of the comparison agree. While the teaching close is
  // pending, F1001 gives true == true and stays, while an F1003 would give false == true and drop
  // out; afterwards the two swap.
  for (const auto& flow : info->Flows)
    if (!case1 || IsTeachingFlow(flow) == teaching) flows.push_back(flow);
  return flows;
}

void Window_CloseCase::Init(WindowName Name) {
  WindowBase::Init(Name);
  if (m_CursorTrans) {
    // One endless up-and-down tween serves every paragraph: it is created paused and kept from
    // being killed, so StartChat can play it and ChatClose can pause it again.
    m_CursorTweener = engine::DOAnchorPosY(m_CursorTrans.get(), -50, 0.5)
                          ->SetEase(engine::Ease::Linear)
                          ->SetLoops(-1, engine::LoopType::Yoyo)
                          ->SetAutoKill(false)
                          ->Paused();
  }
  if (m_MaskImage)
    if (UIRoot* root = UIRoot::Instance())
      if (auto* rect = RectOf(m_MaskImage.get())) rect->set_sizeDelta(root->m_FullScreenSize);
}

void Window_CloseCase::Start() {
  SetShown(m_TestBtn.get(), GameDataManager::IsDebugTest);
}

// Clears what an earlier run left in the window before StartFlow reads it. The callback is stored
// before StartFlow because, with no flows to play, a teaching close finishes inside that call.
Window_CloseCase* Window_CloseCase::StartCloseCase(FinishedCallBack finished) {
  m_TextsId.clear();
  m_ChatEndCallBack = nullptr;
  m_NowFlow.reset();
  m_FlowIndex = 0;
  m_FinishedCallBack = std::move(finished);
  // The exit button stays hidden until case 1's teaching close is done.
  SetShown(m_ExitBtn.get(), GameDataManager::IsCloseCaseOK_1());
  ResetItem();
  StartFlow();
  return this;
}

// Fills the evidence slots by position from the verified guesses. With four slots and two guesses,
// slots 0 and 1 are set and 2 and 3 cleared; guesses beyond the last slot are not shown. A null
// entry clears its own slot and does not shift the later ones.
void Window_CloseCase::ResetItem() {
  const auto verified = GameDataManager::Instance().GetMissionVerifyMapData();
  engine::Ref<Window_CloseCase> self(this);
  for (size_t i = 0; i < m_WCCItems.size(); ++i) {
    WindowCloseCaseItem* item = m_WCCItems[i].get();
    if (!item) continue;
    if (i < verified.size() && verified[i]) {
      item->SetGuessID(verified[i]->GusesID);
      item->OnItemClick = [self](const std::string& id) {
        if (self) self->ItemClick(id);
      };
    } else {
      item->Clear();
    }
  }
}

// Plays the flow at m_FlowIndex, or ends the accusation when the index is outside the list. With
// two teaching flows, indexes 0 and 1 play dialogue and index 2 takes the ending.
void Window_CloseCase::StartFlow() {
  const auto flows = FlowsToPlay();
  engine::Ref<Window_CloseCase> self(this);
  if (m_FlowIndex >= 0 && m_FlowIndex < static_cast<int>(flows.size())) {
    // Copied into the member because `flows` is local, while the answer steps need the flow long
    // after this call returns.
    m_NowFlow = flows[static_cast<size_t>(m_FlowIndex)];
    StartChat(m_NowFlow->CaseChatID, [self] {
      if (self) self->AnswerStep();
    });
    return;
  }
  if (m_FloatingImage) m_FloatingImage->gameObject()->SetActive(true);
  // Only a full close gets the solved sequence; the teaching close falls through to its own
  // tidying and finishes at once.
  if (!TeachingClose()) {
    CloseCaseSucAnim();
    return;
  }
  // Case 1's teaching close is done: its two guesses and their hint go.
  GameDataManager::set_IsCloseCaseOK_1(true);
  // From here on TeachingClose() is false, so the next accusation in case 1 asks its remaining
  // flows.
  GameDataManager::SaveOperationData("CloseCaseOK_1", "1");
  auto& data = GameDataManager::Instance();
  for (const char* guess : kTeachingGuesses) {
    data.RemoveMissionGuess(guess);
    data.RemoveMissionGuessMapData(guess);
  }
  if (GameDataManager::tipData) GameDataManager::tipData->RemoveTipInfoByID(kTeachingHint);
  if (m_FloatingImage) m_FloatingImage->gameObject()->SetActive(false);
  Finish(true);
}

// Reached only from the end of a right answer's lines. A wrong answer leaves the index alone, so a
// revive returns to the same question.
void Window_CloseCase::NextFlow() {
  ++m_FlowIndex;
  StartFlow();
}

// The callback moves to a local and the member is emptied before the call, so a callback that
// itself closes the window cannot be run a second time. The explicit null is needed because a
// moved-from std::function has an unspecified value.
void Window_CloseCase::Finish(bool success) {
  FinishedCallBack finished = std::move(m_FinishedCallBack);
  m_FinishedCallBack = nullptr;
  if (finished) finished(success);
  DestroyWindow();
}

// ---- answers ----

void Window_CloseCase::AnswerStep() {
  // Blocks dialogue clicks while the player chooses an answer. The steps that follow turn them on
  // again before their paragraph starts.
  m_IsMaskTouch = false;
  SetShown(m_ChatObj.get(), false);
  if (!m_NowFlow) return;
  engine::Ref<Window_CloseCase> self(this);
  if (IsRoleFlow(*m_NowFlow)) {
    if (m_chooseRole)
      m_chooseRole->ShowChooseRole([self](const RoleInfo& role) {
        if (self) self->RoleChosen(role);
      });
    return;
  }
  SoundManager::Instance()->PlayEffect(SoundName::showguess_e);
  // The list opens when the animation ends. Without an animation object it opens directly, so the
  // step does not stall; the verdict steps below fall back in the same way.
  if (m_GuessAnim)
    m_GuessAnim->PlayEvidenceAnim([self] {
      if (self) self->ShowEvidence();
    });
  else
    ShowEvidence();
}

// Both objects are needed: StartChat hides the outer panel, and OnVerify hides the list within it.
void Window_CloseCase::ShowEvidence() {
  SetShown(m_ChooseGuessObj.get(), true);
  SetShown(m_GuessList.get(), true);
}

// Judges the suspect picked in the carousel. Either verdict plays its animation first, then its
// paragraph, and only the end of that paragraph moves the accusation on.
void Window_CloseCase::RoleChosen(const RoleInfo& role) {
  if (!m_NowFlow) return;
  if (m_chooseRole) m_chooseRole->gameObject()->SetActive(false);
  engine::Ref<Window_CloseCase> self(this);
  // The callbacks carry their own copy, so they use the chat ids of the flow that was answered,
  // whatever m_NowFlow holds once the animation is over.
  const CloseCaseFlows flow = *m_NowFlow;
  if (role.ID == flow.GuessID) {
    SoundManager::Instance()->PlayEffect(SoundName::showguessSuc_e);
    auto success = [self, flow] {
      if (!self) return;
      // AnswerStep turned clicks off; without this the success lines could not be clicked through.
      self->m_IsMaskTouch = true;
      self->StartChat(flow.GuessSucChatID, [self] {
        if (self) self->NextFlow();
      });
    };
    if (m_SucAnim)
      m_SucAnim->PlayRoleSucAnim(success);
    else
      success();
    return;
  }
  auto failed = [self, flow] {
    if (!self) return;
    self->m_IsMaskTouch = true;
    self->StartChat(flow.GuessErrChatID, [self] {
      if (!self) return;
      self->OfferRevive([self] {
        // The carousel was only deactivated, so a revive activates it again without a second
        // ShowChooseRole.
        if (self && self->m_chooseRole) self->m_chooseRole->gameObject()->SetActive(true);
      });
    });
  };
  if (m_GuessAnim)
    m_GuessAnim->PlayRoleFiladAnim(failed);
  else
    failed();
}

// Picking a slot only opens the guess's pop-up; nothing is judged until the pop-up hands an id
// back to OnVerify.
void Window_CloseCase::ItemClick(const std::string& guessId) {
  // Turned on this early because OnVerify and both verdict methods lead on to a paragraph without
  // setting it themselves.
  m_IsMaskTouch = true;
  engine::Ref<Window_CloseCase> self(this);
  if (m_GuessInfoPop)
    m_GuessInfoPop->ShowPop(guessId, [self](const std::string& id) {
      if (self) self->OnVerify(id);
    });
  SetShown(m_ChooseGuessObj.get(), true);
}

// Judges the evidence the player confirmed. Outside the wrong teaching answer, the list and
// question are hidden, the portrait slides to the middle, the guess item flies, and VerifyRight or
// VerifyWrong takes over from the item's last callback.
void Window_CloseCase::OnVerify(const std::string& guessId) {
  if (!m_NowFlow) return;
  const bool right = guessId == m_NowFlow->GuessID;
  engine::Image* portrait = m_AskRoleImage.empty() ? nullptr : m_AskRoleImage[0].get();
  engine::Ref<Window_CloseCase> self(this);
  if (TeachingClose() && !right) {
    // The teaching close only explains, and asks again at no cost.
    if (portrait) portrait->gameObject()->SetActive(false);
    StartChat("SA1005", [self] {
      if (!self) return;
      if (!self->m_AskRoleImage.empty() && self->m_AskRoleImage[0])
        self->m_AskRoleImage[0]->gameObject()->SetActive(true);
      // Restores the state AnswerStep had set up, without repeating its sound and opening
      // animation.
      self->m_IsMaskTouch = false;
      SetShown(self->m_ChatObj.get(), false);
      self->ShowEvidence();
    });
    return;
  }
  SetShown(m_GuessList.get(), false);
  SetShown(m_TextBg.get(), false);
  if (m_LastText) m_LastText->set_text("");
  // Kept as a callback so that it can wait for the portrait's slide. The verdict was already taken
  // above and is captured with the id.
  auto fly = [self, guessId, right] {
    if (!self || !self->m_MoveGuessItem) return;
    self->m_MoveGuessItem->SetGuessID(guessId);
    if (right)
      self->m_MoveGuessItem->PlayAnim(
          0,
          [self] {
            if (!self) return;
            SoundManager::Instance()->PlayEffect(SoundName::showguessSuc_e);
            if (auto* rect =
                    self->m_AskRoleImage.empty() ? nullptr : RectOf(self->m_AskRoleImage[0].get()))
              engine::DOShakeAnchorPos(rect, 2, {5, 0}, 10, 90, false, true);
            // Runs on after this callback; VerifyRight stops and hides it once the success
            // animation is over.
            if (self->m_BinkImage) {
              self->m_BinkImage->gameObject()->SetActive(true);
              self->m_BinkImage->Play();
            }
          },
          [self] {
            if (self) self->VerifyRight();
          });
    else
      self->m_MoveGuessItem->PlayAnim(
          1,
          [self] {
            if (!self) return;
            SoundManager::Instance()->PlayEffect(SoundName::showguessFail_e);
            engine::Image* face =
                self->m_AskRoleImage.empty() ? nullptr : self->m_AskRoleImage[0].get();
            if (auto* rect = RectOf(face)) {
              // A portrait of 200 by 300 swells to 250 by 330 while it fades out. Btn_ContentClick
              // restores its size and alpha when the error lines have been clicked to their end.
              const engine::Vector2 size = rect->sizeDelta();
              engine::DOSizeDelta(rect, {size.x + 50, size.y + 30}, 0.5);
              engine::DOFade(face, 0, 0.8);
            }
          },
          [self] {
            if (self) self->VerifyWrong();
          });
  };
  // The slide has to end before the item flies; with no portrait there is nothing to wait for.
  if (auto* rect = RectOf(portrait))
    engine::DOAnchorPos(rect, {0, 0}, 0.3)->OnComplete(fly);
  else
    fly();
}

void Window_CloseCase::VerifyRight() {
  engine::Ref<Window_CloseCase> self(this);
  auto success = [self] {
    if (!self || !self->m_NowFlow) return;
    if (self->m_BinkImage) {
      self->m_BinkImage->Stop();
      self->m_BinkImage->gameObject()->SetActive(false);
    }
    self->StartChat(self->m_NowFlow->GuessSucChatID, [self] {
      if (self) self->NextFlow();
    });
  };
  if (m_SucAnim)
    m_SucAnim->PlaySucAnim(success);
  else
    success();
}

// Follows the same path as a wrong suspect: animation, error lines, revive offer. Here a revive
// reopens the evidence list, whose slots still hold the guesses ResetItem put there.
void Window_CloseCase::VerifyWrong() {
  engine::Ref<Window_CloseCase> self(this);
  auto failed = [self] {
    if (!self || !self->m_NowFlow) return;
    SoundManager::Instance()->PlayEffect(SoundName::closecasefail_e);
    self->StartChat(self->m_NowFlow->GuessErrChatID, [self] {
      if (!self) return;
      self->OfferRevive([self] {
        if (self) self->ShowEvidence();
      });
    });
  };
  if (m_GuessAnim)
    m_GuessAnim->PlayFiladAnim(failed);
  else
    failed();
}

// The failure is reported before the offer, so it counts whether or not the player revives.
// Declining, or having no pop-up to show, ends the accusation as failed.
void Window_CloseCase::OfferRevive(Action again) {
  if (m_NowFlow) GameAnalysis::CloseCaseFilad(m_NowFlow->FlowID);
  if (!m_VideoGoPop) {
    Finish(false);
    return;
  }
  engine::Ref<Window_CloseCase> self(this);
  // The last argument allows the video for indexes 0, 1 and 2. The index counts in FlowsToPlay's
  // list, so case 1's full close starts from 0 again and is not charged for its two teaching
  // flows.
  m_VideoGoPop->ShowVideoPop(
      [self, again](bool revived) {
        if (!self) return;
        if (revived) {
          if (again) again();
        } else {
          self->Finish(false);
        }
      },
      m_FlowIndex < kVideoFlows);
}

// ---- the window's dialogue player ----

void Window_CloseCase::StartChat(const std::string& paragraphId, Action end) {
  // A paragraph takes over the window: the answer panel and the previous question are hidden
  // before any line is looked up.
  SetShown(m_ChatObj.get(), true);
  SetShown(m_ChooseGuessObj.get(), false);
  if (m_LastText) m_LastText->set_text("");
  SetShown(m_TextBg.get(), false);
  engine::Debug::Log("----------=====对话ID=====-----------:" + paragraphId);
  // Stored before the lines are fetched, because the branch without lines already needs it.
  m_ChatEndCallBack = std::move(end);
  m_ParagraphId = paragraphId;
  m_TextsId = chat_lines::LinesOf(paragraphId);
  if (m_TextsId.empty()) {
    engine::Debug::LogError("=====没有对话ID=====:" + paragraphId);
    // Goes on without the lines rather than leaving the accusation stuck.
    Action call = m_ChatEndCallBack;
    // Calls a copy, since the callback may start another paragraph and so replace
    // m_ChatEndCallBack while it is still running.
    if (call) call();
    return;
  }
  m_NowIndex = 0;
  engine::Ref<Window_CloseCase> self(this);
  // The first line appears one frame later, and clicks are ignored until m_IsBegin is set after
  // it. The window is passed as a parameter, not captured: a coroutine copies its parameters into
  // its frame, whereas a lambda's captures would die with the temporary lambda.
  StartCoroutine(
      [](engine::Ref<Window_CloseCase> window) -> engine::Routine {
        if (window && window->m_CursorTweener) window->m_CursorTweener->Play();
        co_await engine::NextFrame();
        if (!window) co_return;
        window->SetContentText();
        window->m_IsBegin = true;
      }(self),
      "StartChat");
}

// Shows the line at m_NowIndex and then steps the index, which therefore always names the next
// line. After the last of three lines it is 3, and that is how Btn_ContentClick knows the
// paragraph is over.
void Window_CloseCase::SetContentText() {
  if (m_NowIndex < 0 || m_NowIndex >= static_cast<int>(m_TextsId.size())) return;
  const std::string lineId = m_TextsId[static_cast<size_t>(m_NowIndex)];
  engine::Debug::Log("结案=====对话子ID=====:" + lineId);

  // A line without an entry has no speaker: it goes to the left side with an empty role and an
  // empty name plate.
  auto found = GameDataManager::m_ChatManDic.find(lineId);
  const bool hasSpeaker = found != GameDataManager::m_ChatManDic.end();
  const std::string role = hasSpeaker ? found->second : std::string();
  const std::string name = hasSpeaker ? chat_lines::SpeakerName(role) : std::string();

  const std::string text = LanguageManager::GetText(lineId);
  const std::string face = chat_lines::FaceOf(lineId);

  // Cases 3 and 4 are told from the second lead's side.
  const bool secondLeadCase = MissionManager::nowMissionName == MissionName::Mission3 ||
                              MissionManager::nowMissionName == MissionName::Mission4;
  const std::string rightRole = secondLeadCase ? "Role1002" : "Role1001";
  int side = 0;
  // One lead has the right side and everyone else the left. In case 3 Role1002 stands right; in
  // case 1 Role1001 does, and Role1002 appears on the left, mirrored.
  if (hasSpeaker && role == rightRole) {
    side = 1;
    if (m_RightChatRole) m_RightChatRole->ShowRole(role, face, false);
    if (m_LeftChatRole) m_LeftChatRole->GreyRole();
  } else {
    const bool mirrored = !secondLeadCase && role == "Role1002";
    if (m_LeftChatRole) m_LeftChatRole->ShowRole(role, face, mirrored);
    if (m_RightChatRole) m_RightChatRole->GreyRole();
  }
  chat_lines::ShowNamePlate(m_ChNameTexts, m_ChNameBgTrans, side, hasSpeaker ? name : "");
  chat_lines::SetSideColours(m_ChNameTexts, m_ChNameBgTrans, side);

  // The previous line's tween must stop first, or it would go on writing into the same text.
  if (m_TextTweener) m_TextTweener->Kill();
  m_TextTweener = chat_lines::TypeLine(m_ContentText.get(), text, m_PerWordSpeed,
                                       [this] { m_IsTypeWord = false; });
  // Set after TypeLine returns, so it would overwrite the false from a tween that finished at
  // once. The check that follows puts that right; otherwise the next click would be spent on
  // completing a finished line.
  m_IsTypeWord = true;
  if (m_TextTweener && (!m_TextTweener->IsActive() || m_TextTweener->IsComplete()))
    m_IsTypeWord = false;
  ++m_NowIndex;
}

// A click does one of three things, in this order: completes the line being typed, shows the next
// line, or ends the paragraph.
void Window_CloseCase::Btn_ContentClick() {
  if (!m_IsMaskTouch || !m_IsBegin) return;
  SoundManager::PlayClick();
  if (m_IsTypeWord) {
    if (m_TextTweener) m_TextTweener->Complete(true);
    m_IsTypeWord = false;
    return;
  }
  if (m_NowIndex < static_cast<int>(m_TextsId.size())) {
    SetContentText();
    return;
  }
  // The question, under the questioned suspect.
  if (m_NowFlow) {
    // This block runs at the end of each paragraph clicked through while a flow is set, verdict
    // lines included. If another paragraph follows, StartChat hides the question again.
    const std::string& roleId = m_NowFlow->RoleID;
    const bool mirrored =
        roleId.find("1001") != std::string::npos || roleId.find("1002") != std::string::npos;
    for (auto& image : m_AskRoleImage) {
      if (!image) continue;
      SetImageSprite(kPortraitBundle, image.get(), roleId);
      // Together with the native size, this undoes the fade and growth a wrong answer leaves on
      // the portrait.
      image->set_color({1, 1, 1, 1});
      image->SetNativeSize();
      engine::Vector3 scale = image->gameObject()->transform()->localScale();
      // Taking the absolute value first makes this repeatable: a scale of 1 becomes -1, and the
      // next pass gives -1 again instead of flipping back.
      scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
      image->gameObject()->transform()->set_localScale(scale);
    }
    // Puts the moving portrait back at its starting place, ready for OnVerify's slide.
    if (auto* rect = m_AskRoleImage.empty() ? nullptr : RectOf(m_AskRoleImage[0].get()))
      rect->set_anchoredPosition({kAskX, 0});
    SetShown(m_TextBg.get(), true);
    Extension::SetText(m_LastText.get(), m_NowFlow->AskContent);
  }
  ChatClose();
}

// Ends a paragraph and runs its callback through a local copy, which stays alive even if the
// callback starts a paragraph that replaces the member.
void Window_CloseCase::ChatClose() {
  // All clearing comes before the callback, because that callback may begin the next paragraph,
  // whose state must not be wiped.
  m_IsBegin = false;
  if (m_CursorTweener) m_CursorTweener->Pause();
  if (m_LeftChatRole) m_LeftChatRole->ClearObj();
  if (m_RightChatRole) m_RightChatRole->ClearObj();
  chat_lines::ClearPlates(m_ChNameTexts, m_ChNameBgTrans, m_ContentText.get());
  // Kept: a later paragraph replaces it.
  if (Action end = m_ChatEndCallBack) end();
}

// ---- the end ----

void Window_CloseCase::CloseCaseSucAnim() {
  // Plays the solved sequence: music, the overlay's one-second fade, the success animation, then
  // the handover to the main panel and the caller.
  SoundManager::Instance()->PlayBGMAsync(SoundName::closecasesuc_s, true);
  engine::Ref<Window_CloseCase> self(this);
  auto solved = [self] {
    if (!self) return;
    if (self->m_FloatingImage) self->m_FloatingImage->gameObject()->SetActive(false);
    if (!self->m_CloseCaseSucAnim) return;
    self->m_CloseCaseSucAnim->PlaySucAnim([self] {
      if (!self) return;
      // Taken out before the window closes, so no other way out can report a second result while
      // the black screen is clearing.
      FinishedCallBack finished = std::move(self->m_FinishedCallBack);
      self->m_FinishedCallBack = nullptr;
      // Closed here but destroyed only in `after`, once the caller's callback has run.
      WindowManager::Instance()->CloseWindow(WindowName::Window_CloseCase);
      // The key carries the number of the last mission: 2 gives "OK_2".
      GameDataManager::SaveSetting("OK_" + std::to_string(GameDataManager::LastMission()), "1");
      Window_Analyze::CloseWindow_Analyze();
      UIRoot* root = UIRoot::Instance();
      // The main panel opens before the callback, so the caller finds it in place. Case 4 does not
      // open it here.
      auto after = [self, finished] {
        if (MissionManager::nowMissionName != MissionName::Mission4)
          if (MissionManager* manager = MissionManager::Instance())
            manager->OpenPanelByNameNoAnim("MainPanel");
        if (finished) finished(true);
        if (self) self->DestroyWindow();
      };
      if (root)
        root->HideBlackEx(1, after);
      else
        after();
    });
  };
  if (m_FloatingImage) {
    m_FloatingImage->gameObject()->SetActive(true);
    engine::DOFade(m_FloatingImage.get(), 1, 1)->OnComplete(solved);
  } else {
    solved();
  }
}

// Puts the index just past the last flow, 3 for three flows, as if all had been answered, and goes
// straight to the solved sequence.
void Window_CloseCase::Btn_PassCloseCase() {
  m_FlowIndex = static_cast<int>(FlowsToPlay().size());
  CloseCaseSucAnim();
}

void Window_CloseCase::CloseWindow() {
  m_IsMaskTouch = true;
  FinishedCallBack finished = std::move(m_FinishedCallBack);
  m_FinishedCallBack = nullptr;
  if (finished) finished(false);
  // Must be cleared before ChatClose, which runs this callback; otherwise giving up would carry
  // the accusation on to its next step.
  m_ChatEndCallBack = nullptr;
  ChatClose();
  DestroyWindow();
}

void Window_CloseCase::DestroyWindow() {
  WindowManager::Instance()->DestroyWindow(WindowName::Window_CloseCase);
}

std::string Window_CloseCase::ShownTextForTests() const {
  return m_ContentText ? m_ContentText->text() : std::string();
}
