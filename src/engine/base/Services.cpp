/*
 * Runs shutdown functions newest first, popping each before its call so that one registered
 * meanwhile is run too.
 */
#include "engine/base/Services.hpp"

#include <vector>

namespace driftshot {
namespace {

std::vector<void (*)()> g_Shutdowns;

}  // namespace

void detail::AtServiceShutdown(void (*shutDown)()) { g_Shutdowns.push_back(shutDown); }

void ShutDownServices() {
  while (!g_Shutdowns.empty()) {
    const auto shutDown = g_Shutdowns.back();
    g_Shutdowns.pop_back();
    shutDown();
  }
}

}  // namespace driftshot
