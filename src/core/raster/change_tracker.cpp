#include "raster/change_tracker.h"

#include <algorithm>
#include <utility>

namespace trajectoire {

bool Figure::SameAs(const Figure& other) const {
  return kind == other.kind && a == other.a && b == other.b && size == other.size && colour == other.colour &&
         fillColour == other.fillColour && fillStyle == other.fillStyle && drawStyle == other.drawStyle &&
         text == other.text;  // the surface keeps each text once
}

const Figure* ChangeTracker::Unchanged(const Figure& figure) const {
  const std::size_t at = picture_.size();
  if (!pictureWhole_ || at >= last_.size() || !last_[at].SameAs(figure)) return nullptr;
  return &last_[at];
}

void ChangeTracker::KeepDrawn(Figure figure, bool unchanged) {
  const std::size_t at = picture_.size();
  if (!pictureWhole_ || at == kMaxFigures) {
    StopKeeping();
    drawn_.Add(figure.reach);
    Changed(figure.reach);
    return;
  }
  if (at < last_.size()) {
    if (!unchanged) AddMoved(last_[at].reach, figure.reach);
  } else {
    Changed(figure.reach);
  }
  picture_.push_back(std::move(figure));
}

void ChangeTracker::Changed(const PixelRect& area) {
  changed_.Add(area);
  changedSinceCopy_.Add(area);
  if (pictureWhole_) unpainted_.Add(area);
}

// A figure that moved a little, as the cart from one time step to the next,
// counts once, around where it was and where it is.
void ChangeTracker::AddMoved(const PixelRect& from, const PixelRect& to) {
  const PixelRect around = Around(from, to);
  const auto area = [](const PixelRect& r) { return r.Empty() ? 0LL : static_cast<long long>(r.width) * r.height; };
  if (area(around) <= area(from) + area(to)) {
    Changed(around);
  } else {
    Changed(from);
    Changed(to);
  }
}

// The figures of the last picture that this one has not drawn again: Cls
// painted them white.
void ChangeTracker::AddNotRedrawn() {
  for (std::size_t at = picture_.size(); at < last_.size(); ++at) Changed(last_[at].reach);
}

void ChangeTracker::Cleared() {
  if (pictureWhole_) {
    AddNotRedrawn();
    std::swap(last_, picture_);  // keeps both vectors' room for the next picture
  } else {
    changed_.Add(drawn_);
    changedSinceCopy_.Add(drawn_);
    last_.clear();
  }
  picture_.clear();
  pictureWhole_ = true;
  drawn_.Clear();
}

// From here until the next Cls, figures are painted as they are drawn.
void ChangeTracker::ForgetFigures() {
  if (pictureWhole_) AddNotRedrawn();
  StopKeeping();
  last_.clear();
  picture_.clear();
  unpainted_.Clear();
}

// While figures are kept, where the image is not white is theirs, the
// picture's and what is left of the last one's; from now on it is counted
// figure by figure.
void ChangeTracker::StopKeeping() {
  if (!pictureWhole_) return;
  for (const Figure& figure : picture_) drawn_.Add(figure.reach);
  for (const Figure& figure : last_) drawn_.Add(figure.reach);
  pictureWhole_ = false;
}

// The figures kept are of the image as it was: forgotten first.
void ChangeTracker::ChangedEverywhere(const PixelRect& image) {
  ForgetFigures();
  drawn_.Clear();
  drawn_.Add(image);
  Changed(image);
}

// Halfway through a picture, the figures of the last one that are still to
// be drawn again were last seen painted white: drawn again, they change.
void ChangeTracker::SettleNotRedrawn() {
  if (pictureWhole_) {
    AddNotRedrawn();
    last_.resize(std::min(last_.size(), picture_.size()));
  }
}

std::vector<PixelRect> ChangeTracker::TakeChangedAreas() {
  SettleNotRedrawn();
  return changed_.Take();
}

std::vector<PixelRect> ChangeTracker::TakeChangedSinceCopy() {
  SettleNotRedrawn();
  return changedSinceCopy_.Take();
}

std::vector<PixelRect> ChangeTracker::TakeUnpainted() {
  SettleNotRedrawn();
  return unpainted_.Take();
}

}  // namespace trajectoire
