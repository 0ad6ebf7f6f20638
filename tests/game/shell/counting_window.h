#pragma once
// A window of the test bundles that counts its Init and Open calls.
#include "game/shell/window_base.h"

class CountingWindow : public WindowBase {
  ZK_COMPONENT(CountingWindow, WindowBase)
 public:
  int inits = 0;
  int opens = 0;
  void Init(WindowName Name) override {
    WindowBase::Init(Name);
    ++inits;
  }
  void Open() override {
    WindowBase::Open();
    ++opens;
  }
};
