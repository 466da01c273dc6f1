#pragma once

#include <string>

#include "animation/number_text.h"
#include "animation/throw_motion.h"

namespace trajectoire {

// What the picture shows, in a sentence a screen reader can speak: told at
// each sample and at landing, not at every step, so that a listener can
// follow the throw without being flooded. Positions are in user units.
std::string DescribeSample(int second, const ThrowStep& step, const NumberText& numbers);
std::string DescribeLanding(const ThrowStep& step, int samples, const NumberText& numbers);

}  // namespace trajectoire
