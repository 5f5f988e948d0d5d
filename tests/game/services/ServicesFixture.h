#pragma once

#include <gtest/gtest.h>

#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/data/save/GameSave.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/framework/screens/UIManager.h"
#include "support/Reported.h"

namespace qv {

/// The real start-up of a player who sees ads and holds no tickets, into scenes that hold nothing but their screen
/// manager.
class ServicesFixture : public testing::Test {
 protected:
  void Start(std::string_view setUp = {}) {
    session.OnceReady([] {
      Scenes::Register(SceneName::kMenu, BuildBareScene<UIManager>);
      Scenes::Register(SceneName::kMatch, BuildBareScene<UIIngameManager>);
    });
    Play("set midgame\n set save AdTicket 0");
    Play(setUp);
    Play("until started");
    CurrentSave().isRemoveAds = false;
  }
  void Play(std::string_view lines) { session.Run(lines); }

  drive::Session session;

 private:
  template <class Manager>
  static void BuildBareScene(Node& root) {
    Node& canvas = *root.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<Manager>();
  }
};

}  // namespace qv
