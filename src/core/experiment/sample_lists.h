#pragma once

#include <optional>
#include <string>
#include <vector>

#include "experiment/number_text.h"

namespace trajectoire {

// An ordered, unsorted list of texts, as a hidden list box keeps them.
class SampleList {
 public:
  void AddItem(std::string text) { items_.push_back({std::move(text), std::nullopt}); }
  void Clear() { items_.clear(); }
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const { return items_.at(index).text; }
  // The number an item's text reads back as, read the first time it is
  // asked for: the trail is drawn from the texts at every time step.
  float Number(int index, const NumberText& numbers) const {
    const Item& item = items_.at(index);
    if (!item.number) item.number = numbers.ToSingle(item.text);
    return *item.number;
  }

 private:
  struct Item {
    std::string text;
    mutable std::optional<float> number;
  };
  std::vector<Item> items_;
};

// The ball's position once per simulated second: lstX holds its x and lstY
// its height, as texts. The numbers are those the texts read back as, so
// the trail is drawn at the values as they were written. `times` holds when
// each sample was taken, by the run's own clock: the first step of each
// second, a little after the whole second as the steps' times drift.
// `cartXs` holds where the cart was then, as its text would read back: right
// under the ball, unless the cart brakes or speeds up.
struct SampleLists {
  SampleList lstX;
  SampleList lstY;
  NumberText numbers;
  std::vector<float> times{};
  std::vector<float> cartXs{};

  void Append(float t, float x, float y) { Append(t, x, y, x); }
  void Append(float t, float x, float y, float cartX) {
    lstX.AddItem(numbers.FromSingle(x));
    lstY.AddItem(numbers.FromSingle(y));
    times.push_back(t);
    cartXs.push_back(cartX == x ? X(lstX.ListCount() - 1) : numbers.ToSingle(numbers.FromSingle(cartX)));
  }
  void Clear() {
    lstX.Clear();
    lstY.Clear();
    times.clear();
    cartXs.clear();
  }
  float X(int index) const { return lstX.Number(index, numbers); }
  float Y(int index) const { return lstY.Number(index, numbers); }
  float T(int index) const { return times.at(index); }
  // Lists filled item by item have the cart under the ball.
  float CartX(int index) const { return index < static_cast<int>(cartXs.size()) ? cartXs[index] : X(index); }
};

}  // namespace trajectoire
