#pragma once
// The developer's test component of the cloud save: buttons for an
// existence check, an upload of the save zip, an upload of the crash logs and
// a download with its restore, for one fixed test player.
#include "engine/component.h"

class CosTest : public engine::Behaviour {
  ZK_COMPONENT(CosTest, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<CosTest>& b);
  static constexpr const char* kTestUser = "5f2b8c1d9e7a4630b1c2d3e4f5a6b7c8";

  void Awake() override;
  void Btn_HeadData();
  void Btn_PutData();
  void Btn_PutLogData();
  void Btn_GetData();
  // The three spare buttons.
  void Btn_Other1() {}
  void Btn_Other2() {}
  void Btn_Other3() {}
};
