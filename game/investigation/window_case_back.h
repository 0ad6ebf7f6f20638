#pragma once
// Case replay: lists the cases, shows a finished one's name, summary and
// suspects, and replays it from its start on the replay's own save files,
// asking first whether to go on with an unfinished replay.
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Window_CaseBack : public WindowBase {
  ZK_COMPONENT(Window_CaseBack, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_CaseBack>& b);
  static Window_CaseBack* OpenWindow();

  std::vector<engine::Ref<engine::Button>> m_Btuttons;
  std::vector<engine::Ref<engine::Image>> m_HeadImags;
  engine::Ref<engine::GameObject> m_RightObj;
  engine::Ref<engine::GameObject> m_UnLockText;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_ContextText;
  engine::Ref<engine::GameObject> m_GoOnSelObj;
  int selIndex = 0;

  // Case n (1-based) is finished: its "Mission{n}Finish" setting, or for
  // case 4 the watched ending of the paid harbour skip.
  static bool IsCaseFinished(int number);
  // Forgets the replay of case n: its six files, and for case 1 the
  // replay's tutorial flags, in memory and in their file.
  static void DelCaseBackData(int number);
  // The replay's six files of case n, main file first.
  static std::vector<std::string> ReplayFiles(int number);

  void Open() override;
  void Btn_ItemClick(int index);
  void Btn_GoMission();
  void Btn_GonoMission();
  void Btn_ReGoMission();
  void Btn_ShowDebugPanel() {}

 private:
  void StartReplay();
};
