#pragma once
// The words the case scripts are written in: each beat is one call of the
// dialogue, the state store, the canvas root or the sound, so a case's
// script reads as its story steps. Continuations run when the beat is over.
#include <functional>
#include <string>
#include <vector>

#include "game/shell/sound_name.h"

class CaseNarrativePanel;
class PanelBase;
namespace engine {
class GameObject;
}

namespace case_beats {

using Then = std::function<void()>;

// Plays the paragraph (again, if watched), saved as watched.
void Paragraph(const std::string& id, Then then);
// The same without marking it watched.
void ParagraphNotSaved(const std::string& id, Then then);
// Plays it only when it is non-empty and never watched; otherwise nothing
// happens and `then` does not run.
void ParagraphOnce(const std::string& id, Then then);
// In the dialogue window directly, for scripts that check the watched flag
// themselves.
void ParagraphInWindow(const std::string& id, Then then, bool save);
// A chain of paragraphs told in order, each saved. It goes on from the first
// one never watched, so a chain left in the middle resumes there; when its
// last one was watched the chain is over at once. `then` runs at its end.
void ParagraphChain(const std::vector<std::string>& ids, Then then);

// `then` after a pause of `seconds` (at once without the delayed-call host).
void After(float seconds, Then then);

// Sets the case's operation flag (and sends its analytics point).
void Flag(const std::string& key);
bool IsFlag(const std::string& key);

// The second black overlay fades in / out over t seconds, blocking input.
void BlackIn(float t, Then then);
void BlackOut(float t, Then then);
// The loading overlay: `begin` shortly before its countdown ends, `end`
// after it faded out.
void Loading(Then begin, Then end);
// Back to the hub after a case (the first-run intro when due), or leaving
// replay mode through a black transition. A loading text shows on the
// black while the room is made.
void ToHub(Then then, const std::string& loadingText = "");
void ToHubLeavingReplay(Then then);
// The clip masks and the full-screen mask off, after every return to the hub.
void MaskReset();

void HudOff();
void HudOn();

void Music(SoundName name, bool loop);
// The case's music on `panel`, skipped once the case is solved.
void CaseMusic(PanelBase& panel, int caseIndex, SoundName name);
void Effect(SoundName name);
// A tutorial spotlight always shown, of radius 60, centred on (x, y) of the
// canvas; `then` runs once the player has tapped what it points at.
void SpotAt(const std::string& name, float x, float y, Then then);
// The same spotlight on an element; nothing when the element is missing.
void SpotOn(engine::GameObject* target, const std::string& name, Then then);
// An interstitial at a named point: once per type per case, never in a replay.
void AdPoint(const std::string& point, int type);
void Level(int n);
void Begin(const std::string& missionId);
// The chapter is over: the next case becomes the last one reached and
// "Mission{n}Finish" is set for it.
void ChapterEnd();

// ---- Patterns the cases build from these words ----

// Every clue of the list is held by the case.
bool AllCluesHeld(const std::vector<std::string>& clueIds);
// How many fewer clues the case holds than the clue table has rows whose id
// begins with `idPrefix` (a case's clues share the prefix, "19" for case 9).
int CluesMissing(const std::string& idPrefix);

// The opening narrative of a main panel. On the first opening: HUD off, the
// narrative's music, the narrative shown; its end fades to black, hides it,
// sets the flag, brings the HUD back with the ad point, and 0.1 s later
// (after `beforeBlackOut`) fades back in and runs the opening step. Later
// openings hide the narrative and go straight to the opening step.
struct NarrativeOpening {
  CaseNarrativePanel* narrative = nullptr;
  std::string flag;
  SoundName music = SoundName::none;
  bool loop = true;
  std::string adPoint;
  Then beforeBlackOut;
  Then openingStep;
};
void OpeningNarrative(NarrativeOpening opening);

// A main panel's music: `start_s` until the case's turning point (or once
// the case is finished), `dierole_s` in between.
void MainPanelMusic(PanelBase& panel, int caseIndex, const std::string& turningFlag);

// Behind the loading screen: the masks reset, back to the hub leaving replay
// mode, and the case closed.
void ReturnToHub();
// The chapter ends inside the case: chapter end, then the return to the hub.
void ChapterEndToHub();

}  // namespace case_beats
