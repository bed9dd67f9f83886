/*
 * Covers the pure helpers for angles, ids, layout, weighted picks and the object stream, then
 * those that need a running game: saved snapshots, item lists and downloaded pictures. The first
 * group runs on the bare engine fixture, the second on the full game with its player and store
 * folder. Snapshot files are written with the same object stream that the first group checks, and
 * the download tests serve pictures from a local server and count its requests to tell a cached
 * picture from a fetched one.
 */
#include "core/tools/Files.hpp"
#include "core/tools/GameExtensions.hpp"
#include "core/tools/GameTools.hpp"
#include "core/tools/GetCalc.hpp"
#include "core/tools/ImageDownload.hpp"
#include "core/tools/ObjectStream.hpp"
#include "core/tools/PersistableSO.hpp"
#include "data/catalog/CatalogKinds.hpp"
#include "data/catalog/DropTable.hpp"
#include "data/rewards/BaseReward.hpp"
#include "support/GameTest.hpp"
#include "support/LoopbackServer.hpp"

namespace driftshot {
namespace {

using FormulaTest = EngineTest;
using ToolsTest = GameTest;

TEST_F(FormulaTest, AnglesAreSignedAndInterpolationRunsBackwards) {
  const Vec3 right{1, 0, 0};
  EXPECT_NEAR(GetCalc::OppositeDirectionF({1, 1, 0}, Vec3(0), right), 45.f, 1e-3f);
  EXPECT_NEAR(GetCalc::OppositeDirectionF({1, -1, 0}, Vec3(0), right), -45.f, 1e-3f);
  // Here both points are equal, so there is no direction to measure, and the answer has to be 0
  // rather than NaN.
  EXPECT_EQ(GetCalc::OppositeDirectionF(right, right, right), 0.f);
  for (const Vec2 expected : {Vec2(6, 0), Vec2(3, 5), Vec2(0, 10)}) {
    // Inputs 6, 3 and 0 give 0, 5 and 10: the result falls as the input grows.
    EXPECT_EQ(GetCalc::LerpF(0, 10, expected.x, 2, 4), expected.y);
  }
}

TEST_F(FormulaTest, IdsAreMatchedExactly) {
  EXPECT_EQ(GetCalc::GetRaftPieceIndexByItemID("Box_Triangle_Wood_Left"), 5);
  // The wrong case gives -1, the answer for an unknown id, not the index of a similar piece.
  EXPECT_EQ(GetCalc::GetRaftPieceIndexByItemID("box_wood_1x2"), -1);
  EXPECT_EQ(GetCalc::GetRaftSizeIndexByItemID("RAFT_HULL_METAL_L"), 2);
  EXPECT_EQ(GetCalc::GetNumbersS("ab12c"), "12");
  EXPECT_ANY_THROW(GetCalc::GetNumbersS("abc"));
}

TEST_F(FormulaTest, PresetsNameTheirCorners) {
  using namespace GameExtensions;
  auto& rectangle = *Ui("Box").Get<Rectangle>();
  SetAnchor(rectangle, AnchorPresets::BottomRight, 1, 2);
  // This call replaces the offset 1, 2 by 5, -3, while the expected corners are still the (1, 0)
  // of the first call.
  SetAnchor(rectangle, AnchorPresets::BottomStretch, 5, -3);
  SetPivot(rectangle, PivotPresets::TopCenter);
  EXPECT_EQ(rectangle.GetPlace(), (Place{{1, 0}, {1, 0}, {0.5f, 1}, {5, -3}, {0, 0}}));
}

TEST_F(FormulaTest, PicksFollowTheWeights) {
  const std::vector<Node> nodes = {{.Weight = 2}, {.Weight = 0}, {.Weight = 3}};
  std::array<int, 3> picks{};
  // The returned pointer must point into the vector passed in, since its distance from data() is
  // the index.
  for (int i = 0; i < 2000; ++i) ++picks[GameTools::GetRandomElement(nodes) - nodes.data()];
  // Weight 2 out of a total of 5 is 40 percent, so 800 of 2000 draws; the margin of 80 is over
  // three standard deviations.
  EXPECT_NEAR(picks[0], 800, 80);
  EXPECT_EQ(picks[1], 0);
  // The weights add up to -3, which leaves nothing to draw from.
  EXPECT_EQ(GameTools::GetRandomElement(std::vector<Node>{{.Weight = 2}, {.Weight = -5}}), nullptr);

  EXPECT_THAT(GameTools::PickRandomElements<int>({1, 2, 3}, 3), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_THROW(GameTools::PickRandomElements<int>({1, 2, 3}, 4), std::invalid_argument);
}

TEST_F(FormulaTest, AnObjectStreamIsReadWholeOrNotAtAll) {
  constexpr int kLengthOffset = 22;
  const std::string text(300, 'x');
  const std::string bytes = WriteObjectStream(text);
  // The length is stored in groups of seven bits, lowest first: 300 is 44 + 2 * 128, so 44 with
  // the continuation bit is 0xac, and 0x02 follows. The explicit 7 keeps the zero bytes in the
  // string.
  EXPECT_EQ(bytes.substr(kLengthOffset - 5, 7), std::string("\x06\x01\0\0\0\xac\x02", 7));
  EXPECT_EQ(ReadObjectStream(bytes), text);

  for (std::size_t cut = 0; cut < bytes.size(); ++cut) EXPECT_ANY_THROW(ReadObjectStream(bytes.substr(0, cut)));
  // Every 0xff says that another length byte follows, so the reader has to give up instead of
  // shifting on.
  EXPECT_ANY_THROW(ReadObjectStream(bytes.substr(0, kLengthOffset) + std::string(12, '\xff') + "\x0b"));
}

TEST_F(ToolsTest, ASnapshotComesBackAndADamagedOneChangesNothing) {
  PersistableSO snapshot;
  snapshot.persisterName = "slot";
  // Loading before this test has saved anything must be harmless.
  snapshot.LoadData();
  Player().m_Score = 5;
  snapshot.SaveData();
  Player().m_Score = 6;
  snapshot.LoadData();
  EXPECT_EQ(Player().m_Score, 5);

  // The score is valid but UserVars has the wrong shape. A score of 9 afterwards would mean that
  // the load had been applied halfway.
  WriteWholeFile(Store().Folder() / "slot_0.pso", WriteObjectStream(R"({"m_Score": 9, "UserVars": [1]})"));
  EXPECT_ANY_THROW(snapshot.LoadData());
  EXPECT_EQ(Player().m_Score, 5);
}

TEST_F(ToolsTest, EveryDisplayListHasItsPictures) {
  const auto skins = GameTools::GetCharacterSkins(GameTools::ReturnType::All);
  EXPECT_LT(GameTools::GetCharacterSkins(GameTools::ReturnType::Owned).size(), skins.size());
  for (const auto& packs : {GameTools::ConvertCharacterSkinList(skins), GameTools::PrepareLootboxList()}) {
    for (const ItemDataPack& pack : packs) EXPECT_TRUE(pack.Icon) << pack.ID;
  }
  EXPECT_FALSE(GameTools::ReadAllFilesFromFolder("/RefactorData/UsersData", ".json").empty());
}

TEST_F(ToolsTest, ADownloadedPictureIsKeptInsideThePlayersFolder) {
  std::atomic<int> requests = 0;
  const LoopbackServer server([&](const LoopbackServer::Request&) {
    ++requests;
    return LoopbackServer::Reply{.body = EncodePng(Pixels::Filled({3, 2}, kWhite))};
  });
  // The dots try to climb out of the folder when the address is turned into a file name.
  const std::string address = server.Url() + "a/../../../picture";

  // The second round uses a new image but the same address, so it has to be filled without another
  // request.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto image = Ui("Image").With<Image>().Spawn()->Get<Image>();
    image->StartRoutine(GameTools::LoadImageFromServerURL(address, image));
    FinishRequests(Service<HttpClient>());
    RunFor(0.3f);
    EXPECT_EQ(image->GetSprite().Size(), Vec2(3, 2));
    EXPECT_EQ(image->Alpha(), 1.f);
  }
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(std::filesystem::path(GameTools::CachePathOf(address)).parent_path(), Store().Folder());
}

TEST_F(ToolsTest, AFailedDownloadLeavesNoPictureAndIsTriedAgain) {
  std::vector<LoopbackServer::Reply> replies{
      {404, "Not here"}, {200, "junk"}, {.body = EncodePng(Pixels::Filled({3, 2}, kWhite))}};
  std::atomic<int> requests = 0;
  // Each request takes the next reply: an error, a success that is no picture, then a real one. A
  // fourth request would throw in at().
  const LoopbackServer server([&](const LoopbackServer::Request&) { return replies.at(requests++); });
  const std::string address = server.Url() + "picture";

  for (const bool arrives : {false, false, true}) {
    const auto image = Ui("Image").With<Image>().Spawn()->Get<Image>();
    image->StartRoutine(GameTools::LoadImageFromServerURL(address, image));
    FinishRequests(Service<HttpClient>());
    RunFor(0.3f);
    EXPECT_EQ(image->Alpha(), arrives ? 1.f : 0.f);
    // A file kept after a failure would be found by the next attempt and stop it from asking the
    // server again.
    EXPECT_EQ(std::filesystem::exists(GameTools::CachePathOf(address) + ".png"), arrives);
  }
  EXPECT_EQ(requests, 3);
}

}  // namespace
}  // namespace driftshot
