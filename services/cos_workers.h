#pragma once
// The three transfers of the cloud save service. Each asks for a credential,
// runs its request on the storage client and hands the outcome to the main
// thread.
#include <functional>
#include <memory>

#include "services/cos_args.h"
#include "services/cos_ret.h"
#include "services/cos_xml.h"

class CosHeadData {
 public:
  using HeadAction = std::function<void(const CosHeadRet&)>;
  static void Head(std::shared_ptr<CosArgs> args, HeadAction headAction);
  static void Head_Editor(std::shared_ptr<CosXml> cosXml, std::shared_ptr<CosArgs> args,
                          HeadAction headAction);
};

class CosPutData {
 public:
  using PutAction = std::function<void(const CosRet&)>;
  static void PutObject(std::shared_ptr<CosArgs> args, PutAction putAction);
  static void PutObject_Xml(std::shared_ptr<CosXml> cosXml, std::shared_ptr<CosArgs> args,
                            PutAction putAction);
};

class CosGetData {
 public:
  using GetAction = std::function<void(const CosRet&)>;
  static void GetData(std::shared_ptr<CosArgs> args, GetAction getAction);
  static void GetData_Xml(std::shared_ptr<CosXml> cosXml, std::shared_ptr<CosArgs> args,
                          GetAction getAction);
};
