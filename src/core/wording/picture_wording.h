#pragma once

#include <string>

#include "experiment/number_text.h"
#include "scene/scene_description.h"
#include "wording/translator.h"

namespace trajectoire {

// The sentence a screen reader speaks for what the picture shows, in the
// language of `words`, its numbers written as the clock writes them: Latin
// digits and the user's decimal separator.
std::string WordDescription(const PictureDescription& description, const NumberText& numbers, const Translator& words);

}  // namespace trajectoire
