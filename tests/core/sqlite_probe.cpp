/*
 * Reads and writes SQLite files through connections of its own, so that tests can see what is
 * really stored, and looks up which files the process has open. Every call opens and closes its
 * own connection.
 */
#include "core/sqlite_probe.h"

#include <sqlite3.h>

#include <filesystem>

namespace core_tests {

Rows QuerySqlite(const std::string& path, const std::string& sql) {
  Rows rows;
  sqlite3* db = nullptr;
  // Read-only mode keeps a query from creating a missing file. A failed open can still hand back a
  // handle that needs closing; closing null does nothing.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        // The pointer is null for an SQL NULL and valid only until the next step, so the text is
        // copied into the row at once.
        const unsigned char* text = sqlite3_column_text(stmt, i);
        row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
      }
      rows.push_back(row);
    }
  }
  // Must come before the close, which fails while a statement is still open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

bool ExecSqlite(const std::string& path, const std::string& sql) {
  // SQLite creates a missing file but not its directories.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

bool ProcessHoldsFile(const std::string& path) {
  std::error_code ec;
  auto target = std::filesystem::weakly_canonical(path, ec);
  // Linux lists each open descriptor here as a link to its file. An entry that cannot be read is
  // skipped.
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    std::error_code link_ec;
    auto linked = std::filesystem::read_symlink(fd.path(), link_ec);
    if (!link_ec && linked == target) return true;
  }
  return false;
}

}  // namespace core_tests
