#pragma once

namespace trajectoire {

// How large the frame is shown, and why: a zoom the user chose, the
// laid-out size (made smaller where the screen is too small for it), or the
// user's fit to the screen (F11). Only the user's fit follows the screen
// when its size changes; a fit the window forced on a small screen gives way
// to the laid-out size once that fits again.
//
// `fit` is always the largest zoom at which the frame fits the screen as it now is.
class FrameZoom {
 public:
  static FrameZoom LaidOut(double fit);
  static FrameZoom Chosen(double zoom);

  double zoom() const { return zoom_; }
  // F11: fitted to the screen, or back to the laid-out size from a fit.
  FrameZoom ToggledFit(double fit) const;
  // One step up, never past the fit; one step down.
  FrameZoom In(double fit) const;
  FrameZoom Out() const;
  // After the screen changed size.
  FrameZoom ForScreen(double fit) const;

 private:
  FrameZoom(double zoom, bool fittedByUser) : zoom_(zoom), fittedByUser_(fittedByUser) {}

  double zoom_;
  bool fittedByUser_;
};

}  // namespace trajectoire
