#pragma once
// A runtime with a landscape screen of the panel's design size (one design
// unit is one pixel) and a panel without pages.
#include "devtools/develope/dev_gui_renderer.h"
#include "devtools/develope/develope_manager.h"
#include "devtools/imgui_frame.h"
#include "engine/application.h"
#include "support/runtime_fixture.h"

class DevPanelTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SetScreen(1138, 640);
    Zelkor::Develope::DevGUIRenderer::ResetForTests();
    Zelkor::Develope::DevelopeManager::ResetForTests();
  }
  void TearDown() override {
    Zelkor::Develope::ImGuiFrame::Uninstall();
    Zelkor::Develope::DevGUIRenderer::ResetForTests();
    RuntimeTest::TearDown();
  }
  static void SetScreen(int w, int h) {
    engine::Application::Facts().screenWidth = w;
    engine::Application::Facts().screenHeight = h;
  }
};
