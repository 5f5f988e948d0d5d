/*
 * Runs commands against a game that is started as late as possible. Until then changes wait in two
 * lists, which Start empties at different points: one inside a short-lived Application of its own,
 * the other between making the real one and starting it. From then on frames go through Step,
 * which also runs the after-frame hooks, while the log listener gathers the lines that a failure
 * report will show.
 */
#include "drive/Session.h"

#include <cstdlib>
#include <filesystem>

#include "drive/Command.h"
#include "drive/RoutineErrors.h"
#include "engine/core/Strings.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "game/app/Application.h"
#include "platform/clock/WallClock.h"

namespace qv::drive {
namespace {

constexpr std::size_t kRecentLogLines = 12;

}  // namespace

Session::Session(DriveOptions options)
    : options(std::move(options)),
      logListener_([this](Log::Level level, std::string_view line) { Hear(level, line); }) {}

Session::~Session() {
  // The renderer goes while `context_` still stands, and the folder goes last, so that files the
  // game writes on its way out are removed too.
  renderer_.reset();
  game_.reset();
  RemoveTemporaryFolder();
}

void Session::Run(std::string_view lines) {
  for (const std::string& line : Split(lines, '\n')) {
    Arguments args(line);
    if (args.IsEmpty()) continue;
    const CommandEntry& command = TakeCommand(args);
    // The other kinds do not start the game here, which lets them prepare it first.
    if (command.kind == CommandKind::Plain || command.kind == CommandKind::Input) Game();
    if (command.kind == CommandKind::Input) RunHooks(Moment::BeforeInputCommand, *this);
    command.run(*this, args);
    args.ExpectEnd();
  }
}

Application& Session::Game() {
  if (!game_) Start();
  return *game_;
}

void Session::Start() {
  setenv("LC_ALL", "en_US.UTF-8", 1);
  Log::SetEnabled(false);
  // Has to precede the conversion below, since it may fill in `options.game.dataDir`.
  DataFolder();
  ApplicationOptions gameOptions = options.game.ToApplicationOptions();
  gameOptions.seed = static_cast<std::uint64_t>(options.seed);
  gameOptions.virtualUtc = ParseTime(options.clock);
  gameOptions.platform.disk = disk;
  if (!earlierChanges_.empty()) {
    // Made but never started, and gone at the end of this block, before the real game is made on
    // the same folder.
    const Application earlierLaunch(gameOptions);
    for (const auto& change : std::exchange(earlierChanges_, {})) change();
  }

  game_ = std::make_unique<Application>(std::move(gameOptions));
  RunHooks(Moment::BeforeStart, *this);
  // `game_` is already set, so a change may call Game() without starting again, and a nested
  // OnceReady runs at once and does not join the list.
  for (const auto& change : std::exchange(pendingChanges_, {})) change();
  game_->Start();
  Step();
}

void Session::OnceReady(std::function<void()> change) {
  if (IsRunning()) return change();
  pendingChanges_.push_back(std::move(change));
}

void Session::InEarlierLaunch(std::function<void()> change) {
  if (IsRunning()) return change();
  earlierChanges_.push_back(std::move(change));
}

void Session::Step(double seconds) {
  Game().Step(seconds);
  RunHooks(Moment::AfterFrame, *this);
}

void Session::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& isDone, double timeout) {
  constexpr double kRoundingSlack = 1e-6;
  for (double waited = 0; !isDone(); waited += FrameSeconds()) {
    // Sums of frame times are inexact: at 60 frames a second, 60 additions may end a hair under 1,
    // and a wait of 1 s would then take a 61st frame. The condition is tested first, so one that
    // already holds costs no frame.
    if (waited >= timeout - kRoundingSlack) return false;
    Step();
  }
  return true;
}

Renderer& Session::GetRenderer() {
  if (!context_) context_ = OffscreenContext::Create();
  if (!context_) Fail("this machine has no usable OpenGL ES 3");
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  return *renderer_;
}

DateTime Session::UtcNow() const { return IsRunning() ? Platform::Get().Clock().UtcNow() : ParseTime(options.clock); }

const std::string& Session::DataFolder() {
  if (options.game.dataDir.empty()) {
    std::string folder = std::filesystem::temp_directory_path() / "quavelo-drive-XXXXXX";
    if (!mkdtemp(folder.data())) Fail("cannot make the folder {}", folder);
    // `mkdtemp` has put the real name into `folder`. Only a folder made here is noted as
    // temporary; one given in the options is not, and so is not removed.
    options.game.dataDir = temporaryFolder = folder;
  }
  return options.game.dataDir;
}

void Session::RemoveTemporaryFolder() {
  // With an error code `remove_all` reports failures without throwing, which matters because the
  // destructor calls this.
  std::error_code ignored;
  if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

void Session::Hear(Log::Level level, std::string_view line) {
  // Lowered before the next test, so that a routine error neither becomes the first error nor is
  // printed as one.
  if (level == Log::Level::Error && IsRoutineError(line)) level = Log::Level::Info;
  if (level == Log::Level::Error && firstError_.empty()) firstError_ = line;
  recentLog_.push_back(fmt::format("{}: {}", ToLower(EnumName(level)), line));
  if (!Log::IsEnabled() && (options.verbose || level == Log::Level::Error))
    fmt::print(stderr, "{}\n", recentLog_.back());
  if (recentLog_.size() > kRecentLogLines) recentLog_.pop_front();
}

DateTime ParseTime(const std::string& text) {
  const std::optional<DateTime> time = DateTime::Parse(text);
  if (!time) Fail("{} is not a time like 2026-03-04T12:00:00", text);
  return *time;
}

}  // namespace qv::drive
