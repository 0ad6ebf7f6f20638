/*
 * Wires debug buttons to the cloud save manager and writes each outcome to the debug log. Awake
 * initialises the manager, and the four working handlers each start one operation for the same
 * fixed player. Results come back through callbacks, so a handler returns without knowing how its
 * operation ended.
 */
#include "services/cos_test.h"

#include "core/logging/log.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/layout_fields.h"
#include "services/cos_mgr.h"
#include "services/cos_zip_util.h"

ZK_REGISTER_COMPONENT(CosTest);

void CosTest::Bind(engine::TypeBuilder<CosTest>& b) {
  b.Handler("Btn_HeadData", &CosTest::Btn_HeadData)
      .Handler("Btn_PutData", &CosTest::Btn_PutData)
      .Handler("Btn_PutLogData", &CosTest::Btn_PutLogData)
      .Handler("Btn_GetData", &CosTest::Btn_GetData)
      .Handler("Btn_Other1", &CosTest::Btn_Other1)
      .Handler("Btn_Other2", &CosTest::Btn_Other2)
      .Handler("Btn_Other3", &CosTest::Btn_Other3);
}

void CosTest::Awake() {
  // The handlers use the manager without initialising it themselves, so this has to run before the
  // first click.
  CosMgr::Instance()->Init(CosMgr::CosProjectName::pelsor,
                           engine::Application::persistentDataPath() + "/zelkor",
                           CosMgr::CosRegionType::CN);
}

void CosTest::Btn_HeadData() {
  CosMgr::Instance()->HeadData(kTestUser, [](const CosHeadRet& ret) {
    engine::Debug::Log(ret.IsSuc() ? "有云存档" : "没有云存档");
  });
}

void CosTest::Btn_PutData() {
  CosMgr::Instance()->PutData(kTestUser, [](const CosRet& ret) {
    engine::Debug::Log(ret.IsSuc() ? "存档上传成功" : "存档上传失败");
  });
}

void CosTest::Btn_PutLogData() {
  CosMgr::Instance()->PutLogData(kTestUser, [](const CosRet& ret) {
    engine::Debug::Log(ret.IsSuc() ? "存档上传成功" : "存档上传失败");
  });
}

void CosTest::Btn_GetData() {
  CosMgr::Instance()->GetData(kTestUser, [](const CosRet& ret) {
    if (!ret.IsSuc()) {
      engine::Debug::Log("存档下载失败");
      return;
    }
    engine::Debug::Log("存档下载成功");
    // The transfer alone does not restore the save; unpacking is a second step with its own
    // result, so a good download logs two outcomes.
    CosZipUtil::UnZipData(
        [](bool ok, const std::string&) { engine::Debug::Log(ok ? "成功" : "失败"); }, true);
  });
}
