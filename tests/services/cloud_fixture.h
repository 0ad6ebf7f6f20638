/*
 * Lets cloud save tests do their transfers over loopback HTTP. SetUp clears the static service
 * state, starts the server and then directs the service hosts to it; a test calls InitCos to tie
 * the manager to its data folder. TearDown goes the other way round: pending results land, the
 * manager is reset, and the server stops last.
 */
#pragma once
// A headless runtime with the loopback credential service and object store,
// and the cloud save service pointed at them.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "core/threading/loom.h"
#include "core/timing/time_mgr.h"
#include "services/cos_const.h"
#include "services/cos_mgr.h"
#include "services/cos_settings.h"
#include "support/runtime_fixture.h"
#include "tools/standin-services/standin_cos.h"
#include "tools/standin-services/standin_http.h"

namespace cloud_test {

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class CloudTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Z_SDK::Loom::Initialize();
    CosConst::Reset();
    CosMgr::Instance()->ResetForTests();
    http_.AddTimeRoutes();
    ASSERT_TRUE(http_.Start());
    // Comes after Start, because the address must be that of the running server.
    CosSettings::PointAllAt(http_.Url(""));
  }
  void TearDown() override {
    // Workers may still hand results over; let them land first.
    RunFor(0.05);
    CosMgr::Instance()->ResetForTests();
    http_.Stop();
    RuntimeTest::TearDown();
  }
  void RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
  }
  void InitCos(CosMgr::CosProjectName project = CosMgr::CosProjectName::mosquen,
               CosMgr::CosRegionType region = CosMgr::CosRegionType::CN) {
    CosMgr::Instance()->Init(project, data_dir(), region);
  }
  std::string PutZipPath() const {
    return CosConst::putdataPath() + "/" + CosConst::putdataFileName();
  }
  std::string GetZipPath() const {
    return CosConst::downlocalDir() + "/" + CosConst::localFileName();
  }

  standin::HttpStandin http_;
  // Built on http_, so it must stay declared after it: members are constructed in this order.
  standin::CosStandin cos_{http_};
};

}  // namespace cloud_test
