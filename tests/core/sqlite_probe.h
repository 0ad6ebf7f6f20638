#pragma once
// Direct look at a SQLite file, beside the store under test.
#include <string>
#include <vector>

namespace core_tests {

using Rows = std::vector<std::vector<std::string>>;
// Runs `sql` on the file; NULL cells read "<null>". Empty on failure.
Rows QuerySqlite(const std::string& path, const std::string& sql);
// Runs statements on the file; false on failure.
bool ExecSqlite(const std::string& path, const std::string& sql);
// Whether this process holds a file descriptor on `path`.
bool ProcessHoldsFile(const std::string& path);

}  // namespace core_tests
