#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.hpp"

namespace driftshot {

/// Something to do later.
using Action = std::function<void()>;

/// A call that ends with its owner: `{this, &TopBar::Refresh}` or `{this, [this] { ... }}`.
/// Two listeners made from the same owner and method are the same listener.
template <class... Args>
class Listener {
 public:
  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Listener(Target* owner, Method method)
      : m_Owner(owner),
        m_Method(std::bit_cast<MethodId>(method)),
        m_Call([owner, method](Args... args) { (owner->*method)(args...); }) {}

  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Listener(Ref<Target> owner, Method method)
      : Listener(&*owner, method) {}

  Listener(Owner owner, std::function<void(Args...)> call) : m_Owner(owner), m_Call(std::move(call)) {}

  /// Without an owner, for a call that holds nothing that could die before the event does.
  template <std::invocable<Args...> Call>
  Listener(Call call) : m_Call(std::move(call)) {}

  bool BelongsTo(Owner owner) const { return m_Owner && m_Owner == owner; }
  bool SameAs(const Listener& other) const {
    return BelongsTo(other.m_Owner) && m_Method != MethodId{} && m_Method == other.m_Method;
  }
  bool Expired() const { return m_Owner.Expired() || !m_Call; }
  void Call(Args... args) const { m_Call(args...); }

 private:
  using MethodId = std::array<std::uintptr_t, 2>;

  Owner m_Owner;
  MethodId m_Method{};
  std::function<void(Args...)> m_Call;
};

/// An ordered list of listeners that are called on the spot. One that is added while the event is being raised
/// hears it from the next time on; one that is removed meanwhile is not called.
template <class... Args>
class Event {
 public:
  using Handler = Listener<Args...>;

  void Add(Handler listener) {
    auto entries = Without([](const Handler&) { return false; });
    entries->push_back(std::make_shared<Entry>(std::move(listener)));
    m_Entries = std::move(entries);
  }
  template <class Target, class Call>
  void Add(Target owner, Call call) {
    Add(Handler(owner, std::move(call)));
  }

  /// Removes every entry of that owner and method.
  void Remove(const Handler& listener) {
    m_Entries = Without([&](const Handler& entry) { return entry.SameAs(listener); });
  }
  template <class Target, class Method>
  void Remove(Target owner, Method method) {
    Remove(Handler(owner, method));
  }

  void RemoveAll(Owner owner) {
    m_Entries = Without([&](const Handler& entry) { return entry.BelongsTo(owner); });
  }
  void Clear() {
    m_Entries = Without([](const Handler&) { return true; });
  }

  void Invoke(Args... args) const {
    // A list is never changed once it is in use, so holding on to it is all that dispatch needs.
    const auto entries = m_Entries;
    if (!entries) return;
    for (const auto& entry : *entries) {
      if (!entry->removed && !entry->listener.Expired()) entry->listener.Call(args...);
    }
  }

 private:
  struct Entry {
    explicit Entry(Handler handler) : listener(std::move(handler)) {}

    Handler listener;
    bool removed = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  template <class Predicate>
  std::shared_ptr<Entries> Without(Predicate unwanted) {
    auto kept = std::make_shared<Entries>();
    if (!m_Entries) return kept;
    for (const auto& entry : *m_Entries) {
      entry->removed = entry->listener.Expired() || unwanted(entry->listener);
      if (!entry->removed) kept->push_back(entry);
    }
    return kept;
  }

  std::shared_ptr<const Entries> m_Entries;
};

}  // namespace driftshot
