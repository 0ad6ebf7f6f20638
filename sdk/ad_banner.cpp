/*
 * Picks one entry of the table and has it show a banner, a square banner or an express feed. The
 * three kinds differ only in a Kind record, so one Show and one ShowOn serve them all. Show first
 * gates the request with AdChoiceLists::Scan, then ShowOn looks the key up, asks for readiness
 * again, logs and shows. The public readiness methods hand the same Kind predicates to Scan, so a
 * check and a show apply the same test.
 */
#include "sdk/ad_banner.h"

#include <functional>
#include <vector>

#include "core/sdk_tools_channel.h"
#include "engine/debug.h"
#include "sdk/ad_choice_lists.h"

namespace Z_SDK {

namespace {

// The lambdas below capture nothing, so they convert to these plain function pointers.
struct Kind {
  bool (*ready)(AdBase&);
  void (*show)(AdBase&);
  const char* logTail;
};

const Kind kBanner{[](AdBase& e) { return e.IsBannerReady(ADTYPE::A_Auto); },
                   [](AdBase& e) { e.ShowBannerAd(ADTYPE::A_Auto); }, " Banner"};
const Kind kCube{[](AdBase& e) { return e.IsCubeReady(ADTYPE::A_Auto); },
                 [](AdBase& e) { e.ShowClueAd(ADTYPE::A_Auto); }, "中间方形 Banner"};
const Kind kFeed{[](AdBase& e) { return e.IsExpressFeedReady(ADTYPE::A_Auto); },
                 [](AdBase& e) { e.ShowExpressFeedAd(ADTYPE::A_Auto); }, "信息流广告"};

// The fixed lists may name networks the table lacks, hence the null check; false lets Show's loop
// go on to the next key. True means the entry was told to show, as show itself returns nothing.
bool ShowOn(const Kind& kind, const AdTable& table, ADTYPE key) {
  AdBase* entry = table.Find(key);
  if (!entry || !kind.ready(*entry)) return false;
  engine::Debug::Log("======显示 " + ToString(key) + kind.logTail);
  kind.show(*entry);
  return true;
}

bool Show(const Kind& kind, const AdTable& table, ADTYPE adtype) {
  if (table.empty()) return false;
  // A named key is asked alone; A_Config names no entry, so it shows nothing.
  if (adtype != ADTYPE::A_Auto && AdChoiceLists::Scan(table, adtype, kind.ready).first)
    return ShowOn(kind, table, adtype);
  // Also reached by a named key that was not ready, which then gets any ready network instead.
  if (!AdChoiceLists::Scan(table, ADTYPE::A_Auto, kind.ready).first) return false;
  // In Chinese, a table of A_TTAd and A_M4399 gives A_TTAd, A_GDT, A_Admob, A_MTGAD, A_M4399
  // before the shuffle; the three without an entry are passed over by ShowOn.
  auto keys = Tools::RandomSortList(AdChoiceLists::WithRegistered(AdChoiceLists::Banner(), table));
  for (ADTYPE key : keys)
    if (ShowOn(kind, table, key)) return true;
  return false;
}

}  // namespace

std::pair<bool, std::string> AdBanner::IsBannerReady(const AdTable& table, ADTYPE adtype) {
  return AdChoiceLists::Scan(table, adtype, kBanner.ready);
}
std::pair<bool, std::string> AdBanner::IsCubeBannerReady(const AdTable& table, ADTYPE adtype) {
  return AdChoiceLists::Scan(table, adtype, kCube.ready);
}
std::pair<bool, std::string> AdBanner::IsExpressFeedReady(const AdTable& table, ADTYPE adtype) {
  return AdChoiceLists::Scan(table, adtype, kFeed.ready);
}
bool AdBanner::ShowBannerAd(const AdTable& table, ADTYPE adtype) {
  return Show(kBanner, table, adtype);
}
bool AdBanner::ShowCubeBannerAd(const AdTable& table, ADTYPE adtype) {
  return Show(kCube, table, adtype);
}
bool AdBanner::ShowExpressFeedAd(const AdTable& table, ADTYPE adtype) {
  return Show(kFeed, table, adtype);
}

}  // namespace Z_SDK
