/*
 * Runs the existence check, the upload and the download through the same stages. WithToken gets a
 * credential and then a client from CosMgr, a second method sends the storage request, and the
 * client's result is translated into a return value. That translation is TransferRet for uploads
 * and downloads and a switch of its own for the check. Storage results arrive on a worker thread
 * and pass through ReplyOnMain, while a refused credential is reported directly from the token
 * callback.
 */
#include "services/cos_workers.h"

#include <fmt/format.h>

#include "core/files/file_util.h"
#include "core/logging/log.h"
#include "core/sdk_tools_channel.h"
#include "core/threading/loom.h"
#include "core/user_data.h"
#include "services/cos_const.h"
#include "services/cos_mgr.h"
#include "services/cos_tips.h"
#include "services/cos_token.h"

namespace {

// The task is stored in a std::function, so everything it captures has to be copyable.
template <class F>
void OnMain(F f) {
  Z_SDK::Loom::QueueOnMainThread(std::function<void()>(std::move(f)));
}

// A whole number other than -1, as the store's error code may be.
std::optional<int> NumericCode(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    // stoi stops at the first character that is no digit, so the used length must cover the whole
    // text: "404" gives 404, while "404abc" gives nothing.
    size_t used = 0;
    int v = std::stoi(text, &used);
    if (used != text.size() || v == -1) return std::nullopt;
    return v;
  } catch (...) {
    // stoi throws both for text without digits, such as "NoSuchKey", and for a number too large
    // for int; either counts as no number.
    return std::nullopt;
  }
}

// Asks for a token for `op`; without one the action hears `refused`,
// with one `run` gets the client and the granted arguments.
template <class Action, class Ret, class Run>
void WithToken(std::shared_ptr<CosArgs> args, const char* op, Action action, Ret refused, Run run) {
  // Everything is captured by value, since the answer usually comes after this function has
  // returned.
  CosToken::GetToken(args, op, [action, refused, run](std::shared_ptr<CosArgs> granted) {
    if (!granted) {
      if (action) action(refused);
      return;
    }
    run(CosMgr::GetCosXml(*granted), granted);
  });
}

// Takes copies of both arguments, because the result is often a temporary on the worker thread and
// is gone when the main thread runs the task.
template <class Action, class Ret>
void ReplyOnMain(const Action& action, const Ret& ret) {
  OnMain([action, ret] {
    if (action) action(ret);
  });
}

// Where a server error's code comes from: the HTTP status, or the code the
// store reports (the status when that is no number).
enum class ServerCode { Http, Reported };

// The result of an upload or download; never 0 but for a success, so that a
// refused transfer cannot read as one. `excName` names it in the analytics;
// `logName`, when given, also logs the client and server errors.
CosRet TransferRet(const CosXmlResult& r, const char* excName, const char* logName,
                   ServerCode serverCode) {
  switch (r.kind) {
    case CosXmlResult::Kind::Success:
      return CosRet(0, "");
    case CosXmlResult::Kind::Unsuccessful:
      // A status of 0 would read as success, so it becomes -1.
      return CosRet(r.httpCode > 0 ? static_cast<int>(r.httpCode) : -1, r.httpMessage);
    case CosXmlResult::Kind::ClientError: {
      std::string text = fmt::format("code:{0}  msg:{1}", r.clientCode, r.clientMsg);
      if (logName) Log::e(std::string(logName) + " Error clientEx", text);
      CosAnalytics::CosExc(excName, text);
      // A libcurl code passes through unchanged, for example 28 for a timeout; only 0 is replaced.
      return CosRet(r.clientCode != 0 ? r.clientCode : -1, r.clientMsg);
    }
    case CosXmlResult::Kind::ServerError: {
      std::string text = "code:" + r.serverCode + "  msg:" + r.serverMsg;
      if (logName) Log::e(std::string(logName) + " Error serverEx", text);
      CosAnalytics::CosExc(excName, text);
      // With Reported, the code "NoSuchKey" and status 404 give 404, while a code of "1234" gives
      // 1234 whatever the status. With Http the reported text is ignored.
      int code = serverCode == ServerCode::Reported
                     ? NumericCode(r.serverCode).value_or(static_cast<int>(r.httpCode))
                     : (r.httpCode > 0 ? static_cast<int>(r.httpCode) : -1);
      // The fallback status above can itself be 0, so the rule against 0 is applied once more
      // here.
      return CosRet(code != 0 ? code : -1, r.serverMsg);
    }
  }
  // Reached only if kind holds none of the listed values; it still reads as a failure.
  return CosRet(-1, "");
}

}  // namespace

// --- existence check -------------------------------------------------------

void CosHeadData::Head(std::shared_ptr<CosArgs> args, HeadAction headAction) {
  // The first number is the HTTP status and the second the client code, so a refused credential
  // looks like client error -1 without a status.
  WithToken(args, "get", headAction, CosHeadRet(0, -1),
            [headAction](std::shared_ptr<CosXml> xml, std::shared_ptr<CosArgs> granted) {
              Head_Editor(xml, granted, headAction);
            });
}

void CosHeadData::Head_Editor(std::shared_ptr<CosXml> cosXml, std::shared_ptr<CosArgs> args,
                              HeadAction headAction) {
  CosTips::Instance()->ShowLoading("", args->showLoading);
  cosXml->HeadObject(args->bucket, args->cosPath, [headAction](const CosXmlResult& r) {
    CosHeadRet ret;
    switch (r.kind) {
      case CosXmlResult::Kind::Success:
        ret = CosHeadRet::Has();
        break;
      case CosXmlResult::Kind::Unsuccessful:
        // A missing object normally ends here: the answer to a head request has no body, hence no
        // store code, and 404 is passed on as the status.
        ret = CosHeadRet(static_cast<int>(r.httpCode), 0);
        break;
      case CosXmlResult::Kind::ClientError: {
        std::string text = fmt::format("code:{0}  msg:{1}", r.clientCode, r.clientMsg);
        Log::e("Head Error clientEx", text);
        CosAnalytics::CosExc("CosHead", text);
        ret = CosHeadRet(0, r.clientCode);
        break;
      }
      case CosXmlResult::Kind::ServerError: {
        // A missing save is an expected answer, so it is logged as information and kept out of the
        // analytics; the caller still receives the 404.
        if (r.httpCode == 404) {
          Log::i("未查询到数据");
        } else {
          std::string text = "code:" + r.serverCode + "  msg:" + r.serverMsg;
          Log::e("Head Error serverEx", text);
          CosAnalytics::CosExc("CosHead", text);
        }
        ret = CosHeadRet(static_cast<int>(r.httpCode), 0);
        break;
      }
    }
    ReplyOnMain(headAction, ret);
  });
}

// --- upload ----------------------------------------------------------------

void CosPutData::PutObject(std::shared_ptr<CosArgs> args, PutAction putAction) {
  // For a User upload whose file cannot be read, the current id is stored in the user data and
  // saved before the credential is requested. PutObject_Xml reads the path again afterwards.
  if (args->type == CosArgs::Type::User &&
      !Zelkor::Core::FileUtil::ReadFileByPathToByte(args->updateFilePath)) {
    auto& user = Zelkor::Core::UserData::GetData();
    user.SetTkId(Z_SDK::Tools::GetTkID());
    user.Save();
  }
  WithToken(args, "put", putAction, CosRet(-1, "GetToken fail"),
            [putAction](std::shared_ptr<CosXml> xml, std::shared_ptr<CosArgs> granted) {
              PutObject_Xml(xml, granted, putAction);
            });
}

void CosPutData::PutObject_Xml(std::shared_ptr<CosXml> cosXml, std::shared_ptr<CosArgs> args,
                               PutAction putAction) {
  CosTips::Instance()->ShowLoading("", args->showLoading);
  // Read only now, because for saves and logs the path is filled in by CosToken::ReadAnswer when
  // the credential is granted. The whole file is held in memory.
  auto bytes = Zelkor::Core::FileUtil::ReadFileByPathToByte(args->updateFilePath);
  // No request goes out in this case, so the reply has to be sent here or the caller would wait
  // forever.
  if (!bytes) {
    Log::e("CosPutData Data is NULL");
    ReplyOnMain(putAction, CosRet(-1, "CosPutData Data is NULL"));
    return;
  }
  cosXml->PutObject(
      args->bucket, args->cosPath, std::move(*bytes), [putAction](const CosXmlResult& r) {
        // Uploads report the HTTP status of a store error and also log the details.
        ReplyOnMain(putAction, TransferRet(r, "CosPut", "CosPutData", ServerCode::Http));
      });
}

// --- download --------------------------------------------------------------

void CosGetData::GetData(std::shared_ptr<CosArgs> args, GetAction getAction) {
  WithToken(args, "get", getAction, CosRet(-1, "GetToken fail"),
            [getAction](std::shared_ptr<CosXml> xml, std::shared_ptr<CosArgs> granted) {
              GetData_Xml(xml, granted, getAction);
            });
}

void CosGetData::GetData_Xml(std::shared_ptr<CosXml> cosXml, std::shared_ptr<CosArgs> args,
                             GetAction getAction) {
  CosTips::Instance()->ShowLoading("", args->showLoading);
  // Directory and name fall back separately, so a caller may override just one of them.
  const std::string dir = args->savePathDir.empty() ? CosConst::downlocalDir() : args->savePathDir;
  const std::string name =
      args->savedFileName.empty() ? CosConst::localFileName() : args->savedFileName;
  cosXml->GetObject(args->bucket, args->cosPath, dir, name, [getAction](const CosXmlResult& r) {
    // Without a log name, errors go to the analytics but not to the log. A numeric code from the
    // store takes precedence over the HTTP status.
    ReplyOnMain(getAction, TransferRet(r, "CosGet", nullptr, ServerCode::Reported));
  });
}
