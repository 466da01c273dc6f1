#pragma once

#include "experiment/number_text.h"

namespace trajectoire {

// Numbers as the user's locale writes them: its decimal separator, Latin
// digits. The window's Sample lists and the command line's CSV both write
// with it, so that the same run gives the same texts.
NumberText UserNumberText();

}  // namespace trajectoire
