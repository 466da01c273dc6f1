#include "language/picture_wording.h"

#include "language/installed_words.h"
#include "wording/picture_wording.h"

namespace trajectoire {

QString WordDescription(const PictureDescription& description, const NumberText& numbers) {
  return QString::fromStdString(WordDescription(description, numbers, InstalledWords()));
}

}  // namespace trajectoire
