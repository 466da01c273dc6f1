#include "main_window/frame_zoom.h"

#include "main_window/zoom_steps.h"

namespace trajectoire {

FrameZoom FrameZoom::LaidOut(double fit) { return FrameZoom(StartZoom(fit), false); }

FrameZoom FrameZoom::Chosen(double zoom) { return FrameZoom(zoom, false); }

// A frame already as large as the screen allows goes back too, however it got there.
FrameZoom FrameZoom::ToggledFit(double fit) const {
  if (fittedByUser_ || zoom_ == fit) return LaidOut(fit);
  return FrameZoom(fit, true);
}

FrameZoom FrameZoom::In(double fit) const { return Chosen(ZoomIn(zoom_, fit)); }

FrameZoom FrameZoom::Out() const { return Chosen(ZoomOut(zoom_)); }

FrameZoom FrameZoom::ForScreen(double fit) const { return fittedByUser_ ? FrameZoom(fit, true) : LaidOut(fit); }

}  // namespace trajectoire
