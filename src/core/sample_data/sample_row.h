#pragma once

#include <array>
#include <string>

namespace trajectoire {

// The quantities of one sample, in the order a table shows them.
enum class Column { Time, BallX, BallHeight, CartX, ReferenceX, ReferenceHeight, BallVx, BallVy };
inline constexpr int kColumnCount = 8;

// One heading a column, naming its quantity, its unit and the frame it is seen in.
using ColumnHeadings = std::array<std::string, kColumnCount>;

// One sample in numbers: t in simulated seconds, positions in user units,
// velocities in user units per simulated second.
struct SampleRow {
  std::array<float, kColumnCount> values{};

  float operator[](Column column) const { return values[static_cast<int>(column)]; }
  float& operator[](Column column) { return values[static_cast<int>(column)]; }
  friend bool operator==(const SampleRow&, const SampleRow&) = default;
};

}  // namespace trajectoire
