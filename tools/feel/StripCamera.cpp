/*
 * Watches a horizontal strip of an X display from its own thread and keeps a frame of brightness
 * for each change it sees. The constructor opens the connection and starts the thread, which grabs
 * the strip through shared memory about once a millisecond, compares it with the one before and
 * reduces a changed one to a value for each lane and row. The connection belongs to that thread
 * until it is joined, so `Stop` has to come before closing it.
 */
#include "feel/StripCamera.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "feel/Recording.h"

namespace qv::feel {
namespace {

/// A grab takes a fraction of this; between grabs the thread rests so as not to take a core from the game.
constexpr double kGrabIntervalSeconds = 0.001;

}  // namespace

StripCamera::StripCamera(const std::string& display, int top, int height, std::vector<float> laneX, int halfBand)
    : top_(top), height_(height), halfBand_(halfBand), laneX_(std::move(laneX)) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) throw std::runtime_error("cannot open the display " + display);
  if (!XShmQueryExtension(connection)) {
    // Closed by hand, as the destructor does not run when the constructor throws.
    XCloseDisplay(connection);
    throw std::runtime_error("the display has no shared-memory grabs");
  }
  display_ = connection;
  thread_ = std::thread([this] { Grab(); });
}

StripCamera::~StripCamera() {
  Stop();
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void StripCamera::Stop() {
  isStopping_ = true;
  if (thread_.joinable()) thread_.join();
}

void StripCamera::Grab() {
  Display* display = static_cast<Display*>(display_);
  const int screen = DefaultScreen(display);
  const int width = DisplayWidth(display, screen);
  XShmSegmentInfo segment{};
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                  nullptr, &segment, width, height_);
  segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height_, IPC_CREAT | 0600);
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  XShmAttach(display, &segment);
  // Removed now, it lives on until both sides let go.
  shmctl(segment.shmid, IPC_RMID, nullptr);

  const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * height_;
  std::vector<char> last(bytes);
  std::vector<double> grabTimes;
  const int lanes = Lanes();
  double next = MonotonicSeconds();
  double lastGrab = next;
  while (!isStopping_) {
    const double before = MonotonicSeconds();
    XShmGetImage(display, RootWindow(display, screen), image, 0, top_, AllPlanes);
    const double after = MonotonicSeconds();
    ++grabs_;
    if (grabTimes.size() < 10000) grabTimes.push_back((after - before) * 1e3);
    // Unchanged strips are dropped, so the frames follow the picture's changes and not the grabs.
    // `last` starts as zeros, so a strip that is all zero at first makes no frame.
    if (std::memcmp(last.data(), image->data, bytes) != 0) {
      std::memcpy(last.data(), image->data, bytes);
      // It came on screen at some moment since the grab before, the middle of which is the best guess.
      StripFrame frame{(lastGrab + (before + after) / 2) / 2,
                       std::vector<float>(static_cast<std::size_t>(lanes) * height_)};
      for (int lane = 0; lane < lanes; ++lane) {
        // The band reaches `halfBand_` pixels to either side of the lane and is cut at the
        // display's edges; the divisor below is the width that remains.
        const int from = std::max(0, static_cast<int>(laneX_[lane]) - halfBand_);
        const int to = std::min(width, static_cast<int>(laneX_[lane]) + halfBand_);
        for (int row = 0; row < height_; ++row) {
          const auto* pixel = reinterpret_cast<const unsigned char*>(image->data + row * image->bytes_per_line);
          int sum = 0;
          // A pixel counts by its strongest colour byte, so a saturated colour is as bright as
          // white. The fourth byte is left out.
          for (int x = from; x < to; ++x) sum += std::max({pixel[x * 4], pixel[x * 4 + 1], pixel[x * 4 + 2]});
          // Lanes lie one after another: at a height of 40, row 5 of lane 2 is at index 85.
          frame.rows[static_cast<std::size_t>(lane) * height_ + row] =
              static_cast<float>(sum) / static_cast<float>(to - from);
        }
      }
      frames_.push_back(std::move(frame));
    }
    lastGrab = (before + after) / 2;
    // Grabs keep to a steady beat, but one that overruns starts the beat anew from its end, so
    // that lost time is not made up by a burst of grabs.
    next = std::max(next + kGrabIntervalSeconds, after);
    SleepUntil(next);
  }
  if (!grabTimes.empty()) {
    // The median, which a few slow grabs hardly move; it covers at most the first 10000.
    std::ranges::nth_element(grabTimes, grabTimes.begin() + grabTimes.size() / 2);
    grabMs_ = grabTimes[grabTimes.size() / 2];
  }
  XShmDetach(display, &segment);
  shmdt(segment.shmaddr);
  image->data = nullptr;
  XDestroyImage(image);
}

}  // namespace qv::feel
