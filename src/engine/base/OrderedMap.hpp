/*
 * Stores pairs of key and value in one vector and finds a key by scanning from the front. Reading,
 * testing and `[]` all rest on that one scan, while `erase` makes its own pass over the whole
 * vector. Iteration hands out the stored entries themselves.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace driftshot {

/// A small map that keeps its entries in the order in which they were added. Look-ups are linear, and adding an entry
/// invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // Entries are taken as given: of two with the same key, look-ups find the first, and `erase`
  // removes both.
  OrderedMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

  /// The value under `key`, or null.
  const Value* Find(const auto& key) const {
    for (const Entry& entry : m_Entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  // The cast only undoes the const that `as_const` added.
  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  Value ValueOr(const auto& key, Value fallback) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  const Value& at(const auto& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The map has no such key");
  }
  Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    // A missing key is added even when the caller only reads; `Find` leaves the map as it is.
    return m_Entries.emplace_back(key, Value{}).second;
  }

  bool contains(const auto& key) const { return Find(key) != nullptr; }
  bool erase(const auto& key) {
    return std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { m_Entries.clear(); }
  bool empty() const { return m_Entries.empty(); }
  size_t size() const { return m_Entries.size(); }

  auto begin() { return m_Entries.begin(); }
  auto end() { return m_Entries.end(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  // Order counts: the same entries added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> m_Entries;
};

}  // namespace driftshot
