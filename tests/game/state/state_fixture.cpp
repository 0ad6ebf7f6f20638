#include "state_fixture.h"

#include <fstream>

#include "engine/file_io.h"

namespace state_testing {

std::string StateTest::SaveBytes(const std::string& name) const {
  return engine::ReadFile(data_dir() + "/" + name).value_or("<none>");
}

void StateTest::PutFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(data_dir() + "/" + name, std::ios::binary) << bytes;
}

}  // namespace state_testing
