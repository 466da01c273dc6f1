#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "drawing_surface/drawing_surface.h"

namespace trajectoire::testing {

// Keeps the calls that made the current picture, with the styles in force at the time.
class RecordingSurface final : public DrawingSurface {
 public:
  enum class Kind { Cls, Circle, Line, Print };
  struct Call {
    Kind kind;
    UserPoint a{};
    UserPoint b{};
    float radius = 0;  // a text's: its letters' height
    Colour colour = 0;
    LineShape shape = LineShape::Segment;
    Colour fillColour = 0;
    FillStyle fillStyle = FillStyle::Solid;
    DrawStyle drawStyle = DrawStyle::Solid;
    std::string text{};

    friend bool operator==(const Call&, const Call&) = default;
  };

  void Scale(UserPoint, UserPoint) override {}
  void Cls() override {
    lastCalls_ = calls;
    lastGroup_ = group_ && group_->ended ? group_ : std::nullopt;
    group_.reset();
    calls.clear();
    calls.push_back(Styled({Kind::Cls}));
  }
  void Circle(UserPoint centre, float radius, Colour outline) override {
    calls.push_back(Styled({Kind::Circle, centre, centre, radius, outline}));
  }
  void Line(UserPoint from, UserPoint to, Colour colour, LineShape shape) override {
    calls.push_back(Styled({Kind::Line, from, to, 0, colour, shape}));
  }
  void Print(UserPoint at, const std::string& text, float height, Colour colour) override {
    Call call = Styled({Kind::Print, at, at, height, colour});
    call.text = text;
    calls.push_back(std::move(call));
  }
  Picture Image() override { return {}; }
  ImageUpdate UpdatedImage() override { return {noPixels_, {}}; }

  // As a surface that keeps its figures: the calls the last picture made
  // for the group, when it made them at this same place from the same styles.
  bool DrawGroupAgain(const GroupKey& key) override {
    if (!lastGroup_ || lastGroup_->key != key || lastGroup_->first != calls.size() || !SameStyles(lastGroup_->from)) {
      return false;
    }
    const auto first = lastCalls_.begin() + static_cast<std::ptrdiff_t>(lastGroup_->first);
    calls.insert(calls.end(), first, first + static_cast<std::ptrdiff_t>(lastGroup_->count));
    SetFillColor(lastGroup_->to.fillColour);
    SetFillStyle(lastGroup_->to.fillStyle);
    SetDrawStyle(lastGroup_->to.drawStyle);
    group_ = lastGroup_;
    ++groupsDrawnAgain;
    return true;
  }
  void StartGroup(const GroupKey& key) override { group_ = Group{key, calls.size(), 0, Styled({}), {}, false}; }
  void EndGroup() override {
    if (!group_) return;
    group_->count = calls.size() - group_->first;
    group_->to = Styled({});
    group_->ended = true;
  }

  std::vector<Call> calls;
  int groupsDrawnAgain = 0;

 private:
  struct Group {
    GroupKey key;
    std::size_t first;
    std::size_t count;
    Call from;  // only its styles
    Call to;
    bool ended;
  };

  bool SameStyles(const Call& styles) const {
    return styles.fillColour == GetFillColor() && styles.fillStyle == GetFillStyle() &&
           styles.drawStyle == GetDrawStyle();
  }

  Picture noPixels_;
  std::vector<Call> lastCalls_;
  std::optional<Group> group_;
  std::optional<Group> lastGroup_;

  Call Styled(Call call) const {
    call.fillColour = GetFillColor();
    call.fillStyle = GetFillStyle();
    call.drawStyle = GetDrawStyle();
    return call;
  }
};

}  // namespace trajectoire::testing
