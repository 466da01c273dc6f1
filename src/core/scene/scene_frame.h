#pragma once

#include "experiment/experiment_values.h"

namespace trajectoire {

// Where the scene's positions are drawn. Seen from the ground, where they
// are. Seen from the cart, the cart stands still at `cartX` and everything
// else is drawn where it is with respect to the cart. A throw too large for
// the picture is drawn smaller about the cart's start: positions shrink by
// `scale`, the figures keep their size.
class SceneFrame {
 public:
  // Seen from the ground, at the picture's own scale.
  SceneFrame() = default;
  static SceneFrame FromCartAt(double cartX) { return SceneFrame(true, cartX, 1); }
  // The throw of `values`, whole on the picture, seen from the ground or from the cart.
  static SceneFrame FromGround(const ExperimentValues& values);
  static SceneFrame FromCart(const ExperimentValues& values);

  // The x of something at `groundX` seen from the ground, at an instant when
  // the cart is at `cartX`.
  double X(double groundX, double cartX) const { return Scaled(Seen(groundX, cartX), kOriginX); }
  double Y(double y) const { return Scaled(y, kOriginY); }
  // The same x in units, before the picture's scale: what the data tell.
  double Seen(double groundX, double cartX) const { return fromCart_ ? groundX - cartX + cartX_ : groundX; }
  double scale() const { return scale_; }

 private:
  // Positions shrink towards the cart's start, which stays where it is drawn.
  static constexpr double kOriginX = experiment::xStart;
  static constexpr double kOriginY = experiment::yStart;

  SceneFrame(bool fromCart, double cartX, double scale) : fromCart_(fromCart), cartX_(cartX), scale_(scale) {}
  double Scaled(double at, double origin) const { return scale_ == 1 ? at : origin + (at - origin) * scale_; }

  bool fromCart_ = false;
  double cartX_ = 0;
  double scale_ = 1;
};

// The scale that keeps the whole throw of `values` on the picture: the
// picture's own while the throw fits it.
double PictureScale(const ExperimentValues& values);
// Where the cart stands in the picture seen from it: where it is when the
// ball lands, so that everything seen from it stays on the picture.
double CartXSeenFromTheCart(const ExperimentValues& values);

}  // namespace trajectoire
