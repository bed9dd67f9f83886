#include "engine/storage/KeyValueStore.hpp"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "core/tools/Files.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "support/LogCapture.hpp"

namespace driftshot {
namespace {

class KeyValueStoreTest : public testing::Test {
 protected:
  std::unique_ptr<KeyValueStore> Open() {
    auto store = std::make_unique<KeyValueStore>();
    store->Open(folder.Path());
    return store;
  }
  std::filesystem::path File() const { return folder.Path() / "save.sqlite"; }

  TemporaryFolder folder;
  LogCapture log;
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirKindAndReachTheFileOnlyWithACommit) {
  const auto store = Open();
  store->SetInt("gone", 1);
  store->Commit();
  store->DeleteAll();
  store->SetInt("int", -7);
  store->SetFloat("float", 2.f);
  store->SetString("it's; text", "12");
  EXPECT_FALSE(Open()->HasKey("int"));

  store->Commit();
  const auto reopened = Open();
  EXPECT_FALSE(reopened->HasKey("gone"));
  EXPECT_EQ(reopened->GetInt("int"), -7);
  EXPECT_EQ(reopened->GetFloat("float"), 2.f);
  EXPECT_EQ(reopened->GetString("it's; text"), "12");
  EXPECT_EQ(reopened->GetInt("it's; text", 5), 5);
}

TEST_F(KeyValueStoreTest, AFailedCommitIsReportedOnceAndRetried) {
  const auto store = Open();
  sqlite3* rival = nullptr;
  sqlite3_open(File().c_str(), &rival);
  sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  store->SetInt("coins", 5);
  EXPECT_FALSE(store->Commit());
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(log.warnings.size(), 1u);

  sqlite3_close(rival);
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(Open()->GetInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
  for (const int size : {5000, 6000}) {
    std::ofstream(File()) << std::string(size, 'x');
    Open()->SetInt("coins", 5);
    EXPECT_EQ(Open()->GetInt("coins"), 5);
  }
  EXPECT_EQ(std::filesystem::file_size(File() += ".unreadable-1"), 5000u);
  EXPECT_EQ(std::filesystem::file_size(File() += ".unreadable-2"), 6000u);
}

TEST_F(KeyValueStoreTest, AlteredRowsAreNotBelievedAndEachFileMakesUpForTheOther) {
  for (const char* key : {"coins", "gems"}) Open()->SetString(key, std::string(key) + "=1000");
  const auto alter = [&](const char* file, std::string_view text) {
    std::string bytes = ReadWholeFile(folder.Path() / file);
    for (size_t at = 0; (at = bytes.find(text, at)) != std::string::npos;) bytes[at + text.size() - 1] = '9';
    WriteWholeFile(folder.Path() / file, bytes);
  };
  alter("save.sqlite", "coins=1");
  alter("spare.sqlite", "gems=1");
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(Open()->Values(), (StoredValues{{"coins", "coins=1000"}, {"gems", "gems=1000"}}));
    EXPECT_EQ(log.warnings.size(), 2u);
  }
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderIsNamed) {
  std::ofstream(folder.Path() / "file");
  EXPECT_THAT([&] { KeyValueStore().Open(folder.Path() / "file/saves"); },
              testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("file/saves cannot be written to.")));
  EXPECT_THAT(log.warnings, testing::IsEmpty()) << "The player is told one sentence, not two.";
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeWrittenToIsSetAsideForWhatItIsWithEverythingItHeld) {
  Open()->SetInt("coins", 5);
  const auto reopenReadOnly = [&] {
    // Permissions do not bind the superuser, so here the player is somebody else.
    constexpr uid_t kNobody = 65534;
    const bool isSuperuser = geteuid() == 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (isSuperuser && chown(entry.path().c_str(), kNobody, kNobody) != 0) std::exit(2);
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read);
    }
    if (isSuperuser &&
        (chown(folder.Path().c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      std::exit(2);
    }
    const auto store = Open();
    std::fprintf(stderr, "coins=%d; %s", store->GetInt("coins"), log.warnings.empty() ? "" : log.warnings[0].c_str());
    std::exit(0);
  };
  EXPECT_EXIT(reopenReadOnly(), testing::ExitedWithCode(0), "coins=5; A save file cannot be written to; it is kept as");
}

TEST_F(KeyValueStoreTest, AProcessKilledDuringACommitLeavesTheOldStateOrTheNew) {
  const auto writeAll = [](KeyValueStore& store, char letter) {
    for (const char* key : {"a", "b", "c"}) store.SetString(key, std::string(100'000, letter));
    store.Commit();
  };
  std::string outcomes;
  // A limit on file size kills the writer at a chosen byte of the commit; the last limits let it through.
  for (rlim_t limit = 40'000; limit < 500'000; limit += 60'000) {
    writeAll(*Open(), 'o');
    const auto commitAndDie = [&] {
      const auto store = Open();
      const rlimit fileSize{limit, limit};
      setrlimit(RLIMIT_FSIZE, &fileSize);
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
      writeAll(*store, 'n');
      std::raise(SIGKILL);
    };
    EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");

    const auto store = Open();
    const std::string whole(100'000, store->GetString("a", "?").front());
    for (const char* key : {"a", "b", "c"}) EXPECT_TRUE(store->GetString(key) == whole) << key << " at " << limit;
    outcomes += whole.front();
  }
  EXPECT_THAT(outcomes, testing::MatchesRegex("o+n+"));
}

}  // namespace
}  // namespace driftshot
