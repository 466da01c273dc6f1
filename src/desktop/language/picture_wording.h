#pragma once

#include <QString>

#include "experiment/number_text.h"
#include "scene/scene_description.h"

namespace trajectoire {

// The sentence a screen reader speaks for what the picture shows, in the
// language of the installed translation, its numbers written as the clock
// writes them: Latin digits and the user's decimal separator.
QString WordDescription(const PictureDescription& description, const NumberText& numbers);

}  // namespace trajectoire
