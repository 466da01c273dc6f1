#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Marks a sentence for the translation tools, which read it as QT_TRANSLATE_NOOP
// (scripts/update-translations.sh): this folder includes no toolkit, so the
// sentence stays English here and the window and the command line translate it.
#define TRAJECTOIRE_TRANSLATE_NOOP(context, sentence) sentence

namespace trajectoire {

// Why a file could not be written: what the system said, or what the program
// found itself, which it words in the user's language (language/write_failure_text.h).
struct WriteFailure {
  enum class Case {
    System,                // `error` as errno has it
    DirectoryGone,         // `path` names a directory that does not exist
    CurrentDirectoryGone,  // the working directory was removed
    NoPipeReader,          // a FIFO that no program reads
    NotEncodable,          // the picture could not be made into a GIF
  };
  Case what = Case::System;
  int error = 0;
  std::string path;  // bytes, as the system has them

  static WriteFailure System(int error) { return {Case::System, error, {}}; }
  bool operator==(const WriteFailure&) const = default;
};

inline constexpr WriteFailure::Case kOwnFailures[] = {
    WriteFailure::Case::DirectoryGone, WriteFailure::Case::CurrentDirectoryGone, WriteFailure::Case::NoPipeReader,
    WriteFailure::Case::NotEncodable};

// The context of the sentences below in the translations.
inline constexpr const char* kWriteFailureContext = "WriteFailure";

// What the program says of a case of its own, in English, with %1 for the
// path: the text the translations translate. Nothing for Case::System.
const char* Sentence(WriteFailure::Case what);

// The failure in English, the system's words for an errno: for the tests and
// for whatever has no translations.
std::string English(const WriteFailure& failure);

// Whether the failure reads `english` in English, as the tests compare it.
inline bool operator==(const WriteFailure& failure, std::string_view english) { return English(failure) == english; }
inline std::ostream& operator<<(std::ostream& out, const WriteFailure& failure) { return out << English(failure); }

}  // namespace trajectoire
