#pragma once
// The first chapter's credits: the way back to the detective's room and the
// links to the maker's pages and to the game's store page.
#include "engine/component.h"

class M7End : public engine::Behaviour {
  ZK_COMPONENT(M7End, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M7End>& b);

  // The maker's pages, settings of the build.
  static const char* TaptapUrl();
  static const char* WeiboUrl();

  // The credits' animation calls it as they start to roll.
  void Open();
  void Btn_end();
  void Btn_Taptap();
  void Btn_Weibo();
  void Btn_Link();
};
