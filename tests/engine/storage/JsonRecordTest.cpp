/*
 * Turns records into compact JSON text and back through the field lists that JSON_FIELDS and
 * JSON_FIELDS_AFTER declare, and checks which departures from that form are read and which are
 * refused. Boat holds one field of each supported shape used here, including an inherited one.
 */
#include "engine/storage/JsonRecord.hpp"

#include <gmock/gmock.h>

namespace driftshot {
namespace {

// The gap makes a value differ from its position: Ketch is written as 5 in a field, but by name as
// a map key.
enum class Rig { Sloop, Ketch = 5 };
ENUM_NAMES(Rig, Sloop, Ketch)

struct Sail {
  float Area = 1.5f;
  bool Furled = false;
  JSON_FIELDS(Area, Furled)
};

struct Vessel {
  std::string Name = "unnamed";
  JSON_FIELDS(Name)
};

struct Boat : Vessel {
  Rig Kind = Rig::Sloop;
  std::optional<int> Berth;
  std::shared_ptr<Sail> Main;
  std::vector<Sail> Spares;
  std::array<std::string, 2> Crew;
  OrderedMap<Rig, int> Seen;
  JSON_FIELDS_AFTER(Vessel, Kind, Berth, Main, Spares, Crew, Seen)
};

TEST(JsonRecord, WritesCompactlyInDeclarationOrderAndReadsItBack) {
  // Ketch stands before Sloop to show that the map keeps insertion order, and the second crew
  // member is left empty.
  const Boat boat{{"Şirin \"II\""}, Rig::Ketch, {}, {}, {{0.1f, true}}, {"Ada"}, {{Rig::Ketch, 2}, {Rig::Sloop, 1}}};
  const std::string text = ToJsonText(boat);
  EXPECT_EQ(text, R"({"Name":"Şirin \"II\"","Kind":5,"Berth":null,"Main":null,"Spares":[{"Area":0.1,"Furled":true}],)"
                  R"("Crew":["Ada",""],"Seen":{"Ketch":2,"Sloop":1}})");
  EXPECT_EQ(ToJsonText(FromJsonText<Boat>(text)), text);
}

TEST(JsonRecord, ReadsLeniently) {
  // Field and enum names match in any case, null leaves the default, the third crew member and the
  // unknown X are dropped, and the key "5" means Ketch.
  const auto boat = FromJsonText<Boat>(
      R"({"kind":"KETCH","berth":1,"Berth":"7","Main":{},"Spares":null,"Crew":[null,"Bo","Cy"],"Seen":{"5":3},"X":1})");
  EXPECT_EQ(boat.Name, "unnamed");
  EXPECT_EQ(boat.Kind, Rig::Ketch);
  EXPECT_EQ(boat.Berth, 7);
  EXPECT_EQ(boat.Main->Area, 1.5f);
  EXPECT_THAT(boat.Crew, testing::ElementsAre("", "Bo"));
  EXPECT_EQ(boat.Seen.at(Rig::Ketch), 3);
}

TEST(JsonRecord, MergingKeepsWhatIsNotMentionedAndReplacesLists) {
  auto boat = FromJsonText<Boat>(R"({"Name":"Gull","Main":{"Area":9},"Spares":[{},{}]})");
  // Main is merged field by field, so its Area of 9 survives, while the list of two becomes the
  // list of one.
  MergeJson(Json::Parse(R"({"Main":{"Furled":true},"Spares":[{}]})"), boat);
  EXPECT_EQ(boat.Name, "Gull");
  EXPECT_EQ(boat.Main->Area, 9.f);
  EXPECT_TRUE(boat.Main->Furled);
  EXPECT_EQ(boat.Spares.size(), 1u);
}

TEST(JsonRecord, RejectsWhatDoesNotFit) {
  // 3000000000 exceeds the largest int, 2147483647, and 1e60 the largest float.
  for (const char* text : {"", R"({"Name":"Gu)", "[1]", "{} x", R"({"Berth":1.5})", R"({"Berth":3000000000})",
                           R"({"Kind":"Yawl"})", R"({"Spares":{}})", R"({"Main":{"Area":1e60}})"}) {
    EXPECT_THROW(FromJsonText<Boat>(text), JsonError) << text;
  }
  // The brackets balance, so the depth alone is at fault; it must end in an exception, not an
  // exhausted stack.
  EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
  EXPECT_THAT([] { FromJsonText<Boat>(R"({"Main":{"Area":"big"}})"); },
              testing::ThrowsMessage<JsonError>(testing::StartsWith("Main: Area: expected a number")));
}

}  // namespace
}  // namespace driftshot
