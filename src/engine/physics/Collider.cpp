/*
 * Holds the outlines of colliders and keeps Box2D fixtures in line with them. A change only marks
 * the cached shapes as stale and notes that a sync is due. `WorldShapes` rebuilds them on demand
 * through the `Outline` of the concrete class, so queries do not depend on fixtures.
 * `SyncFixtures` compares the outline, as seen from its carrier, with the one that the fixtures
 * were made from, and rebuilds them only when it differs.
 */
#include "engine/physics/Collider.hpp"

#include "engine/physics/PhysicsWorld.hpp"

namespace driftshot {
namespace {

/// Rounding makes a collider waver by less than this on its body, which is no reason for new fixtures.
constexpr float kSameShapeTolerance = 1e-3f;
/// The solver cannot work with a smaller side or radius.
constexpr float kSmallestFeature = 2.f * b2_linearSlop;

bool NearlyEqual(const Shape& a, const Shape& b) {
  const auto near = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kSameShapeTolerance; };
  return a.count == b.count && std::abs(a.radius - b.radius) < kSameShapeTolerance &&
         std::equal(a.corners.begin(), a.corners.begin() + a.count, b.corners.begin(), near);
}

/// Hands `use` the solver's shapes that make up one of ours.
template <class Use>
void ForEachNativeShape(const Shape& shape, const Use& use) {
  if (shape.count > 2) {
    b2Vec2 corners[Shape::kMostCorners];
    for (int i = 0; i < shape.count; ++i) {
      // One short side drops the whole polygon. It then has no fixture, though `Overlaps` still
      // finds it.
      if (glm::distance(shape.corners[i], shape.corners[(i + 1) % shape.count]) < kSmallestFeature) return;
      corners[i] = ToNative(shape.corners[i]);
    }
    b2PolygonShape polygon;
    polygon.Set(corners, shape.count);
    return use(polygon);
  }
  if (shape.radius < kSmallestFeature) return;
  for (int i = 0; i < shape.count; ++i) {
    b2CircleShape circle;
    circle.m_p = ToNative(shape.corners[i]);
    circle.m_radius = shape.radius;
    use(circle);
  }
  // Two corners make a capsule: the circles above are its ends, and a box joins them. Ends at (0,
  // 0) and (2, 0) with radius 0.5 give a box of 2 by 1 around (1, 0). If the ends nearly coincide,
  // the box is too short and is dropped, which leaves the circles.
  if (shape.count == 2) {
    const Vec2 spine = shape.corners[1] - shape.corners[0];
    const Vec2 size(glm::length(spine), 2.f * shape.radius);
    ForEachNativeShape(Shape::Box(shape.corners[0] + spine * 0.5f, size, AngleOf(spine)), use);
  }
}

}  // namespace

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(m_IsTrigger, isTrigger) == isTrigger) return;
  // The outline stays the same, so comparing shapes would find nothing to do; the flag forces the
  // rebuild.
  m_FixturesAreStale = true;
  Changed();
}

void Collider::SetOffset(Vec2 offset) {
  m_Offset = offset;
  Changed();
}

Ref<Body> Collider::AttachedBody() const { return Service<PhysicsWorld>().BodyAbove(Object()); }

const std::vector<Shape>& Collider::WorldShapes() const {
  if (m_ShapesAreStale) {
    m_WorldShapes.clear();
    // The offset applies before the object's matrix, so it turns and scales with the object.
    Outline(Object().WorldMatrix() * Affine{.origin = m_Offset}, m_WorldShapes);
    m_ShapesAreStale = false;
  }
  return m_WorldShapes;
}

Rect Collider::Bounds() const {
  // There must be at least one shape. Every `Outline` here adds one, and `PolygonCollider` refuses
  // to be made without parts.
  Rect all = WorldShapes().front().Bounds();
  for (const Shape& shape : std::span(WorldShapes()).subspan(1)) all = Union(all, shape.Bounds());
  return all;
}

bool Collider::Overlaps(const Shape& area) const {
  return std::ranges::any_of(WorldShapes(), [&](const Shape& shape) { return shape.Overlaps(area); });
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  const auto distance = [&](const Shape& shape) { return glm::distance(shape.ClosestPoint(point), point); };
  return std::ranges::min_element(WorldShapes(), {}, distance)->ClosestPoint(point);
}

void Collider::Changed() {
  m_ShapesAreStale = true;
  // However many changes come before the flag is cleared, the world is told once.
  if (IsRunning() && !std::exchange(m_AwaitsSync, true)) Service<PhysicsWorld>().NoteChanged();
}

void Collider::OnEnable() {
  Service<PhysicsWorld>().Add(*this);
  // A flag left over from before it was disabled would keep `Changed` from telling the world.
  m_AwaitsSync = false;
  Changed();
}

void Collider::OnDisable() {
  DestroyFixtures();
  Service<PhysicsWorld>().Remove(*this);
}

void Collider::OnLayerChanged() {
  // Box2D does not filter an existing contact again unless asked, so pairs would go on meeting by
  // the old layer.
  for (b2Fixture* fixture : m_Fixtures) fixture->Refilter();
  Changed();
}

void Collider::SyncFixtures(Body* body) {
  // A fixture cannot pass from one native body to another, so a new carrier needs new ones. A
  // trigger has none at all.
  if (std::exchange(m_Body, body) != body || m_IsTrigger) DestroyFixtures();
  if (m_IsTrigger) return;

  PhysicsWorld& world = Service<PhysicsWorld>();
  const SceneObject& carrier = body ? body->Object() : Object();
  const Vec2 axis = DirectionAt(carrier.Angle());
  // Only the carrier's turn and position are undone, since a native body has no scale. A box of
  // size 1 on an object at (5, 0) with scale 2 has a world corner at (6, 1), which becomes (1, 1)
  // here. Moving or turning the carrier leaves that corner alone, so the fixtures can stay.
  const Affine toCarrier = Affine{axis, {-axis.y, axis.x}, carrier.Position2D()}.Inverse();
  const auto onCarrier = [&](const Shape& shape) { return shape.Mapped(toCarrier); };

  if (m_FixturesAreStale || !std::ranges::equal(WorldShapes(), m_FixtureShapes, NearlyEqual, onCarrier)) {
    DestroyFixtures();
    m_FixturesAreStale = false;
    // Set only after `DestroyFixtures`, which needs the old value to decide whether the old host
    // goes too.
    m_OwnsHost = !body;
    m_Host = body ? &body->Native() : world.NewBody();

    b2FixtureDef fixture;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture.friction = m_Friction;
    fixture.restitution = m_Restitution;
    // Makes mass follow area, from which `Body::ApplyMass` takes the centre and the spread.
    fixture.density = 1.f;
    for (const Shape& shape : WorldShapes()) {
      // The shape is recorded even if it is too small for a fixture, so the next comparison finds
      // it unchanged.
      ForEachNativeShape(m_FixtureShapes.emplace_back(onCarrier(shape)), [&](const b2Shape& native) {
        fixture.shape = &native;
        m_Fixtures.push_back(m_Host->CreateFixture(&fixture));
      });
    }
    if (body) body->ApplyMass();
  }
  // A collider without a body follows its object this way, even when its fixtures were kept.
  if (m_OwnsHost) m_Host->SetTransform(ToNative(carrier.Position2D()), carrier.Angle() * kDegToRad);
}

void Collider::DestroyFixtures() {
  // Marked even without a host, so that the next sync of a solid collider builds its fixtures.
  m_FixturesAreStale = true;
  if (!m_Host) return;
  for (b2Fixture* fixture : m_Fixtures) m_Host->DestroyFixture(fixture);
  if (m_OwnsHost) {
    m_Host->GetWorld()->DestroyBody(m_Host);
  } else {
    // The body's centre and spread of mass came partly from the fixtures that are now gone.
    BodyOf(*m_Host).ApplyMass();
  }
  m_Host = nullptr;
  m_Fixtures.clear();
  m_FixtureShapes.clear();
}

void BoxCollider::SetSize(Vec2 size) {
  m_Size = size;
  Changed();
}

void BoxCollider::Outline(const Affine& map, std::vector<Shape>& shapes) const {
  shapes.push_back(Shape::Box(Vec2(0.f), m_Size).Mapped(map));
}

void CircleCollider::SetRadius(float radius) {
  m_Radius = radius;
  Changed();
}

void CircleCollider::Outline(const Affine& map, std::vector<Shape>& shapes) const {
  // A radius of 0.5 under scales of 2 and 3 becomes 1.5.
  shapes.push_back(Shape::Circle(map.origin, m_Radius * std::max(glm::length(map.x), glm::length(map.y))));
}

void CapsuleCollider::SetSize(Vec2 size) {
  m_Size = size;
  Changed();
}

void CapsuleCollider::Outline(const Affine& map, std::vector<Shape>& shapes) const {
  Vec2 along = map.x * m_Size.x * 0.5f;
  Vec2 across = map.y * m_Size.y * 0.5f;
  // The longer side is chosen after scaling, so an uneven scale can lay the capsule down. Size
  // (0.5, 1) under scale (4, 1) has half sides 1 and 0.5: the spine runs along x, with radius 0.5
  // and ends 0.5 to either side of the middle.
  if (glm::length(along) < glm::length(across)) std::swap(along, across);
  const float radius = glm::length(across);
  const Vec2 halfSpine = along - Normalized(along) * radius;
  shapes.push_back(Shape::Capsule(map.origin - halfSpine, map.origin + halfSpine, radius));
}

PolygonCollider::PolygonCollider(const Settings& settings) : Collider(settings) {
  if (settings.parts.empty()) throw std::length_error("a polygon collider needs a part");
  for (const auto& corners : settings.parts) m_Parts.push_back(Shape::Polygon(corners));
}

void PolygonCollider::Outline(const Affine& map, std::vector<Shape>& shapes) const {
  for (const Shape& part : m_Parts) shapes.push_back(part.Mapped(map));
}

}  // namespace driftshot
