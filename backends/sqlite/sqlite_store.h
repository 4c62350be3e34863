// The real key-value store: one SQLite database file per store name in a directory. Values
// live in memory between flushes; flush() commits everything set since the last one in one
// transaction (WAL journal, synchronous=FULL), so a killed process leaves either the old or
// the new values, never a mixture or a broken file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/services.h"

namespace backends {

class SqliteStoreService : public rt::StoreService {
 public:
  // Store files are made inside `directory` (created by open() when missing).
  explicit SqliteStoreService(std::filesystem::path directory);

  // Opens (creating when needed) `<safe name>.db` in the directory. A file that cannot be
  // read as a store is renamed aside to `<safe name>.db.corrupt-<n>` (kept, never deleted)
  // and the store starts empty. When the file cannot be opened at all the store still
  // works in memory and its flush() returns false. Never returns null.
  std::unique_ptr<rt::Store> open(const std::string& name) override;

  // The file name a store name maps to: letters, digits, '-' and '_' are kept, every other
  // byte becomes '_', at most 64 characters, never empty; then ".db".
  static std::string fileNameFor(const std::string& name);

  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
};

}  // namespace backends
