// The SQLite store: persistence across a restart, absent keys, corrupt files kept aside,
// wrong-kind values skipped, unflushed values lost, safe file names, and a writer killed at
// random moments that never loses or tears a committed transaction.
#include "backends/sqlite/sqlite_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "crash_keys.h"

namespace fs = std::filesystem;
using backends::SqliteStoreService;

namespace {

// Drives the store against real files in a fresh temporary directory and judges it by what a later
// open reads back. The usual path is to make a service on the directory, open a store by name, set
// values in memory, flush them, let the store go, then open it again and compare. The store
// reports trouble on stderr, so the tests capture that stream around the call they are interested
// in and count lines. Bad files are planted as raw bytes or by raw SQL before an open. The last
// test leaves the writing to a separate process and kills it.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, so a planted file leaves nothing of a longer one behind. Binary mode
// and the explicit size carry NUL bytes through, as in the file of 8192 zeros.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Counts matching lines, not matches: a line that contains the text twice adds one. Empty input
// gives 0.
int countLines(const std::string& s, const std::string& containing) {
  int n = 0;
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find('\n', start);
    // The last line may lack a newline. It then ends at the end of the text, and start moves past
    // that, which ends the loop.
    if (end == std::string::npos) end = s.size();
    if (s.substr(start, end - start).find(containing) != std::string::npos) ++n;
    start = end + 1;
  }
  return n;
}

// Runs raw SQL on a database file (to plant contents the store itself never writes).
void rawSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  // The message is copied before sqlite3_free releases it, and the database is closed before the
  // result is asserted, so a failing statement does not leave the file open.
  const std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  // A failed ASSERT returns from this helper only. The calling test is marked as failed but
  // carries on.
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// Directory iteration has no fixed order, so the names are sorted. That makes front() dependable:
// "Wendlow.db" sorts before any longer name that begins with it, such as a journal beside it.
// Subdirectories are listed but not entered.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// googletest builds a new fixture for each test, so no test sees files written by another.
class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/wendlow-store-XXXXXX";
    // mkdtemp replaces the X's in place, so the template has to be a writable array, and dir_ can
    // take the name only after the call.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload does not throw when a file cannot be removed, so cleanup problems
    // cannot break a test that has passed.
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(SqliteStoreTest, ValuesSurviveReopeningTheServiceOnTheSameDirectory) {
  // The numbers probe the ends of a double's range: 5e-324 is the smallest positive one, and 2 to
  // the 53rd is where whole numbers stop being exact. The keys cover the empty string, SQL
  // quoting, an embedded NUL and non-ASCII bytes.
  const std::vector<std::pair<std::string, double>> values = {
      {"score", 1250},
      {"level2_done", 1},
      {"fraction", 0.1},
      {"negative", -3.75},
      {"huge", 1e300},
      {"tiny", 5e-324},
      {"two_to_53", 9007199254740992.0},
      {"", 7},
      {"key with spaces", 8},
      {"'; DROP TABLE store_values; --", 9},
      {std::string("nul\0inside", 10), 10},
      {"\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", 11},
  };
  {
    // The inner scope destroys both store and service, so the second pair can only get its values
    // from the file.
    SqliteStoreService service(dir_);
    auto store = service.open("Wendlow");
    for (const auto& [k, v] : values) store->set(k, v);
    EXPECT_TRUE(store->flush());
    store->set("score", 1300);  // a second flush replaces the value
    EXPECT_TRUE(store->flush());
  }
  SqliteStoreService service(dir_);
  auto store = service.open("Wendlow");
  for (const auto& [k, v] : values) {
    ASSERT_TRUE(store->get(k).has_value()) << k;
    EXPECT_EQ(*store->get(k), k == "score" ? 1300 : v) << k;
  }
  // If a key were cut at its NUL, "nul\0inside" would have been saved as "nul" and this lookup
  // would find 10.
  EXPECT_FALSE(store->get("nul").has_value());
  EXPECT_EQ(filesIn(dir_).front(), "Wendlow.db");
}

TEST_F(SqliteStoreTest, KeysNeverWrittenAreAbsent) {
  SqliteStoreService service(dir_);
  {
    auto store = service.open("Wendlow");
    EXPECT_FALSE(store->get("never").has_value());
    store->set("written", 1);
    EXPECT_FALSE(store->get("never").has_value());
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(store->flush());  // nothing new: still fine
  }
  auto store = service.open("Wendlow");
  EXPECT_FALSE(store->get("never").has_value());
  EXPECT_FALSE(store->get("Written").has_value());  // keys are exact
  EXPECT_EQ(store->get("written"), 1.0);
}

TEST_F(SqliteStoreTest, ValuesSetWithoutFlushAreNotPersisted) {
  SqliteStoreService service(dir_);
  {
    auto store = service.open("Wendlow");
    store->set("a", 1);
    ASSERT_TRUE(store->flush());
    // From here on nothing is flushed. Closing the store at the end of the scope must not save by
    // itself, so the reopened store still has a = 1 and no b.
    store->set("a", 2);
    store->set("b", 3);
    EXPECT_EQ(store->get("a"), 2.0);  // in memory at once
    EXPECT_EQ(store->get("b"), 3.0);
  }
  auto store = service.open("Wendlow");
  EXPECT_EQ(store->get("a"), 1.0);
  EXPECT_FALSE(store->get("b").has_value());
}

TEST_F(SqliteStoreTest, AFailedFlushKeepsItsValuesForTheNextOne) {
  SqliteStoreService service(dir_);
  auto store = service.open("Wendlow");
  store->set("a", 1);
  ASSERT_TRUE(store->flush());
  // Another connection holds the write lock past the store's busy timeout.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "Wendlow.db").c_str(), &other), SQLITE_OK);
  // EXCLUSIVE takes the lock at once instead of at the first write. In SQLite it keeps other
  // readers out too, except in write-ahead-log mode, and the open further down reads the file
  // while this lock is held.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->set("a", 2);
  store->set("b", 3);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store->flush());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countLines(err, "values not saved"), 1) << err;
  EXPECT_EQ(store->get("a"), 2.0);
  EXPECT_EQ(SqliteStoreService(dir_).open("Wendlow")->get("a"), 1.0);  // nothing half-written
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // No value is set again before this flush, so it succeeds in saving 2 and 3 only if the failed
  // flush kept both as pending.
  EXPECT_TRUE(store->flush());
  // The service is a temporary that is gone after this statement, while the store is used below. A
  // store therefore has to work without the service that opened it.
  auto reopened = SqliteStoreService(dir_).open("Wendlow");
  EXPECT_EQ(reopened->get("a"), 2.0);
  EXPECT_EQ(reopened->get("b"), 3.0);
}

TEST_F(SqliteStoreTest, StoresOfDifferentNamesAreSeparateFiles) {
  SqliteStoreService service(dir_);
  auto one = service.open("one");
  auto two = service.open("two");
  one->set("k", 1);
  two->set("k", 2);
  ASSERT_TRUE(one->flush());
  ASSERT_TRUE(two->flush());
  // The first two stores are still open here, so the same file is opened a second time next to a
  // live store.
  EXPECT_EQ(service.open("one")->get("k"), 1.0);
  EXPECT_EQ(service.open("two")->get("k"), 2.0);
}

TEST_F(SqliteStoreTest, NonFiniteValuesAreOfTheWrongKindAndBecomeAbsent) {
  SqliteStoreService service(dir_);
  {
    auto store = service.open("Wendlow");
    // Finite values are saved first. The non-finite ones then have to remove existing rows, which
    // is more than just not being written.
    store->set("nan", 1);
    store->set("inf", 2);
    store->set("keep", 3);
    ASSERT_TRUE(store->flush());
    testing::internal::CaptureStderr();
    store->set("nan", std::numeric_limits<double>::quiet_NaN());
    store->set("inf", -std::numeric_limits<double>::infinity());
    // The capture ends before the flush, so the two warnings must come from set itself, one for
    // each call.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(err, "non-finite"), 2) << err;
    EXPECT_FALSE(store->get("nan").has_value());
    EXPECT_FALSE(store->get("inf").has_value());
    // This flush has to carry the removals to the file; otherwise the reopened store would find
    // the old 1 and 2 again.
    EXPECT_TRUE(store->flush());
  }
  auto store = service.open("Wendlow");
  EXPECT_FALSE(store->get("nan").has_value());
  EXPECT_FALSE(store->get("inf").has_value());
  EXPECT_EQ(store->get("keep"), 3.0);
}

TEST_F(SqliteStoreTest, WrongKindValuesInTheFileAreSkippedOnLoad) {
  const fs::path file = dir_ / "Wendlow.db";
  {
    SqliteStoreService service(dir_);
    auto store = service.open("Wendlow");
    store->set("good", 1);
    ASSERT_TRUE(store->flush());
  }
  // The rows go in after the store is closed. 9e999 is too large for a double and becomes
  // infinity. The REAL column turns '12.5' and 42 into reals on insert, but leaves 'abc' as text
  // and X'00ff' as a blob.
  rawSql(file,
         "INSERT INTO store_values VALUES ('text', 'abc');"
         "INSERT INTO store_values VALUES ('blob', X'00ff');"
         "INSERT INTO store_values VALUES ('null', NULL);"
         "INSERT INTO store_values VALUES ('inf', 9e999);"
         "INSERT INTO store_values VALUES ('minus_inf', -9e999);"
         "INSERT INTO store_values VALUES (X'6b6579', 5);"  // a blob key
         "INSERT INTO store_values VALUES ('integer', 42);"
         "INSERT INTO store_values VALUES ('numeric_text', '12.5');");  // REAL affinity: 12.5
  SqliteStoreService service(dir_);
  testing::internal::CaptureStderr();
  auto store = service.open("Wendlow");
  const std::string err = testing::internal::GetCapturedStderr();
  for (const char* bad : {"text", "blob", "null", "inf", "minus_inf", "key"}) {
    EXPECT_FALSE(store->get(bad).has_value()) << bad;
  }
  // The quotes are part of the search text. Without them "inf" would also match the line about
  // "minus_inf" and the count would be 2.
  for (const char* bad : {"\"text\"", "\"blob\"", "\"null\"", "\"inf\"", "\"minus_inf\""}) {
    EXPECT_EQ(countLines(err, bad), 1) << bad << " in:\n" << err;
  }
  EXPECT_EQ(countLines(err, "key is not text"), 1) << err;
  // Five bad values and one bad key make 6, so "good", "integer" and "numeric_text" must load
  // without a warning.
  EXPECT_EQ(countLines(err, "wendlow: "), 6) << err;
  EXPECT_EQ(store->get("good"), 1.0);
  EXPECT_EQ(store->get("integer"), 42.0);
  EXPECT_EQ(store->get("numeric_text"), 12.5);
  // rfind with position 0 is a prefix test, which lets SQLite's own side files pass. A few bad
  // rows must not get the whole file set aside.
  for (const auto& f : filesIn(dir_)) EXPECT_EQ(f.rfind("Wendlow.db", 0), 0u) << f;
  for (const auto& f : filesIn(dir_)) EXPECT_EQ(f.find("corrupt"), std::string::npos) << f;

  // A skipped value is replaced by the next value written to its key.
  store->set("text", 4);
  ASSERT_TRUE(store->flush());
  testing::internal::CaptureStderr();
  EXPECT_EQ(SqliteStoreService(dir_).open("Wendlow")->get("text"), 4.0);
  // Only "text" is counted, because the other bad rows were not rewritten and may still be
  // reported.
  EXPECT_EQ(countLines(testing::internal::GetCapturedStderr(), "\"text\""), 0);
}

// Files that are not a readable store, each planted as the store's file.
struct BadFile {
  // Becomes part of the test's name, where googletest accepts only letters, digits and
  // underscores.
  const char* name;
  // A plain function pointer, so free functions and lambdas without captures fit. It returns the
  // bytes to plant; an empty result means they could not be made and fails the test.
  std::string (*make)(const fs::path& scratch);
};

// googletest finds this overload by argument type and prints the name in place of the struct's raw
// bytes.
void PrintTo(const BadFile& f, std::ostream* os) {
  *os << f.name;
}

std::string realStoreTruncated(const fs::path& scratch) {
  const fs::path d = scratch / "source";
  fs::create_directories(d);
  {
    // The store is closed before its file is read. An open SQLite database may keep committed
    // pages in a side file, and only Source.db is copied.
    SqliteStoreService service(d);
    auto store = service.open("Source");
    for (int i = 0; i < 3000; ++i) store->set("key-" + std::to_string(i), i);
    if (!store->flush()) return "";
  }
  const std::string bytes = readFile(d / "Source.db");
  // The header survives but the later pages are lost, and the extra 100 bytes put the cut inside a
  // page: a file of 81920 bytes would be cut at 41060, which is no multiple of 4096.
  return bytes.substr(0, bytes.size() / 2 + 100);
}

std::string sqliteOf(const fs::path& scratch, const char* sql) {
  const fs::path f = scratch / "other.db";
  // A leftover database would make CREATE TABLE fail. Removing a file that does not exist is no
  // error.
  fs::remove(f);
  rawSql(f, sql);
  return readFile(f);
}

std::string storeWithTrigger(const fs::path& scratch, const std::string& when) {
  // The table has a unique key and the expected column names, so only the trigger makes it unfit.
  // The row is inserted before the trigger exists, as "BEFORE INSERT" would refuse it. Its score
  // of 5 shows up if the old contents leak into the new store.
  return sqliteOf(scratch, ("CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, value REAL);"
                            "INSERT INTO store_values VALUES ('score', 5);"
                            "CREATE TRIGGER refuse " +
                            when + " ON store_values BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                               .c_str());
}

const BadFile kBadFiles[] = {
    {"Text", [](const fs::path&) { return std::string("{\"score\": 12}\nnot a database\n"); }},
    {"Zeros", [](const fs::path&) { return std::string(8192, '\0'); }},
    {"SqliteHeaderThenGarbage",
     [](const fs::path&) {
       // The length of 16 is given so that the header string keeps its closing NUL. With the 4080
       // bytes that follow, the file is 4096 bytes long.
       std::string s("SQLite format 3\0", 16);
       // The filler is computed, not random, so a failure repeats with the same bytes: 11, 48, 85
       // and so on.
       for (int i = 0; i < 4080; ++i) s += static_cast<char>((i * 37 + 11) & 0xff);
       return s;
     }},
    {"TruncatedStore", realStoreTruncated},
    {"OtherApplicationsDatabase",
     [](const fs::path& s) { return sqliteOf(s, "CREATE TABLE scores (who TEXT, points INT);"); }},
    {"WrongColumns",
     [](const fs::path& s) {
       return sqliteOf(s,
                       "CREATE TABLE store_values (a TEXT, b REAL); INSERT INTO store_values "
                       "VALUES ('x', 1);");
     }},
    {"KeysNotUnique",
     [](const fs::path& s) {
       // The column names are right, but without a unique key two rows could hold different values
       // for one key.
       return sqliteOf(s, "CREATE TABLE store_values (key TEXT, value REAL);");
     }},
    // Stores that open but refuse every write of one kind: each save would be lost.
    {"RefusesInserts", [](const fs::path& s) { return storeWithTrigger(s, "BEFORE INSERT"); }},
    {"RefusesUpdates", [](const fs::path& s) { return storeWithTrigger(s, "BEFORE UPDATE"); }},
    {"RefusesDeletes", [](const fs::path& s) { return storeWithTrigger(s, "BEFORE DELETE"); }},
};

// Takes the temporary directory from the first base and GetParam from the second, which TEST_P
// needs.
class SqliteStoreBadFileTest : public SqliteStoreTest,
                               public ::testing::WithParamInterface<BadFile> {};

TEST_P(SqliteStoreBadFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
  // The source databases are built apart from the store's directory, so their files never lie
  // beside the planted one.
  const fs::path scratch = dir_ / "scratch";
  fs::create_directories(scratch);
  const fs::path storeDir = dir_ / "store";
  fs::create_directories(storeDir);
  const std::string bad = GetParam().make(scratch);
  ASSERT_FALSE(bad.empty());

  // The second round plants the same file again over the working store of the first. It must be
  // kept under the suffix 2 and leave the file kept as 1 in place.
  for (int round = 1; round <= 2; ++round) {
    writeFile(storeDir / "Wendlow.db", bad);
    SqliteStoreService service(storeDir);
    testing::internal::CaptureStderr();
    auto store = service.open("Wendlow");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(err, "wendlow: "), 1) << err;
    EXPECT_EQ(countLines(err, "is not a readable store"), 1) << err;
    EXPECT_EQ(countLines(err, "Wendlow.db.corrupt-" + std::to_string(round)), 1) << err;
    // The three keys come from the planted files: "score" from the trigger stores, "key-1" from
    // the truncated store and "x" from the table with the wrong columns.
    EXPECT_FALSE(store->get("score").has_value());
    EXPECT_FALSE(store->get("key-1").has_value());
    EXPECT_FALSE(store->get("x").has_value());

    // The bad file is kept byte for byte; a new store works in its place.
    const fs::path kept = storeDir / ("Wendlow.db.corrupt-" + std::to_string(round));
    ASSERT_TRUE(fs::exists(kept));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(readFile(kept) == bad) << "the kept file differs from the bad one";
    store->set("score", round);
    EXPECT_TRUE(store->flush());
    // Closed before the reopen, and before the next round overwrites the file.
    store.reset();
    testing::internal::CaptureStderr();
    EXPECT_EQ(service.open("Wendlow")->get("score"), double(round));
    // A silent reopen shows that the replacement is itself a readable store and is not set aside
    // in turn.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndTheStoreWorksInMemory) {
  // The inner directory keeps "Wendlow.db" from being empty, so a plain remove could not clear it
  // out of the way.
  fs::create_directories(dir_ / "Wendlow.db" / "inside");  // a directory where the file goes
  SqliteStoreService service(dir_);
  testing::internal::CaptureStderr();
  auto store = service.open("Wendlow");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countLines(err, "cannot use"), 1) << err;
  store->set("a", 1);
  EXPECT_EQ(store->get("a"), 1.0);
  // Values can be set and read back, but flush must admit that nothing reached the disk.
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(fs::is_directory(dir_ / "Wendlow.db" / "inside"));
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"Wendlow.db"}));
}

TEST_F(SqliteStoreTest, StoreNamesBecomeSafeFileNamesInsideTheDirectory) {
  struct Case {
    std::string name;
    std::string file;
  };
  // Each character other than a letter, digit, hyphen or underscore becomes one underscore, so
  // "../escape" gets three. An empty name becomes "_", and a long one is cut to 64 characters
  // before ".db" is added.
  const Case cases[] = {
      {"Wendlow", "Wendlow.db"},
      {"level-6_pack", "level-6_pack.db"},
      {"../escape", "___escape.db"},
      {"/etc/passwd", "_etc_passwd.db"},
      {"a/b\\c", "a_b_c.db"},
      {"..", "__.db"},
      {"", "_.db"},
      {"with space.db", "with_space_db.db"},
      {std::string("nul\0x", 5), "nul_x.db"},
      {std::string(100, 'n'), std::string(64, 'n') + ".db"},
  };
  const fs::path inner = dir_ / "inner";
  fs::create_directories(inner);
  SqliteStoreService service(inner);
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(SqliteStoreService::fileNameFor(c.name), c.file);
    testing::internal::CaptureStderr();
    auto store = service.open(c.name);
    const std::string err = testing::internal::GetCapturedStderr();
    // A notice is due only when the name was changed: none for "Wendlow", one for "a/b\\c".
    EXPECT_EQ(countLines(err, "is kept in the file"), c.file == c.name + ".db" ? 0 : 1) << err;
    store->set("k", 1);
    EXPECT_TRUE(store->flush()) << c.name;
    expected.push_back(c.file);
  }
  std::sort(expected.begin(), expected.end());
  // The match is exact. Each store was closed at the end of its pass, so no side files may remain
  // either.
  EXPECT_EQ(filesIn(inner), expected);
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"inner"}));  // nothing escaped
}

// A writer process commits one counter to every key in a loop and is killed (SIGKILL) at a
// random moment, over and over. After each kill the store must open cleanly with every key
// holding the same counter, at least the last one the writer reported committed.
TEST_F(SqliteStoreTest, AWriterKilledAtRandomMomentsNeverLosesOrTearsACommit) {
  constexpr int kKills = 200;
  // A new seed for each run varies the kill times; it is printed at the end so that a failing
  // series of delays can be drawn again.
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 20000);
  int kills = 0, commits = 0, losses = 0, torn = 0, unreadable = 0, emptyRuns = 0;
  double committed = 0;  // the highest counter known to be committed

  for (int run = 0; run < kKills; ++run) {
    int fds[2];
    // Close-on-exec covers both ends. The child lifts it for the write end only, so the writer
    // does not inherit the read end.
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      fcntl(fds[1], F_SETFD, 0);  // the writer keeps its end across exec
      const std::string fd = std::to_string(fds[1]);
      execl(STORE_CRASH_WRITER, STORE_CRASH_WRITER, dir_.c_str(), fd.c_str(), nullptr);
      // Reached only if execl fails. _exit skips the exit handlers and buffered output that the
      // child copied from the test process.
      _exit(127);
    }
    // While this copy of the write end stays open, the read loop below would never see the end of
    // the pipe and would hang.
    close(fds[1]);
    // Every other run waits for the writer's first commit, so most kills land inside its
    // commit loop; the others may land while it starts and recovers the journal.
    if (run % 2 == 1) {
      pollfd p{fds[0], POLLIN, 0};
      // poll only waits and takes nothing out of the pipe, so the first counter is still there to
      // be read. After 5 seconds the run goes on regardless.
      poll(&p, 1, 5000);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A writer that had already exited can still be signalled until it is waited for, so the kill
    // succeeding proves nothing. The wait status tells the two apart.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
    ++kills;

    double reported = 0;
    int reports = 0;
    for (;;) {
      double c;
      const ssize_t n = read(fds[0], &c, sizeof c);
      // Reports outlive the writer in the pipe. Once they are drained, read returns 0 and the loop
      // ends with the last, highest counter of this run.
      if (n != sizeof c) break;
      reported = c;
      ++reports;
    }
    close(fds[0]);
    commits += reports;
    if (reports == 0) ++emptyRuns;
    committed = std::max(committed, reported);

    SqliteStoreService service(dir_);
    testing::internal::CaptureStderr();
    auto store = service.open("Crash");
    const std::string err = testing::internal::GetCapturedStderr();
    if (!err.empty()) {
      ++unreadable;
      ADD_FAILURE() << "run " << run << ": " << err;
    }
    const std::optional<double> first = store->get(crashtest::key(0));
    // Before the first commit every key is absent, and equal absent values count as the same.
    bool same = true;
    for (int i = 1; i < crashtest::kKeys; ++i)
      same = same && store->get(crashtest::key(i)) == first;
    if (!same) {
      ++torn;
      ADD_FAILURE() << "run " << run << ": keys hold different counters";
    }
    const double found = first.value_or(0);
    if (found < committed) {
      ++losses;
      ADD_FAILURE() << "run " << run << ": found " << found << ", committed " << committed;
    }
    // The writer may die between its commit and its report. If 41 was reported and 42 is found, 42
    // becomes the floor that the next run must not fall below.
    committed = std::max(committed, found);
  }
  std::cout << "[ crash    ] seed " << seed << ": " << kills << " kills, " << commits
            << " commits reported, " << emptyRuns << " runs killed before a commit, " << losses
            << " losses, " << torn << " torn, " << unreadable << " unreadable; final counter "
            << committed << "\n";
  EXPECT_EQ(kills, kKills);
  // Without a single reported commit, the checks for losses would have had nothing to compare.
  EXPECT_GT(commits, 0);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(filesIn(dir_).front().rfind("Crash.db", 0), 0u);
  for (const auto& f : filesIn(dir_)) EXPECT_EQ(f.find("corrupt"), std::string::npos) << f;
}

}  // namespace
