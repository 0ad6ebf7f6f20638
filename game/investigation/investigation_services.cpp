// Installs what the shell's screens ask of the investigation.
#include "game/investigation/game_factory.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/investigation_hooks.h"

namespace {

class Services final : public InvestigationHooks {
 public:
  void Update() override { GameFactory::Update(); }
  bool CanCloseCase() override { return GameFactory::CanCloseCase(); }
  void OpenAnalyze(int tab) override {
    if (auto* w = Window_Analyze::OpenWindow()) w->OpenType(tab);
  }
  void OpenAnalyzeShowGuide(int tab, int guideType) override {
    if (auto* w = Window_Analyze::OpenWindow()) w->OpenTypeShowGuide(tab, guideType);
  }
  void OpenAnalyzeFirstItem() override {
    if (auto* w = Window_Analyze::OpenWindow()) {
      w->OpenType(1);
      w->SetSelAnalyzeItem(0);
    }
  }
  void CloseAnalyze() override { Window_Analyze::CloseWindow_Analyze(); }
  bool IsAnalyzeOpen() override { return Window_Analyze::IsShown(); }
  void StartChat(const std::string& paragraphId, std::function<void(const std::string&)> finished,
                 bool isSave) override {
    GameFactory::StartChat(paragraphId, std::move(finished), isSave);
  }
  void ShowRewardAd(std::function<void(bool)> done) override {
    GameFactory::ShowRewardAd(std::move(done));
  }
  void OpenLink() override { GameFactory::OpenLink(); }
  void OpenMoreGame() override { GameFactory::OpenMoreGame(); }
};

Services g_services;

struct Installer {
  Installer() { SetInvestigationHooks(&g_services); }
  ~Installer() { SetInvestigationHooks(nullptr); }
} g_installer;

}  // namespace
