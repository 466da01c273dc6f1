/*
 * Gives each of the program's own write failures its English sentence, marked for the translation
 * tools, and builds a failure's English text: the system's words for an errno, or the sentence
 * with the path put in for %1.
 */
#include "picture_files/write_failure.h"

#include <cstring>

namespace trajectoire {

const char* Sentence(WriteFailure::Case what) {
  using Case = WriteFailure::Case;
  switch (what) {
    case Case::System:
      return nullptr;
    case Case::DirectoryGone:
      return TRAJECTOIRE_TRANSLATE_NOOP("WriteFailure", "The directory \"%1\" does not exist.");
    case Case::CurrentDirectoryGone:
      return TRAJECTOIRE_TRANSLATE_NOOP("WriteFailure", "The current directory no longer exists.");
    case Case::NoPipeReader:
      return TRAJECTOIRE_TRANSLATE_NOOP("WriteFailure", "No program is reading from the pipe.");
    case Case::NotEncodable:
      return TRAJECTOIRE_TRANSLATE_NOOP("WriteFailure", "The picture could not be made into a GIF file.");
  }
  return nullptr;
}

std::string English(const WriteFailure& failure) {
  if (failure.what == WriteFailure::Case::System) return std::strerror(failure.error);
  std::string text = Sentence(failure.what);
  // Only the first %1 is replaced, and the path's bytes go in as they are.
  if (const auto place = text.find("%1"); place != std::string::npos) text.replace(place, 2, failure.path);
  return text;
}

}  // namespace trajectoire
