#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace driftshot {

/// Thrown when an empty `Ref`, or one whose target is gone, is used.
class StaleRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

/// A slot in the table of living things, and which of that slot's tenants is meant.
struct Identity {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const Identity&) const = default;
};

/// The generation of each slot's tenant. Slot 0 never matches, and stands for nothing.
extern const std::uint32_t* g_Generations;

[[noreturn]] void ThrowStaleRef(bool wasSet, const char* where);

}  // namespace detail

/// Anything that a `Ref` can watch, and that can own routines, tweens and listeners. Main thread only.
class Tracked {
 public:
  Tracked();
  /// A copy is a thing of its own: handles to the original do not follow it.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  /// Says where this is, for the log.
  virtual std::string Describe() const;

 private:
  template <class>
  friend class Ref;

  detail::Identity m_Identity;
};

/// A weak handle. It tests false once its target is destroyed, and using it then throws.
/// T need only be complete where a handle is made from a pointer or converted.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_Target(target) {
    if (target) m_Identity = static_cast<const Tracked*>(target)->m_Identity;
  }
  Ref(T& target) : Ref(&target) {}

  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : m_Target(other.Get()), m_Identity(other.m_Identity) {}

  explicit operator bool() const { return detail::g_Generations[m_Identity.slot] == m_Identity.generation; }

  /// True for a handle that had a target and has lost it, as opposed to one that was never set.
  bool Expired() const { return m_Identity.slot != 0 && !*this; }

  /// The target, or null when there is none. For use on the spot, not for keeping.
  T* Get() const { return *this ? m_Target : nullptr; }

  T* operator->() const {
    if (!*this) detail::ThrowStaleRef(Expired(), __PRETTY_FUNCTION__);
    return m_Target;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as a more specific type, or an empty handle if it is not one.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }

  /// Handles without a living target are all equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;

  T* m_Target = nullptr;
  detail::Identity m_Identity;
};

/// What a routine, tween or listener belongs to, and ends with. Pass `this`.
using Owner = Ref<const Tracked>;

/// Logs the exception being handled as an error of `owner`.
void ReportException(Owner owner);

/// Runs a callback so that an exception ends only that callback: it is logged and the frame goes on.
template <class Callback>
void Contain(Owner owner, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    ReportException(owner);
  }
}

}  // namespace driftshot
