#pragma once

#include <string>

#include "experiment/number_text.h"
#include "scene/scene_description.h"

namespace trajectoire {

// What the picture shows, in the desktop's English sentences, for the plain
// throw the page draws: what a lesson's tools add, and other languages, come
// to the page with the tools, from the translations' sources.
std::string WordForPage(const PictureDescription& description, const NumberText& numbers);

}  // namespace trajectoire
