/*
 * Turns the credits' buttons and animation event into calls elsewhere: HUD off, back to the hub,
 * and three links out. The two page addresses are macros, so the build must define both as
 * strings.
 */
#include "game/missions/mission7/m7_end.h"

#include "engine/application.h"
#include "engine/layout_fields.h"
#include "game/investigation/game_factory.h"
#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M7End);

void M7End::Bind(engine::TypeBuilder<M7End>& b) {
  // Open is bound by name because this is a plain Behaviour, with no panel Open to override.
  b.Handler("Open", &M7End::Open)
      .Handler("Btn_end", &M7End::Btn_end)
      .Handler("Btn_Taptap", &M7End::Btn_Taptap)
      .Handler("Btn_Weibo", &M7End::Btn_Weibo)
      .Handler("Btn_Link", &M7End::Btn_Link);
}

const char* M7End::TaptapUrl() {
  return ZK_MAKER_TAPTAP_URL;
}

const char* M7End::WeiboUrl() {
  return ZK_MAKER_WEIBO_URL;
}

void M7End::Open() {
  case_beats::HudOff();
}

void M7End::Btn_end() {
  case_beats::ReturnToHub();
}

void M7End::Btn_Taptap() {
  engine::Application::OpenURL(TaptapUrl());
}

void M7End::Btn_Weibo() {
  engine::Application::OpenURL(WeiboUrl());
}

void M7End::Btn_Link() {
  GameFactory::OpenLink();
}
