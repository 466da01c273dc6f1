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
struct SampleLists {
  SampleList lstX;
  SampleList lstY;
  NumberText numbers;
  std::vector<float> times{};

  void Append(float t, float x, float y) {
    lstX.AddItem(numbers.FromSingle(x));
    lstY.AddItem(numbers.FromSingle(y));
    times.push_back(t);
  }
  void Clear() {
    lstX.Clear();
    lstY.Clear();
    times.clear();
  }
  float X(int index) const { return lstX.Number(index, numbers); }
  float Y(int index) const { return lstY.Number(index, numbers); }
  float T(int index) const { return times.at(index); }
};

}  // namespace trajectoire
