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

template <class F>
void OnMain(F f) {
  Z_SDK::Loom::QueueOnMainThread(std::function<void()>(std::move(f)));
}

// A whole number other than -1, as the store's error code may be.
std::optional<int> NumericCode(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    size_t used = 0;
    int v = std::stoi(text, &used);
    if (used != text.size() || v == -1) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

// --- existence check -------------------------------------------------------

void CosHeadData::Head(std::shared_ptr<CosArgs> args, HeadAction headAction) {
  CosToken::GetToken(args, "get", [headAction](std::shared_ptr<CosArgs> granted) {
    if (!granted) {
      if (headAction) headAction(CosHeadRet(0, -1));
      return;
    }
    Head_Editor(CosMgr::GetCosXml(*granted), granted, headAction);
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
    OnMain([headAction, ret] {
      if (headAction) headAction(ret);
    });
  });
}

// --- upload ----------------------------------------------------------------

void CosPutData::PutObject(std::shared_ptr<CosArgs> args, PutAction putAction) {
  if (args->type == CosArgs::Type::User &&
      !Zelkor::Core::FileUtil::ReadFileByPathToByte(args->updateFilePath)) {
    auto& user = Zelkor::Core::UserData::GetData();
    user.SetTkId(Z_SDK::Tools::GetTkID());
    user.Save();
  }
  CosToken::GetToken(args, "put", [putAction](std::shared_ptr<CosArgs> granted) {
    if (!granted) {
      if (putAction) putAction(CosRet(-1, "GetToken fail"));
      return;
    }
    PutObject_Xml(CosMgr::GetCosXml(*granted), granted, putAction);
  });
}

void CosPutData::PutObject_Xml(std::shared_ptr<CosXml> cosXml, std::shared_ptr<CosArgs> args,
                               PutAction putAction) {
  CosTips::Instance()->ShowLoading("", args->showLoading);
  auto bytes = Zelkor::Core::FileUtil::ReadFileByPathToByte(args->updateFilePath);
  if (!bytes) {
    Log::e("CosPutData Data is NULL");
    OnMain([putAction] {
      if (putAction) putAction(CosRet(-1, "CosPutData Data is NULL"));
    });
    return;
  }
  cosXml->PutObject(
      args->bucket, args->cosPath, std::move(*bytes), [putAction](const CosXmlResult& r) {
        CosRet ret;
        switch (r.kind) {
          case CosXmlResult::Kind::Success:
            ret = CosRet(0, "");
            break;
          case CosXmlResult::Kind::Unsuccessful:
            // Never 0: a refused upload must not read as a success.
            ret = CosRet(r.httpCode > 0 ? static_cast<int>(r.httpCode) : -1, r.httpMessage);
            break;
          case CosXmlResult::Kind::ClientError: {
            std::string text = fmt::format("code:{0}  msg:{1}", r.clientCode, r.clientMsg);
            Log::e("CosPutData Error clientEx", text);
            CosAnalytics::CosExc("CosPut", text);
            ret = CosRet(r.clientCode != 0 ? r.clientCode : -1, r.clientMsg);
            break;
          }
          case CosXmlResult::Kind::ServerError: {
            std::string text = "code:" + r.serverCode + "  msg:" + r.serverMsg;
            Log::e("CosPutData Error serverEx", text);
            CosAnalytics::CosExc("CosPut", text);
            ret = CosRet(r.httpCode > 0 ? static_cast<int>(r.httpCode) : -1, r.serverMsg);
            break;
          }
        }
        OnMain([putAction, ret] {
          if (putAction) putAction(ret);
        });
      });
}

// --- download --------------------------------------------------------------

void CosGetData::GetData(std::shared_ptr<CosArgs> args, GetAction getAction) {
  CosToken::GetToken(args, "get", [getAction](std::shared_ptr<CosArgs> granted) {
    if (!granted) {
      if (getAction) getAction(CosRet(-1, "GetToken fail"));
      return;
    }
    GetData_Xml(CosMgr::GetCosXml(*granted), granted, getAction);
  });
}

void CosGetData::GetData_Xml(std::shared_ptr<CosXml> cosXml, std::shared_ptr<CosArgs> args,
                             GetAction getAction) {
  CosTips::Instance()->ShowLoading("", args->showLoading);
  const std::string dir = args->savePathDir.empty() ? CosConst::downlocalDir() : args->savePathDir;
  const std::string name =
      args->savedFileName.empty() ? CosConst::localFileName() : args->savedFileName;
  cosXml->GetObject(args->bucket, args->cosPath, dir, name, [getAction](const CosXmlResult& r) {
    CosRet ret;
    switch (r.kind) {
      case CosXmlResult::Kind::Success:
        ret = CosRet(0, "");
        break;
      case CosXmlResult::Kind::Unsuccessful:
        ret = CosRet(r.httpCode > 0 ? static_cast<int>(r.httpCode) : -1, r.httpMessage);
        break;
      case CosXmlResult::Kind::ClientError:
        CosAnalytics::CosExc("CosGet", fmt::format("code:{0}  msg:{1}", r.clientCode, r.clientMsg));
        ret = CosRet(r.clientCode != 0 ? r.clientCode : -1, r.clientMsg);
        break;
      case CosXmlResult::Kind::ServerError: {
        CosAnalytics::CosExc("CosGet", "code:" + r.serverCode + "  msg:" + r.serverMsg);
        int code = NumericCode(r.serverCode).value_or(static_cast<int>(r.httpCode));
        ret = CosRet(code != 0 ? code : -1, r.serverMsg);
        break;
      }
    }
    OnMain([getAction, ret] {
      if (getAction) getAction(ret);
    });
  });
}
