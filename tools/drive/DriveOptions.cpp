/*
 * Defines the driver's command-line options and the script command that sets them. Both go through
 * AddTo, so a script line accepts the same options with the same checks.
 */
#include "drive/DriveOptions.h"

#include <CLI/CLI.hpp>

#include "drive/Command.h"

namespace qv::drive {
namespace {

constexpr int kMaxFps = 1000;

void SetOptions(Session& session, Arguments& args) {
  if (session.IsRunning()) Fail("options must come before the game starts");
  std::vector<std::string> words;
  while (!args.IsEmpty()) words.push_back(args.Text());
  CLI::App parser;
  // The parser writes straight into the session's options, so those not named on this line keep
  // their values.
  session.options.AddTo(parser);
  ParseArguments(parser, words);
}

const Command kOptions({"options", "--OPTION...", SetOptions, CommandKind::SetUp});

}  // namespace

void DriveOptions::AddTo(CLI::App& parser) {
  game.AddTo(parser);
  parser.add_option("--seed", seed, "The seed of all randomness")->type_name("N");
  parser.add_option("--fps", fps, "Frames in a virtual second (60)")->check(CLI::Range(1, kMaxFps))->type_name("N");
  // The help text shows the value that clock holds when AddTo is called.
  parser.add_option("--clock", clock, "The date and time at start-up (" + clock + ")")->type_name("ISO-TIME");
  parser.add_flag("--verbose", verbose, "Print every command and the whole log");
}

}  // namespace qv::drive
