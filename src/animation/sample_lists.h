#pragma once

#include <string>
#include <vector>

#include "animation/number_text.h"

namespace trajectoire {

// An ordered, unsorted list of texts, as a hidden list box keeps them.
class SampleList {
 public:
  void AddItem(std::string text) { items_.push_back(std::move(text)); }
  void Clear() { items_.clear(); }
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const { return items_.at(index); }

 private:
  std::vector<std::string> items_;
};

// The ball's position once per simulated second: lstX holds its x and lstY
// its height, as texts. The numbers are read back from the texts at every
// use, so the trail is drawn at the values as they were written.
struct SampleLists {
  SampleList lstX;
  SampleList lstY;
  NumberText numbers;

  void Append(float x, float y) {
    lstX.AddItem(numbers.FromSingle(x));
    lstY.AddItem(numbers.FromSingle(y));
  }
  void Clear() {
    lstX.Clear();
    lstY.Clear();
  }
  float X(int index) const { return numbers.ToSingle(lstX.List(index)); }
  float Y(int index) const { return numbers.ToSingle(lstY.List(index)); }
};

}  // namespace trajectoire
