#pragma once
// The network entry of one ad network, kept by the mediation controller
// under its key. An entry forwards every ad operation to its adapter; without
// one, readiness answers false and the rest does nothing. Showing a rewarded
// video or an interstitial first tells the bus which key plays.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_util.h"
#include "engine/debug.h"
#include "sdk/ad_type.h"
#include "sdk/i_ad_interface.h"

class AdBase;

namespace Z_SDK {

// Network entries by key, walked in registration order.
class AdTable {
 public:
  bool Contains(ADTYPE key) const { return Find(key) != nullptr; }
  AdBase* Find(ADTYPE key) const;
  // False (nothing changes) when the key is there already.
  bool Add(ADTYPE key, std::shared_ptr<AdBase> entry);
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  const std::vector<std::pair<ADTYPE, std::shared_ptr<AdBase>>>& entries() const {
    return entries_;
  }

 private:
  std::vector<std::pair<ADTYPE, std::shared_ptr<AdBase>>> entries_;
};

}  // namespace Z_SDK

class AdBase {
 public:
  using ADTYPE = Z_SDK::ADTYPE;
  virtual ~AdBase() = default;

  // The network reported that it started.
  bool IsInitOk = false;
  std::string AppID;
  ADTYPE adType = ADTYPE::A_Auto;

  virtual void Init() {}
  // Where an entry makes and starts its adapter.
  virtual void RegisterInit() {}
  virtual void RetryInitSdk() {}
  virtual void Update() {}
  virtual bool IsBannerReady(ADTYPE adtype);
  virtual void ShowBannerAd(ADTYPE adtype);
  virtual void HideBannerAd();
  virtual bool IsCubeReady(ADTYPE adtype);
  virtual void ShowClueAd(ADTYPE adtype);
  virtual void HideClueAd();
  virtual bool IsInterAdReady(ADTYPE adtype);
  virtual bool IsInterAd_WaitTimeReady(ADTYPE adtype);
  virtual void ShowInterstitialAd_WaitTime(ADTYPE adtype);
  virtual void ShowInterstitialAd(ADTYPE adtype);
  virtual bool IsRewardAdReady(ADTYPE adtype);
  virtual void ShowRewardAd(ADTYPE adtype);
  virtual void ShowRewardAdConfig();
  virtual void ShowRewardAd2();
  virtual bool IsFullScreenVideoAdReady();
  virtual void ShowFullScreenVideoAd();
  virtual bool IsExpressFeedReady(ADTYPE adtype);
  virtual void ShowExpressFeedAd(ADTYPE adtype);
  virtual void HideExpressFeedAd();
  virtual void OnExitGame();
  virtual void LoginAccount() {}

  // A new entry of type T under the key, its Init run.
  template <class T>
  static std::shared_ptr<T> CreateObj(ADTYPE type) {
    auto entry = std::make_shared<T>();
    entry->adType = type;
    entry->Init();
    return entry;
  }
  // The same, added to the table; nothing (with a warning) when the table
  // holds the key already.
  template <class T>
  static std::shared_ptr<T> CreateObj(ADTYPE type, Z_SDK::AdTable& table) {
    if (table.Contains(type)) {
      engine::Debug::LogWarning("== 已经创建过了:" + Z_SDK::ToString(type));
      return nullptr;
    }
    auto entry = CreateObj<T>(type);
    table.Add(type, entry);
    return entry;
  }

  // The native alert about the key's missing ids, when any id is empty.
  static void CheckID(ADTYPE type, const std::vector<std::string>& ids);

  // A network's configuration record of type T: under "ZSDK/<platform>/
  // <channel>/" first, then at the top level. A wrong or empty channel, or a
  // missing record, shows the native alert and gives nothing. `json` gets
  // the record's text ("{}" without one).
  template <class T>
  static std::optional<T> GetConfig(const std::string& assetName, const std::string& typeName,
                                    std::string& json) {
    json = "{}";
    std::optional<std::string> text = LoadConfigText(assetName, typeName);
    if (!text) return std::nullopt;
    auto record = Zelkor::Core::JsonUtil::FromJson<T>(*text, assetName);
    if (record) json = Zelkor::Core::JsonUtil::ToJson(*record);
    return record;
  }

 protected:
  std::shared_ptr<IAdInterface> m_IAd;

 private:
  static std::optional<std::string> LoadConfigText(const std::string& assetName,
                                                   const std::string& typeName);
};
