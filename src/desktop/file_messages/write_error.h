#pragma once

#include <QString>

#include "picture_files/write_failure.h"

class QWidget;

namespace trajectoire {

// Says over `parent`, under its title, that `fileName` could not be written,
// in `sentence` with "%1" for its full path, and why. The message holds no
// window: a run goes on behind it and can still be held, stopped or quit, and
// the picture or the samples can be written again.
void ShowWriteError(QWidget* parent, const QString& sentence, const QString& fileName, const WriteFailure& reason);

}  // namespace trajectoire
