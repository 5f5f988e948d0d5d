/*
 * Shows, hides, releases and stacks screens, then reads back what the manager lists and what can
 * be seen. Screens come from node templates registered under their paths or from views given to
 * RegisterScreen. ScreenManagerTest works through Screens() and orders its screens about by text.
 * ScreenClickTest puts a manager of its own on the fixture's canvas and taps it, and StackingTest
 * builds on that to compare popups with pages. Frames are run where a check depends on a released
 * object or a loaded scene.
 */
#include <gmock/gmock.h>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/TouchRouter.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenTemplate.h"
#include "game/framework/screens/Stacking.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/framework/screens/UIManager.h"
#include "support/EngineFixture.h"
#include "support/InterfaceFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UIIndex;

/// Does what its record's text says.
struct Obedient : BaseUI {
  // Hide and Release are called from inside set-up, while ShowUI is still at work on this screen.
  // The stored order also tells which ShowUI call last got through to it.
  void OnSetUp(const UIParamRef& param) override {
    order = param.OrDefault<UIInfoTextParam>()->content;
    if (order == "hide") Hide();
    if (order == "release") Release();
  }
  // Releases another screen while this one is being hidden, so the list of shown screens can
  // change under a HideAllUI that is still running.
  void OnHide() override {
    if (order == "take the shop along") Manager()->ReleaseUI(UIShop);
  }

  std::string order;
};

class ScreenManagerTest : public EngineFixture {
 protected:
  ScreenManagerTest() {
    // UIRate is left out on purpose: the test of a missing screen needs an index without a
    // template. The index is captured by value because the template runs long after this loop has
    // ended.
    for (const UIIndex index : {UIShop, UIQuest, UIPause}) {
      Templates::Register(ScreenPath(index), [index](Node& root) { root.Add<Obedient>()->uiIndex = index; });
    }
  }

  void Show(UIIndex index, std::string order = {}) { Screens()->ShowUI(index, UIInfoTextParam{.content = order}); }

  // Keeps the order of lsShow, in which the screen shown last comes last, so ElementsAre checks
  // the stacking as well as the members.
  static std::vector<UIIndex> Visible() {
    std::vector<UIIndex> indices;
    for (const BaseUI* ui : Screens()->lsShow) indices.push_back(ui->uiIndex);
    return indices;
  }
};

TEST_F(ScreenManagerTest, AVisibleScreenIgnoresShowingAndAHiddenOneComesBackOnTop) {
  Show(UIShop, "first");
  Show(UIQuest);
  // The shop is still visible under the quest, so this call must neither reach its set-up nor
  // raise it.
  Show(UIShop, "second");
  const Ref<Obedient> shop = Screens()->FindUI<Obedient>(UIShop);
  EXPECT_EQ(shop->order, "first");

  // Closing only hides an Obedient, so the same Ref still holds for the third showing.
  shop->OnCloseClick();
  Show(UIShop, "third");
  EXPECT_EQ(shop->order, "third");
  EXPECT_THAT(Visible(), ElementsAre(UIQuest, UIShop));
  // Two screens are up, so index 1 is the last sibling: the order of the nodes has to agree with
  // lsShow.
  EXPECT_EQ(shop->GetNode()->SiblingIndex(), 1);

  Screens()->HideAllUIExcept(UIShop);
  EXPECT_THAT(Visible(), ElementsAre(UIShop));
}

TEST_F(ScreenManagerTest, AScreenThatIsMissingOrLeavesDuringItsSetUpIsNotListed) {
  Show(UIShop, "hide");
  Show(UIQuest, "release");
  Show(UIRate);
  Frames();
  EXPECT_THAT(Visible(), IsEmpty());
  // A hidden screen stays registered for the next showing, while a released one can no longer be
  // found.
  EXPECT_TRUE(Screens()->FindUI(UIShop));
  EXPECT_FALSE(Screens()->FindUI(UIQuest));
}

TEST_F(ScreenManagerTest, HidingAllCopesWithScreensThatCloseOthers) {
  // Hiding the quest releases the shop, which takes an entry out of lsShow halfway through
  // HideAllUI. The pause screen, shown last, must still end up inactive.
  Show(UIQuest, "take the shop along");
  Show(UIShop);
  Show(UIPause);
  Screens()->HideAllUI();
  EXPECT_THAT(Visible(), IsEmpty());
  EXPECT_FALSE(Screens()->FindUI(UIPause)->GetNode()->IsActive());
}

TEST_F(ScreenManagerTest, TheManagerOfASceneBeingReplacedIsNeverReturned) {
  // Kept only to compare addresses. It must not be dereferenced after the frames below, when its
  // object may be gone.
  const UIManager* old = UIManager::Instance();
  Scenes::Register(SceneName::kMatch, [](Node& root) { root.AddChild("Screens")->Add<UIIngameManager>(); });
  Scenes::Load(SceneName::kMatch, LoadMode::Additive);
  Frames();
  EXPECT_EQ(UIManager::Find(), nullptr);
  EXPECT_NE(UIManager::Instance(), old);
  EXPECT_EQ(Screens()->GetNode()->name, "Screens");
}

/// A popup that closes for good with its own button, so that every opening builds it afresh.
struct Disposable : BaseUI {
  void OnInit() override { ++inits; }
  // The release is asked for by the screen's own button, so the object must last until its click
  // handler has returned.
  void OnCloseClick() override { Release(); }

  // Static, since each opening makes a new object and a plain field would start again from zero.
  // The fixture resets it because it outlives a test.
  static inline int inits = 0;
};

// The view itself is the button, 400 units each way, so a tap in the middle of it closes the
// screen.
NodeSpec DisposableView(Disposable& ui) { return Stack({}).Size(400).OnClick(ui, &Disposable::OnCloseClick); }

class ScreenClickTest : public InterfaceFixture {
 protected:
  ScreenClickTest() {
    // Spreads the manager over the canvas, so that the view laid out inside it lies where the
    // tests tap.
    manager->GetNode()->Rect().Stretch();
    RegisterScreen(UIConfirm, DisposableView);
    Disposable::inits = 0;
  }

  Disposable* Open() {
    manager->ShowUI(UIConfirm);
    return manager->FindUI<Disposable>(UIConfirm);
  }

  // Initialised before the constructor body runs, which already uses it, and after the base
  // fixture has made the canvas.
  UIIngameManager* manager = canvas->AddChild("Screens")->Add<UIIngameManager>();
};

TEST_F(ScreenClickTest, AScreenReleasedInItsOwnClickIsGoneAndBuiltAfreshNextTime) {
  // Held as a Ref so that the test can see the object go. Straight after the tap the manager has
  // forgotten the screen, but the Ref is expected to be empty only once frames have run.
  const Ref<Disposable> first = Open();
  Tap({540, 960});
  EXPECT_TRUE(manager->lsShow.empty());
  EXPECT_EQ(manager->FindUI(UIConfirm), nullptr);
  Frames();
  EXPECT_FALSE(first);

  const Disposable* second = Open();
  ASSERT_NE(second, nullptr);
  // Two openings give two inits, which shows that the second screen was not the first one brought
  // back.
  EXPECT_EQ(Disposable::inits, 2);
  EXPECT_EQ(manager->FindUIVisible(UIConfirm), second);
  // Where the first has just gone, a tap would still be taken as meant for it.
  Pass(TouchRouter::kTappingOnSeconds);
  Tap({540, 960});
  EXPECT_EQ(manager->FindUIVisible(UIConfirm), nullptr);
}

TEST_F(ScreenClickTest, ASecondInitRegistersThePlacedScreensAgain) {
  // Unlike the other screens here, this one already stands under the manager and is entered in
  // lsUI by hand, as a screen placed in a scene would be.
  Obedient& placed = *manager->GetNode()->AddChild("Pause")->Add<Obedient>();
  placed.uiIndex = UIPause;
  manager->lsUI.emplace_back(&placed);
  int errors = 0;
  // Counts error lines for as long as the test runs, so a complaint from the second Init about a
  // screen it already knows would be caught.
  const Log::Listener log([&errors](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });

  for (const char* order : {"first", "second"}) {
    int calls = 0;
    // The second round starts with the pause screen still visible from the first. Init must even
    // so call back once, find the same object and leave it inactive, ready to be shown with the
    // new order.
    manager->Init({&placed, [&calls] { ++calls; }});
    EXPECT_EQ(calls, 1) << order;
    EXPECT_EQ(manager->FindUI(UIPause), &placed) << order;
    EXPECT_FALSE(placed.GetNode()->IsActive()) << order;
    manager->ShowUI(UIPause, UIInfoTextParam{.content = order});
    EXPECT_EQ(placed.order, order);
  }
  EXPECT_EQ(errors, 0);
}

/// A screen that shows its name; a popup has a dim at its top, and the others a way out.
struct Layered : BaseUI {};
struct Message : BaseUI {
  // Set in the constructor, so the flag already holds when the manager first places the screen.
  Message() { isInFront = true; }
};

// The label is the name of the enum member, which lets Seen() tell the screens apart. Covering
// marks the dim of a popup and WayOut the button of a page, and the stacking tests depend on both
// marks.
NodeSpec LayeredView(BaseUI& ui, bool isPopup) {
  const std::string name(EnumName(ui.uiIndex));
  if (isPopup) return Group({Solid(kBlack).Stretch().With<Covering>(), Text(name).Size(300, 60)}).Stretch();
  return Group({Text(name).Size(300, 60), Stack({}).Size(96).With<Button>().With<WayOut>().Named("Close")}).Stretch();
}

class StackingTest : public ScreenClickTest {
 protected:
  StackingTest() {
    for (const UIIndex index : {UIShop, UIMainMenu}) {
      // The plus turns the lambda into a plain function pointer, the form in which DisposableView
      // is passed above. Its parameter names the screen type, Layered here and Message below.
      RegisterScreen(index, +[](Layered& ui) { return LayeredView(ui, false); });
    }
    for (const UIIndex index : {UISetting, UISettingIngame, UIClaimed}) {
      RegisterScreen(index, +[](Layered& ui) { return LayeredView(ui, true); });
    }
    RegisterScreen(UIPurchase, +[](Message& ui) { return LayeredView(ui, true); });
  }

  // Labels come first and the paths of controls after them, so the expected lists put names before
  // "/Close" paths.
  static std::vector<std::string> Seen() {
    std::vector<std::string> seen;
    for (const VisibleElement& label : ui::VisibleLabels()) seen.push_back(label.text);
    for (const VisibleElement& control : ui::VisibleControls()) seen.push_back(control.node->Path());
    return seen;
  }
};

TEST_F(StackingTest, APopupHidesThePopupsUnderItAndTheWaysOutOfTheRestUntilItCloses) {
  manager->ShowUI(UIMainMenu);
  manager->ShowUI(UIShop);
  EXPECT_THAT(Seen(),
              ElementsAre("UIMainMenu", "UIShop", "Canvas/Screens/UIMainMenu/Close", "Canvas/Screens/UIShop/Close"));
  manager->ShowUI(UISetting);
  manager->ShowUI(UISettingIngame);
  // Of the four screens shown, the lower popup loses even its label, while the two pages keep
  // theirs and lose just their close buttons.
  EXPECT_THAT(Seen(), ElementsAre("UIMainMenu", "UIShop", "UISettingIngame"));

  manager->HideUI(UISettingIngame);
  EXPECT_THAT(Seen(), ElementsAre("UIMainMenu", "UIShop", "UISetting"));
  manager->ReleaseUI(UISetting);
  Frames();
  EXPECT_THAT(Seen(),
              ElementsAre("UIMainMenu", "UIShop", "Canvas/Screens/UIMainMenu/Close", "Canvas/Screens/UIShop/Close"));
}

TEST_F(StackingTest, AMessageStaysInFrontOfWhatOpensAfterIt) {
  manager->ShowUI(UIShop);
  manager->ShowUI(UIPurchase);
  manager->ShowUI(UIClaimed);
  // UIClaimed opened last, yet it goes beneath the message and is hidden there like any lower
  // popup.
  EXPECT_THAT(Seen(), ElementsAre("UIShop", "UIPurchase"));
  manager->HideUI(UIPurchase);
  EXPECT_THAT(Seen(), ElementsAre("UIShop", "UIClaimed"));

  // Shown again, it comes on top as any screen does.
  manager->ShowUI(UIPurchase);
  EXPECT_THAT(Seen(), ElementsAre("UIShop", "UIPurchase"));
}

TEST(Singleton, ShutdownCreatesNothing) {
  struct Asker : Component {
    // Runs while the engine is being torn down, when asking for the manager must give null instead
    // of making one.
    void OnDestroy() override { *wasCreated = UIManager::Instance() != nullptr; }
    std::optional<bool>* wasCreated = nullptr;
  };
  // Declared outside the engine's block, since it is written as the engine ends. Being optional,
  // it also tells "never asked" from "asked and got null".
  std::optional<bool> wasCreated;
  {
    const Engine engine;
    Node::Create("asker")->Add<Asker>()->wasCreated = &wasCreated;
  }
  EXPECT_EQ(wasCreated, false);
}

}  // namespace
}  // namespace qv
