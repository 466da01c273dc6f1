/*
 * Turns each sample from index `first` on into one row of eight numbers. Positions are taken from
 * the lists and converted by `frame`, while velocities are worked out from the frame's values at
 * the sample's t. Every number is then passed through its text and back.
 */
#include "sample_data/sample_rows.h"

#include <algorithm>

namespace trajectoire {

std::vector<SampleRow> SampleRows(const SampleLists& samples, const FrameOfReference& frame, int first) {
  std::vector<SampleRow> rows;
  const int count = samples.lstX.ListCount();
  // A negative `first` counts as 0. A `first` at or past the count gives an empty vector.
  first = std::max(first, 0);
  if (first >= count) return rows;
  rows.reserve(count - first);
  // The reference x is always sample 0's, even when `first` skips it, so rows built from any
  // `first` agree.
  const float launchX = samples.X(0);
  for (int second = first; second < count; ++second) {
    const float ballX = samples.X(second);
    const float height = samples.Y(second);
    const float t = samples.T(second);
    const float cartX = samples.CartX(second);
    // The velocity comes from the throw's values at t, not from differences between positions.
    const Velocity velocity = frame.Of(BallVelocity(frame.values(), t), t);
    SampleRow row;
    row[Column::Time] = t;
    row[Column::BallX] = static_cast<float>(frame.X(ballX, cartX));
    row[Column::CartX] = static_cast<float>(frame.X(cartX, cartX));
    row[Column::BallHeight] = height;
    row[Column::ReferenceX] = static_cast<float>(frame.X(launchX, cartX));
    // The reference ball is given the ball's height.
    row[Column::ReferenceHeight] = height;
    row[Column::BallVx] = static_cast<float>(velocity.vx);
    row[Column::BallVy] = static_cast<float>(velocity.vy);
    // Numbers as they are written, so that a graph shows what a table reads.
    for (float& value : row.values) value = samples.numbers.ToSingle(samples.numbers.FromSingle(value));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace trajectoire
