/*
 * Keeps the latest log lines and draws them with a command prompt in the upper half of the screen,
 * or a small tab while closed. Log text arrives through Hear, possibly from other threads, and
 * DrawLog reads it during the frame, so both take linesMutex_. A typed line goes from DrawPrompt
 * to Submit, whose echo and complaint go through the log and so come back as lines in the same
 * list.
 */
#include "game/app/console/DebugConsole.h"

#include <imgui.h>
#include <cstdio>

#include "engine/render/DebugSymbols.h"
#include "game/data/GameManager.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

constexpr std::size_t kKeptLines = 200;
constexpr std::size_t kLongestLine = 300;
constexpr ImGuiWindowFlags kFixedWindow =
    ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse;

ImVec4 ColorOf(Log::Level level) {
  const Color color = level == Log::Level::Info      ? kWhite
                      : level == Log::Level::Warning ? palette::kGold
                                                     : palette::kRed;
  return {color.r, color.g, color.b, 1};
}

}  // namespace

DebugConsole* DebugConsole::OfDebugObjects() {
  const GameManager* root = GameManager::Find();
  DebugConsole* console = root ? root->GetNode()->GetInChildren<DebugConsole>(/*includeInactive=*/true) : nullptr;
  // The parent's state is asked, not the console's own, so a closed and inactive console is still
  // found.
  return console && console->GetNode()->Parent()->IsActiveInHierarchy() ? console : nullptr;
}

std::optional<std::string> DebugConsole::Submit(std::string_view line) {
  // Logged before the command runs, so the echo stands above whatever the command logs.
  Log::Info("> {}", line);
  const std::optional<std::string> complaint = commands.Execute(line);
  if (complaint) Log::Warning("{}", *complaint);
  return complaint;
}

void DebugConsole::Hear(Log::Level level, std::string_view text) {
  const std::lock_guard lock(linesMutex_);
  lines_.push_back({level, ForDebugGui(text.substr(0, kLongestLine))});
  if (lines_.size() > kKeptLines) lines_.pop_front();
}

void DebugConsole::OnGui() {
  if (!isOpen) return DrawTab();
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({screen.x, screen.y / 2});
  if (ImGui::Begin("Console", &isOpen, kFixedWindow)) {
    DrawCommands();
    DrawLog();
    DrawPrompt();
  }
  // ImGui needs an End for each Begin, even when Begin returned false.
  ImGui::End();
}

void DebugConsole::DrawTab() {
  ImGui::SetNextWindowPos({0, ImGui::GetIO().DisplaySize.y * 0.45f});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {0, 0});
  ImGui::Begin("Console tab", nullptr,
               kFixedWindow | ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
  isOpen = ImGui::Button(">", {18, 48});
  ImGui::End();
  ImGui::PopStyleVar(2);
}

void DebugConsole::DrawCommands() {
  if (!ImGui::CollapsingHeader("Commands")) return;
  for (const CommandTable::Command& command : commands.Commands()) {
    ImGui::TextWrapped("%s%s: %s", command.name.c_str(), command.arguments.c_str(), command.description.c_str());
  }
}

void DebugConsole::DrawLog() {
  // The negative height leaves one row at the bottom for the prompt.
  ImGui::BeginChild("Log", {0, -ImGui::GetFrameHeightWithSpacing()});
  const std::lock_guard lock(linesMutex_);
  ImGui::PushTextWrapPos();
  for (const Line& line : lines_) ImGui::TextColored(ColorOf(line.level), "%s", line.text.c_str());
  ImGui::PopTextWrapPos();
  // Follows new lines only while the view is at the end, so a tester who has scrolled up keeps
  // their place.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

void DebugConsole::DrawPrompt() {
  ImGui::SetNextItemWidth(-1);
  const bool isEntered = ImGui::InputTextWithHint("##Command", "Command", typed_.data(), typed_.size(),
                                                  ImGuiInputTextFlags_EnterReturnsTrue);
  // Enter takes the focus off the field; -1 names the item just drawn, so the next command can be
  // typed at once.
  if (isEntered || ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere(-1);
  if (!isEntered) return;
  Submit(typed_.data());
  typed_ = {};
}

}  // namespace qv
