/*
 * Checks what happens when the save files cannot be written: the player gets one message that
 * names the cause, and nothing already saved is lost. A limit on file size plays the full disk,
 * and a second SQLite connection plays the other program. The tests buy a grenade while the
 * obstacle stands, remove it, and then restart or reopen the store to see what the files hold.
 */
#include <csignal>

#include <sqlite3.h>
#include <sys/resource.h>

#include "core/messages/ErrorMessagePopup.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/saves/DataController.hpp"
#include "engine/scene/World.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// While it lives, no file takes a byte beyond that size.
class FullDisk {
 public:
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error that the store can report.
  explicit FullDisk(rlim_t room) : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_Limit);
    // Only the soft limit is lowered. A process without privileges could not raise a lowered hard
    // limit again in the destructor.
    const rlimit full{room, m_Limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  // The limit goes back first, so no write can meet the small limit with the signal's old
  // handling.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_Limit);
    std::signal(SIGXFSZ, m_Handler);
  }

 private:
  rlimit m_Limit;
  void (*m_Handler)(int);
};

class FullDiskTest : public GameTest {
 protected:
  FullDiskTest() {
    LoadSceneManager::Instance().SetPreviousScene(Scenes::PlayerVSAI);
    SkipTo(Scenes::MainMenu);
    Locate::Services().AddToVirtualCurrency(CurrencyType::SC, 500);
    // Puts the 500 into the files before a test blocks them, so that the 300 found after a restart
    // show the purchase of 200 was saved.
    Store().Commit();
  }

  static void BuyGrenade() { Locate::Services().PurchaseItem("GRENADE", CurrencyType::SC, 1, 200); }
  static bool HasGrenade() { return Locate::Data().GetInventoryItemById("GRENADE") != nullptr; }
};

TEST_F(FullDiskTest, ThePlayerIsToldOnceAndSavingCatchesUpWhenThereIsRoom) {
  {
    const FullDisk disk(0);
    BuyGrenade();
    RunFor(3.f);
  }
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("could not be saved")));
  ASSERT_EQ(FindComponents<ErrorMessagePopup>().size(), 1u);
  EXPECT_THAT(FindComponent<ErrorMessagePopup>()->MessageTextUI->Text(), HasSubstr("disk space"));

  RunFor(0.1f);
  EXPECT_FALSE(Store().IsFailing());
  Restart();
  EXPECT_EQ(Player().SC(), 300);
  EXPECT_TRUE(HasGrenade());
}

TEST_F(FullDiskTest, AnotherProgramHoldingTheFilesIsToldApartFromAFullDisk) {
  sqlite3* rival = nullptr;
  sqlite3_open((Store().Folder() / "save.sqlite").c_str(), &rival);
  // Takes the write lock at once without changing anything, so the store cannot commit while this
  // connection is open.
  sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  BuyGrenade();
  RunFor(3.f);
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("could not be saved")));
  ASSERT_EQ(FindComponents<ErrorMessagePopup>().size(), 1u);
  EXPECT_THAT(FindComponent<ErrorMessagePopup>()->MessageTextUI->Text(), HasSubstr("another program"));

  // Closing rolls the open transaction back and frees the lock.
  sqlite3_close(rival);
  RunFor(0.1f);
  EXPECT_FALSE(Store().IsFailing());
  Restart();
  EXPECT_TRUE(HasGrenade());
}

TEST_F(FullDiskTest, QuittingAndStartingOnAFullDiskLoseNothingThatWasSaved) {
  const std::filesystem::path folder = Store().Folder();
  // A copy from before the purchase, which is what must come back at the end.
  const StoredValues saved = Store().Values();
  {
    // The disk fills up part of the way through the commit.
    const FullDisk disk(std::filesystem::file_size(folder / "save.sqlite-wal") + 6000);
    BuyGrenade();
    Store().Close();
  }
  {
    // Opening without room must throw and still leave the files fit for the Open further down.
    const FullDisk disk(0);
    EXPECT_THROW(KeyValueStore().Open(folder), std::runtime_error);
  }
  EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("could not be saved")));

  Store().Open(folder);
  // The commit that was cut short counts for nothing: the purchase is gone as a whole, not in
  // part.
  EXPECT_EQ(Store().Values(), saved);
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace driftshot
