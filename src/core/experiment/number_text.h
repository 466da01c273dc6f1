#pragma once

#include <string>

namespace trajectoire {

// Writes a single-precision number as text with at most 7 significant
// digits and the user's decimal separator, and reads such text back.
class NumberText {
 public:
  NumberText() = default;
  explicit NumberText(std::string decimalSeparator);

  std::string FromSingle(float value) const;
  // The value rounded to `decimals` places, all of them written.
  std::string FixedPoint(float value, int decimals) const;
  float ToSingle(const std::string& text) const;
  const std::string& DecimalSeparator() const { return decimalSeparator_; }

 private:
  std::string decimalSeparator_ = ".";
};

}  // namespace trajectoire
