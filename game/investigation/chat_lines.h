#pragma once
// What the two dialogue players share: a paragraph's line ids, the speaking
// side's name plate and colours, and the typewriter of a line.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {
class RectTransform;
class Text;
class Tweener;
}  // namespace engine

namespace chat_lines {

// The line ids of the paragraph; empty when it is unknown or has none.
std::vector<std::string> LinesOf(const std::string& paragraphId);

// The shown name of the speaker's role id; empty for none ("0", or an id
// shorter than three characters).
std::string SpeakerName(const std::string& role);
// The face the line's speaker makes; shakes the screen when the line says so.
std::string FaceOf(const std::string& lineId);

// The speaking side's plate: a new non-empty name grows its background to
// the name's width + 60 in 0.25 s; an empty one clears it at once.
void ShowNamePlate(const std::vector<engine::Ref<engine::Text>>& plates,
                   const std::vector<engine::Ref<engine::RectTransform>>& backgrounds, int side,
                   const std::string& name);
// The speaking side's plate and background white, the other side's dark.
void SetSideColours(const std::vector<engine::Ref<engine::Text>>& plates,
                    const std::vector<engine::Ref<engine::RectTransform>>& backgrounds,
                    int speaking);
// Empties the plates, their backgrounds and the line text at a close.
void ClearPlates(const std::vector<engine::Ref<engine::Text>>& plates,
                 const std::vector<engine::Ref<engine::RectTransform>>& backgrounds,
                 engine::Text* content);
// Clears the text and types `line` into it at `perWord` seconds a character
// (rich text kept); `typed` runs when the whole line shows.
std::shared_ptr<engine::Tweener> TypeLine(engine::Text* text, const std::string& line,
                                          float perWord, std::function<void()> typed);

}  // namespace chat_lines
