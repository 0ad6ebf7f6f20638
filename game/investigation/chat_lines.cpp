/*
 * Helper functions for showing a line of dialogue: they look up its ids, speaker and face, set the
 * name plates and colours, and type the text. They keep no state of their own and work on the
 * widgets they are given. Plates and backgrounds are matched by index, which is also the number of
 * the side, and missing entries are skipped.
 */
#include "game/investigation/chat_lines.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/text_tweener.h"
#include "engine/ui_tweens.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

namespace chat_lines {

namespace {
const engine::Color kSpeaking{1, 1, 1, 1};
const engine::Color kSilent{0.2f, 0.2f, 0.2f, 1};
}  // namespace

std::vector<std::string> LinesOf(const std::string& paragraphId) {
  auto it = GameDataManager::m_ChatParagraphDic.find(paragraphId);
  if (it == GameDataManager::m_ChatParagraphDic.end() || !it->second) return {};
  return it->second->ChatID;
}

std::string SpeakerName(const std::string& role) {
  if (role == "0" || role.size() < 3) return "";
  return LanguageManager::GetText(GameDataManager::Instance().GetRoleNameByID(role));
}

std::string FaceOf(const std::string& lineId) {
  auto& language = LanguageManager::Instance();
  if (!language.GetChatShakeType(lineId).empty())
    if (UIRoot* root = UIRoot::Instance()) root->DoShake();
  return language.GetChatRoleFaceType(lineId);
}

void ClearPlates(const std::vector<engine::Ref<engine::Text>>& plates,
                 const std::vector<engine::Ref<engine::RectTransform>>& backgrounds,
                 engine::Text* content) {
  for (auto& plate : plates)
    if (plate) plate->set_text("");
  if (content) content->set_text("");
  for (auto& bg : backgrounds) {
    if (!bg) continue;
    // A width animation still running would widen the background again after the reset, so it is
    // stopped first.
    engine::DOKill(bg.get());
    bg->set_sizeDelta({0, bg->sizeDelta().y});
  }
}

void ShowNamePlate(const std::vector<engine::Ref<engine::Text>>& plates,
                   const std::vector<engine::Ref<engine::RectTransform>>& backgrounds, int side,
                   const std::string& name) {
  if (side < 0 || side >= static_cast<int>(plates.size())) return;
  engine::Text* plate = plates[static_cast<size_t>(side)].get();
  // The same name again leaves the plate alone, so a speaker with several lines in a row does not
  // restart the animation.
  if (!plate || plate->text() == name) return;
  engine::RectTransform* bg = side < static_cast<int>(backgrounds.size())
                                  ? backgrounds[static_cast<size_t>(side)].get()
                                  : nullptr;
  if (!name.empty()) {
    plate->set_text(name);
    // The width is measured after the new text is set: a name 100 wide gives a background of 160
    // by 50.
    if (bg) engine::DOSizeDelta(bg, {plate->preferredWidth() + 60, 50}, 0.25);
  } else {
    plate->set_text("");
    if (bg) {
      engine::DOKill(bg);
      bg->set_sizeDelta({0, 0});
    }
  }
}

void SetSideColours(const std::vector<engine::Ref<engine::Text>>& plates,
                    const std::vector<engine::Ref<engine::RectTransform>>& backgrounds,
                    int speaking) {
  for (size_t i = 0; i < 2; ++i) {
    // A `speaking` value other than 0 or 1 matches no side and darkens both.
    const engine::Color c = static_cast<int>(i) == speaking ? kSpeaking : kSilent;
    if (i < plates.size() && plates[i]) plates[i]->set_color(c);
    if (i < backgrounds.size() && backgrounds[i])
      if (auto* image = backgrounds[i]->gameObject()->GetComponent<engine::Image>())
        image->set_color(c);
  }
}

std::shared_ptr<engine::Tweener> TypeLine(engine::Text* text, const std::string& line,
                                          float perWord, std::function<void()> typed) {
  // With no text widget there is no tween, and `typed` is not run.
  if (!text) return nullptr;
  text->supportRichText = true;
  text->set_text("");
  // Counts code points rather than bytes, so a Chinese character takes as long as a Latin letter.
  // Ten characters at 0.05 s take 0.5 s, and the linear ease keeps the pace even.
  const double duration =
      static_cast<double>(perWord) * static_cast<double>(engine::SplitCodePoints(line).size());
  return engine::DOText(text, line, duration, true, engine::ScrambleMode::None)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete(std::move(typed));
}

}  // namespace chat_lines
