#include "data/saves/StoredRecord.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {

void SetAsideRecord(std::string_view key, std::string_view reason) {
  Log::Warning("The saved record \"{}\" is damaged ({}); its text is kept as \"{}\"", key, reason, DamagedKey(key));
  auto& store = Service<KeyValueStore>();
  if (const StoredValue* value = store.Find(key)) store.Set(DamagedKey(key), *value);
  store.DeleteKey(key);
}

std::optional<Json> ReadStoredObject(std::string_view key) {
  const auto& store = Service<KeyValueStore>();
  if (!store.HasKey(key)) return std::nullopt;
  Json json = Json::Parse(store.GetString(key));
  if (!json.IsObject()) throw JsonError("expected an object");
  return json;
}

void StoreJson(std::string_view key, const Json& json) { Service<KeyValueStore>().SetString(key, json.Dump()); }

}  // namespace driftshot
