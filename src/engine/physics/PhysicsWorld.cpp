/*
 * Runs the Box2D solver once for each physics phase and turns what touches into enter and exit
 * notices. Colliders and bodies register here; changes are only flagged, and Sync later refreshes
 * the flagged entries and fixtures, before a step, before the trigger search and whenever the
 * entries are read. A step gathers its touching pairs in a sorted list, solid ones from the solver
 * and trigger ones from the entries. Comparing that list with the previous step's tells which
 * pairs are new and which trigger pairs have ended.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/scene/FrameLoop.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool Overlap(const Collider& a, const Collider& b) {
  // One shape of the first collider that overlaps the second is enough.
  return std::ranges::any_of(a.WorldShapes(), [&](const Shape& shape) { return b.Overlaps(shape); });
}

void Tell(SceneObject& object, void (ContactListener::*notice)(const Contact&), const Contact& contact) {
  object.ForEach<ContactListener>([&](ContactListener& listener) {
    // Checked again for each listener, because an earlier one may have switched the object off.
    if (object.IsActive()) Contain(object, [&] { (listener.*notice)(contact); });
  });
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  m_Meets.fill(LayerMask::All());
  // Nothing sleeps, so nothing is left hanging in the air when what it stood on is moved away.
  m_Solver.SetAllowSleeping(false);
  m_Solver.SetContactListener(this);
  m_Solver.SetContactFilter(this);
  Service<FrameLoop>().On(Phase::Physics).Add([this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
  // Serials only grow, so they give pairs a stable order by age that does not depend on addresses.
  collider.m_Serial = m_NextSerial++;
  // The new entry is not present yet, so searches pass over it until Sync fills it in.
  m_Entries.push_back({&collider});
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase_if(m_Entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void PhysicsWorld::Add(Body& body) {
  m_Bodies.push_back(&body);
  m_BodyOfObject[&body.Object()] = &body;
}

void PhysicsWorld::Remove(Body& body) {
  std::erase(m_Bodies, &body);
  m_BodyOfObject.erase(&body.Object());
}

void PhysicsWorld::Sync() {
  // Clearing the flag before the work means that a change noted during the loop is kept for the
  // next Sync.
  if (!std::exchange(m_HasChanges, false)) return;
  for (Entry& entry : m_Entries) {
    Collider& collider = *entry.collider;
    if (!std::exchange(collider.m_AwaitsSync, false)) continue;
    Body* body = BodyAbove(collider.Object());
    collider.SyncFixtures(body);
    // A collider without a body above it counts as present; one with a body follows whether that
    // body is simulated.
    entry = {&collider, collider.Bounds(), collider.Object().Layer(), collider.IsTrigger(),
             !body || body->IsSimulated()};
  }
}

const std::vector<PhysicsWorld::Entry>& PhysicsWorld::Entries() {
  Sync();
  return m_Entries;
}

Body* PhysicsWorld::BodyAbove(SceneObject& object) const {
  // The search starts at the object itself, so its own body wins over one on a parent.
  for (SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
    if (const auto found = m_BodyOfObject.find(holder); found != m_BodyOfObject.end()) return found->second;
  }
  return nullptr;
}

b2Body* PhysicsWorld::NewBody() {
  const b2BodyDef definition;
  return m_Solver.CreateBody(&definition);
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
  // Both masks are written, which keeps the table symmetric; ShouldCollide and the trigger search
  // each look at one side only. A layer out of range throws here.
  m_Meets.at(a) = meet ? m_Meets.at(a) | LayerMask{b} : m_Meets.at(a) & ~LayerMask{b};
  m_Meets.at(b) = meet ? m_Meets.at(b) | LayerMask{a} : m_Meets.at(b) & ~LayerMask{a};
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return m_Meets[ColliderOf(*a).Object().Layer()].Has(ColliderOf(*b).Object().Layer());
}

void PhysicsWorld::Step() {
  // This must come before the solver runs, since BeginContact already adds pairs to the new list
  // during the step. Swapping also keeps the memory of both lists.
  m_TouchedBefore.swap(m_Touching);
  m_Touching.clear();

  for (Body* body : m_Bodies) body->BeforeStep();
  // Changes made by the bodies in BeforeStep have to reach the fixtures before the solver reads
  // them.
  Sync();
  m_Solver.Step(kFixedStep, kVelocityIterations, kPositionIterations);
  for (Body* body : m_Bodies) body->AfterStep();

  // A bounce can begin and end within the step, which `BeginContact` has caught. These are the lasting ones.
  for (b2Contact* contact = m_Solver.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) NoteCollision(*contact);
  }
  FindTriggerPairs();
  ReportContacts();
}

void PhysicsWorld::NoteCollision(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // Box2D's world normal points from fixture A to fixture B, as NotePair expects.
  NotePair(ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB()), false,
           FromNative(manifold.points[0]), FromNative(manifold.normal));
}

void PhysicsWorld::FindTriggerPairs() {
  Sync();
  for (const Entry& trigger : m_Entries) {
    const LayerMask meets = m_Meets[trigger.layer];
    if (!trigger.isTrigger || !trigger.present || meets == LayerMask()) continue;
    for (const Entry& other : m_Entries) {
      if (!meets.Has(other.layer) || !other.bounds.Overlaps(trigger.bounds) || !other.present) continue;
      // Two triggers come up twice, once from each side. With triggers at places 2 and 5, the pair
      // is tested from 2 and skipped from 5; equality also keeps a trigger from meeting itself.
      const bool alreadyTried = other.isTrigger && &other <= &trigger;
      const bool sameBody = trigger.collider->m_Body && trigger.collider->m_Body == other.collider->m_Body;
      if (!alreadyTried && !sameBody && Overlap(*trigger.collider, *other.collider)) {
        NotePair(*trigger.collider, *other.collider, true, {}, {});
      }
    }
  }
}

void PhysicsWorld::NotePair(Collider& a, Collider& b, bool isTrigger, Vec2 point, Vec2 normalFromAToB) {
  // The older collider goes first, so both orders give the same key; the normal is turned to
  // match.
  if (a.m_Serial > b.m_Serial) return NotePair(b, a, isTrigger, point, -normalFromAToB);
  const Pair pair{{a.m_Serial, b.m_Serial}, isTrigger, {a, b, point, -normalFromAToB}};
  // The list stays sorted and free of duplicates, as the binary searches in ReportContacts need. A
  // pair noted again, by another fixture or after BeginContact, keeps its first point and normal.
  const auto place = std::ranges::lower_bound(m_Touching, pair.Key(), {}, &Pair::Key);
  if (place == m_Touching.end() || place->Key() != pair.Key()) m_Touching.insert(place, pair);
}

void PhysicsWorld::ReportContacts() {
  for (const Pair& pair : m_TouchedBefore) {
    // Only triggers report an ending, and exits go out before the step's new contacts.
    if (!pair.isTrigger || std::ranges::binary_search(m_Touching, pair.Key(), {}, &Pair::Key)) continue;
    Report(pair, &ContactListener::OnTriggerExit);
  }
  for (const Pair& pair : m_Touching) {
    if (std::ranges::binary_search(m_TouchedBefore, pair.Key(), {}, &Pair::Key)) continue;
    Report(pair, pair.isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter);
  }
}

void PhysicsWorld::Report(const Pair& pair, void (ContactListener::*notice)(const Contact&)) {
  const Contact& first = pair.contact;
  // A listener told earlier may have removed a collider, so a pair that lacks either side is
  // dropped.
  if (!first.own || !first.other) return;

  for (Contact contact : {first, Contact{first.other, first.own, first.point, -first.normal}}) {
    // Trigger pairs are noted without a point, so each side gets the point of its own collider
    // closest to the middle of the other's bounds.
    if (pair.isTrigger) contact.point = contact.own->ClosestPoint(contact.other->Bounds().Centre());
    SceneObject& object = contact.own->Object();
    const Ref<Body> body = contact.own->m_Body;
    Tell(object, notice, contact);
    // A body on the collider's own object was reached by the call above and must not be told
    // twice.
    if (body && &body->Object() != &object) Tell(body->Object(), notice, contact);
  }
}

}  // namespace driftshot
