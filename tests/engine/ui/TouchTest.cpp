/*
 * Taps, drags and types at points of the canvas and checks which control answers. Most tests build
 * a button that adds a step to its own counter, so a total tells both whether a click came and, by
 * its size, from which binding. A control that has just vanished still affects taps at its place,
 * so tests that swap controls or run cases in turn let set times pass in between. The later tests
 * cover toggles, a slider, a text field and a dropdown in the same way.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchRouter.h"
#include "support/InterfaceFixture.h"

namespace qv {
namespace {

constexpr Vec2 kMiddle{540, 960};

struct Counter : Component {
  void Add(int amount) { total += amount; }
  // Destroys the node from within its own click, while the button is still calling its listeners.
  void Close() {
    GetNode()->Destroy();
    ++*closings;
  }
  // Records whether the builder had filled both references and bound the click before Awake ran; a
  // view may rely on them there.
  void Awake() override { wasWiredAtAwake = label && button && !button->onClick.IsEmpty(); }

  Ref<Label> label;
  Ref<Button> button;
  int total = 0;
  // Points outside the component, so the test can read the count after the counter is gone.
  int* closings = nullptr;
  bool wasWiredAtAwake = false;
};

// The button is 200 wide and tall, so centred on the middle it reaches 100 to each side; the taps
// beside it below rely on this.
NodeSpec CounterView(Counter& counter, int step) {
  return Stack({Text("<b>Add").Into(counter.label)})
      .Size(200)
      .OnClick(counter, &Counter::Add, step)
      .Into(counter.button);
}

using Touches = InterfaceFixture;

TEST_F(Touches, ReachAButtonOnlyWhereNothingStandsInTheWay) {
  const NodeSpec button = Embed(CounterView, 1);
  // The cover comes later among the children and so lies over the button.
  const auto under = [&](const NodeSpec& cover) { return Group({button, cover}).Stretch(); };
  const auto inGroup = [&](bool CanvasGroup::* flag) {
    return Stack({button}).With<CanvasGroup>([flag](CanvasGroup& group) { group.*flag = false; });
  };
  // The hole is 50 wide and tall. Nudged by 80 it spans 55 to 105 above the middle, so a tap in
  // the middle meets the dark cover.
  const auto dimWithHoleAt = [&](Vec2 offset) {
    return Solid(kBlack)
        .Stretch()
        .BlocksTouches()
        .Child(Group().Size(50).Nudge(offset))
        .With<HoleMask>([](HoleMask& mask) { mask.target = mask.GetNode()->Child(0); });
  };
  const struct {
    const char* name;
    NodeSpec view;
    // The clipped case moves a window of 50 up by 90 and the button back down by 90: the button
    // lies under the finger, but the window shows just 65 to 115 above it.
    int clicks;
  } cases[] = {
      {"under a picture", under(Solid(kBlack).Stretch()), 1},
      {"under a blocker", under(Group().Stretch().BlocksTouches()), 0},
      {"under a blocker scaled to nothing", under(Group().Stretch().BlocksTouches().Scale(0)), 1},
      {"lifted over a blocker", Group({NodeSpec(button).SortingOrder(1), Group().Size(500).BlocksTouches()}), 1},
      {"through a hole", under(dimWithHoleAt({0, 0})), 1},
      {"beside a hole", under(dimWithHoleAt({0, 80})), 0},
      {"clipped away", Group({NodeSpec(button).Nudge({0, -90})}).Size(50).Nudge({0, 90}).Clipped(), 0},
      {"in a deadened group", inGroup(&CanvasGroup::interactable), 0},
      {"in a group that lets touches through", inGroup(&CanvasGroup::blocksRaycasts), 0},
      {"through its own progress bar",
       NodeSpec(button).Child(Group().Stretch().With<Slider>([](Slider& bar) { bar.interactable = false; })), 1},
  };
  for (const auto& [name, view, clicks] : cases) {
    Node& node = Show(view);
    Tap(kMiddle);
    EXPECT_EQ(node.GetInChildren<Counter>()->total, clicks) << name;
    // A button where another has just gone would take no tap for a moment.
    node.Destroy();
    Frames();
    Pass(TouchRouter::kTappingOnSeconds);
  }
}

TEST_F(Touches, ClickOnlyWhenLiftedOnTheButton) {
  Counter& counter = *Show(Embed(CounterView, 1)).Get<Counter>();
  EXPECT_TRUE(counter.wasWiredAtAwake);

  Pull(kMiddle, {400, 0});
  // The finger is 300 beyond the button's edge, yet the press stays with the button; the place of
  // the lift decides about the click.
  EXPECT_TRUE(counter.button->IsPressed());
  Lift(kMiddle + Vec2(400, 0));
  EXPECT_FALSE(counter.button->IsPressed());

  Press(kMiddle);
  // A cancelled press must end without a click, although the finger never left the button.
  Input::CancelAll();
  Frames(2);
  EXPECT_EQ(counter.total, 0);

  // A shift of 60 ends within the button's 100, so it still counts as a click.
  Drag(kMiddle, {60, 0});
  EXPECT_EQ(counter.total, 1);
}

TEST_F(Touches, APressOnAnArmingButtonStaysWithItUnanswered) {
  // The card's counter sits on the canvas, outside the shown tree, so the search below for a
  // counter in the children finds the button's.
  Counter& card = *canvas->Add<Counter>();
  Counter& button =
      *Show(Stack({Embed(CounterView, 1).Do([](Node& node) { node.Get<Button>()->armingSeconds = 0.4f; })})
                .Size(600)
                .OnClick(card, &Counter::Add, 100))
           .GetInChildren<Counter>();

  // Neither the button nor the card under it takes a quick tap; the button shows that it is not ready as it fades in.
  Tap(kMiddle);
  // The steps 1 and 100 differ, so the sum would show a click on either.
  EXPECT_EQ(button.total + card.total, 0);
  EXPECT_TRUE(ui::IsSettlingAt(kMiddle));
  EXPECT_LT(button.button->ArmingAlpha(), 1);
  EXPECT_FALSE(button.button->IsPressed());
  Pass(0.4);
  EXPECT_EQ(button.button->ArmingAlpha(), 1);
  Tap(kMiddle);
  EXPECT_EQ(button.total, 1);
  // 250 is beyond the button's 100 but within the card's 300.
  Tap(kMiddle + Vec2(250, 0));
  EXPECT_EQ(card.total, 100);
}

TEST_F(Touches, AControlWhereAnotherHasJustGoneTakesNoPressMeantForIt) {
  Node& stand = Show(Group().Stretch());
  Counter& former = *Embed(CounterView, 1).BuildUnder(stand).Get<Counter>();
  // Three times the former's size around the same middle, so it can be tapped both where the
  // former stood and beside it.
  Counter& latter = *Embed(CounterView, 10).Size(600).BuildUnder(stand).Get<Counter>();
  const auto show = [&](Counter& shown, Counter& hidden) {
    hidden.GetNode()->SetActive(false);
    shown.GetNode()->SetActive(true);
  };
  latter.GetNode()->SetActive(false);

  // Held across the change, the press stays the former's.
  Press(kMiddle);
  show(latter, former);
  Frames();
  Lift(kMiddle);
  EXPECT_EQ(latter.total, 0);
  // A tap where the former stood was meant for it; one beside it, or a while later, was not.
  Tap(kMiddle);
  EXPECT_EQ(latter.total, 0);
  Tap(kMiddle + Vec2(250, 0));
  EXPECT_EQ(latter.total, 10);
  // Taps that go on there, each soon after the last, were all meant for it.
  for (int tap = 0; tap < 4; ++tap) {
    // Four taps half the time apart take twice kVacantSeconds together. Were the time not started
    // anew by each tap, the later ones would count.
    Pass(TouchRouter::kVacantSeconds / 2);
    Tap(kMiddle);
  }
  EXPECT_EQ(latter.total, 10);
  Pass(TouchRouter::kTappingOnSeconds);
  Tap(kMiddle);
  EXPECT_EQ(latter.total, 20);

  // Sent away by a tap, the former was being tapped: taps that go on at a slower pace, as a player's who wonders why
  // it did not answer, were meant for it too. One that went by itself is followed by no such taps.
  const auto paced = [&](bool isTapped) {
    show(former, latter);
    Pass(TouchRouter::kTappingOnSeconds);
    if (isTapped) Tap(kMiddle);
    show(latter, former);
    Frames();
    const int before = latter.total;
    for (int tap = 0; tap < 3; ++tap) {
      // Halfway between the two times: too slow for the plain wait after a control has gone, but
      // soon enough to pass for tapping on.
      Pass((TouchRouter::kVacantSeconds + TouchRouter::kTappingOnSeconds) / 2);
      Tap(kMiddle);
    }
    return latter.total - before;
  };
  // Without a tap before the change, the three taps count 10 each.
  EXPECT_EQ(paced(true), 0);
  EXPECT_EQ(paced(false), 30);

  // A control shown again where it stood is no other.
  show(former, latter);
  Pass(TouchRouter::kVacantSeconds);
  former.GetNode()->SetActive(false);
  former.GetNode()->SetActive(true);
  Tap(kMiddle);
  EXPECT_EQ(former.total, 1);
}

TEST_F(Touches, AScreenMayDestroyItselfInItsOwnClick) {
  int closings = 0;
  Ref<Counter> counter = Show(Embed(CounterView, 1)).Get<Counter>();
  counter->closings = &closings;
  counter->button->onClick.AddListener({counter, &Counter::Close});

  // Two fingers lift in the same frame.
  for (const auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
    // Pushed without running a frame, so this finger's event is handled together with the one sent
    // next.
    Input::Push({.type = type, .pointer = 0, .position = kMiddle});
    Send({.type = type, .pointer = 1, .position = kMiddle});
  }
  // The first lift destroys the screen, so the second must find no button left to click.
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(counter);
  EXPECT_FALSE(ui::IsOverInterface(kMiddle));
}

TEST_F(Touches, ACloneKeepsItsBindingsAndDropsItsListeners) {
  Counter& outsider = *canvas->Add<Counter>();
  Counter& original = *Show(Embed(CounterView, 1).OnClick(outsider, &Counter::Add, 10)).Get<Counter>();
  // Added to the finished button, unlike the two bindings above, which belong to the view; had the
  // clone kept it, the outsider would get 110.
  original.button->onClick.AddListener(Action::Bound(&outsider, &Counter::Add, 100));

  Counter& clone = *original.GetNode()->Clone(canvas)->Get<Counter>();
  Tap(kMiddle);
  // The binding to the button's own counter now leads to the clone's, while the one to a counter
  // outside the cloned tree still leads to the outsider.
  EXPECT_EQ(clone.total, 1);
  EXPECT_EQ(original.total, 0);
  EXPECT_EQ(outsider.total, 10);
}

TEST_F(Touches, OnlyWhatCanBeSeenIsListed) {
  Show(Group({Embed(CounterView, 1), Text("Faded").Alpha(0), Text("Hidden").Hidden(), Text("Away").Nudge({2000, 0}),
              Group({Text("Clipped").Nudge({0, 300})}).Size(100).Clipped()}));
  // Fatal, because the elements are indexed below.
  ASSERT_EQ(ui::VisibleLabels().size(), 1u);
  ASSERT_EQ(ui::VisibleControls().size(), 1u);
  // The label's text is "<b>Add", so the markup is left out of the list.
  EXPECT_EQ(ui::VisibleControls()[0].text, "Add");
  EXPECT_EQ(ui::VisibleControls()[0].rect, (Rect{kMiddle - 100.0f, kMiddle + 100.0f}));
}

TEST_F(Touches, AGroupKeepsOneToggleOn) {
  std::vector<Ref<Toggle>> toggles;
  std::string heard;
  Show(Row(Times(2, [&](int) {
         return Group().Size(100).With<Toggle>().Into(toggles);
       })).With<ToggleGroup>([](ToggleGroup& group) { group.AdoptChildren(); }));
  for (const int i : {0, 1}) {
    // The text is shared by reference, but the index must be copied, as the loop variable is gone
    // when the toggles change.
    toggles[i]->onValueChanged.AddListener(Unowned([&, i](bool on) { heard += (on ? "+" : "-") + std::to_string(i); }));
  }
  Tap(Middle(toggles[0]->GetNode()));
  Tap(Middle(toggles[1]->GetNode()));
  toggles[1]->SetIsOn(false);
  // The old toggle reports off before the new one reports on. Turning off the last one is refused
  // without a report.
  EXPECT_EQ(heard, "+0-0+1");
  EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(Touches, ASliderFollowsTheFingerAndStopsExactlyAtItsEnds) {
  Slider& slider = *Show(Group().Size(400, 100).With<Slider>()).Get<Slider>();
  slider.SetRange(0.1f, 0.7f);
  Tap(kMiddle);
  // The middle of the range: 0.1 + 0.5 * 0.6 = 0.4.
  EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
  Drag(kMiddle, {500, 300});
  // Compared exactly, since the end must not be missed by a rounding error; the finger is 300 past
  // the slider's edge.
  EXPECT_EQ(slider.Value(), 0.7f);
  slider.SetValue(std::nanf(""));
  // Not a number falls back to the lower end.
  EXPECT_EQ(slider.Value(), 0.1f);
}

TEST_F(Touches, ATextFieldEditsByCharacterWhileItHasTheFocus) {
  Ref<TextField> field;
  Show(Stack({Text().FillWidth()}).Size(400, 100).With<TextField>([&](TextField& made) {
    field = &made;
    made.label = made.GetNode()->GetInChildren<Label>();
    made.characterLimit = 4;
    made.accepts = [](char32_t letter) { return letter != U'!'; };
  }));
  Tap(kMiddle);
  Type("a!é\nbcd");
  // The filter drops the exclamation mark, the line break is not taken, and the limit of 4 cuts
  // the d. It counts characters: the é takes two bytes.
  EXPECT_EQ(field->GetText(), "aébc");
  // Two steps left put the caret between é and b, so Backspace removes the whole é and the x lands
  // after the a.
  for (const Key key : {Key::Left, Key::Left, Key::Backspace}) Strike(key);
  Type("x");
  EXPECT_EQ(field->label->GetText(), "axbc");

  Tap({10, 10});
  EXPECT_FALSE(Input::HasTextFocus());
  Tap(kMiddle);
  EXPECT_TRUE(Input::HasTextFocus());
  field->GetNode()->Destroy();
  // A destroyed field must give up the focus too, or typing would still be directed at it.
  Frames();
  EXPECT_FALSE(Input::HasTextFocus());
}

TEST_F(Touches, ADropdownOpensOverItsNeighbours) {
  Ref<Dropdown> dropdown;
  // The hidden child is the template for the items. The list hangs 100 below the top of the
  // caption, so the items are centred 100 and 200 below the middle.
  const NodeSpec list = Column({Stack({Text()}).Size(300, 100).Hidden()}).At(anchor::kTop, {0, -100});
  Show(Stack({Text(), list}).Size(300, 100).With<Dropdown>([&](Dropdown& made) {
    dropdown = &made;
    made.caption = made.GetNode()->GetInChildren<Label>();
    made.list = made.GetNode()->Child(1);
    made.itemTemplate = made.list->Child(0);
    made.SetOptions({"One", "Two"});
  }));
  // Built later and blocking touches from 50 to 250 below the middle, it covers the place of both
  // items; the open list has to rise above it.
  Show(Group().Size(300, 200).Nudge({0, -150}).BlocksTouches());

  Tap(kMiddle);
  Tap({10, 10});
  EXPECT_FALSE(dropdown->IsOpen());
  Pass(TouchRouter::kVacantSeconds);
  Tap(kMiddle);
  Tap(kMiddle - Vec2(0, 200));
  EXPECT_EQ(dropdown->caption->GetText(), "Two");
  EXPECT_FALSE(dropdown->IsOpen());
}

}  // namespace
}  // namespace qv
