#pragma once

#include <QString>

#include "picture_files/write_failure.h"

class QWidget;

namespace trajectoire {

// Says over `parent` that `fileName` could not be written, in `sentence` with
// "%1" for its full path, and why. The message does not hold the window: the
// picture is still on screen and can be written again.
void ShowWriteError(QWidget* parent, const QString& sentence, const QString& fileName, const WriteFailure& reason);

}  // namespace trajectoire
