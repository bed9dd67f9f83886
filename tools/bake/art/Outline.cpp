#include "bake/art/Outline.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace driftshot::bake {
namespace {

/// Each triangle more that an outline is drawn with costs about as much time as painting this many of its pixels, and
/// one that saves less than this share of its square is not worth drawing.
constexpr float kTrianglePixels = 48.f;
constexpr float kLeastOutlineSaving = 0.08f;
/// How far, in pixels of the page, an outline keeps from what can be seen, so that the rounding of its corners to
/// the screen's grid cannot cut into it.
constexpr float kOutlineMargin = 0.25f;

float Cross(glm::vec2 one, glm::vec2 other) { return one.x * other.y - one.y * other.x; }

/// What an outline must hold, seen from a hub: the edge of all that can be seen, as boxes of pixels.
struct Seen {
  glm::vec2 size;
  glm::vec2 hub;
  std::vector<std::array<glm::vec2, 2>> edge;  ///< The least and the most corner of each box, from the hub.
};

/// How far from the hub along a spoke the last box that it passes through ends.
float ReachAlong(const Seen& seen, glm::vec2 spoke) {
  float reach = 0.f;
  for (const auto& [low, high] : seen.edge) {
    float from = 0.f;
    float to = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(spoke[axis]) < 1e-7f) {
        if (low[axis] > 0.f || high[axis] < 0.f) to = -1.f;
        continue;
      }
      const float one = low[axis] / spoke[axis];
      const float other = high[axis] / spoke[axis];
      from = std::max(from, std::min(one, other));
      to = std::min(to, std::max(one, other));
    }
    if (from <= to) reach = std::max(reach, to);
  }
  return reach;
}

/// The directions of spokes on which the corners of a star round what is seen may best lie: where the outline of
/// how far it reaches each way, a quarter of a degree at a time, bends by more than `tolerance` pixels.
std::vector<float> BendsOf(const Seen& seen, float tolerance) {
  constexpr int kFine = 1440;
  std::vector<glm::vec2> ring(kFine);
  std::vector<float> angles(kFine);
  size_t farthest = 0;
  for (int spoke = 0; spoke < kFine; ++spoke) {
    angles[spoke] = 2.f * std::numbers::pi_v<float> * static_cast<float>(spoke) / kFine;
    const glm::vec2 along(std::cos(angles[spoke]), std::sin(angles[spoke]));
    ring[spoke] = along * std::max(ReachAlong(seen, along), 1.f);
    if (glm::length(ring[spoke]) > glm::length(ring[farthest])) farthest = spoke;
  }
  // Each stretch between two kept points keeps the one farthest off the line between them, while it is far enough.
  std::vector<bool> kept(kFine);
  kept[farthest] = kept[(farthest + kFine / 2) % kFine] = true;
  std::vector<std::pair<size_t, size_t>> stretches{{farthest, farthest + kFine / 2},
                                                   {farthest + kFine / 2, farthest + kFine}};
  while (!stretches.empty()) {
    const auto [from, to] = stretches.back();
    stretches.pop_back();
    const glm::vec2 one = ring[from % kFine];
    const glm::vec2 line = ring[to % kFine] - one;
    float worst = tolerance;
    size_t which = 0;
    for (size_t at = from + 1; at < to; ++at) {
      const float off = std::abs(Cross(line, ring[at % kFine] - one)) / std::max(glm::length(line), 1e-6f);
      if (off > worst) {
        worst = off;
        which = at;
      }
    }
    if (which == 0) continue;
    kept[which % kFine] = true;
    stretches.push_back({from, which});
    stretches.push_back({which, to});
  }
  std::vector<float> bends;
  for (int spoke = 0; spoke < kFine; ++spoke) {
    if (kept[spoke]) bends.push_back(angles[spoke]);
  }
  return bends;
}

/// A polygon round the hub, with a corner on each spoke, and the triangles that draw it.
struct Star {
  std::vector<glm::vec2> corners;  ///< From the hub, in pixels.
  float area = 0.f;
  bool convex = false;
};

/// The smallest star with corners on these spokes, from the hub out, that holds all that is seen: each spoke's corner
/// is drawn in as far as the triangles to either side let it, turn by turn, starting from the part's own square.
Star StarOn(const Seen& seen, const std::vector<float>& angles) {
  const size_t count = angles.size();
  std::vector<glm::vec2> spokes(count);
  std::vector<float> inverse(count);  // Of each corner's distance from the hub.
  std::vector<float> least(count);    // Of each spoke's inverse distance, to stay within the square.
  std::vector<float> crossing(count);
  const glm::vec2 half = seen.size * 0.5f;
  for (size_t spoke = 0; spoke < count; ++spoke) {
    spokes[spoke] = {std::cos(angles[spoke]), std::sin(angles[spoke])};
    const glm::vec2 along = glm::abs(spokes[spoke]);
    const float reach =
        std::min(along.x > 0.f ? half.x / along.x : INFINITY, along.y > 0.f ? half.y / along.y : INFINITY);
    least[spoke] = 1.f / reach;
  }
  // A corner of the square may lie between spokes only where the sides meet on one.
  struct Share {
    float near;
    float far;
  };
  std::vector<std::vector<Share>> within(count);
  const auto sectorOf = [&](glm::vec2 point) {
    float angle = std::atan2(point.y, point.x);
    if (angle < angles.front()) angle += 2.f * std::numbers::pi_v<float>;
    const auto after = std::ranges::upper_bound(angles, angle);
    return static_cast<size_t>(after - angles.begin() + count - 1) % count;
  };
  for (const auto& [low, high] : seen.edge) {
    for (const glm::vec2 corner : {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)}) {
      if (corner == glm::vec2(0.f)) continue;
      const size_t sector = sectorOf(corner);
      const glm::vec2 one = spokes[sector];
      const glm::vec2 other = spokes[(sector + 1) % count];
      const float turn = Cross(one, other);
      within[sector].push_back({Cross(corner, other) / turn, Cross(one, corner) / turn});
    }
  }
  // Where a spoke passes through a box, the farthest point of it on the spoke.
  for (size_t spoke = 0; spoke < count; ++spoke) crossing[spoke] = ReachAlong(seen, spokes[spoke]);
  // A point `near` along one spoke and `far` along the next lies in the triangle between their corners while
  // near * inverse[one] + far * inverse[next] <= 1. Each corner starts as far out as its spoke reaches, and one of a
  // triangle that leaves a point out is pushed out until it holds it, or both out to the square. Pushing a corner out
  // never leaves out a point that was held, so one look at each point is enough.
  constexpr float kSure = 1.f;
  for (size_t spoke = 0; spoke < count; ++spoke)
    inverse[spoke] = std::max(1.f / std::max(crossing[spoke], 1.f), least[spoke]);
  for (size_t sector = 0; sector < count; ++sector) {
    const size_t next = (sector + 1) % count;
    for (const Share& share : within[sector]) {
      const float reach = share.near * inverse[sector] + share.far * inverse[next];
      if (reach <= kSure + 1e-6f) continue;
      // The nearer corner alone, if it can, which costs least.
      if (share.near >= share.far && share.far * inverse[next] < kSure &&
          (kSure - share.far * inverse[next]) / share.near >= least[sector]) {
        inverse[sector] = (kSure - share.far * inverse[next]) / share.near;
        continue;
      }
      if (share.far > share.near && share.near * inverse[sector] < kSure &&
          (kSure - share.near * inverse[sector]) / share.far >= least[next]) {
        inverse[next] = (kSure - share.near * inverse[sector]) / share.far;
        continue;
      }
      // Else the nearer out to the square, and the other as far as it must.
      if (share.near >= share.far) {
        inverse[sector] = least[sector];
        inverse[next] =
            share.far > 0.f ? std::max((kSure - share.near * least[sector]) / share.far, least[next]) : inverse[next];
      } else {
        inverse[next] = least[next];
        inverse[sector] = share.near > 0.f ? std::max((kSure - share.far * least[next]) / share.near, least[sector])
                                           : inverse[sector];
      }
      inverse[sector] = std::min(inverse[sector], 1.f / std::max(crossing[sector], 1.f));
      inverse[next] = std::min(inverse[next], 1.f / std::max(crossing[next], 1.f));
    }
  }
  // Each pass draws every corner in as far as its neighbours now let it, until one moves none by more than a hair.
  constexpr int kMostPasses = 400;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    float moved = 0.f;
    for (size_t spoke = 0; spoke < count; ++spoke) {
      const size_t before = (spoke + count - 1) % count;
      const size_t after = (spoke + 1) % count;
      float most = crossing[spoke] > 0.f ? kSure / crossing[spoke] : INFINITY;
      for (const Share& share : within[before]) {
        if (share.far > 0.f) most = std::min(most, (kSure - share.near * inverse[before]) / share.far);
      }
      for (const Share& share : within[spoke]) {
        if (share.near > 0.f) most = std::min(most, (kSure - share.far * inverse[after]) / share.near);
      }
      // No nearer than a pixel from the hub, where nothing holds a corner back.
      most = std::min(most, 1.f);
      if (most > inverse[spoke]) {
        moved = std::max(moved, most / inverse[spoke] - 1.f);
        inverse[spoke] = most;
      }
    }
    if (moved < 1e-5f) break;
  }
  Star star;
  for (size_t spoke = 0; spoke < count; ++spoke) star.corners.push_back(spokes[spoke] / inverse[spoke]);
  // Corners that bend the outline in, or hardly at all, are left out while what that adds costs less than the
  // triangle that it saves: the triangle from the hub over the two next to one then holds the two it was between.
  const auto added = [&](size_t corner) {
    const size_t count = star.corners.size();
    const glm::vec2 before = star.corners[(corner + count - 1) % count];
    const glm::vec2 after = star.corners[(corner + 1) % count];
    const float bend = Cross(star.corners[corner] - before, after - star.corners[corner]);
    return Cross(before, after) > 0.f && bend <= 0.f ? -bend * 0.5f : INFINITY;
  };
  while (star.corners.size() > 3) {
    float cheapest = INFINITY;
    size_t which = 0;
    for (size_t corner = 0; corner < star.corners.size(); ++corner) {
      if (const float cost = added(corner); cost < cheapest) {
        cheapest = cost;
        which = corner;
      }
    }
    if (cheapest > kTrianglePixels) break;
    star.corners.erase(star.corners.begin() + static_cast<std::ptrdiff_t>(which));
  }
  star.convex = true;
  for (size_t corner = 0; corner < star.corners.size(); ++corner) {
    const size_t next = (corner + 1) % star.corners.size();
    star.area += Cross(star.corners[corner], star.corners[next]) * 0.5f;
    if (added(corner) != INFINITY) star.convex = false;
  }
  return star;
}

}  // namespace

std::vector<glm::vec2> OutlineOf(const Opacity& clear, const PixelRect& part) {
  const auto seenAt = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < part.size.x && y < part.size.y && !clear.At(part.origin.x + x, part.origin.y + y);
  };
  Seen seen{glm::vec2(part.size), glm::vec2(part.size) * 0.5f, {}};
  for (int y = 0; y < part.size.y; ++y) {
    for (int x = 0; x < part.size.x; ++x) {
      // A box inside others holds nothing that they do not: its sides are theirs.
      if (!seenAt(x, y) || (seenAt(x - 1, y) && seenAt(x + 1, y) && seenAt(x, y - 1) && seenAt(x, y + 1))) continue;
      const glm::vec2 low = glm::vec2(x, y) - seen.hub;
      seen.edge.push_back({glm::max(low - kOutlineMargin, -seen.hub), glm::min(low + 1.f + kOutlineMargin, seen.hub)});
    }
  }
  if (seen.edge.empty()) return {};

  // The best star is the one that costs least, in the pixels that it paints and the triangles that it takes.
  const float area = seen.size.x * seen.size.y;
  const float triangleCost = kTrianglePixels / area;
  float best = 1.f + 2.f * triangleCost - kLeastOutlineSaving;
  std::optional<Star> chosen;
  // Spokes where the outline bends most, or else evenly round, and to the square's corners, so that a star can be the
  // square itself.
  std::vector<std::vector<float>> spokeSets;
  for (const float tolerance : {0.5f, 1.f, 2.f, 4.f})
    spokeSets.push_back(BendsOf(seen, tolerance * seen.size.x / 128.f));
  for (const int even : {8, 16, 32}) {
    std::vector<float>& angles = spokeSets.emplace_back();
    for (int spoke = 0; spoke < even; ++spoke) {
      angles.push_back(2.f * std::numbers::pi_v<float> * static_cast<float>(spoke) / static_cast<float>(even));
    }
  }
  for (std::vector<float>& angles : spokeSets) {
    if (angles.size() + 4 > kMostOutlineCorners - 2) continue;
    for (const glm::vec2 corner :
         {seen.hub, glm::vec2(-seen.hub.x, seen.hub.y), -seen.hub, glm::vec2(seen.hub.x, -seen.hub.y)}) {
      float angle = std::atan2(corner.y, corner.x);
      if (angle < 0.f) angle += 2.f * std::numbers::pi_v<float>;
      angles.push_back(angle);
    }
    std::ranges::sort(angles);
    const auto [first, last] = std::ranges::unique(angles, [](float one, float other) { return other - one < 1e-5f; });
    angles.erase(first, last);
    Star star = StarOn(seen, angles);
    const size_t triangles = star.convex ? star.corners.size() - 2 : star.corners.size();
    const float cost = star.area / area + static_cast<float>(triangles) * triangleCost;
    if (cost < best) {
      best = cost;
      chosen = std::move(star);
    }
  }
  if (!chosen) return {};

  // From the hub, and round to the first corner again, unless any corner can be the one that all triangles meet at.
  const auto share = [&](glm::vec2 fromHub) {
    // On the square's sides exactly, where it comes within rounding of them.
    glm::vec2 share = glm::clamp((fromHub + seen.hub) / seen.size, 0.f, 1.f);
    for (int axis = 0; axis < 2; ++axis)
      share[axis] = share[axis] < 1e-4f ? 0.f : share[axis] > 1.f - 1e-4f ? 1.f : share[axis];
    return glm::vec2(share.x, 1.f - share.y);
  };
  std::vector<glm::vec2> outline;
  if (!chosen->convex) outline.push_back(share(glm::vec2(0.f)));
  for (const glm::vec2 corner : chosen->corners) outline.push_back(share(corner));
  if (!chosen->convex) outline.push_back(outline[1]);
  return outline;
}

}  // namespace driftshot::bake
