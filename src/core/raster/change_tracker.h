#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "drawing_surface/drawing_surface.h"
#include "raster/drawn_areas.h"
#include "raster/pixel_rows.h"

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
  PixelRect reach;  // every pixel it may paint, within the image
  // A text's letters, kept once by the surface for every figure that
  // writes them, so that figures are compared and copied as plain values.
  const std::string* text = nullptr;

  bool SameAs(const Figure& other) const;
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
  void KeepDrawn(Figure figure, bool unchanged);
  // The figures drawn since the last Cls, in order, when they are known
  // every one; otherwise null.
  const std::vector<Figure>* WholePicture() const { return pictureWhole_ ? &picture_ : nullptr; }
  // Where the image may not be white, once the picture's figures are no
  // longer kept: all that the figures drawn since the last Cls, or the
  // image made anew, may have painted.
  const std::vector<PixelRect>& NotWhite() const { return drawn_.rects(); }
  // Starts a new picture, on an image painted white.
  void Cleared();
  // The figures drawn so far no longer tell what the image holds: its user
  // coordinates have changed, so the same figure covers other pixels.
  void ForgetFigures();
  // All of `image` may have changed, as it was made anew.
  void ChangedEverywhere(const PixelRect& image);
  // The rectangles outside which the image is as it was at the last call.
  std::vector<PixelRect> TakeChangedAreas();
  // The same, kept apart, for the surface's copy of its pixels.
  std::vector<PixelRect> TakeChangedSinceCopy();
  // Whether the next figure drawn will be kept: then it can be painted
  // later, with the figures it changes.
  bool KeepsNext() const { return pictureWhole_ && picture_.size() < kMaxFigures; }
  // The rectangles, possibly overlapping, outside which the picture's figures
  // drawn in order on white leave the image as it is, so long as every figure
  // was kept; empties the list. Outside them, the same figures cover each
  // pixel as in the picture last painted.
  std::vector<PixelRect> TakeUnpainted();

 private:
  void Changed(const PixelRect& area);
  void SettleNotRedrawn();
  void StopKeeping();
  void AddNotRedrawn();
  void AddMoved(const PixelRect& from, const PixelRect& to);

  DrawnAreas drawn_;    // where the image may not be white
  DrawnAreas changed_;  // where it may have changed since the last take
  DrawnAreas changedSinceCopy_;
  DrawnAreas unpainted_;  // where the kept figures are still to be painted
  std::vector<Figure> picture_;
  std::vector<Figure> last_;
  // Whether picture_ holds every figure drawn since the last Cls.
  bool pictureWhole_ = true;
};

}  // namespace trajectoire
