/*
 * Runs the finale as a chain of callbacks. StartGame plays SA10025 and offers the first choices;
 * SelBtn leads from a choice to the next stage, to Fatal, or to GoGame, where Update sweeps the
 * crosshair lines and the second accepted tap fires Shot. A hit reaches Won by way of SA10027,
 * while Fatal and a miss pass through Failed back to StartGame. m_Dic decides which buttons
 * answer, and attempt lets delayed callbacks see that a newer run has begun.
 */
#include "game/missions/mission10/m10_end_panel.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/window_chat.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission4/m4_game_filed.h"
#include "game/missions/mission4/m4_gun_anim.h"
#include "game/missions/mission4/m4_head_image_collider.h"
#include "game/shell/window_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(M10EndPanel);

namespace {

// The lines Qin speaks: his portrait comes into view for them.
bool QinSpeaks(const std::string& lineId) {
  static const char* const kLines[] = {"C16001", "C16004", "C16005", "C16008", "C16009",
                                       "C16012", "C16016", "C16020", "C16021", "C16024",
                                       "C16025", "C16029", "C16030", "C16032", "C16033"};
  for (const char* id : kLines)
    if (lineId == id) return true;
  // An id outside the table counts as another speaker's, so ShowHead sends the portrait out of
  // view for it.
  return false;
}

// The paragraph each choice of stages 2 to 4 plays: "C2003" to "C2011".
const char* ParagraphOf(int choice) {
  static const char* const kParagraphs[] = {"S10032", "S10033", "S10034", "S10035", "S10036",
                                            "S10037", "S10038", "S10039", "S10040"};
  // The table starts at choice 3, hence the offset: 3 gives S10032 and 11 gives S10040. Choices 1
  // and 2 have no paragraph here and give an empty string.
  return choice >= 3 && choice <= 11 ? kParagraphs[choice - 3] : "";
}

// The number n of "C200n" / "C20nn", or 0.
int ChoiceNumber(const std::string& id) {
  // Comparing with the generated ids instead of parsing digits means an unknown id falls through
  // to 0, which SelBtn ignores.
  for (int n = 1; n <= 11; ++n)
    if (id == M10EndPanel::ChoiceId(n)) return n;
  return 0;
}

void MoveX(engine::RectTransform* rect, float x) {
  engine::Vector2 at = rect->anchoredPosition();
  at.x = x;
  rect->set_anchoredPosition(at);
}

}  // namespace

void M10EndPanel::Bind(engine::TypeBuilder<M10EndPanel>& b) {
  b.Field("m_ImageH_Tran", &M10EndPanel::m_ImageH_Tran)
      .Field("m_ImageV_Tran", &M10EndPanel::m_ImageV_Tran)
      .Field("m_Collider", &M10EndPanel::m_Collider)
      .Field("m_Collider2", &M10EndPanel::m_Collider2)
      .Field("m_videoGoPop", &M10EndPanel::m_videoGoPop)
      .Field("m_GunAnim", &M10EndPanel::m_GunAnim)
      .Field("m_MurdererObj", &M10EndPanel::m_MurdererObj)
      .Field("m_BigHead", &M10EndPanel::m_BigHead)
      .Field("m_Btns", &M10EndPanel::m_Btns)
      .Field("m_Texts", &M10EndPanel::m_Texts)
      .Handler("Btn_OnTouch", &M10EndPanel::Btn_OnTouch)
      .Handler("Btn_GameTouch", &M10EndPanel::Btn_GameTouch)
      .Message("ShowHead", &M10EndPanel::ShowHead);
}

std::string M10EndPanel::ChoiceId(int n) {
  // The prefix changes at 10 to keep four digits: 2 gives "C2002" and 10 gives "C2010".
  return (n < 10 ? "C200" : "C20") + std::to_string(n);
}

void M10EndPanel::Awake() {
  M10PanelBase::Awake();
  // StartGame and GoGame both put the lines back from these copies, so they have to be read before
  // a sweep has moved anything.
  if (m_ImageH_Tran) HVector2 = m_ImageH_Tran->anchoredPosition();
  if (m_ImageV_Tran) VVector2 = m_ImageV_Tran->anchoredPosition();
}

void M10EndPanel::Update() {
  if (!startgame) return;
  // touchCount goes in on each frame, which is how a tap counted by Btn_GameTouch reaches the
  // moving lines.
  crosshair_sweep::Sweep(lines, m_ImageH_Tran.get(), m_ImageV_Tran.get(), touchCount,
                         static_cast<float>(engine::Time::deltaTime()));
}

// Wraps the continuation so that the chat's string argument is dropped; an empty continuation is
// allowed. If StartChat returns no window, only the portrait handling is skipped.
void M10EndPanel::Say(const std::string& paragraphId, std::function<void()> then) {
  engine::Ref<M10EndPanel> self(this);
  Window_Chat* chat = GameFactory::StartChat(
      paragraphId,
      [then = std::move(then)](const std::string&) {
        if (then) then();
      },
      true);
  if (!chat) return;
  // The first line is already shown; the rest follow as they come.
  if (!chat->m_TextsId.empty()) ShowHead(chat->m_TextsId.front());
  chat->OnContextCall = [self](const std::string& lineId) {
    if (self) self->ShowHead(lineId);
  };
}

void M10EndPanel::ShowHead(const std::string& lineId) {
  if (!m_BigHead) return;
  // Moves x alone. The portrait's height is set elsewhere, by BtnMove, Fatal and the last stage's
  // choice.
  engine::DOAnchorPosX(m_BigHead.get(), QinSpeaks(lineId) ? kHeadIn : kHeadOut, kHeadMove);
}

void M10EndPanel::StartGame() {
  // Started again with a shot under way: that attempt ends here.
  startgame = false;
  canTouch = false;
  shot = false;
  // Callbacks of a shot still under way captured the older number and return early: one started in
  // attempt 2 finds 3 here and stops.
  ++attempt;
  // With no entries left, the buttons stay mute while SA10025 plays.
  m_Dic.clear();
  if (m_ImageH_Tran) m_ImageH_Tran->set_anchoredPosition(HVector2);
  if (m_ImageV_Tran) m_ImageV_Tran->set_anchoredPosition(VVector2);
  engine::Ref<M10EndPanel> self(this);
  Say("SA10025", [self] {
    if (!self) return;
    self->ClearButtons();
    // The first stage fills only two buttons, so all are hidden first and ShowChoice brings back
    // those it uses.
    for (auto& button : self->m_Btns)
      if (button) button->gameObject()->SetActive(false);
    // The upper button carries C2002, the choice that leads to Fatal, and the second one C2001.
    self->ShowChoice(0, ChoiceId(2));
    self->ShowChoice(1, ChoiceId(1));
    self->SlideIn({0, 1});
  });
}

void M10EndPanel::ShowChoice(int index, const std::string& choiceId) {
  const auto i = static_cast<size_t>(index);
  // A slot without a button gets no entry in m_Dic. A missing text, by contrast, leaves the choice
  // usable.
  if (i >= m_Btns.size() || !m_Btns[i]) return;
  m_Btns[i]->gameObject()->SetActive(true);
  if (i < m_Texts.size() && m_Texts[i]) m_Texts[i]->set_text(LanguageManager::GetText(choiceId));
  m_Dic[index] = choiceId;
}

void M10EndPanel::ShowBtn(int first) {
  // Choices are numbered on from first: with three buttons, 3 offers C2003 to C2005, 6 offers
  // C2006 to C2008 and 9 offers C2009 to C2011.
  for (int i = 0; i < static_cast<int>(m_Btns.size()); ++i) ShowChoice(i, ChoiceId(first + i));
  SlideIn({0, 1, 2});
}

void M10EndPanel::SlideIn(std::vector<int> buttons) {
  // The name given here is the one ClearButtons and Fatal use to stop the slide; keep them the
  // same.
  StartCoroutine(BtnMove(engine::Ref<M10EndPanel>(this), std::move(buttons)), "BtnMove");
}

engine::Routine M10EndPanel::BtnMove(engine::Ref<M10EndPanel> self, std::vector<int> buttons) {
  // The portrait first, then each button a little after the one before.
  static constexpr float kPauses[] = {0.2f, 0.3f, 0.3f, 0.15f};
  if (self->m_BigHead) engine::DOAnchorPosY(self->m_BigHead.get(), 0, kSlide);
  co_await engine::WaitSeconds(kPauses[0]);
  // Buttons set off about 0.2, 0.5 and 0.8 seconds after the start. When only two are passed, the
  // third round moves nothing and just waits.
  for (size_t k = 0; k < 3; ++k) {
    // The panel may have gone during a wait, so the reference is tested again before each use.
    if (!self) co_return;
    if (k < buttons.size()) {
      const auto i = static_cast<size_t>(buttons[k]);
      if (i < self->m_Btns.size() && self->m_Btns[i])
        if (auto* rect = engine::RectTransform::Of(self->m_Btns[i]->gameObject()))
          engine::DOAnchorPosX(rect, kButtonX[k], kSlide);
    }
    co_await engine::WaitSeconds(kPauses[k + 1]);
  }
}

void M10EndPanel::ClearButtons() {
  // The routine is stopped before the buttons move, or it could still slide a later one back in.
  StopCoroutine("BtnMove");
  for (auto& button : m_Btns)
    if (button)
      if (auto* rect = engine::RectTransform::Of(button->gameObject())) {
        // A tween left running would overwrite the position set on the next line.
        engine::DOKill(rect);
        MoveX(rect, kButtonsAway);
      }
}

void M10EndPanel::Btn_OnTouch(int index) {
  auto found = m_Dic.find(index);
  // A button that offers nothing now has no entry, so its tap is dropped.
  if (found == m_Dic.end()) return;
  SelBtn(found->second);
}

void M10EndPanel::SelBtn(const std::string& choiceId) {
  const int n = ChoiceNumber(choiceId);
  if (n == 0) return;
  // One choice a stage: the buttons say nothing more until the next stage
  // shows, also while they slide away.
  m_Dic.clear();
  engine::Ref<M10EndPanel> self(this);
  // Choice 1 has no paragraph of its own and goes straight to the second stage.
  if (n == 1) {
    ClearButtons();
    ShowBtn(3);
  } else if (n == 2) {
    Fatal();
  } else if (n <= 8) {
    ClearButtons();
    // Choices 3 to 5 lead on to 6, and 6 to 8 lead on to 9. Choice 4, for instance, plays S10033
    // and then shows C2006 to C2008.
    Say(ParagraphOf(n), [self, next = n <= 5 ? 6 : 9] {
      if (self) self->ShowBtn(next);
    });
  } else {
    // Taken before the paragraph starts, because its lines slide the portrait sideways. Afterwards
    // this x is restored with the height kHeadUp, which keeps the portrait out of the way while
    // aiming.
    const engine::Vector2 head = m_BigHead ? m_BigHead->anchoredPosition() : engine::Vector2{};
    ClearButtons();
    Say(ParagraphOf(n), [self, head] {
      if (!self) return;
      if (self->m_BigHead) {
        // Ends a sideways slide from the last line that would otherwise pull the portrait off the
        // position set next.
        engine::DOKill(self->m_BigHead.get());
        self->m_BigHead->set_anchoredPosition({head.x, kHeadUp});
      }
      self->GoGame();
    });
  }
}

void M10EndPanel::Fatal() {
  StopCoroutine("BtnMove");
  // Here the buttons glide away, unlike in ClearButtons, where they jump.
  for (auto& button : m_Btns)
    if (button)
      if (auto* rect = engine::RectTransform::Of(button->gameObject())) {
        engine::DOKill(rect);
        engine::DOAnchorPosX(rect, kButtonsAway, kSlide);
      }
  engine::Ref<M10EndPanel> self(this);
  const int now = attempt;
  // The steps run in a row: portrait lifted, gunshot, gun animation, SA10026, Failed. Each one
  // checks attempt again, since the finale may have restarted in between.
  auto shotDown = [self, now] {
    if (!self || self->attempt != now) return;
    case_beats::Effect(SoundName::gunShot);
    auto after = [self, now] {
      if (!self || self->attempt != now) return;
      self->Say("SA10026", [self, now] {
        if (self && self->attempt == now) self->Failed();
      });
    };
    if (self->m_GunAnim)
      self->m_GunAnim->PlayAnim(after);
    else
      after();
  };
  // Without a portrait there is no tween to wait for, so the shot follows at once.
  if (!m_BigHead) return shotDown();
  // BtnMove may still be bringing the portrait down; that tween would compete with the lift for
  // the same height.
  engine::DOKill(m_BigHead.get());
  engine::DOAnchorPosY(m_BigHead.get(), kHeadUp, kSlide)->OnComplete(shotDown);
}

void M10EndPanel::Failed() {
  // Stops the sweep in Update and shuts out taps while the failure popup is up.
  startgame = false;
  canTouch = false;
  touchCount = 0;
  case_beats::HudOff();
  engine::Ref<M10EndPanel> self(this);
  // Retried or not, the finale starts again from Qin's first words.
  auto again = [self](bool) {
    // Runs even if the panel is gone, so the HUD switched off above comes back in that case too.
    case_beats::HudOn();
    if (self) self->StartGame();
  };
  if (m_videoGoPop)
    m_videoGoPop->ShowGameFiled(again);
  else
    again(false);
}

void M10EndPanel::GoGame() {
  // A hit hides both lines, so they are switched on before a new sweep.
  for (auto* line : {&m_ImageH_Tran, &m_ImageV_Tran})
    if (*line) (*line)->gameObject()->SetActive(true);
  touchCount = 0;
  startgame = true;
  canTouch = false;
  shot = false;
  for (auto* area : {&m_Collider, &m_Collider2})
    if (*area) (*area)->Clear();
  // A new number for the aiming part as well, so that callbacks from before it no longer match.
  const int now = ++attempt;
  engine::Ref<M10EndPanel> self(this);
  crosshair_sweep::BeginAttempt(m_ImageH_Tran.get(), m_ImageV_Tran.get(), HVector2, VVector2,
                                [self, now] {
                                  // Taps count only once BeginAttempt calls back, and only if this
                                  // same attempt is still running.
                                  if (self && self->attempt == now && self->startgame)
                                    self->canTouch = true;
                                });
}

void M10EndPanel::Btn_GameTouch() {
  if (!startgame || !canTouch) return;
  ++touchCount;
  // The first tap only raises the count; the second fires. A third makes it 3 and does nothing,
  // and shot guards against a second firing.
  if (touchCount == 2 && !shot) Shot();
}

void M10EndPanel::Shot() {
  shot = true;
  case_beats::Effect(SoundName::gunShot);
  engine::Ref<M10EndPanel> self(this);
  const int now = attempt;
  // The hit is judged after the gun animation, or at once without one. startgame stays true until
  // then, so Update goes on calling the sweep with a count of 2.
  auto result = [self, now] {
    if (!self || self->attempt != now) return;
    auto linesAway = [self] {
      for (auto* line : {&self->m_ImageH_Tran, &self->m_ImageV_Tran})
        if (*line) (*line)->gameObject()->SetActive(false);
    };
    const bool first = self->m_Collider && self->m_Collider->IsShotOk();
    // The first area takes precedence: if both report a hit, only first is true, and only that
    // case closes all windows.
    const bool second = !first && self->m_Collider2 && self->m_Collider2->IsShotOk();
    if (!first && !second) return self->Failed();
    self->startgame = false;
    self->canTouch = false;
    linesAway();
    if (first) WindowManager::Instance()->CloseAllWindow();
    if (self->m_MurdererObj) self->m_MurdererObj->SetActive(false);
    self->Say("SA10027", [self] {
      if (self) self->Won();
    });
  };
  if (m_GunAnim)
    m_GunAnim->PlayAnim(result);
  else
    result();
}

void M10EndPanel::Won() {
  // The last chapter ends once.
  if (won) return;
  won = true;
  case_beats::ChapterEndToHub();
}
