#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "picture_files/atomic_file.h"

namespace trajectoire {

// The file name that stands for standard output, as command-line users expect.
inline constexpr std::string_view kStandardOutput = "-";

// Whether bytes can go to `name` ("-" for standard output): asked before the
// work that makes them, so that a missing folder or a refused file is told at
// once. The write itself checks everything again. Returns why not, or nothing.
WriteResult CheckCanWrite(const std::string& name);

// Writes `bytes` to standard output for "-", else to the file `name` as
// WriteFileAtomically does. Returns why it failed, or nothing on success.
WriteResult WriteOutput(const std::string& name, std::span<const std::uint8_t> bytes,
                        FileCalls& calls = SystemFileCalls());

}  // namespace trajectoire
