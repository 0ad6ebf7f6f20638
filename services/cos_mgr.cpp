/*
 * Turns each save, load or query call into a CosArgs and hands it to the CosPutData, CosGetData or
 * CosHeadData worker. Init has to come first, as it fixes the bucket, region and endpoint in
 * cosArgsConfig; until then the operations only log an error, and HeadUser also answers with an
 * error result. Player data and crash logs pass their callback through Guarded, which ties the
 * loading overlay to the answer, while the user file operations go without it. GetCosXml keeps one
 * storage client and one credential provider across calls.
 */
#include "services/cos_mgr.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/sdk_tools_channel.h"
#include "core/timing/time_mgr.h"
#include "core/user_data.h"
#include "services/cos_const.h"
#include "services/cos_settings.h"
#include "services/cos_tips.h"
#include "services/cos_workers.h"

namespace {
constexpr const char* kNotInit = "Cos 还未 初始化!";
}

const char* CosMgr::ProjectName(CosProjectName name) {
  switch (name) {
    case CosProjectName::pelsor:
      return "pelsor";
    case CosProjectName::kindrel:
      return "kindrel";
    case CosProjectName::mosquen:
      return "mosquen";
    case CosProjectName::fathrow:
      return "fathrow";
    case CosProjectName::other:
      return "other";
  }
  return "other";
}

void CosMgr::Init(CosProjectName projectName, const std::string& dataPath,
                  CosRegionType regionType) {
  if (isInit) return;
  isInit = true;
  CosArgsConfig c;
  // The region is tested before the project, so EN puts every project into the Hong Kong bucket.
  // The project name then only shapes the key: mosquen with id "u1" gets "mosquen/data/u1" there.
  if (regionType == CosRegionType::EN) {
    c.bucket = CosSettings::bucketPelsorHK;
    c.region = "ap-hongkong";
    c.url = CosSettings::tokenHostHK + "/cos/tmpkey";
  } else if (projectName == CosProjectName::pelsor) {
    c.bucket = CosSettings::bucketPelsorCN;
    c.region = "ap-chengdu";
    c.url = CosSettings::tokenHostPelsor + "/cos/tmpkey";
  } else {
    c.bucket = CosSettings::bucketDefault;
    c.region = "ap-chengdu";
    c.url = CosSettings::tokenHostDefault + "/cos/tmpkey";
  }
  c.projectName = ProjectName(projectName);
  c.dataPath = dataPath;
  cosArgsConfig = c;
  cosXmlConfig = CosXmlConfig{true, c.region, CosSettings::DebugLog()};
}

void CosMgr::ResetForTests() {
  isInit = false;
  cosArgsConfig = {};
  cosXmlConfig = {};
  _cosXml.reset();
  _provider.reset();
  RemoveHideLoading();
}

std::shared_ptr<CosXml> CosMgr::GetCosXml(const CosArgs& args) {
  if (!_provider) {
    _provider = std::make_shared<CosCredentialProvider>(args.secretid, args.secretkey,
                                                        args.expire_time, args.token);
  } else {
    // Renews the provider in place, because the existing client was built with this same object.
    // Start 100 and expiry 700 are passed as "100;700".
    _provider->Refresh(args.secretid, args.secretkey,
                       fmt::format("{0};{1}", args.start_time, args.expire_time), args.token);
  }
  if (!_cosXml) {
    CosXmlConfig config = Instance()->cosXmlConfig;
    // The region is empty until Init has run; the operation's own region serves then. The client
    // keeps the configuration of its first use, as later calls do not rebuild it.
    if (config.region.empty()) config = CosXmlConfig{true, args.region, CosSettings::DebugLog()};
    _cosXml = std::make_shared<CosXml>(config, _provider);
  }
  return _cosXml;
}

void CosMgr::RemoveHideLoading() {
  CosTips::Instance()->HideLoading();
  // Exists() is asked first, so that hiding the overlay does not call Instance() when there is no
  // timer manager. The Action must name the same object and method as in AddTimerHideLoading for
  // the task to be found.
  if (Zelkor::Core::TimeMgr::Exists())
    Zelkor::Core::TimeMgr::Instance()->RemoveTask(core::Action(this, &CosMgr::RemoveHideLoading));
}

void CosMgr::AddTimerHideLoading() {
  auto* timers = Zelkor::Core::TimeMgr::Instance();
  if (!timers) return;
  core::Action hide(this, &CosMgr::RemoveHideLoading);
  // One timer serves all operations: removing it before adding restarts the 30 seconds instead of
  // leaving a second task behind.
  timers->RemoveTask(hide);
  timers->AddTask(30, false, hide);
}

// Starts the timer right away, when the operation is being set up, and returns a wrapper for the
// answer. The generic parameter lets one body serve both RetAction and HeadAction, and an empty
// action is allowed.
template <class F>
F CosMgr::Guarded(F action) {
  AddTimerHideLoading();
  return [this, action](const auto& ret) {
    // Must come before the action: if the action starts another operation, a removal afterwards
    // would cancel the new operation's timer.
    RemoveHideLoading();
    if (action) action(ret);
  };
}

void CosMgr::HeadData(const std::string& unionID, HeadAction headAction, bool showLoading) {
  if (!isInit) return Log::e(kNotInit);
  auto args = std::make_shared<CosArgs>(cosArgsConfig, CosArgs::Type::Data);
  args->unionID = unionID;
  args->showLoading = showLoading;
  CosHeadData::Head(args, Guarded(std::move(headAction)));
}

void CosMgr::PutData(const std::string& unionID, RetAction putAction, bool showLoading) {
  if (!isInit) return Log::e(kNotInit);
  auto args = std::make_shared<CosArgs>(cosArgsConfig, CosArgs::Type::Data);
  args->unionID = unionID;
  args->showLoading = showLoading;
  CosPutData::PutObject(args, Guarded(std::move(putAction)));
}

void CosMgr::GetData(const std::string& unionID, RetAction getAction, bool showLoading) {
  if (!isInit) return Log::e(kNotInit);
  auto args = std::make_shared<CosArgs>(cosArgsConfig, CosArgs::Type::Data);
  args->unionID = unionID;
  args->showLoading = showLoading;
  CosGetData::GetData(args, Guarded(std::move(getAction)));
}

void CosMgr::PutLogData(const std::string& unionID, RetAction putAction) {
  if (!isInit) return Log::e(kNotInit);
  // The type alone sets this apart from a save upload: it changes the key prefix from "data" to
  // "crashlog".
  auto args = std::make_shared<CosArgs>(cosArgsConfig, CosArgs::Type::CrashLog);
  args->unionID = unionID;
  args->showLoading = true;
  CosPutData::PutObject(args, Guarded(std::move(putAction)));
}

// Does not read cosArgsConfig, so Init's choice of region and project has no effect here.
// Type::User makes the access path plain "user", whatever the unionID.
std::shared_ptr<CosArgs> CosMgr::UserArgs() {
  auto args = std::make_shared<CosArgs>();
  args->type = CosArgs::Type::User;
  args->bucket = CosSettings::bucketDefault;
  args->region = "ap-chengdu";
  args->url = CosSettings::tokenHostDefault + "/cos/tmpkey";
  args->unionID = Z_SDK::Tools::GetTkID();
  args->showLoading = false;
  args->updateFilePath = Zelkor::Core::UserData::DefaultPath();
  return args;
}

void CosMgr::PutUser() {
  if (!isInit) return Log::e(kNotInit);
  CosPutData::PutObject(UserArgs(), nullptr);
}

void CosMgr::GetUser(RetAction getAction) {
  if (!isInit) return Log::e(kNotInit);
  auto args = UserArgs();
  const std::string path = Zelkor::Core::UserData::DefaultPath();
  // Splits at the last slash, so "/files/user.dat" becomes folder "/files" and name "user.dat",
  // and the download lands on the file that UserData reads.
  args->savePathDir = path.substr(0, path.rfind('/'));
  args->savedFileName = path.substr(path.rfind('/') + 1);
  Log::i("====TkID:" + args->unionID);
  // The cache is dropped before the caller's action runs, so that an action reading the user data
  // does not get the old record. A failed download keeps the cache.
  CosGetData::GetData(args, [getAction](const CosRet& ret) {
    // The record on disk changed under the cache.
    if (ret.IsSuc()) Zelkor::Core::UserData::Forget();
    if (getAction) getAction(ret);
  });
}

void CosMgr::HeadUser(HeadAction headAction) {
  if (!isInit) {
    Log::e(kNotInit);
    // Status -1 is not 404, so the result has type Error and code -1, which the caller can tell
    // apart from "no object".
    if (headAction) headAction(CosHeadRet(-1, -1));
    return;
  }
  auto args = std::make_shared<CosArgs>(cosArgsConfig, CosArgs::Type::User);
  args->unionID = Z_SDK::Tools::GetTkID();
  args->showLoading = false;
  // Not wrapped in Guarded: with showLoading off there is no overlay to hide.
  CosHeadData::Head(args, std::move(headAction));
}
