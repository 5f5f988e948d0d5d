/*
 * Moves a body along a turned lane past two nested zones and compares the contact messages it
 * receives, in order, with those expected; a last test casts rays at the same zones. Each MoveTo
 * sets a position, runs the engine's frames and hands back the log, so a test reads as a series of
 * moves.
 */
#include "engine/contacts/Contacts.h"

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component {
  void OnContactEnter(Collider& other) override { Hear("enter ", other); }
  void OnContactStay(Collider& other) override { Hear("stay ", other); }
  void OnContactLeave(Collider& other) override { Hear("leave ", other); }

  void Hear(const std::string& what, const Collider& other) {
    heard.push_back(what + other.GetNode()->name);
    // Switches the collider off from inside the callback, while the sweep that sent the message is
    // still under way.
    if (heard.back() == switchOffAt) GetNode()->Get<Collider>()->SetEnabled(false);
  }

  std::vector<std::string> heard;
  std::string switchOffAt;
};

/// A body at x = 10 on a turned lane, with the zone "inner" inside the zone "outer" around x = 0.
class ContactsTest : public EngineFixture {
 protected:
  ContactsTest() {
    lane->SetLocalEuler({20, 30, 90});
    // The last vector is the full edge length: inner reaches 0.5 from the centre and outer 1.5.
    lane->AddChild("inner")->Add<Collider>(Collider::Kind::Zone, Vec3(0), Vec3(1));
    lane->AddChild("outer")->Add<Collider>(Collider::Kind::Zone, Vec3(0), Vec3(3));
    // Placed before the collider is added, because the first sweep starts where the collider was
    // enabled.
    body->SetLocalPosition({10, 0, 0});
    body->Add<Collider>();
  }

  std::vector<std::string> MoveTo(float x) {
    body->SetLocalPosition({x, 0, 0});
    Frames();
    return std::exchange(recorder->heard, {});
  }

  // These initialisers depend on each other and run in the order declared, ahead of the
  // constructor's body.
  Node* lane = Node::Create("lane");
  Node* body = lane->AddChild("body");
  Recorder* recorder = body->Add<Recorder>();
};

TEST_F(ContactsTest, AStallSkipsNoZone) {
  std::vector<std::string> heard = MoveTo(-10);
  // Taken out first, since its place among the messages of the inner zone is left open; it must
  // still come exactly once.
  EXPECT_EQ(std::erase(heard, "stay outer"), 1u);
  EXPECT_THAT(heard, ElementsAre("enter outer", "enter inner", "stay inner", "leave inner", "leave outer"));
  EXPECT_THAT(MoveTo(-11), IsEmpty());
}

TEST_F(ContactsTest, StayComesEveryFrameAlsoAtRest) {
  EXPECT_THAT(MoveTo(1.5f), ElementsAre("enter outer", "stay outer"));
  EXPECT_THAT(MoveTo(1.5f), ElementsAre("stay outer"));
  EXPECT_THAT(MoveTo(2.5f), ElementsAre("leave outer"));
}

TEST_F(ContactsTest, DisablingEndsTheSweepWithoutALeaveAndTheNextStartsWhereItIsEnabled) {
  recorder->switchOffAt = "enter inner";
  EXPECT_THAT(MoveTo(-10), ElementsAre("enter outer", "enter inner"));
  body->SetLocalPosition({10, 0, 0});
  // Enabled again at 10, so the next sweep runs from 10 to 9 and meets nothing. Had it started
  // from -10, where the body was last swept, it would have crossed both zones.
  body->Get<Collider>()->SetEnabled(true);
  EXPECT_THAT(MoveTo(9), IsEmpty());
}

TEST_F(ContactsTest, ReparentingSendsNoLeave) {
  MoveTo(0);
  // The body is inside both zones when it loses its parent.
  body->SetParent(nullptr);
  EXPECT_THAT(MoveTo(50), IsEmpty());
}

TEST_F(ContactsTest, RaysHitNearestFirst) {
  // The lane is turned but not moved, so -origin points at the centre of the zones, 5 away: outer
  // is hit at 3.5 and inner at 4.5.
  const Vec3 origin = lane->ToWorld({0, 0, -5});
  const std::vector<RayHit> hits = Contacts::RaycastAll({origin, glm::normalize(-origin)});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->GetNode()->name, "outer");
  EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4f);
  EXPECT_FALSE(Contacts::Raycast({origin, glm::normalize(origin)}));
}

}  // namespace
}  // namespace qv
