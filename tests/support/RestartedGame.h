#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "drive/Session.h"
#include "game/data/save/GameSaveManager.h"
#include "platform/Platform.h"
#include "platform/files/FileSet.h"
#include "platform/store/TestStore.h"
#include "support/TempFolder.h"

namespace qv {

/// The game started again and again on one folder, as a player's launches are between kills, with a store that asks
/// before it takes a payment.
class RestartedGame : public testing::Test {
 protected:
  /// A new start on `disk`, after the driver's `setUp`, which runs `then` once started (by default it waits at the
  /// hub); the first start makes a player of some standing.
  void Start(std::shared_ptr<Disk> disk, std::string_view setUp = "", std::string_view then = "") {
    const bool isFirst = !std::exchange(hasStarted, true);
    session.emplace();
    session->disk = std::move(disk);
    session->options.game.dataDir = folder.Path();
    session->Run(fmt::format("{}set store ask\n {}\n until started\n {}", isFirst ? "set midgame\n" : "", setUp,
                             then.empty() ? "until screen UIMainMenu\n wait 0.5" : then));
  }
  /// As a kill does, the run ends without writing anything more.
  void Kill() { session.reset(); }

  static const AppStore::Transactions& Unfinished() {
    return dynamic_cast<TestStore&>(Platform::Get().Store()).Unfinished();
  }
  /// What the store holds open once the save's copy in flight has landed, and the hub has seen it.
  const AppStore::Transactions& Settled() {
    Platform::Get().Files().Set(GameSaveManager::kFolder).WaitForFlush();
    session->Run("wait 0.1");
    return Unfinished();
  }

  TempFolder folder;
  std::optional<drive::Session> session;

 private:
  bool hasStarted = false;
};

}  // namespace qv
