#include "backends/sqlite/sqlite_store.h"

#include <sqlite3.h>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace backends {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr int kBusyTimeoutMs = 2000;

// The store's one table. Keys are unique (the upsert below needs that); the value column
// has REAL affinity but SQLite keeps whatever was written, so load checks every value.
constexpr const char* kCreateTable =
    "CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, value REAL)";
constexpr const char* kSelectAll = "SELECT key, value FROM store_values";
constexpr const char* kUpsert =
    "INSERT INTO store_values (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM store_values WHERE key = ?1";

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Keys and names are data: show them quoted, with unprintable bytes replaced.
std::string shown(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) out += (c >= 0x20 && c < 0x7f && c != '"') ? char(c) : '?';
  return out + "\"";
}

void report(const std::string& line) {
  std::cerr << ("wendlow: " + line + "\n") << std::flush;
}

// How opening a file went: a usable store, a file that is not a store (moved aside), or a
// failure that says nothing about the file (busy, no permission, disk error): kept as is.
enum class Outcome { Ok, NotAStore, Failed };

Outcome classify(int rc) {
  const int primary = rc & 0xff;
  return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Outcome::NotAStore
                                                                 : Outcome::Failed;
}

struct Opened {
  Db db;
  Stmt upsert;
  Stmt erase;
  std::map<std::string, double> values;
};

class Opener {
 public:
  Opener(const fs::path& file, std::string label) : file_(file), label_(std::move(label)) {}

  // On anything but Ok, `why()` says what went wrong.
  Outcome open(Opened& out) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    out.db.reset(raw);
    db_ = raw;
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // A file that is not SQLite at all fails here with SQLITE_NOTADB.
    std::vector<std::string> check;
    if (Outcome o = rows("PRAGMA quick_check", check); o != Outcome::Ok) return o;
    if (check.size() != 1 || check[0] != "ok") {
      why_ = "damaged database: " + (check.empty() ? std::string("no result") : check[0]);
      return Outcome::NotAStore;
    }
    // Nothing is written to the file before it is known to be ours (or empty), so a file
    // that is not a store is kept aside exactly as it was.
    std::vector<std::string> objects;
    if (Outcome o = rows("SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'", objects);
        o != Outcome::Ok) {
      return o;
    }
    bool haveTable = false;
    for (const auto& n : objects) haveTable = haveTable || n == "store_values";
    if (!haveTable && !objects.empty()) {
      why_ = "a database of something else (it has no store_values table)";
      return Outcome::NotAStore;
    }
    // Statements the store's table layout must accept; failing to prepare one means the
    // table has the wrong columns or constraints.
    Stmt select;
    auto prepareAll = [&] {
      Outcome o = prepare(kSelectAll, select);
      if (o == Outcome::Ok) o = prepare(kUpsert, out.upsert);
      if (o == Outcome::Ok) o = prepare(kDelete, out.erase);
      return o;
    };
    if (haveTable) {
      if (Outcome o = prepareAll(); o != Outcome::Ok) return o;
      if (Outcome o = writeTest(out); o != Outcome::Ok) return o;
    }
    // Where WAL is not possible SQLite keeps its rollback journal, which is as safe.
    std::vector<std::string> ignored;
    if (Outcome o = rows("PRAGMA journal_mode=WAL", ignored); o != Outcome::Ok) return o;
    if (Outcome o = rows("PRAGMA synchronous=FULL", ignored); o != Outcome::Ok) return o;
    if (!haveTable) {
      if (Outcome o = rows(kCreateTable, ignored); o != Outcome::Ok) return o;
      if (Outcome o = prepareAll(); o != Outcome::Ok) return o;
    }
    return load(select.get(), out.values);
  }

  const std::string& why() const { return why_; }

 private:
  // Writes, overwrites and removes a key in a transaction that is then rolled back, so
  // the file is left as it was. A store that refuses this (a trigger raising an error, a
  // constraint) would lose every save: it is not a usable store. Busy, read-only and disk
  // errors say nothing about the file; they are left to the flushes to report.
  Outcome writeTest(Opened& out) {
    static const char* const kProbe = "wendlow.write-test";
    std::vector<std::string> ignored;
    if (Outcome o = rows("BEGIN", ignored); o != Outcome::Ok) return o;
    int rc = SQLITE_OK;
    auto step = [&](sqlite3_stmt* s, bool withValue) {
      if (rc != SQLITE_OK) return;
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      rc = sqlite3_bind_text(s, 1, kProbe, -1, SQLITE_STATIC);
      if (rc == SQLITE_OK && withValue) rc = sqlite3_bind_double(s, 2, 1);
      if (rc == SQLITE_OK) rc = sqlite3_step(s) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
      sqlite3_reset(s);
    };
    step(out.upsert.get(), true);  // a new key
    step(out.upsert.get(), true);  // the same key again: an update
    step(out.erase.get(), false);
    const std::string error = rc == SQLITE_OK ? "" : sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    const int primary = rc & 0xff;
    if (primary != SQLITE_CONSTRAINT && primary != SQLITE_ERROR && primary != SQLITE_MISMATCH) {
      return Outcome::Ok;  // inconclusive: the store is used as before, its flush reports
    }
    why_ = "it refuses writes: " + error;
    return Outcome::NotAStore;
  }

  Outcome fail(int rc) {
    why_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return classify(rc);
  }

  // A prepare that fails with a plain SQL error means the file is not our store.
  Outcome prepare(const char* sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    out.reset(raw);
    if (rc == SQLITE_OK) return Outcome::Ok;
    Outcome o = fail(rc);
    if ((rc & 0xff) == SQLITE_ERROR) {
      why_ = "wrong table layout: " + why_;
      o = Outcome::NotAStore;
    }
    return o;
  }

  // Runs a fixed statement (no parameters) and collects the first column of its rows.
  Outcome rows(const char* sql, std::vector<std::string>& out) {
    Stmt stmt;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    stmt.reset(raw);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(raw, 0);
      out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return rc == SQLITE_DONE ? Outcome::Ok : fail(rc);
  }

  Outcome load(sqlite3_stmt* select, std::map<std::string, double>& values) {
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
        report("store " + shown(label_) + ": skipped an entry whose key is not text");
        continue;
      }
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
      const int type = sqlite3_column_type(select, 1);
      const double v = sqlite3_column_double(select, 1);
      if ((type != SQLITE_INTEGER && type != SQLITE_FLOAT) || !std::isfinite(v)) {
        static const char* const kinds[] = {"", "integer", "real", "text", "blob", "null"};
        const std::string kind = type == SQLITE_FLOAT       ? "non-finite number"
                                 : (type >= 1 && type <= 5) ? kinds[type]
                                                            : "unknown";
        report("store " + shown(label_) + ": ignored key " + shown(key) + " holding a " + kind +
               " value (it reads as absent)");
        continue;
      }
      values[std::move(key)] = v;
    }
    return rc == SQLITE_DONE ? Outcome::Ok : fail(rc);
  }

  fs::path file_;
  std::string label_;
  sqlite3* db_ = nullptr;
  std::string why_;
};

// Renames the file (and any journal beside it, which belongs to it) to the first free
// `<file>.corrupt-<n>`. Nothing is deleted.
bool moveAside(const fs::path& file, fs::path& movedTo, std::string& why) {
  static const char* const kSidecars[] = {"-wal", "-shm", "-journal"};
  auto with = [](const fs::path& p, const char* suffix) { return fs::path(p.native() + suffix); };
  std::error_code ec;
  for (int n = 1; n < 100000; ++n) {
    fs::path target = with(file, (".corrupt-" + std::to_string(n)).c_str());
    bool taken = fs::exists(fs::symlink_status(target, ec));
    for (const char* s : kSidecars)
      taken = taken || fs::exists(fs::symlink_status(with(target, s), ec));
    if (taken) continue;
    fs::rename(file, target, ec);
    if (ec) {
      why = "cannot rename it: " + ec.message();
      return false;
    }
    for (const char* s : kSidecars) {
      const fs::path side = with(file, s);
      if (!fs::exists(fs::symlink_status(side, ec))) continue;
      fs::rename(side, with(target, s), ec);
      // A stale journal left beside a new file would be replayed into it: stop here.
      if (ec) {
        why = "cannot rename " + side.string() + ": " + ec.message();
        return false;
      }
    }
    movedTo = target;
    return true;
  }
  why = "no free name to rename it to";
  return false;
}

class SqliteStore : public rt::Store {
 public:
  SqliteStore(std::string label, Opened opened)
      : label_(std::move(label)),
        db_(std::move(opened.db)),
        upsert_(std::move(opened.upsert)),
        erase_(std::move(opened.erase)),
        values_(std::move(opened.values)) {}

  std::optional<double> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }

  // A value that is not a finite number is of the wrong kind: the key becomes absent, and
  // the next flush removes it from the file.
  void set(const std::string& key, double value) override {
    if (!std::isfinite(value)) {
      report("store " + shown(label_) + ": key " + shown(key) +
             " set to a non-finite number; it becomes absent");
      values_.erase(key);
      dirty_[key] = std::nullopt;
      return;
    }
    values_[key] = value;
    dirty_[key] = value;
  }

  bool flush() override {
    if (!db_) return false;
    if (dirty_.empty()) return true;
    if (!exec("BEGIN IMMEDIATE")) return failed("cannot start a transaction");
    for (const auto& [key, value] : dirty_) {
      sqlite3_stmt* s = value ? upsert_.get() : erase_.get();
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      bool ok = sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()),
                                  SQLITE_TRANSIENT) == SQLITE_OK;
      if (ok && value) ok = sqlite3_bind_double(s, 2, *value) == SQLITE_OK;
      ok = ok && sqlite3_step(s) == SQLITE_DONE;
      sqlite3_reset(s);
      if (!ok) return failed("cannot write key " + shown(key));
    }
    if (!exec("COMMIT")) return failed("cannot commit");
    dirty_.clear();
    return true;
  }

 private:
  bool exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  // Rolls back what this flush wrote; the values stay pending, so a later flush tries
  // again.
  bool failed(const std::string& what) {
    const std::string why = sqlite3_errmsg(db_.get());
    if (!sqlite3_get_autocommit(db_.get())) exec("ROLLBACK");
    report("store " + shown(label_) + ": " + what + " (" + why + "); values not saved");
    return false;
  }

  std::string label_;
  Db db_;  // declared before the statements, so they are finalized first
  Stmt upsert_;
  Stmt erase_;
  std::map<std::string, double> values_;
  std::map<std::string, std::optional<double>> dirty_;  // nullopt: remove the key
};

}  // namespace

SqliteStoreService::SqliteStoreService(fs::path directory) : directory_(std::move(directory)) {}

std::string SqliteStoreService::fileNameFor(const std::string& name) {
  std::string stem;
  for (unsigned char c : name) {
    if (stem.size() == kMaxNameLength) break;
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
    stem += safe ? char(c) : '_';
  }
  if (stem.empty()) stem = "_";
  return stem + ".db";
}

std::unique_ptr<rt::Store> SqliteStoreService::open(const std::string& name) {
  const std::string fileName = fileNameFor(name);
  if (fileName != name + ".db") {
    report("store " + shown(name) + " is kept in the file " + shown(fileName));
  }
  std::error_code ec;
  fs::create_directories(directory_, ec);
  const fs::path file = directory_ / fileName;

  Opened opened;
  Opener opener(file, name);
  Outcome outcome = opener.open(opened);
  std::string why = opener.why();
  if (outcome == Outcome::NotAStore) {
    opened = Opened{};  // closes the file before it is renamed
    fs::path movedTo;
    std::string moveWhy;
    if (moveAside(file, movedTo, moveWhy)) {
      report("store " + shown(name) + ": " + file.string() + " is not a readable store (" + why +
             "); kept as " + movedTo.string() + ", starting with defaults");
      Opener fresh(file, name);
      outcome = fresh.open(opened);
      why = fresh.why();
    } else {
      why = file.string() + " is not a readable store (" + why + ") and " + moveWhy;
      outcome = Outcome::Failed;
    }
  }
  if (outcome != Outcome::Ok) {
    report("store " + shown(name) + ": cannot use " + file.string() + " (" + why +
           "); starting with defaults, values will not be saved");
    opened = Opened{};
  }
  return std::make_unique<SqliteStore>(name, std::move(opened));
}

}  // namespace backends
