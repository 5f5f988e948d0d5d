/*
 * Follows nodes through creation, cloning, scene changes and destruction by means of a component
 * that writes each lifecycle call to a log. The fixture owns that log and hands it to the probes,
 * and tests compare its lines in order. Much of the work is deferred, so a test has to let a frame
 * pass before it looks at the result.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

struct Probe : Component {
  explicit Probe(Lines& lines) : log(&lines) {}

  void Note(const std::string& what) { log->push_back(GetNode()->name + " " + what); }
  void Awake() override { Note("awake in " + Scenes::Active()->Name()); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Ring() { Note("ring"); }

  // A clone's probe carries the same pointer, so original and clone write into one log.
  Lines* log;
  Ref<Node> inside, outside;
  Event<> bell;
};

class SceneTest : public EngineFixture {
 protected:
  // Dying probes still write to the log, so they have to go while this body runs, before the
  // members are destroyed. The extra frame carries out the deferred destruction.
  ~SceneTest() override {
    for (Scene* scene : Scenes::Loaded()) scene->Root()->DestroyChildren();
    Frames();
  }

  // Empties the log, so the next expectation sees just the lines written since.
  Lines Take() { return std::exchange(log, {}); }
  void RegisterScene(const std::string& name) {
    Scenes::Register(name, [this, name](Node& root) { root.AddChild(name)->Add<Probe>(log); });
  }

  Lines log;
};

TEST_F(SceneTest, ATemplateIsWholeBeforeItWakesAndDestructionWaitsForTheFramesEnd) {
  // The probe of b is added first, yet a wakes first: waking follows the tree, not the order of
  // adding, and starts after this function has returned.
  const Ref<Node> parent = Node::Create("a", nullptr, [&](Node& root) {
    root.AddChild("b")->Add<Probe>(log);
    root.Add<Probe>(log);
    EXPECT_THAT(log, IsEmpty());
  });
  Frames();
  EXPECT_THAT(Take(), ElementsAre("a awake in ", "b awake in ", "a enable", "b enable", "a start", "b start"));

  const Ref<Node> child = parent->Child(0);
  child->Destroy();
  // The child leaves its parent at once, though the handle to it stays valid until the frame ends.
  EXPECT_EQ(parent->ChildCount(), 0);
  parent->Destroy();
  EXPECT_TRUE(child);
  Frames();
  EXPECT_FALSE(child || parent);
  EXPECT_THAT(Take(), ElementsAre("b disable", "a disable", "b destroy", "a destroy"));
}

TEST_F(SceneTest, ACloneRemapsInnerHandlesAndKeepsOnlyBindings) {
  Node* original = Node::Create("original");
  Probe* probe = original->Add<Probe>(log);
  probe->inside = original->AddChild("inside");
  probe->outside = Node::Create("outside");
  // A binding is copied and pointed at the clone's own probe, while a listener stays with the
  // original. That is why the clone's bell writes one line and the original's two.
  probe->bell.Bind({probe, &Probe::Ring});
  probe->bell.AddListener({probe, [probe] { probe->Note("listener"); }});

  Node* clone = original->Clone(nullptr, [](Node& node) { node.name = "clone"; });
  Take();
  EXPECT_EQ(clone->Get<Probe>()->inside, clone->Child(0));
  EXPECT_EQ(clone->Get<Probe>()->outside.Get(), probe->outside.Get());
  clone->Get<Probe>()->bell.Invoke();
  probe->bell.Invoke();
  EXPECT_THAT(Take(), ElementsAre("clone ring", "original ring", "original listener"));
}

TEST_F(SceneTest, AnAnswerAfterItsOwnerIsGoneReachesNothing) {
  Probe* probe = Node::Create("popup")->Add<Probe>(log);
  const Action answer{probe, [probe] { probe->Ring(); }};
  CallAfter(0.1, answer);
  probe->GetNode()->Destroy();
  Frames();
  Take();
  // Should the new node take over the popup's storage, the old action must still not mistake it
  // for its owner, whether called directly or by the delay.
  Node::Create("successor")->Add<Component>();
  answer();
  Pass(1);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneTest, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
  RegisterScene("next");
  const Ref<Node> old = Node::Create("old");
  const Ref<Node> kept = Node::Create("kept");
  Scenes::KeepAcrossLoads(kept);
  const auto load = Scenes::Load("next");
  // Set before any frame passes, so the load stops at kReady and the old scene stays in place.
  load->allowActivation = false;
  Frames(3);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  Frames();
  EXPECT_THAT(Take(), ElementsAre("next awake in next", "next enable", "next start"));
  EXPECT_TRUE(load->isDone && kept && !old);
}

TEST_F(SceneTest, AnAdditiveSceneStandsBesideTheOldOneUntilThatIsUnloaded) {
  RegisterScene("next");
  const Ref<Probe> old = Node::Create("old")->Add<Probe>(log);
  Scenes::Load("next", LoadMode::Additive);
  Frames();
  // Both scenes hold a probe at this point, and the search yields the one in the added scene.
  EXPECT_EQ(Scenes::Find<Probe>()->GetNode()->name, "next");
  Scenes::Unload(old->GetNode()->GetScene());
  Frames();
  EXPECT_FALSE(old);
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  Node* parent = Node::Create("parent");
  parent->Rect().SetPlacement({.pivot = {0, 0}, .sizeDelta = {100, 200}});
  Node* corner = parent->AddChild("corner");
  corner->Rect().SetPlacement({{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20}});
  // The parent's upper right corner is (100, 200); the offset of -10 puts the child's own at (90,
  // 190), and its size of 20 gives (70, 170). Widening the parent to 200 moves it to (190, 190).
  EXPECT_EQ(corner->Rect().WorldRect(), (Rect{{70, 170}, {90, 190}}));
  parent->Rect().SetSize({200, 200});
  EXPECT_EQ(corner->Position(), Vec3(190, 190, 0));
  corner->SetPosition({200, 200, 0});
  EXPECT_EQ(corner->Rect().AnchoredPosition(), Vec2(0));
}

}  // namespace
}  // namespace qv
