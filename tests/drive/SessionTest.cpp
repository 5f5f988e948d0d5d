/*
 * Runs script lines through a session and checks what they did to the game, looking at its nodes,
 * clock and sound directly between the lines. The session belongs to the fixture, so what one line
 * changes is still there for the next line of that test. A line that goes wrong has to throw, with
 * a message that says what was wrong.
 */
#include "drive/Session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/app/Registry.h"
#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/CommonParams.h"

namespace qv::drive {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SessionTest : public testing::Test {
 protected:
  /// A button on a layer of its own, above all earlier ones, that notes its name when it is clicked.
  Node* AddButton(const std::string& name, const std::string& caption, Vec2 centre, Vec2 size) {
    // Called for its effect alone, before the first node is made.
    session.Game();
    Node* layer = Node::Create(name + "Layer");
    // Each call sorts its canvas one higher, so a button added later covers those added before.
    layer->Add<Canvas>(++topLayer);
    Node* node = layer->AddChild(name);
    // Both anchors lie in the corner at zero, so the centre is counted from there.
    node->Rect().SetPlacement(
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = centre, .sizeDelta = size});
    node->Add<Button>()->onClick.AddListener({node, [this, name] { clicks += name + " "; }});
    Node* label = node->AddChild("Caption");
    label->Rect().Stretch();
    label->Add<Label>()->SetText(caption);
    return node;
  }

  void ExpectFailure(const std::string& line, const std::string& complaint) {
    EXPECT_THAT([&] { session.Run(line); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint))) << line;
  }

  Session session{{.game = {.scene = kKitScene}}};
  int topLayer = 1000;
  std::string clicks;
};

// High lies above Low and takes the first tap, its markup not counting as text. The lid then
// covers High whole, which leaves Low as the match. The strip spans 170 to 230 and hides Low's
// middle, but Low reaches from 100 to 300, so a tap by name still finds a bare spot. The tap by
// position counts from the top: 1720 is 200 from the bottom of a screen 1920 tall, where the strip
// is.
TEST_F(SessionTest, ATapTakesTheTopmostUncoveredMatch) {
  AddButton("Low", "Go #1", {200, 200}, {200, 100});
  AddButton("High", "<b>Go</b> #1", {800, 200}, {200, 100});
  session.Run("tap \"Go #1\"  # the one on top");
  AddButton("Lid", "", {800, 200}, {300, 300});
  session.Run("tap \"Go #1\"");
  AddButton("Strip", "", {200, 200}, {60, 300});
  session.Run("tap node \"LowLayer/Low\"\n tap 200 1720");
  EXPECT_EQ(clicks, "High Low Low Strip ");

  // A covered node is named along with what covers it; part of a node's name or of a caption is no
  // match.
  ExpectFailure("tap node \"High\"", "lands on LidLayer/Lid");
  ExpectFailure("tap node \"ow\"", "nothing like it");
  ExpectFailure("tap \"Go\"", "nothing like it");
}

TEST_F(SessionTest, ShowHandsAScreenItsSample) {
  struct Notice : BaseUI {
    void OnSetUp(const UIParamRef& param) override { confirm = param.OrDefault<UIConfirmParam>()->strConfirm; }
    std::string confirm;
  };
  // Shows that the screen is not up beforehand, so the later check can only pass through the show
  // command.
  session.Run("expect no screen UIConfirm");
  Templates::Register("UI/UIConfirm", [](Node& root) { root.Add<Notice>()->uiIndex = UIIndex::UIConfirm; });
  session.Run("show UIConfirm\n expect screen UIConfirm");
  EXPECT_NE(Scenes::Find<Notice>()->confirm, "");
}

// The cases share one session, and their order counts: the 7 set for Coin is what the next case
// reads. That case fails although 7 is less than 8, because the quoted "8" is a text.
TEST_F(SessionTest, AMistakeInAScriptNeverPasses) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "no such command"},
      {"wait", "missing"},
      {"wait soon", "expected a number"},
      {"wait 0 0", "unexpected 0"},
      {"expect text \"open", "not a whole"},
      {"expect no screen UITypo", "no screen called"},
      {"expect no scene Typo", "no scene called"},
      {"expect no disk Coins 5", "no field Coins"},
      {"until text \"Never\" 0.5", "not so after 0.5 s"},
      {"set save Coin [1]", "does not fit"},
      {"set save Coin 7\n expect disk Coin > 7", "Coin is 7"},
      {"expect save Coin < \"8\"", "Coin is 7"},
      {"set clock 2001-01-01", "only moves forward"},
      {"options --seed 2", "before the game starts"},
      {"key press Any", "no key"},
      {"type \"a\"", "no text field"},
  };
  for (const auto& [line, complaint] : cases) ExpectFailure(line, complaint);
}

TEST_F(SessionTest, RealTimeRunsOnWhileTheSongStandsStill) {
  session.Run("set clock 2030-01-01T23:00:00\n wait 0");
  AudioSource* song = Node::Create("Song")->Add<AudioSource>();
  // 80,000 samples at 8000 a second make 10 seconds, so the song does not end during the test.
  song->SetClip(AudioClip::FromSamples("song", std::vector<float>(80'000), 1, 8000));
  song->Play();
  const double start = Time::RealNow();

  session.Run("wait 1\n set paused on\n wait 5\n set paused off\n wait 1");
  // The song advances only in the two waits of 1 s, while real time also counts the 5 s of the
  // pause.
  EXPECT_NEAR(song->Time(), 2, 1e-3);
  EXPECT_NEAR(Time::RealNow() - start, 7, 1e-3);

  session.Run("set clock 2030-01-02T01:00:00");
  // From 23:00 to 01:00 is 7200 s. Real time jumps there with the clock, but the song stays where
  // it was.
  EXPECT_NEAR(song->Time(), 2, 0.02);
  EXPECT_NEAR(Time::RealNow(), 7200, 0.02);
  EXPECT_EQ(session.UtcNow().ToString(), "2030-01-02T01:00:00");
}

}  // namespace
}  // namespace qv::drive
