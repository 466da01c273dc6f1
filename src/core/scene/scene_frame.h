#pragma once

namespace trajectoire {

// Where the scene's x positions are drawn. Seen from the ground, where they
// are. Seen from the cart, the cart stands still at `cartX` and everything
// else is drawn where it is with respect to the cart.
class SceneFrame {
 public:
  // Seen from the ground.
  SceneFrame() = default;
  static SceneFrame FromCartAt(double cartX) { return SceneFrame(cartX); }

  // The x of something at `groundX` seen from the ground, at an instant when
  // the cart is at `cartX`.
  double X(double groundX, double cartX) const { return fromCart_ ? groundX - cartX + cartX_ : groundX; }

 private:
  explicit SceneFrame(double cartX) : fromCart_(true), cartX_(cartX) {}

  bool fromCart_ = false;
  double cartX_ = 0;
};

}  // namespace trajectoire
