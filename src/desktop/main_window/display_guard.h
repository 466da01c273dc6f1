#pragma once

namespace trajectoire {

// Held while the application connects to its display. Without a usable one
// the toolkit reports a fatal error and aborts, which leaves a core file and
// four lines about reinstalling; under the guard the program says instead, in
// one line, which display it could not reach (the Wayland socket, the X
// display, whichever are set) and how to run it with one, and exits with
// status 1. What the toolkit and the libraries below it say meanwhile is held
// back, and passed on once the display is there.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace trajectoire
