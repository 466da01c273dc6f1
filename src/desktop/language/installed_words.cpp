/*
 * Answers the core's requests for wording through the toolkit's installed translators, handing
 * back UTF-8 text.
 */
#include "language/installed_words.h"

#include <QCoreApplication>

namespace trajectoire {

std::string InstalledWords::Translate(const char* context, const char* source, const char* disambiguation,
                                      int count) const {
  return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

}  // namespace trajectoire
