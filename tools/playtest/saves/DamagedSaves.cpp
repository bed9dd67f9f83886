// Starts the game on one damaged save after another. It must reach home and a battle, and keep what was not damaged.
#include <cstdio>
#include <map>

#include <fmt/core.h>

#include "core/menus/Menu.hpp"
#include "core/menus/UiManager.hpp"
#include "core/tools/Files.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/saves/SaveKeys.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/Json.hpp"
#include "engine/ui/Toggle.hpp"
#include "playtest/AnyOf.hpp"
#include "playtest/Registry.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "playtest/battle/Preparation.hpp"
#include "playtest/saves/AdvancedSave.hpp"
#include "playtest/saves/Damage.hpp"

namespace driftshot {
namespace {

namespace fs = std::filesystem;
using namespace SaveKeys;

constexpr const char* kSave = "save.sqlite";
constexpr const char* kSpare = "spare.sqlite";

/// The bytes of each file in a folder, by name.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = ReadWholeFile(entry);
  return files;
}

void Restore(const fs::path& folder, const Snapshot& files) {
  fs::remove_all(folder);
  for (const auto& [name, bytes] : files) WriteWholeFile(folder / name, bytes);
}

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

void Require(bool condition, std::string_view complaint) {
  if (!condition) throw PlaytestFailure(std::string(complaint));
}

Json RecordIn(const StoredValues& values, std::string_view key) {
  return Json::Parse(std::get<std::string>(values.at(std::string(key))));
}

/// The summary holds a copy of the world map's progress, and a count that a renewal of the missions sets back.
Json WithoutBorrowedMembers(Json summary) {
  for (const char* member : {"CurrentWorldIndex", "AquireWins", "DailyGrantedLootBoxes"}) summary.Set(member, 0);
  return summary;
}

/// Equipment falls back to what is still owned.
Json WithoutEquipment(Json user) {
  for (const char* member : {"EquipedWeapons", "EquipedCharSkins", "EquipedCharEmojies"}) user.Set(member, 0);
  return user;
}

/// Not by pointer: what lies over the tabs depends on the damage.
void VisitEveryTab(Playtester& tester) {
  for (const char* name : {"RaftToggle", "ArsenalToggle", "RankingToggle", "SettingsToggle"}) {
    const Ref<SceneObject> tab = Menu::CurrentMenu()->Object().FindDescendant(name);
    tab->Get<Toggle>()->onValueChanged.Invoke(true);
    tester.Wait(0.1f);
    Require(UiManager::Instance().GetSubState() != SubMenuState::HomeScreenMainMenuComponent, "a tab did not open");
  }
}

class Trials {
 public:
  /// Plays up to an advanced save in the folder that the options name.
  explicit Trials(PlaytestOptions options) : m_Options(std::move(options)) {
    {
      Playtester tester(m_Options);
      MakeAdvancedSave(tester);
      tester.Restart();
      m_Options = tester.Options();
      tester.Frame();
      m_Sound = Service<KeyValueStore>().Values();
      m_Killed = TakeSnapshot(Folder());
    }
    m_Closed = TakeSnapshot(Folder());
    m_Keys = KeysOf(m_Sound);
  }

  void DamageARecord(RandomGenerator& random) {
    // The records have far more to go wrong in them than the plain numbers and texts beside them.
    const std::string key(random.Value() < 0.85f ? AnyOf(kAllRecords, random) : AnyOf(m_Keys, random));
    ValueDamage damage = DamageValue(m_Sound.at(key), random);
    // Without this key, a start is a first start by definition.
    if (key == kUserData && !damage.value) damage = {"", " emptied"};
    Announce(key + damage.description);

    Restore(Folder(), m_Closed);
    Store(key, damage.value);
    Playtester tester(m_Options);
    tester.Frame();
    const StoredValues& found = Service<KeyValueStore>().Values();
    ExpectOtherKeysKept(key, found);
    if (damage.part) ExpectOtherPartsKept(key, *damage.part, found);
    Require(Locate::Player().UserVars.TutorialFinished, "a veteran was sent back to the comic");
    PlayOn(tester);
  }

  /// One row spoiled in both files, as a failing disk would, and sometimes another in one of them: only what that row
  /// held is lost, its text is kept, and a veteran is still one.
  void DamageARowInBoth(RandomGenerator& random) {
    Snapshot files;
    std::string key;
    std::string description;
    while (description.empty()) {
      files = m_Closed;
      key = random.Value() < 0.85f ? AnyOf(kAllRecords, random) : AnyOf(m_Keys, random);
      const auto inSave = DamageRow(files.at(kSave), key, m_Sound, random);
      const auto inSpare = inSave ? DamageRow(files.at(kSpare), key, m_Sound, random) : std::nullopt;
      if (inSpare) description = fmt::format("{} in both files, {} and {}", key, *inSave, *inSpare);
    }
    const std::string other = AnyOf(m_Keys, random);
    if (other != key && random.Value() < 0.3f) {
      const char* file = random.Value() < 0.5f ? kSave : kSpare;
      if (DamageRow(files.at(file), other, m_Sound, random)) description += fmt::format(", and {} in {}", other, file);
    }
    Announce(description);

    Restore(Folder(), files);
    Playtester tester(m_Options);
    tester.Frame();
    const KeyValueStore& store = Service<KeyValueStore>();
    Require(store.DamagedKeys().contains(key), key + " was not found damaged");
    Require(store.HasKey(DamagedKey(key)), "the damaged text of " + key + " was not kept");
    ExpectOtherKeysKept(key, store.Values());
    Require(Locate::Player().UserVars.TutorialFinished, "a veteran was sent back to the comic");
    PlayOn(tester);
  }

  /// Any one file, of a game that was closed or of one that was killed with its journals still there, costs nothing.
  void DamageOneFile(RandomGenerator& random) {
    const bool wasKilled = random.Value() < 0.5f;
    Snapshot files = wasKilled ? m_Killed : m_Closed;
    const std::string name = AnyOf(KeysOf(files), random);
    const bool isLost = random.Value() < 0.05f;
    Announce(fmt::format("{}{} {}", name, wasKilled ? " after a kill," : "",
                         isLost ? "removed" : DamageBytes(files[name], random)));
    if (isLost) files.erase(name);

    Restore(Folder(), files);
    Playtester tester(m_Options);
    Require(Service<KeyValueStore>().Values() == m_Sound, "progress was lost");
    PlayOn(tester);
  }

  /// With every file damaged a record can be lost, but none is ever believed that is not what was saved.
  void DamageAllFiles(RandomGenerator& random) {
    Snapshot files = m_Closed;
    std::string description = "all files";
    for (auto& [name, bytes] : files) description += ", " + DamageBytes(bytes, random);
    Announce(description);

    Restore(Folder(), files);
    Playtester tester(m_Options);
    const KeyValueStore& store = Service<KeyValueStore>();
    // What was damaged in every file is kept aside, not believed.
    StoredValues believed = store.Values();
    for (const std::string& key : store.DamagedKeys()) believed.erase(DamagedKey(key));
    Require(std::ranges::includes(m_Sound, believed), "a garbled value was believed");
    PlayOn(tester);
  }

 private:
  const fs::path& Folder() const { return m_Options.saveFolder; }

  /// Before the start, so that a crash has its cause on the last line.
  static void Announce(std::string_view damage) {
    fmt::print("{}\n", damage);
    std::fflush(stdout);
  }

  void Store(const std::string& key, const std::optional<StoredValue>& value) const {
    KeyValueStore& store = Service<KeyValueStore>();
    store.Open(Folder());
    store.DeleteKey(key);
    if (value) store.Set(key, *value);
    store.Close();
  }

  void ExpectOtherKeysKept(std::string_view damagedKey, const StoredValues& found) const {
    for (const auto& [key, value] : m_Sound) {
      if (key == damagedKey) continue;
      Require(found.contains(key), key + " was lost");
      const bool mayFollow = key == kSummary && (damagedKey == kWorldMap || damagedKey == kMissions);
      const bool equipmentMayFollow = key == kUserData && damagedKey == kInventory;
      const auto kept = [&](const auto& lessWhatMayFollow) {
        return lessWhatMayFollow(RecordIn(found, key)) == lessWhatMayFollow(RecordIn(m_Sound, key));
      };
      Require(mayFollow            ? kept(WithoutBorrowedMembers)
              : equipmentMayFollow ? kept(WithoutEquipment)
                                   : found.at(key) == value,
              key + " was changed");
    }
  }

  /// In the records that hold what the player has earned, one bad member or entry must not cost another.
  void ExpectOtherPartsKept(std::string_view key, int damagedPart, const StoredValues& found) const {
    const Json sound = RecordIn(m_Sound, key);
    if (key == kInventory) {
      const Json::Array kept = RecordIn(found, key).Items();
      for (int part = 0; part < std::ssize(sound.Items()); ++part) {
        const Json& item = sound.Items()[part];
        // An entry damaged into another's item is merged into it as a second grant would be, adding its uses.
        const auto holdsAsMuch = [&](const Json& entry) {
          const Json& uses = entry["RemainingUses"];
          const Json& soundUses = item["RemainingUses"];
          return entry == item || (entry["ItemId"] == item["ItemId"] && uses.IsInteger() && soundUses.IsInteger() &&
                                   uses.AsInt() >= soundUses.AsInt());
        };
        Require(part == damagedPart || std::ranges::any_of(kept, holdsAsMuch), item.Dump() + " was lost");
      }
    } else if (key == kUserData || key == kSummary || key == kCurrencies) {
      const Json kept = RecordIn(found, key);
      // The level and the score are made to agree by raising whichever is behind.
      const auto isLevelOrScore = [&](std::string_view name) {
        return key == kSummary && (name == "Level" || name == "Score");
      };
      const bool mayRise = isLevelOrScore(sound.Members().at(damagedPart).first);
      for (int part = 0; part < std::ssize(sound.Members()); ++part) {
        const auto& [name, value] = sound.Members()[part];
        const bool hasRisen = mayRise && isLevelOrScore(name) && kept[name].AsInt() > value.AsInt();
        Require(part == damagedPart || kept[name] == value || hasRisen, name + " was lost");
      }
    }
  }

  static void PlayOn(Playtester& tester) {
    tester.Run("skip-to MainMenu");
    VisitEveryTab(tester);
    StartBattle(tester);
    tester.Wait(0.2f);
    Require(Service<KeyValueStore>().Commit(), "progress can no longer be saved");
  }

  PlaytestOptions m_Options;
  /// The store as an undamaged start leaves it.
  StoredValues m_Sound;
  std::vector<std::string> m_Keys;
  Snapshot m_Killed;
  Snapshot m_Closed;
};

int DamageSaves(const PlaytestOptions& given, const Arguments& arguments) {
  const int count = arguments.Integer(0);
  Log::Redirect([](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) fmt::print("{}\n", line);
  });

  // The same save whatever the seed, so that one failure can be run again alone; and never in a folder of the user's.
  const TemporaryFolder folder;
  Trials trials({.size = given.size, .date = given.date, .saveFolder = folder.Path()});
  int rows = 0;
  int files = 0;
  int errors = 0;
  for (std::uint64_t seed = given.seed; seed < given.seed + count; ++seed) {
    RandomGenerator random(seed);
    const float roll = random.Value();
    fmt::print("seed={} ", seed);
    try {
      if (roll < 0.55f) {
        trials.DamageARecord(random);
      } else if (roll < 0.7f) {
        ++rows;
        trials.DamageARowInBoth(random);
      } else {
        ++files;
        roll < 0.9f ? trials.DamageOneFile(random) : trials.DamageAllFiles(random);
      }
    } catch (const std::exception& failure) {
      ++errors;
      fmt::print("seed={} FAILED: {}\n", seed, failure.what());
    }
  }
  fmt::print("saves={} records={} rows={} files={} errors={}\n", count, count - rows - files, rows, files, errors);
  return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kDamage("damage N", "starts the game on N damaged saves, one for each seed from --seed on",
                         DamageSaves);

}  // namespace
}  // namespace driftshot
