/*
 * Turns a list of country codes into sprites by wrapping the markup of each system flag in one
 * common frame. The code finds the flag's file in lower case, but names the sprite as the list
 * spells it. A code without a flag stops the whole list with an error.
 */
#include "bake/art/Flags.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "bake/art/SvgFile.hpp"

namespace driftshot::bake {
namespace {

// Must match the coordinates in the frame: 3 + 82 + 3 across and 3 + 62 + 3 down.
constexpr glm::vec2 kSize{88.f, 68.f};
constexpr float kDensity = 1.4f;

/// Rounded corners, a gloss, a shaded lip and the plum outline, around the flag's own picture.
constexpr std::string_view kFrame = R"svg(
<clipPath id="flag-corners"><rect x="3" y="3" width="82" height="62" rx="10"/></clipPath>
<g clip-path="url(#flag-corners)">
  <svg x="3" y="3" width="82" height="62" viewBox="{}" preserveAspectRatio="none"{}>{}</svg>
  <path d="M0 0H88V12H0Z" fill="#fff" opacity=".22"/>
  <path d="M0 58H88V68H0Z" fill="#2b2140" opacity=".2"/>
</g>
<rect x="3" y="3" width="82" height="62" rx="10" fill="none" stroke="#2b2140" stroke-width="4"/>)svg";

SpriteSource ReadFlag(const Path& list, const std::string& code) {
  std::string name = code;
  // Taken as unsigned char because std::tolower is undefined for the negative values that a plain
  // char may hold.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const Path file = fmt::format("/usr/share/iso-flags-svg/country-4x3/{}.svg", name);
  if (!exists(file)) throw SourceError(list, fmt::format("there is no flag for \"{}\"", code));

  const SvgFile svg(file);
  // Tells the nested svg which coordinates the flag is drawn in, so that it is stretched to fill
  // the frame.
  const std::string box = svg.Root().Attribute("viewBox").value_or("0 0 640 480");
  return {.file = list,
          .path = "SpriteBase/Countries/" + code,
          .atlas = "profile",
          .size = kSize,
          .pivot = kSize * 0.5f,
          .density = kDensity,
          .shared = std::make_shared<SharedMarkup>("", svg.Styles()),
          .body = fmt::format(kFrame, box, svg.Root().StyleAttributes(), svg.Root().InnerMarkup())};
}

}  // namespace

std::vector<SpriteSource> ReadFlags(const Path& list) {
  std::vector<SpriteSource> flags;
  if (!exists(list)) return flags;
  for (const std::string& code : Words(ReadFile(list))) flags.push_back(ReadFlag(list, code));
  return flags;
}

}  // namespace driftshot::bake
