// Fills what the shell's screens ask of the investigation.
#include "game/investigation/analyze_tip.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/window_analyze.h"
#include "game/shell/investigation_hooks.h"

namespace {

// Constructing the one static instance fills the hooks during static initialisation, so the shell
// can call the investigation through them without including its headers. The lambdas capture
// nothing and so do not depend on this object.
struct Installer {
  Installer() {
    InvestigationHooks& h = Investigation();
    h.Update = [] { GameFactory::Update(); };
    h.CanCloseCase = [] { return GameFactory::CanCloseCase(); };
    h.OpenAnalyze = [](int tab, int guideType) {
      // A null window drops the request, so neither the tab nor the guide is opened.
      if (auto* w = Window_Analyze::OpenWindow()) w->OpenTypeShowGuide(tab, guideType);
    };
    h.OpenAnalyzeFirstItem = [] {
      if (auto* w = Window_Analyze::OpenWindow()) {
        // The type is set before the item, so item 0 is picked after the switch.
        w->OpenType(1);
        w->SetSelAnalyzeItem(0);
      }
    };
    h.CloseAnalyze = [] { Window_Analyze::CloseWindow_Analyze(); };
    h.IsAnalyzeOpen = [] { return Window_Analyze::IsShown(); };
    h.ShowAnalyzeTip = [](const std::string& clueID) { AnalyzeTip::ShowTipFor(clueID); };
    h.StartChat = [](const std::string& id, InvestigationHooks::ChatEnd end, bool isSave) {
      // The callback is taken by value and moved on, so no second copy is made here.
      GameFactory::StartChat(id, std::move(end), isSave);
    };
    h.ShowInterAd = [](const std::string& point, int type) {
      GameFactory::ShowInterAd(point, type);
    };
    h.ShowGuideHP = [] { GameFactory::ShowGuideHP(); };
    h.GuideHPMayShow = [] { return GameFactory::GuideHPMayShow(); };
    h.ShowRewardAd = [](std::function<void(bool)> done) {
      GameFactory::ShowRewardAd(std::move(done));
    };
    h.OpenLink = [] { GameFactory::OpenLink(); };
    h.OpenMoreGame = [] { GameFactory::OpenMoreGame(); };
  }
} g_installer;

}  // namespace
