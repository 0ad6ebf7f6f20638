#pragma once
// Results of the cloud save service's operations.
#include <string>

class CosRet {
 public:
  int code = 0;  // 0 = success
  std::string msg;

  CosRet() = default;
  CosRet(int _code, std::string _msg) : code(_code), msg(std::move(_msg)) {}
  virtual ~CosRet() = default;
  virtual bool IsSuc() const { return code == 0; }
};

class CosHeadRet : public CosRet {
 public:
  enum class HeadRetType { HasData = 0, NoData = 1, Error = 2 };

  int statusCode = 0;
  int errorCode = 0;

  CosHeadRet() = default;
  // 404 is "no object" (code stays 0); any other status an error (code -1).
  // The message is not kept.
  CosHeadRet(int _statusCode, int _errorCode, const std::string& /*msg*/ = "")
      : statusCode(_statusCode), errorCode(_errorCode) {
    if (statusCode == 404) {
      type_ = HeadRetType::NoData;
    } else {
      type_ = HeadRetType::Error;
      code = -1;
    }
  }
  static CosHeadRet Has() {
    CosHeadRet r;
    r.statusCode = 200;
    r.type_ = HeadRetType::HasData;
    return r;
  }
  HeadRetType Type() const { return type_; }
  bool IsSuc() const override { return code == 0 && type_ == HeadRetType::HasData; }

 private:
  HeadRetType type_ = HeadRetType::Error;
};
