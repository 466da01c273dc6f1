#include "qt_surface/change_tracker.h"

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

void ChangeTracker::Drew(Figure figure, bool unchanged) {
  const std::size_t at = picture_.size();
  if (!pictureWhole_ || at == kMaxFigures) {
    StopKeeping();
    drawn_.Add(figure.pixels);
    Changed(figure.pixels);
    return;
  }
  if (at < last_.size()) {
    if (!unchanged) AddMoved(last_[at].pixels, figure.pixels);
  } else {
    Changed(figure.pixels);
  }
  picture_.push_back(std::move(figure));
}

void ChangeTracker::Changed(const QRect& area) {
  changed_.Add(area);
  changedSinceCopy_.Add(area);
  if (pictureWhole_) unpainted_.Add(area);
}

// A figure that moved a little, as the cart from one time step to the next,
// counts once, around where it was and where it is.
void ChangeTracker::AddMoved(const QRect& from, const QRect& to) {
  const QRect around = from | to;
  const auto area = [](const QRect& r) { return static_cast<long long>(r.width()) * r.height(); };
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
  for (std::size_t at = picture_.size(); at < last_.size(); ++at) Changed(last_[at].pixels);
}

void ChangeTracker::Cleared() {
  lastGroup_.reset();
  if (pictureWhole_) {
    AddNotRedrawn();
    std::swap(last_, picture_);  // keeps both vectors' room for the next picture
    if (group_ && group_->ended) lastGroup_ = std::move(group_);
  } else {
    changed_.Add(drawn_);
    changedSinceCopy_.Add(drawn_);
    last_.clear();
  }
  picture_.clear();
  group_.reset();
  pictureWhole_ = true;
  drawn_.Clear();
}

// From here until the next Cls, figures are painted as they are drawn.
void ChangeTracker::Forget() {
  if (pictureWhole_) AddNotRedrawn();
  StopKeeping();
  last_.clear();
  picture_.clear();
  unpainted_.Clear();
  group_.reset();
  lastGroup_.reset();
}

// While figures are kept, where the image is not white is theirs, the
// picture's and what is left of the last one's; from now on it is counted
// figure by figure.
void ChangeTracker::StopKeeping() {
  if (!pictureWhole_) return;
  for (const Figure& figure : picture_) drawn_.Add(figure.pixels);
  for (const Figure& figure : last_) drawn_.Add(figure.pixels);
  pictureWhole_ = false;
}

// The figures kept are of the image as it was: forgotten first.
void ChangeTracker::ChangedEverywhere(const QRect& image) {
  Forget();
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

std::vector<QRect> ChangeTracker::TakeChangedAreas() {
  SettleNotRedrawn();
  return changed_.Take();
}

std::vector<QRect> ChangeTracker::TakeChangedSinceCopy() {
  SettleNotRedrawn();
  return changedSinceCopy_.Take();
}

std::vector<QRect> ChangeTracker::TakeUnpainted() {
  SettleNotRedrawn();
  return unpainted_.Take();
}

void ChangeTracker::StartGroup(const GroupKey& key, const FigureStyles& from) {
  group_.reset();
  if (KeepsNext()) group_ = Group{key, picture_.size(), 0, from, from, false};
}

// A group some of whose figures were not kept cannot be kept again.
void ChangeTracker::EndGroup(const FigureStyles& to) {
  if (!group_ || group_->ended) return;
  if (!pictureWhole_) {
    group_.reset();
    return;
  }
  group_->count = picture_.size() - group_->first;
  group_->to = to;
  group_->ended = true;
}

// The group's figures are the last picture's, at the same places: they
// cover the same pixels and change none.
std::optional<FigureStyles> ChangeTracker::KeepGroupAgain(const GroupKey& key, const FigureStyles& from) {
  if (!lastGroup_ || !pictureWhole_) return std::nullopt;
  const Group& last = *lastGroup_;
  const std::size_t end = last.first + last.count;
  if (last.first != picture_.size() || end > last_.size() || last.from != from || last.key != key) {
    return std::nullopt;
  }
  picture_.insert(picture_.end(), last_.begin() + static_cast<std::ptrdiff_t>(last.first),
                  last_.begin() + static_cast<std::ptrdiff_t>(end));
  group_ = std::move(lastGroup_);
  lastGroup_.reset();
  return group_->to;
}

}  // namespace trajectoire
