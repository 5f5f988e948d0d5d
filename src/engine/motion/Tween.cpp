/*
 * Keeps the list of tweens and steps them. A Tween is a handle to a TweenRun that the list owns;
 * Step moves the runs on, and Seek turns a run's time into a loop number and an eased progress for
 * its show function. A sequence is a run whose entries are runs of their own, moved out of the
 * list and sought by their parent on its clock. Killing only marks a run, and Step drops the
 * marked ones after its pass, so a callback may kill the tween that is calling it.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace qv {

struct detail::TweenRun : Object {
  struct Entry {
    double start;
    std::unique_ptr<TweenRun> run;
  };

  bool IsAlive() const { return !isKilled && owner; }
  double Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }

  /// Shows the state at `time`, calling back on the way forward only.
  void Seek(double to, bool isForward) {
    time = to;
    if (!IsAlive() || (isForward ? isComplete || time + Time::kTolerance < delay : !hasStarted)) return;
    // Rearm leaves hasStarted set, so a replay keeps the starting values that begin took the first
    // time and does not call onStart again.
    if (!std::exchange(hasStarted, true)) {
      if (begin) show = std::exchange(begin, {})();
      onStart();
    }
    const bool isAtEnd = time + Time::kTolerance >= Length();
    const double played = duration > 0 ? std::max(time - delay, 0.0) / duration : isForward ? 1 : 0;
    // With three loops of 2 seconds and no delay, time 5 gives 2.5 played: loop 2 at progress 0.5.
    const int newLoop = isAtEnd && isForward ? loops - 1 : std::min(static_cast<int>(played), LastLoop());
    // A step can jump past the end of a loop, so the content is first brought to that end and
    // rearmed. This comes before loop changes, because IsReturning reads it.
    if (isForward && newLoop > loop && !entries.empty()) FinishLoop();
    loop = newLoop;
    ShowAt(isAtEnd && isForward ? 1 : static_cast<float>(played - loop), isForward);
    if (!isForward || !IsAlive()) return;
    onUpdate();
    if (isAtEnd) Finish();
  }

  /// Makes everything happen again when it is played on from the start.
  void Rearm() {
    isComplete = false;
    loop = 0;
    for (Entry& entry : entries) entry.run->Rearm();
  }

  Ref<Object> owner;
  double duration = 0, delay = 0, time = 0;
  int loops = 1, loop = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  TimeBase base = TimeBase::Game;
  std::function<Tween::Show()> begin;
  Tween::Show show;
  Action onStart, onUpdate, onComplete;
  /// A sequence's content.
  std::vector<Entry> entries;
  double lastStart = 0;
  bool hasStarted = false, isComplete = false, isPaused = false, isKept = false, isKilled = false;
  bool carries = false;

 private:
  int LastLoop() const { return loops < 0 ? std::numeric_limits<int>::max() : loops - 1; }
  bool IsReturning() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

  void ShowAt(float progress, bool isForward) {
    if (!IsAlive()) return;
    const float eased = Eased(ease, IsReturning() ? 1 - progress : progress);
    if (show) show(eased);
    const bool isAhead = isForward && !IsReturning();
    for (size_t i = 0; i < entries.size() && IsAlive(); ++i) {
      // Going back, later entries are undone first, so that where two move the same thing the
      // earlier one has the last word.
      const Entry& entry = entries[isAhead ? i : entries.size() - 1 - i];
      // An entry's clock starts at its place in the sequence: at 3 seconds, one placed at 2 is
      // sought to 1.
      entry.run->Seek(eased * duration - entry.start, isAhead);
    }
  }

  void FinishLoop() {
    ShowAt(1, true);
    for (Entry& entry : entries) entry.run->Rearm();
  }

  void Finish() {
    if (!IsAlive()) return;
    // The flags are set before the callback, which therefore finds the tween finished; unless it
    // is kept, its handles no longer reach it.
    isComplete = true;
    isKilled = !isKept;
    onComplete();
  }
};

namespace {

using detail::TweenRun;

/// A slot is empty once its tween has moved into a sequence.
std::vector<std::unique_ptr<TweenRun>> runs;

/// Whether the run, or one in it, carries the owner now; a run inside an endless one never ends.
bool CarriesNow(const TweenRun& run, const Object* owner, bool ends = true) {
  if (!run.IsAlive() || run.isPaused || !run.hasStarted || run.isComplete) return false;
  ends &= run.loops > 0;
  if (run.carries && ends && run.owner.Get() == owner) return true;
  return std::ranges::any_of(run.entries,
                             [&](const TweenRun::Entry& entry) { return CarriesNow(*entry.run, owner, ends); });
}

}  // namespace

Tween::Tween(Object* owner, float duration, std::function<Show()> begin) {
  run_ = runs.emplace_back(std::make_unique<TweenRun>()).get();
  run_->owner = owner;
  run_->duration = std::max(0.0f, duration);
  run_->begin = std::move(begin);
}

// A killed tween, or one without its owner, gives null, which makes the setters below do nothing.
TweenRun* Tween::Run() const { return run_ && run_->IsAlive() ? run_.Get() : nullptr; }

Tween Tween::SetEase(Ease ease) const {
  if (TweenRun* run = Run()) run->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenRun* run = Run()) run->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (TweenRun* run = Run()) std::tie(run->loops, run->loopType) = std::pair(count == 0 ? 1 : count, type);
  return *this;
}

Tween Tween::SetRealTime() const {
  if (TweenRun* run = Run()) run->base = TimeBase::Real;
  return *this;
}

Tween Tween::Keep() const {
  if (TweenRun* run = Run()) run->isKept = true;
  return *this;
}

Tween Tween::OnStart(Action call) const {
  if (TweenRun* run = Run()) run->onStart = std::move(call);
  return *this;
}

Tween Tween::OnUpdate(Action call) const {
  if (TweenRun* run = Run()) run->onUpdate = std::move(call);
  return *this;
}

Tween Tween::OnComplete(Action call) const {
  if (TweenRun* run = Run()) run->onComplete = std::move(call);
  return *this;
}

Tween Tween::Carries() const {
  if (TweenRun* run = Run()) run->carries = true;
  return *this;
}

bool Tween::IsActive() const { return Run() != nullptr; }
bool Tween::IsPlaying() const { return IsActive() && !run_->isPaused && !run_->isComplete; }

Tween Tween::Pause() const {
  if (TweenRun* run = Run()) run->isPaused = true;
  return *this;
}

void Tween::Play() const {
  if (TweenRun* run = Run()) run->isPaused = false;
}

void Tween::Rewind() const {
  if (TweenRun* run = Pause().Run()) {
    run->Seek(0, false);
    // This clears isComplete, without which Seek would refuse to go forward again.
    run->Rearm();
  }
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Complete() const {
  if (TweenRun* run = Run(); run && run->loops > 0) run->Seek(run->Length(), true);
}

void Tween::Kill() const {
  if (TweenRun* run = Run()) run->isKilled = true;
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsActive() || tween.run_->isComplete; });
}

// The eased progress is the content's clock, so another ease would bend the pace of everything in
// the sequence.
Sequence::Sequence(Object* owner) : Tween(owner, 0, {}) { SetEase(Ease::Linear); }

// The interval of 0 moves lastStart to the present end: after 2 seconds of content the tween
// starts at 2, and so does one joined after it.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  return Run() ? Insert(static_cast<float>(Run()->lastStart), tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  TweenRun* run = Run();
  TweenRun* added = tween.Run();
  // A tween that is already in a sequence has left the list, so it is not found and cannot be
  // added twice.
  const auto slot = std::find_if(runs.rbegin(), runs.rend(), [&](const auto& r) { return r.get() == added; });
  if (!run || !added || slot == runs.rend()) return *this;
  // A run that died at its end could not be played back or looped with the sequence.
  added->isKept = true;
  // An endless tween is cut to one loop, as it would make the sequence's length infinite.
  added->loops = std::max(added->loops, 1);
  run->duration = std::max(run->duration, time + added->Length());
  const auto place = std::ranges::upper_bound(run->entries, time, {}, &TweenRun::Entry::start);
  // The run keeps its address, so handles to it stay valid. The emptied slot is left for Step to
  // drop, since erasing it here could shift the list while Step walks it.
  run->entries.insert(place, {time, std::move(*slot)});
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (TweenRun* run = Run()) run->lastStart = std::exchange(run->duration, run->duration + seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action call) const {
  return Run() ? Append(Tween(Run()->owner, 0, {}).OnComplete(std::move(call))) : *this;
}

Sequence Sequence::InsertCallback(float time, Action call) const {
  return Run() ? Insert(time, Tween(Run()->owner, 0, {}).OnComplete(std::move(call))) : *this;
}

// Tweens made by a callback wait for the next pass.
void Tweens::Step() {
  // It goes by index because a callback that makes a tween may move the list's storage.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    TweenRun* run = runs[i].get();
    if (run && !run->isPaused && !run->isComplete) run->Seek(run->time + Time::PreciseDelta(run->base), true);
  }
  std::erase_if(runs, [](const auto& run) { return !run || !run->IsAlive(); });
}

void Tweens::Clear() { runs.clear(); }

void KillTweens(const Object* owner) {
  for (const auto& run : runs) {
    if (run && run->owner.Get() == owner) run->isKilled = true;
  }
}

bool IsOnItsWay(const Node* node) {
  // A node moves with its ancestors, so a tween that carries one of them counts too.
  for (; node; node = node->Parent()) {
    if (std::ranges::any_of(runs, [&](const auto& run) { return run && CarriesNow(*run, node); })) return true;
  }
  return false;
}

Tween TweenValue(Object* owner, float from, float to, float duration, std::function<void(float)> set) {
  return TweenProperty(owner, [from] { return from; }, std::move(set), to, duration);
}

}  // namespace qv
