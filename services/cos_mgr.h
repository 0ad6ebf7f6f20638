#pragma once
// The cloud save service: the zipped save folder, zipped crash logs and the
// SDK user file of one player, kept in the object store on temporary
// credentials. Every outcome reaches the caller on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "core/singletons/singleton.h"
#include "services/cos_args.h"
#include "services/cos_ret.h"
#include "services/cos_xml.h"

class CosMgr : public Zelkor::Core::Singleton<CosMgr> {
  friend class Zelkor::Core::SingletonCreator;

 public:
  enum class CosRegionType { CN = 0, EN = 1 };
  enum class CosProjectName { pelsor = 0, kindrel = 1, mosquen = 2, fathrow = 3, other = 4 };
  using RetAction = std::function<void(const CosRet&)>;
  using HeadAction = std::function<void(const CosHeadRet&)>;

  static const char* ProjectName(CosProjectName name);

  CosArgsConfig cosArgsConfig;
  bool isInit = false;
  CosXmlConfig cosXmlConfig;

  // Once; later calls do nothing.
  void Init(CosProjectName projectName, const std::string& dataPath, CosRegionType regionType);

  void HeadData(const std::string& unionID, HeadAction headAction, bool showLoading = true);
  void PutData(const std::string& unionID, RetAction putAction, bool showLoading = true);
  void GetData(const std::string& unionID, RetAction getAction, bool showLoading = true);
  void PutLogData(const std::string& unionID, RetAction putAction);
  void PutUser();
  void GetUser(RetAction getAction);
  void HeadUser(HeadAction headAction);

  // The storage client for a granted credential: made once, its credential
  // refreshed on every later call. Main thread.
  static std::shared_ptr<CosXml> GetCosXml(const CosArgs& args);

  // The 30 s guard that hides the loading overlay if an operation hangs.
  void AddTimerHideLoading();
  void RemoveHideLoading();

  // For tests: forget the settings and the storage client.
  void ResetForTests();

 private:
  CosMgr() = default;
  // The user file's fixed settings: default bucket, China region, default
  // endpoint.
  static std::shared_ptr<CosArgs> UserArgs();
  template <class F>
  F Guarded(F action);

  static inline std::shared_ptr<CosXml> _cosXml;
  static inline std::shared_ptr<CosCredentialProvider> _provider;
};
