/*
 * Exchanges a server time for a temporary storage credential. GetToken picks the time source,
 * PostMsg sends the request body built by the arguments, and ReadAnswer writes the reply into
 * those same arguments. One shared CosArgs object travels through the whole chain, so the caller's
 * instance is the one that gets changed. Each failure ends in a null result, and the steps after
 * the first request continue in HTTP callbacks.
 */
#include "services/cos_token.h"

#include <fmt/format.h>

#include "core/get_server_time.h"
#include "core/http_client.h"
#include "core/json/json_util.h"
#include "core/logging/log.h"
#include "core/sdk_tools_time.h"
#include "services/cos_const.h"
#include "services/cos_settings.h"
#include "services/cos_time.h"
#include "services/cos_tips.h"

std::string CosToken::Endpoint(const CosArgs& args) {
  return args.url.empty() ? CosSettings::tokenHostDefault + "/cos/tmpkey" : args.url;
}

void CosToken::GetToken(std::shared_ptr<CosArgs> args, const std::string& cosBytesType,
                        OnAction onAction) {
  CosTips::Instance()->ShowLoading("", args->showLoading);
  Log::i("开始获取服务器时间");
  if (args->GetAccessPath().empty() || !CosArgs::IsSafeUnionID(args->unionID)) {
    // No usable player id: there is nothing to ask a credential for.
    if (onAction) onAction(nullptr);
    return;
  }
  // Only the User type takes the time already held; the other types run a fresh round even when
  // one is known.
  if (args->type == CosArgs::Type::User && Z_SDK::GetServerTime::IsGetServerTime()) {
    PostMsg(Z_SDK::Tools::GetServerTime(), args, cosBytesType, std::move(onAction));
    return;
  }
  // The round lives as long as its requests; it does not hold itself.
  auto time = CosTime::Make();
  time->GetTime(args->region, [args, cosBytesType, onAction](int64_t t) {
    // CosTime signals failure with a value of 0 or less, not with a separate flag.
    if (t <= 0) {
      Log::w("服务器时间获取失败!");
      if (onAction) onAction(nullptr);
      return;
    }
    PostMsg(t, args, cosBytesType, onAction);
  });
}

bool CosToken::ReadAnswer(const std::string& text, CosArgs& args) {
  auto j = Zelkor::Core::JsonUtil::Parse(text, "tmpkey");
  if (!j || !j->is_object()) return false;
  // A missing member or one of another type reads as empty, which the checks below treat as
  // absent. The number reader does the same with 0.
  auto str = [&](const char* name) {
    auto it = j->find(name);
    return it != j->end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  auto num = [&](const char* name) -> int64_t {
    auto it = j->find(name);
    return it != j->end() && it->is_number_integer() ? it->get<int64_t>() : 0;
  };
  // Stored before the refusal test, because PostMsg logs err_code after a false return. An answer
  // without the member reads as 0, which is no refusal.
  args.err_code = static_cast<int>(num("err_code"));
  args.err_msg = str("err_msg");
  if (args.err_code > 0) return false;
  args.secretid = str("secretid");
  args.secretkey = str("secretkey");
  args.token = str("token");
  args.expire_time = static_cast<int32_t>(num("expire_time"));
  // Requests are signed with these two, so an answer lacking either counts as a failure even
  // without an error code.
  if (args.secretid.empty() || args.secretkey.empty()) return false;
  args.otherStr = text;
  const std::string prefix = args.GetAccessPath();
  // The save uses one fixed key, so upload and download meet at the same object, while a log key
  // carries the time down to the second, so later uploads get their own. User leaves
  // updateFilePath as the caller set it.
  switch (args.type) {
    case CosArgs::Type::Data:
      args.cosPath = prefix + "/clouddata.zip";
      args.updateFilePath = CosConst::putdataPath() + "/" + CosConst::putdataFileName();
      break;
    case CosArgs::Type::CrashLog:
      args.cosPath = prefix + "/logdata" + Z_SDK::Tools::GetStringTime("yyyyMMddHHmmss") + ".zip";
      args.updateFilePath = CosConst::putlogPath() + "/" + CosConst::putlogFileName();
      break;
    case CosArgs::Type::User:
      args.cosPath = prefix + "/" + args.unionID + ".txt";
      break;
  }
  return true;
}

void CosToken::PostMsg(int64_t serverTime, std::shared_ptr<CosArgs> args,
                       const std::string& cosBytesType, OnAction onAction) {
  const std::string body =
      cosBytesType == "put" ? args->PutCosBytes(serverTime) : args->GetCosBytes(serverTime);
  const std::string url = Endpoint(*args);
  // PostMsg is public and may be entered directly, so it raises the overlay itself; after GetToken
  // this only repeats the call and adds to the show count.
  CosTips::Instance()->ShowLoading("", args->showLoading);
  Log::i("开始换取临时密钥");
  Zelkor::Core::HttpClient::Post(
      url, body,
      [args, onAction](Zelkor::Core::HttpRet& ret) {
        if (!ret.isOk()) {
          Log::w("CosToken", "tmpkey fail");
          Log::w("换取临时密钥失败! error:" + ret.msg);
          if (!ret.msg.empty()) CosAnalytics::CosExc("CosPostToken", ret.msg);
          if (onAction) onAction(nullptr);
          return;
        }
        if (!ReadAnswer(ret.text(), *args)) {
          Log::w(fmt::format("换取临时密钥失败! error:{0}{1}", ret.msg, args->err_code));
          if (!ret.msg.empty()) CosAnalytics::CosExc("CosPostToken", ret.msg);
          if (onAction) onAction(nullptr);
          return;
        }
        Log::i("换取临时密钥成功!");
        // The object the caller passed in, filled in place, not a copy.
        if (onAction) onAction(args);
      },
      Zelkor::Core::HttpClient::Headers{{"Content-Type", "application/json"}});
}
