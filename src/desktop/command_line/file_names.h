#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace trajectoire {

// On Linux a file name is bytes, which need not be UTF-8: the toolkit's own
// reading of the arguments turns each stray byte into U+FFFD, so that two
// names become one. Here a byte that is no part of a valid UTF-8 character
// stands as the lone surrogate U+DC80 to U+DCFF, which no text holds, and a
// name read from the arguments gives back its very bytes.
QString ArgumentAsGiven(std::string_view bytes);
QStringList ArgumentsAsGiven(int argc, const char* const argv[]);

// The bytes of a name read from such arguments; nothing for one no file can
// have: empty, with a NUL, or with a surrogate that stands for no byte.
std::optional<std::string> FileNameBytes(const QString& name);

// The text as a person reads it: each byte that stood for itself shown as U+FFFD.
QString Readable(QString text);

}  // namespace trajectoire
