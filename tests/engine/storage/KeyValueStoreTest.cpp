/*
 * Checks a key-value store that keeps progress in two SQLite copies, save.sqlite and spare.sqlite,
 * and mends them from each other when it opens. Tests prepare the folder with WriteCopy, damage it
 * with Alter, then open the store and compare values, warnings and the files left behind. An open
 * store holds the folder's lock, so the last one must be gone before the next opens; many tests
 * use a temporary that ends with its statement. What kills the process or gives up its rights runs
 * in an EXPECT_EXIT child, which answers through its exit status, stderr and the files.
 */
#include "engine/storage/KeyValueStore.hpp"

#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/tools/Files.hpp"
#include "engine/storage/SaveFile.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "support/LogCapture.hpp"

namespace driftshot {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The first column of the first row that `sql` finds in `file`, as text; empty if it finds none.
std::string Query(const fs::path& file, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  // If the file or the table is not there, the statement stays null and the step returns an error
  // instead of a row, so the result is empty.
  const bool isFound = sqlite3_step(statement) == SQLITE_ROW;
  // The text belongs to the statement and has to be copied before the statement is finalized.
  std::string text = isFound ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return text;
}

// Looks at the entry itself: a link whose target is gone counts as there, which a plain fs::exists
// would deny.
bool IsThere(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

int RevisionOf(const fs::path& file) {
  // The revision is a row of the same table as the values. Without that row the text is empty and
  // stoi throws, which fails the test.
  return std::stoi(Query(file, "SELECT value FROM store WHERE key = '#revision'"));
}

/// Writes one copy as a commit of the game would have left it.
void WriteCopy(const fs::path& file, const StoredValues& values, int revision) {
  std::set<std::string> keys;
  for (const auto& [key, value] : values) keys.insert(key);
  SaveFile(file).Write(keys, values, revision);
}

/// Changes the last letter of `text` wherever `file` holds it, so that its row no longer matches its checksum.
void Alter(const fs::path& file, std::string_view text) {
  std::string bytes = ReadWholeFile(file);
  // The replacement has the same length, so nothing else in the database file moves: "coins=1000"
  // becomes "coins=100!". The search starts again at the same place, which no longer matches, so
  // `text` must not itself end in '!', or the loop would never end.
  for (size_t at = 0; (at = bytes.find(text, at)) != std::string::npos;) bytes[at + text.size() - 1] = '!';
  WriteWholeFile(file, bytes);
}

/// Permissions do not bind the superuser, so here the player becomes somebody else, who owns the saves. In a child
/// process only: there is no way back.
void BecomeTheOwnerOf(const fs::path& folder) {
  constexpr uid_t kNobody = 65534;
  // Any other user already owns the files that the test made and is bound by their permissions.
  if (geteuid() != 0) return;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // lchown changes a link itself and not what it points to. The exit status 2 differs from the 0
    // that the tests expect, so a failure here shows.
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) std::exit(2);
  }
  // The user goes last: once it is changed, the process may no longer give files away or change
  // its group.
  if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) std::exit(2);
}

class KeyValueStoreTest : public testing::Test {
 protected:
  // Throws if the store refuses the folder. The store keeps the folder until it is closed or
  // destroyed, and destroying it also commits, which tests that set a value through a temporary
  // rely on.
  std::unique_ptr<KeyValueStore> Open() {
    auto store = std::make_unique<KeyValueStore>();
    store->Open(folder.Path());
    return store;
  }
  fs::path File(const char* name = "save.sqlite") const { return folder.Path() / name; }

  TemporaryFolder folder;
  // Collects warnings over the whole test, so counts add up over several starts. A child process
  // adds to its own copy, which the parent never sees.
  LogCapture log;
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirKindAndReachTheFileOnlyWithACommit) {
  const auto store = Open();
  store->SetInt("gone", 1);
  store->Commit();
  // "gone" is already in the file, so its removal has to wait for the next commit just as the new
  // values do.
  store->DeleteAll();
  store->SetInt("int", -7);
  store->SetFloat("float", 2.f);
  // The quote and the semicolon would break a statement that had the key pasted into it. The value
  // looks like a number, but must stay a string.
  store->SetString("it's; text", "12");
  // Query reads through a connection of its own and so sees only what has been committed.
  EXPECT_EQ(Query(File(), "SELECT key FROM store WHERE key = 'int'"), "");

  store->Commit();
  store->Close();
  const auto reopened = Open();
  EXPECT_FALSE(reopened->HasKey("gone"));
  EXPECT_EQ(reopened->GetInt("int"), -7);
  EXPECT_EQ(reopened->GetFloat("float"), 2.f);
  EXPECT_EQ(reopened->GetString("it's; text"), "12");
  // A value of another kind counts as absent: the default 5 comes back, not the 12 that the text
  // would convert to.
  EXPECT_EQ(reopened->GetInt("it's; text", 5), 5);
}

TEST_F(KeyValueStoreTest, AFailedCommitIsReportedOnceAndRetriedAndRaisesTheRevisionOnlyWhenItIsDone) {
  auto store = Open();
  const int revision = RevisionOf(File());
  sqlite3* rival = nullptr;
  sqlite3_open(File().c_str(), &rival);
  // Takes SQLite's write lock without changing anything, so the store's commits fail for as long
  // as the rival keeps it.
  sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  store->SetInt("coins", 5);
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store->Commit());
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_TRUE(store->IsLocked()) << "The player is told to close the other program, not to free disk space.";

  // Closing the connection ends its open transaction and with it the lock.
  sqlite3_close(rival);
  EXPECT_TRUE(store->Commit());
  EXPECT_FALSE(store->IsLocked());
  // Five failed commits and one that succeeded raise the revision by one.
  EXPECT_EQ(RevisionOf(File()), revision + 1);
  store.reset();
  EXPECT_EQ(Open()->GetInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, TheRevisionStopsAtItsLargestRatherThanWrap) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  // One below the largest, so the first of the three commits can still raise the revision, while
  // the others must save without raising it.
  for (const char* name : {"save.sqlite", "spare.sqlite"}) WriteCopy(File(name), {{"coins", 1}}, kLargest - 1);
  {
    const auto store = Open();
    for (int coins = 2; coins < 5; ++coins) {
      store->SetInt("coins", coins);
      store->Commit();
    }
  }
  for (const char* name : {"save.sqlite", "spare.sqlite"}) EXPECT_EQ(RevisionOf(File(name)), kLargest) << name;
  EXPECT_EQ(Open()->GetInt("coins"), 4);
}

TEST_F(KeyValueStoreTest, OneGameAtATimeHoldsTheFolderAndLetsGoHoweverItEnds) {
  const auto first = Open();
  first->SetInt("coins", 5);
  // The second store is in the same process, so an fcntl record lock alone would not do: a process
  // never conflicts with its own.
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(
                                   testing::MatchesRegex("The game is already running with the progress in [^ ]+\\.")));
  EXPECT_TRUE(first->Commit()) << "The first game still saves.";
  // The child below opens the same folder and would be refused while this store is open.
  first->Close();

  // SIGKILL runs no destructors, so nothing in the program can release the lock; it has to end
  // with the process.
  EXPECT_EXIT(
      {
        const auto store = Open();
        store->SetInt("coins", 7);
        store->Commit();
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Open()->GetInt("coins"), 7);
}

/// What can be found in place of the lock file, and how it is made by the player who owns the folder.
struct LockIntruder {
  // Becomes the name of the test case, for which googletest accepts only letters, digits and
  // underscores.
  const char* what;
  std::function<void(const fs::path& lock, const fs::path& elsewhere)> make;
};

class LockIntruderTest : public KeyValueStoreTest, public testing::WithParamInterface<LockIntruder> {
 protected:
  // A second folder, as the target of links, to show whether anything is written outside the save
  // folder.
  TemporaryFolder elsewhere;
};

TEST_P(LockIntruderTest, IsSetAsideUntouchedAndAFreshLockStillLetsOneGameIn) {
  WriteWholeFile(elsewhere.Path() / "notes.txt", "mine");
  const fs::path lock = File("save.lock");
  const auto startBesideIt = [&] {
    // Opening a pipe to read would wait for somebody to write to it, which nobody ever will.
    alarm(5);
    // Comes before the intruder is made, so that the intruder belongs to the player and its
    // permissions count.
    BecomeTheOwnerOf(folder.Path());
    GetParam().make(lock, elsewhere.Path());
    // Stays open during the second attempt, which must then fail on the fresh lock file and not on
    // the intruder.
    const auto first = Open();
    first->SetInt("coins", 5);
    std::fprintf(stderr, "coins=%d; ", first->GetInt("coins"));
    try {
      Open();
    } catch (const std::runtime_error& error) {
      std::fprintf(stderr, "%s", error.what());
    }
    // Exits with 0 even if the second Open succeeds; the check is in the text, which would then
    // lack the message about the running game.
    std::exit(0);
  };
  EXPECT_EXIT(startBesideIt(), testing::ExitedWithCode(0), "coins=5; The game is already running");
  // The child's changes to the folder outlive it, so the parent can look at them: a regular file
  // now stands in place of the intruder, which was renamed.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
  EXPECT_TRUE(IsThere(lock.string() + ".unreadable-1"));
  EXPECT_EQ(ReadWholeFile(elsewhere.Path() / "notes.txt"), "mine") << "Nothing outside the folder was touched.";
}

INSTANTIATE_TEST_SUITE_P(, LockIntruderTest,
                         testing::Values(LockIntruder{"DanglingLink",
                                                      [](const fs::path& lock, const fs::path& elsewhere) {
                                                        fs::create_symlink(elsewhere / "gone", lock);
                                                      }},
                                         LockIntruder{"LinkToAFileOutside",
                                                      [](const fs::path& lock, const fs::path& elsewhere) {
                                                        fs::create_symlink(elsewhere / "notes.txt", lock);
                                                      }},
                                         LockIntruder{"UnreadableFile",
                                                      [](const fs::path& lock, const fs::path&) {
                                                        WriteWholeFile(lock, "");
                                                        // The permissions go after the writing, which they
                                                        // would otherwise prevent.
                                                        fs::permissions(lock, fs::perms::none);
                                                      }},
                                         LockIntruder{"Pipe",
                                                      [](const fs::path& lock, const fs::path&) {
                                                        ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0);
                                                      }},
                                         LockIntruder{"Folder",
                                                      [](const fs::path& lock, const fs::path&) {
                                                        fs::create_directory(lock);
                                                        // A folder with something in it cannot simply be
                                                        // removed as an empty one could, so it has to be
                                                        // moved as a whole.
                                                        WriteWholeFile(lock / "kept", "");
                                                      }}),
                         [](const auto& info) { return info.param.what; });

TEST_F(KeyValueStoreTest, AFolderWhereNoLockFileCanBeMadeIsRefusedForThatReason) {
  const auto startInAReadOnlyFolder = [&] {
    BecomeTheOwnerOf(folder.Path());
    // Reading and entering the folder stay possible, and only making a file in it fails. The
    // rights have to be given up first, because the superuser could still write.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    try {
      Open();
    } catch (const std::runtime_error& error) {
      std::fprintf(stderr, "%s", error.what());
    }
    std::exit(0);
  };
  EXPECT_EXIT(
      startInAReadOnlyFolder(), testing::ExitedWithCode(0),
      "Progress cannot be saved, because the lock file [^ ]+save\\.lock cannot be made \\(Permission denied\\)\\.");
}

TEST_F(KeyValueStoreTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
  for (const int size : {5000, 6000}) {
    // Replaces the sound save with junk in each round; the spare is left alone. The two sizes tell
    // afterwards which junk went under which number, so the second may not overwrite the first.
    std::ofstream(File()) << std::string(size, 'x');
    Open()->SetInt("coins", 5);
    EXPECT_EQ(Open()->GetInt("coins"), 5);
  }
  // On a path, += appends to the file name, where / would add a folder level.
  EXPECT_EQ(std::filesystem::file_size(File() += ".unreadable-1"), 5000u);
  EXPECT_EQ(std::filesystem::file_size(File() += ".unreadable-2"), 6000u);
}

TEST_F(KeyValueStoreTest, AlteredRowsAreNotBelievedAndEachFileMakesUpForTheOther) {
  // Each value repeats its key, so that Alter can find one row by its text. The second store
  // starts from what the first one saved, so both copies end up with both rows.
  for (const char* key : {"coins", "gems"}) Open()->SetString(key, std::string(key) + "=1000");
  // Each copy loses a different row, so neither is complete, but together they still hold both.
  Alter(File("save.sqlite"), "coins=1000");
  Alter(File("spare.sqlite"), "gems=1000");
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(Open()->Values(), (StoredValues{{"coins", "coins=1000"}, {"gems", "gems=1000"}}));
    // The first start gives both warnings. The count is the same after the second, so the repair
    // was written to the files and not only made in memory.
    EXPECT_EQ(log.warnings.size(), 2u);
  }
}

/// Two copies, each holding its revision in every value, and the rows that are altered in each.
struct DamagedCopies {
  const char* what;
  // Also ends every value in that copy, as in "coins@2", so the expected values tell which copy a
  // row came from. It must have one digit, since Alter turns only the last one into '!'.
  int saveRevision;
  int spareRevision;
  std::vector<std::string> alteredInSave;
  std::vector<std::string> alteredInSpare;
  // A row that is sound in neither copy is kept under its key with ".damaged" added, with the
  // altered text.
  StoredValues expected;
  // The keys reported by the first start; the next one must report none.
  KeySet damaged;
  /// Keys altered in the spare wherever it holds them, so that its row stands under another name.
  std::vector<std::string> renamedInSpare = {};
};

class DamagedCopiesTest : public KeyValueStoreTest, public testing::WithParamInterface<DamagedCopies> {};

TEST_P(DamagedCopiesTest, EverySoundRowOfEitherCopyIsKeptAndTheNewestWins) {
  const DamagedCopies& copies = GetParam();
  for (const auto& [name, revision, altered] :
       {std::tuple("save.sqlite", copies.saveRevision, copies.alteredInSave),
        std::tuple("spare.sqlite", copies.spareRevision, copies.alteredInSpare)}) {
    StoredValues values;
    for (const char* key : {"coins", "gems", "user"}) values.emplace(key, fmt::format("{}@{}", key, revision));
    WriteCopy(File(name), values, revision);
    for (const std::string& key : altered) Alter(File(name), fmt::format("{}@{}", key, revision));
  }
  // Changes the key and the value that contains it: "gems" becomes "gem!", and its value "gem!@2".
  for (const std::string& key : copies.renamedInSpare) Alter(File("spare.sqlite"), key);
  for (int start = 0; start < 2; ++start) {
    const auto store = Open();
    EXPECT_EQ(store->Values(), copies.expected) << "start " << start;
    // After the first start the files are mended, so the damage is reported only once, while the
    // values stay the same.
    EXPECT_EQ(store->DamagedKeys(), start == 0 ? copies.damaged : KeySet{}) << "start " << start;
  }
}

// Rows are chosen one by one. With the save at 3 and the spare at 2, coins and gems come from the
// save, but if only the save's user row is altered, "user@2" comes from the spare. Only when both
// user rows are altered is there nothing sound, and "user@!" goes under "user.damaged". An altered
// gems row in the older copy does no harm, since the newer one is sound.
INSTANTIATE_TEST_SUITE_P(
    , DamagedCopiesTest,
    testing::Values(DamagedCopies{"OneRecordInBoth",
                                  2,
                                  2,
                                  {"user"},
                                  {"user"},
                                  {{"coins", "coins@2"}, {"gems", "gems@2"}, {"user.damaged", "user@!"}},
                                  {"user"}},
                    DamagedCopies{"TheNewerInOneRecord",
                                  3,
                                  2,
                                  {"user"},
                                  {},
                                  {{"coins", "coins@3"}, {"gems", "gems@3"}, {"user", "user@2"}},
                                  {}},
                    DamagedCopies{"TheNewerInOneAndTheOlderInAnother",
                                  2,
                                  3,
                                  {"coins"},
                                  {"user"},
                                  {{"coins", "coins@3"}, {"gems", "gems@3"}, {"user", "user@2"}},
                                  {}},
                    DamagedCopies{"TheNewerInOneAndTheOlderInItAndAnother",
                                  3,
                                  2,
                                  {"user"},
                                  {"user", "gems"},
                                  {{"coins", "coins@3"}, {"gems", "gems@3"}, {"user.damaged", "user@!"}},
                                  {"user"}},
                    // A whole copy that is as new holds every row there was, so a name that it lacks is damaged.
                    DamagedCopies{"OneAsNewInTheNameOfARecord",
                                  2,
                                  2,
                                  {},
                                  {},
                                  {{"coins", "coins@2"}, {"gems", "gems@2"}, {"user", "user@2"}},
                                  {},
                                  {"gems"}}),
    [](const auto& info) { return info.param.what; });

/// One file in the save folder, as a commit of the game would have left it, with the texts that are then altered in it.
struct FileInTheFolder {
  const char* name;
  StoredValues values;
  int revision;
  // Texts for Alter, each of which may be a value or a key, such as "#revision".
  std::vector<std::string> altered;
};

/// What is in the folder beside the live copies, or in their place, and what a start must make of it.
struct LeftBehind {
  const char* what;
  std::vector<FileInTheFolder> files;
  StoredValues expected;
};

class LeftBehindTest : public KeyValueStoreTest, public testing::WithParamInterface<LeftBehind> {};

TEST_P(LeftBehindTest, OnlyTheNewFileOfACutShortRepairIsReadAndWhatWasSetAsideStaysAsItWas) {
  for (const FileInTheFolder& file : GetParam().files) {
    WriteCopy(File(file.name), file.values, file.revision);
    for (const std::string& text : file.altered) Alter(File(file.name), text);
  }
  // Taken before the first start, so it holds only files that an earlier repair is meant to have
  // left, not those that these starts set aside themselves.
  std::map<fs::path, std::string> setAside;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    if (entry.path().string().find(".unreadable-") != std::string::npos) {
      setAside.emplace(entry.path(), ReadWholeFile(entry.path()));
    }
  }

  for (int start = 0; start < 2; ++start) EXPECT_EQ(Open()->Values(), GetParam().expected) << "start " << start;
  // Compared inside EXPECT_TRUE so that a failure prints the path and not two whole databases.
  for (const auto& [path, contents] : setAside) EXPECT_TRUE(ReadWholeFile(path) == contents) << path << " changed.";
  // Used or not, a file with the ending .new must be gone after a start, or a later start might
  // take it for newer progress.
  for (const char* name : {"save.sqlite.new", "spare.sqlite.new"}) EXPECT_FALSE(IsThere(File(name))) << name;
}

// The values repeat their keys so that Alter can pick out one row; a bare "5" could occur anywhere
// in the file.
const StoredValues kSound{{"coins", "coins=5"}, {"gems", "gems=2"}};

// In the first two cases the .new file is needed: the only sound row of coins is missing from the
// spare, and the save is set aside or lacks gems. Its revision 5 is above the 4 of the copies,
// while in the last case 3 is below 4 and the file is ignored. Files set aside are never a source,
// not even at revision 9 or when no live copy is left, which gives an empty store. The key
// "deleted" marks rows that must not come back.
INSTANTIATE_TEST_SUITE_P(, LeftBehindTest,
                         testing::Values(
                             // Killed once it had set aside the save, whose revision was damaged too, and before it put
                             // the new one in place.
                             LeftBehind{"ARepairCutShortAfterItSetTheSaveAside",
                                        {{"save.sqlite.unreadable-1", kSound, 4, {"gems=2", "#revision"}},
                                         {"save.sqlite.new", kSound, 5, {}},
                                         {"spare.sqlite", kSound, 4, {"coins=5"}}},
                                        kSound},
                             LeftBehind{"ARepairCutShortBeforeItSetTheSaveAside",
                                        {{"save.sqlite", kSound, 4, {"gems=2"}},
                                         {"save.sqlite.new", kSound, 5, {}},
                                         {"spare.sqlite", kSound, 4, {"coins=5"}}},
                                        kSound},
                             LeftBehind{"ARepairThatEndedLongAgo",
                                        {{"spare.sqlite.unreadable-1", {{"deleted", 1}}, 1, {}},
                                         {"save.sqlite", kSound, 4, {}},
                                         {"spare.sqlite", kSound, 4, {}}},
                                        kSound},
                             LeftBehind{"AnOlderBackupRestoredBesideNewerSetAsideFiles",
                                        {{"save.sqlite.unreadable-1", {{"coins", "coins=9"}, {"deleted", 1}}, 9, {}},
                                         {"save.sqlite", {{"coins", "coins=1"}}, 2, {}},
                                         {"spare.sqlite", {{"coins", "coins=1"}}, 2, {}}},
                                        {{"coins", "coins=1"}}},
                             LeftBehind{"TheLiveFilesDeletedToStartOver",
                                        {{"save.sqlite.unreadable-1", kSound, 9, {}},
                                         {"spare.sqlite.unreadable-2", kSound, 9, {}}},
                                        {}},
                             LeftBehind{"ANewFileOlderThanTheCopies",
                                        {{"save.sqlite.new", {{"deleted", 1}}, 3, {}},
                                         {"save.sqlite", kSound, 4, {}},
                                         {"spare.sqlite", kSound, 4, {}}},
                                        kSound}),
                         [](const auto& info) { return info.param.what; });

TEST_F(KeyValueStoreTest, AStartKilledWhileItRepairsTheFilesLosesNoRowThatWasSoundInEither) {
  StoredValues sound;
  // Large values make the repair write enough for the limits below to cut it at many different
  // places.
  for (const char* key : {"coins", "gems", "user"}) sound.emplace(key, key + std::string(100'000, '='));
  for (const char* name : {"save.sqlite", "spare.sqlite"}) WriteCopy(File(name), sound, 3);
  // Hits the start of the one long value: "coins==" becomes "coins=!". The sound row of coins is
  // now only in the spare, and that of user only in the save.
  Alter(File("save.sqlite"), "coins==");
  Alter(File("spare.sqlite"), "user==");
  // Kept as bytes, so that every round starts from the same two damaged files, whatever the last
  // one left.
  const std::string save = ReadWholeFile(File("save.sqlite"));
  const std::string spare = ReadWholeFile(File("spare.sqlite"));

  std::string outcomes;
  // A limit on file size kills the start at a chosen byte of its repair; the last limits let it through.
  for (rlim_t limit = 40'000; limit < 1'000'000; limit += 60'000) {
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry);
    WriteWholeFile(File("save.sqlite"), save);
    WriteWholeFile(File("spare.sqlite"), spare);
    const auto startAndDie = [&] {
      // Set in the child, so the limit holds neither for the parent nor for the next round.
      const rlimit fileSize{limit, limit};
      setrlimit(RLIMIT_FSIZE, &fileSize);
      // A write past the limit raises SIGXFSZ. Turning it into SIGKILL ends the start at once,
      // with no cleanup, and with the same signal as a start that gets through.
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
      Open();
      // Reached only if the repair fitted within the limit. The temporary store is closed by then.
      std::raise(SIGKILL);
    };
    EXPECT_EXIT(startAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Noted before the next Open, which would finish the repair: 'a' if the save had been set
    // aside when the start died, 'o' if it had not.
    outcomes += IsThere(File("save.sqlite.unreadable-1")) ? 'a' : 'o';
    EXPECT_EQ(Open()->Values(), sound) << "killed at " << limit;
  }
  // Needs deaths on both sides of that step, with no return to the earlier state as the limit
  // grows; otherwise the rounds would not cover the step at all.
  EXPECT_THAT(outcomes, testing::MatchesRegex("o+a+")) << "Some starts were killed after a file was set aside.";
}

TEST_F(KeyValueStoreTest, TablesThatSqliteKeepsForItselfDoNotMakeASaveAnotherProgramsDatabase) {
  Open()->SetInt("coins", 5);
  // As a tool that the player opens the save in may do: it leaves statistics in tables of SQLite's own.
  for (const char* name : {"save.sqlite", "spare.sqlite"}) {
    sqlite3* tool = nullptr;
    sqlite3_open(File(name).c_str(), &tool);
    sqlite3_exec(tool, "ANALYZE", nullptr, nullptr, nullptr);
    sqlite3_close(tool);
    // Without the extra table the rest would pass and prove nothing.
    ASSERT_EQ(Query(File(name), "SELECT name FROM sqlite_master WHERE name = 'sqlite_stat1'"), "sqlite_stat1");
  }
  EXPECT_EQ(Open()->GetInt("coins"), 5);
  EXPECT_FALSE(IsThere(File() += ".unreadable-1"));
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

/// What can be found in place of the save file, and how it is made.
struct Intruder {
  const char* what;
  std::function<void(const fs::path& save, const fs::path& elsewhere)> make;
};

class IntruderTest : public KeyValueStoreTest, public testing::WithParamInterface<Intruder> {
 protected:
  TemporaryFolder elsewhere;
};

TEST_P(IntruderTest, IsSetAsideUntouchedAndTheSpareServes) {
  Open()->SetInt("coins", 5);
  // Leaves the spare as the only copy that holds the coins and makes room for the intruder.
  fs::remove(File());
  GetParam().make(File(), elsewhere.Path());
  const fs::path aside = File() += ".unreadable-1";
  // Describes the intruder without following a link: its bytes if it is a regular file, otherwise
  // nothing, and then the name and contents of each file in the outside folder. A file created or
  // changed through a link therefore shows up as a difference.
  const auto contents = [&](const fs::path& intruder) {
    std::string files = fs::is_regular_file(fs::symlink_status(intruder)) ? ReadWholeFile(intruder) : "";
    for (const auto& entry : fs::recursive_directory_iterator(elsewhere.Path())) {
      files += ";" + entry.path().filename().string() + "=" + ReadWholeFile(entry.path());
    }
    return files;
  };
  const std::string before = contents(File());
  const fs::file_type type = fs::symlink_status(File()).type();

  EXPECT_EQ(Open()->GetInt("coins"), 5);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
  // The entry was renamed as it was: a link is still a link and a folder still a folder.
  EXPECT_EQ(fs::symlink_status(aside).type(), type);
  EXPECT_EQ(contents(aside), before) << "Nothing of it and nothing outside the folder was written to.";
  EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("save.sqlite.unreadable-1")));
}

INSTANTIATE_TEST_SUITE_P(
    , IntruderTest,
    testing::Values(Intruder{"Folder", [](const fs::path& save, const fs::path&) { fs::create_directory(save); }},
                    Intruder{"DanglingLink",
                             [](const fs::path& save, const fs::path& elsewhere) {
                               // Creating a database through the link would make gone.sqlite in
                               // the outside folder, where `contents` would list it.
                               fs::create_symlink(elsewhere / "gone.sqlite", save);
                             }},
                    Intruder{"LinkToAFileOutside",
                             [](const fs::path& save, const fs::path& elsewhere) {
                               // SQLite takes an empty file for an empty database, so opening it
                               // through the link would not fail by itself.
                               WriteWholeFile(elsewhere / "notes.txt", "");
                               fs::create_symlink(elsewhere / "notes.txt", save);
                             }},
                    Intruder{"AnotherProgramsDatabase",
                             [](const fs::path& save, const fs::path& elsewhere) {
                               sqlite3* other = nullptr;
                               sqlite3_open((elsewhere / "other.sqlite").c_str(), &other);
                               // A perfectly valid database, which can be told from a save only by
                               // the tables in it.
                               sqlite3_exec(other, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')",
                                            nullptr, nullptr, nullptr);
                               sqlite3_close(other);
                               fs::copy_file(elsewhere / "other.sqlite", save);
                               // Only the copy in place of the save remains, so the outside folder
                               // is empty when its contents are first noted.
                               fs::remove(elsewhere / "other.sqlite");
                             }}),
    [](const auto& info) { return info.param.what; });

TEST_F(KeyValueStoreTest, AFileThatCannotBeReadIsSetAsideAndTheSpareServes) {
  Open()->SetInt("coins", 5);
  const auto startUnableToRead = [&] {
    BecomeTheOwnerOf(folder.Path());
    // After the change of user, because the superuser could read the file regardless.
    fs::permissions(File(), fs::perms::none);
    std::fprintf(stderr, "coins=%d", Open()->GetInt("coins"));
    std::exit(0);
  };
  EXPECT_EXIT(startUnableToRead(), testing::ExitedWithCode(0), "coins=5");
}

TEST_F(KeyValueStoreTest, AStartWaitsForAnotherProgramToLetGoAndNamesItIfItDoesNot) {
  Open()->SetInt("coins", 5);
  sqlite3* rival = nullptr;
  sqlite3_open(File().c_str(), &rival);
  // Holds the write lock while the spare stays free, so the start has to report the rival instead
  // of carrying on with the other copy.
  sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another program is using the save")));

  std::thread rivalLetsGo([&] {
    // The start must therefore wait for longer than a second before it gives up.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    sqlite3_exec(rival, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_EQ(Open()->GetInt("coins"), 5);
  // Joined before the close, so that the two threads never use the connection at the same time.
  rivalLetsGo.join();
  sqlite3_close(rival);
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderIsNamed) {
  // A regular file where a parent folder is needed stops even the superuser, so no change of user
  // is called for here.
  std::ofstream(folder.Path() / "file");
  EXPECT_THAT([&] { KeyValueStore().Open(folder.Path() / "file/saves"); },
              testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("file/saves cannot be written to.")));
  EXPECT_THAT(log.warnings, testing::IsEmpty()) << "The player is told one sentence, not two.";
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeWrittenToIsSetAsideForWhatItIsWithEverythingItHeld) {
  Open()->SetInt("coins", 5);
  const auto reopenReadOnly = [&] {
    BecomeTheOwnerOf(folder.Path());
    // Only the entries become read-only. The folder itself stays writable, so the files can still
    // be renamed and new ones made.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      fs::permissions(entry.path(), fs::perms::owner_read);
    }
    const auto store = Open();
    // The log is printed because the parent cannot see the child's copy of it. The first warning
    // has to name the cause, that the file cannot be written to.
    std::fprintf(stderr, "coins=%d; %s", store->GetInt("coins"), log.warnings.empty() ? "" : log.warnings[0].c_str());
    std::exit(0);
  };
  EXPECT_EXIT(reopenReadOnly(), testing::ExitedWithCode(0), "coins=5; A save file cannot be written to; it is kept as");
}

TEST_F(KeyValueStoreTest, AProcessKilledDuringACommitLeavesTheOldStateOrTheNew) {
  // All three keys get the same letter in one commit, so any mixture of letters means that a
  // commit was applied in part.
  const auto writeAll = [](KeyValueStore& store, char letter) {
    for (const char* key : {"a", "b", "c"}) store.SetString(key, std::string(100'000, letter));
    store.Commit();
  };
  std::string outcomes;
  // A limit on file size kills the writer at a chosen byte of the commit; the last limits let it through.
  for (rlim_t limit = 40'000; limit < 500'000; limit += 60'000) {
    // Puts the old state back in each round, also after one in which the new state got through.
    writeAll(*Open(), 'o');
    const auto commitAndDie = [&] {
      // Opened before the limit is set, so that the limit strikes the commit and not the start.
      const auto store = Open();
      const rlimit fileSize{limit, limit};
      setrlimit(RLIMIT_FSIZE, &fileSize);
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
      writeAll(*store, 'n');
      std::raise(SIGKILL);
    };
    EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");

    const auto store = Open();
    // The first letter of "a" decides which state to expect, and the other keys must then match it
    // in full. A missing "a" gives '?', which the pattern at the end refuses.
    const std::string whole(100'000, store->GetString("a", "?").front());
    for (const char* key : {"a", "b", "c"}) EXPECT_TRUE(store->GetString(key) == whole) << key << " at " << limit;
    outcomes += whole.front();
  }
  // Some commits must have been cut off and some completed, and once a limit is high enough, no
  // higher one may bring back the old state.
  EXPECT_THAT(outcomes, testing::MatchesRegex("o+n+"));
}

}  // namespace
}  // namespace driftshot
