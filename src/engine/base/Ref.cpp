/*
 * Gives every `Tracked` object a slot and a generation, by which handles tell whether their target
 * still lives. Construction takes a free slot or grows the table; destruction raises the slot's
 * generation and frees it for reuse. Type names are made readable here for error messages.
 */
#include "engine/base/Ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

constexpr std::uint32_t kFirstGeneration = 1;

struct IdentityTable {
  std::vector<std::uint32_t> generations{kFirstGeneration};
  std::vector<std::uint32_t> freeSlots;
};

IdentityTable& Table() {
  static IdentityTable table;
  return table;
}

/// Picks the target's type out of the name that the compiler gives to a member of `Ref`.
std::string_view TargetType(std::string_view function) {
  constexpr std::string_view kLead = "T = ";
  const auto lead = function.find(kLead);
  if (lead == function.npos) return function;
  function.remove_prefix(lead + kLead.size());
  return function.substr(0, function.rfind(']'));
}

}  // namespace

// Until the first object exists this stands for slot 0, so empty handles, with generation 0, can
// already be tested.
const std::uint32_t* detail::g_Generations = &kFirstGeneration;

void detail::ThrowStaleRef(bool wasSet, const char* where) {
  throw StaleRefError(fmt::format("used {} {}", wasSet ? "a destroyed" : "an empty handle to", TargetType(where)));
}

Tracked::Tracked() {
  auto& [generations, freeSlots] = Table();
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(kFirstGeneration);
    // Growing the vector may move its contents, so the pointer that handles read must follow.
    detail::g_Generations = generations.data();
  }
  m_Identity = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Tracked::~Tracked() {
  // A handle to slot 3, generation 1, goes stale once this makes it 2, even after a new tenant
  // moves in.
  ++Table().generations[m_Identity.slot];
  Table().freeSlots.push_back(m_Identity.slot);
}

std::string Tracked::Describe() const {
  const char* mangled = typeid(*this).name();
  // The demangler allocates with `malloc`, hence `free`; on failure it returns null and the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : mangled;
}

void ReportException(Owner owner) {
  const std::string where = owner ? owner->Describe() : "(no owner)";
  try {
    // Rethrows the exception being handled, so this function must be called while one is being
    // caught.
    throw;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", where, error.what());
  } catch (...) {
    Log::Error("{}: unknown exception", where);
  }
}

}  // namespace driftshot
