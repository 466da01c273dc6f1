/*
 * Maps command-line argument bytes to QString and back without loss. Valid UTF-8 characters decode
 * as usual, and every other byte becomes the lone surrogate U+DC00 plus that byte. FileNameBytes
 * reverses ArgumentAsGiven: real characters go back to UTF-8 and stray surrogates to their byte,
 * so a name read by ArgumentsAsGiven yields its original bytes. Readable shows those stray
 * surrogates as U+FFFD.
 */
#include "command_line/file_names.h"

#include <cstdint>

namespace trajectoire {
namespace {

// A byte that stands for itself, as the lone surrogate U+DC00 + byte; only
// bytes from 0x80 up ever do, since every byte below is a character of its own.
constexpr char16_t kStrayByte = 0xDC00;

// Only U+DC80 to U+DCFF count; a lone U+DC00 to U+DC7F stands for no byte, and FileNameBytes
// refuses it.
bool IsStrayByte(char16_t unit) { return unit >= kStrayByte + 0x80 && unit <= kStrayByte + 0xFF; }

// The length of the valid UTF-8 character at the start of `bytes`, or 0: no
// overlong form, no surrogate, nothing past U+10FFFF, as RFC 3629 has it.
std::size_t CharacterLength(std::string_view bytes) {
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  const auto continues = [&](std::size_t at, std::uint8_t low = 0x80, std::uint8_t high = 0xBF) {
    return at < bytes.size() && byte(at) >= low && byte(at) <= high;
  };
  // bytes is never empty here, because ArgumentAsGiven calls this only while bytes remain.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong two-byte forms, so they fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After E0 the second byte must be A0 or more, which rules out overlong forms; after ED it
    // must be at most 9F, which rules out the surrogates D800 to DFFF. So ED A0 80 gives 0.
    const std::uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
    const std::uint8_t high = lead == 0xED ? 0x9F : 0xBF;
    return continues(1, low, high) && continues(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // After F0 the second byte must be 90 or more, which rules out overlong forms; after F4 it
    // must be at most 8F, which stops at U+10FFFF.
    const std::uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
    const std::uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

// Picks the length by the size of the code point. FileNameBytes passes either a non-surrogate unit
// or a joined pair, so point is never a surrogate.
void AppendUtf8(std::string& bytes, char32_t point) {
  if (point < 0x80) {
    bytes += static_cast<char>(point);
  } else if (point < 0x800) {
    bytes += static_cast<char>(0xC0 | (point >> 6));
    bytes += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    bytes += static_cast<char>(0xE0 | (point >> 12));
    bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (point >> 18));
    bytes += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

QString ArgumentAsGiven(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(bytes);
    if (length == 0) {
      // A bad lead byte or a broken sequence spends one byte: FF 41 gives U+DCFF, then A.
      text += QChar(static_cast<char16_t>(kStrayByte + static_cast<std::uint8_t>(bytes.front())));
      bytes.remove_prefix(1);
    } else {
      text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
      bytes.remove_prefix(length);
    }
  }
  return text;
}

QStringList ArgumentsAsGiven(int argc, const char* const argv[]) {
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments += ArgumentAsGiven(argv[index]);
  return arguments;
}

std::optional<std::string> FileNameBytes(const QString& name) {
  std::string bytes;
  const qsizetype size = name.size();
  for (qsizetype at = 0; at < size; ++at) {
    const char16_t unit = name[at].unicode();
    // A NUL is refused.
    if (unit == 0) return std::nullopt;
    // A valid pair joins into one character of four UTF-8 bytes; a lone high surrogate falls
    // through to the checks below.
    if (QChar::isHighSurrogate(unit) && at + 1 < size && QChar::isLowSurrogate(name[at + 1].unicode())) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[at + 1].unicode()));
      ++at;
    } else if (IsStrayByte(unit)) {
      // U+DCE9 gives back the byte E9.
      bytes += static_cast<char>(unit - kStrayByte);
    } else if (QChar::isSurrogate(unit)) {
      return std::nullopt;
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  // An empty name names no file.
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

QString Readable(QString text) {
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
      ++at;  // a character beyond U+FFFF, whose second half may look like a byte's
    } else if (IsStrayByte(text[at].unicode())) {
      // Replaced in place, on text, which is the function's own copy.
      text[at] = QChar::ReplacementCharacter;
    }
  }
  return text;
}

}  // namespace trajectoire
