#pragma once

#include <QRect>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "drawing_surface/drawing_surface.h"
#include "qt_surface/drawn_areas.h"
#include "qt_surface/pixel_rows.h"

namespace trajectoire {

// One figure as it falls on the image, all that its pixels depend on, and
// the pixels it may cover. Two figures that fall alike paint alike, however
// far apart they were asked for: a figure that moves less than a pixel
// often stays on the same pixels.
struct Figure {
  enum class Kind { Circle, Segment, Box, FilledBox, Text };

  Kind kind;
  DevicePoint a;
  DevicePoint b;
  double size;  // a circle's radius, a text's letters' height, in pixels
  Colour colour;
  Colour fillColour;
  FillStyle fillStyle;
  DrawStyle drawStyle;
  QRect pixels;
  // A text's letters, kept once by the surface for every figure that
  // writes them, so that figures are compared and copied as plain values.
  const std::string* text = nullptr;

  bool SameAs(const Figure& other) const;
};

// The fill colour and styles that figures are drawn with.
struct FigureStyles {
  Colour fillColour;
  FillStyle fillStyle;
  DrawStyle drawStyle;

  friend bool operator==(const FigureStyles&, const FigureStyles&) = default;
};

// Where an image that is drawn anew from white at every time step may have
// changed, found without looking at its pixels. A picture is the figures
// drawn since a Cls, in order. A figure drawn as the one at the same place
// in the last picture covers the same pixels with the same colours, so only
// the figures that differ from it, or are new, or gone, may have changed a
// pixel: from one time step to the next, the cart and the balls, not the
// trail, which is most of the picture.
class ChangeTracker {
 public:
  // Beyond this many figures in a picture, the rest count as changed.
  static constexpr std::size_t kMaxFigures = 4096;

  // The figure at the same place in the last picture when `figure` is drawn
  // as it was, its pixels known; otherwise null.
  const Figure* Unchanged(const Figure& figure) const;
  // Keeps `figure`, drawn next; `unchanged` when Unchanged() found it so.
  void Drew(Figure figure, bool unchanged);
  // The figures drawn since the last Cls, in order, when they are known
  // every one; otherwise null.
  const std::vector<Figure>* WholePicture() const { return pictureWhole_ ? &picture_ : nullptr; }
  // Where the image may not be white, once the picture's figures are no
  // longer kept: all that the figures drawn since the last Cls, or the
  // image made anew, may have painted.
  const std::vector<QRect>& NotWhite() const { return drawn_.rects(); }
  // Starts a new picture, on an image painted white.
  void Cleared();
  // The figures drawn so far no longer tell what the image holds: its user
  // coordinates have changed, so the same figure covers other pixels.
  void Forget();
  // All of `image` may have changed, as it was made anew.
  void ChangedEverywhere(const QRect& image);
  // The rectangles outside which the image is as it was at the last call.
  std::vector<QRect> TakeChangedAreas();
  // The same, kept apart, for the surface's copy of its pixels.
  std::vector<QRect> TakeChangedSinceCopy();
  // Whether the next figure drawn will be kept: then it can be painted
  // later, with the figures it changes.
  bool KeepsNext() const { return pictureWhole_ && picture_.size() < kMaxFigures; }
  // The rectangles, possibly overlapping, outside which the picture's figures
  // drawn in order on white leave the image as it is, so long as every figure
  // was kept; empties the list. Outside them, the same figures cover each
  // pixel as in the picture last painted.
  std::vector<QRect> TakeUnpainted();

  // The figures kept from now until EndGroup are the picture's group `key`,
  // drawn from `from`.
  void StartGroup(const GroupKey& key, const FigureStyles& from);
  void EndGroup(const FigureStyles& to);
  // Keeps next, unchanged, the figures of the last picture's group `key`
  // when that group started at this same place from the same styles, and
  // returns the styles it left; otherwise nothing.
  std::optional<FigureStyles> KeepGroupAgain(const GroupKey& key, const FigureStyles& from);

 private:
  struct Group {
    GroupKey key;
    std::size_t first;
    std::size_t count;
    FigureStyles from;
    FigureStyles to;
    bool ended;
  };

  void Changed(const QRect& area);
  void SettleNotRedrawn();
  void StopKeeping();
  void AddNotRedrawn();
  void AddMoved(const QRect& from, const QRect& to);

  DrawnAreas drawn_;    // where the image may not be white
  DrawnAreas changed_;  // where it may have changed since the last take
  DrawnAreas changedSinceCopy_;
  DrawnAreas unpainted_;  // where the kept figures are still to be painted
  std::vector<Figure> picture_;
  std::vector<Figure> last_;
  // Whether picture_ holds every figure drawn since the last Cls.
  bool pictureWhole_ = true;
  std::optional<Group> group_;      // this picture's
  std::optional<Group> lastGroup_;  // last_'s, while every one of its figures is kept
};

}  // namespace trajectoire
