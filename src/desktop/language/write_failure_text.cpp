/*
 * Turns a write failure into a sentence in the installed language. A program case goes through its
 * own translated sentence, with the file's path put in where the sentence has a place for it. A
 * system error found in the table is translated from its English words, marked for extraction by
 * QT_TRANSLATE_NOOP; any other errno is left to strerror, in the local encoding. The same table
 * gives the list of errno values it covers.
 */
#include "language/write_failure_text.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>

namespace trajectoire {
namespace {

// An errno value and the English words its translation is looked up by.
struct SystemWords {
  int error;
  const char* words;  // the system's, in English, as strerror has them
};

// The system translates these only where the user's locale is installed,
// which the program's own language does not need: they are worded here, so
// that a message never mixes two languages.
constexpr std::array kSystemWords{
    SystemWords{ENOSPC, QT_TRANSLATE_NOOP("WriteFailure", "No space left on device")},
    SystemWords{EDQUOT, QT_TRANSLATE_NOOP("WriteFailure", "Disk quota exceeded")},
    SystemWords{EROFS, QT_TRANSLATE_NOOP("WriteFailure", "Read-only file system")},
    SystemWords{EACCES, QT_TRANSLATE_NOOP("WriteFailure", "Permission denied")},
    SystemWords{EPERM, QT_TRANSLATE_NOOP("WriteFailure", "Operation not permitted")},
    SystemWords{EISDIR, QT_TRANSLATE_NOOP("WriteFailure", "Is a directory")},
    SystemWords{ENOTDIR, QT_TRANSLATE_NOOP("WriteFailure", "Not a directory")},
    SystemWords{ENOENT, QT_TRANSLATE_NOOP("WriteFailure", "No such file or directory")},
    SystemWords{ENAMETOOLONG, QT_TRANSLATE_NOOP("WriteFailure", "File name too long")},
    SystemWords{ELOOP, QT_TRANSLATE_NOOP("WriteFailure", "Too many levels of symbolic links")},
    SystemWords{EIO, QT_TRANSLATE_NOOP("WriteFailure", "Input/output error")},
    SystemWords{EFBIG, QT_TRANSLATE_NOOP("WriteFailure", "File too large")},
    SystemWords{EPIPE, QT_TRANSLATE_NOOP("WriteFailure", "Broken pipe")},
    SystemWords{EBADF, QT_TRANSLATE_NOOP("WriteFailure", "Bad file descriptor")},
    SystemWords{ETXTBSY, QT_TRANSLATE_NOOP("WriteFailure", "Text file busy")},
    SystemWords{EBUSY, QT_TRANSLATE_NOOP("WriteFailure", "Device or resource busy")},
    SystemWords{ENXIO, QT_TRANSLATE_NOOP("WriteFailure", "No such device or address")},
    SystemWords{EMFILE, QT_TRANSLATE_NOOP("WriteFailure", "Too many open files")},
    SystemWords{ENOMEM, QT_TRANSLATE_NOOP("WriteFailure", "Cannot allocate memory")},
};

// A compile-time copy of the table's errno values, in its order, so WordedErrors hands out a span
// over it and builds nothing at call time.
constexpr auto kWordedErrors = [] {
  std::array<int, kSystemWords.size()> errors{};
  for (std::size_t index = 0; index < errors.size(); ++index) errors[index] = kSystemWords[index].error;
  return errors;
}();

}  // namespace

QString WordWriteFailure(const WriteFailure& failure) {
  if (failure.what != WriteFailure::Case::System) {
    const QString sentence = QCoreApplication::translate(kWriteFailureContext, Sentence(failure.what));
    // A sentence with no place for the path is given as is, since arg on it would change nothing
    // and warn.
    if (!sentence.contains(QLatin1String("%1"))) return sentence;
    // The path's bytes are decoded as a file name; bytes that are no character show as U+FFFD.
    return sentence.arg(QFile::decodeName(failure.path.c_str()));
  }
  // The first entry matching the errno wins.
  for (const SystemWords& known : kSystemWords) {
    if (known.error == failure.error) return QCoreApplication::translate(kWriteFailureContext, known.words);
  }
  // Any errno missing from the table is worded by the system, decoded from its local encoding.
  return QString::fromLocal8Bit(std::strerror(failure.error));
}

std::span<const int> WordedErrors() { return kWordedErrors; }

}  // namespace trajectoire
