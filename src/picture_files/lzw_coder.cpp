#include "picture_files/lzw_coder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace trajectoire {
namespace {

// giflib starts the dictionary again rather than give out the last 12-bit code.
constexpr int kCodeLimit = 4095;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::size_t kBlockSize = 255;

std::uint32_t KeyOf(int prefix, std::uint8_t pixel) { return static_cast<std::uint32_t>(prefix) << 8 | pixel; }

std::uint32_t NextSlot(std::uint32_t slot, int hashBits) { return (slot + 1) & ((1u << hashBits) - 1); }

// How many of the pixels from `pixel` on are `value`, counting no further than `most`.
std::size_t CountRepeats(std::uint8_t value, const std::uint8_t* pixel, std::size_t most) {
  constexpr std::uint64_t kEveryByte = 0x0101010101010101;
  const std::uint64_t repeated = value * kEveryByte;
  std::size_t count = 0;
  for (; count + sizeof repeated <= most; count += sizeof repeated) {
    std::uint64_t word;
    std::memcpy(&word, pixel + count, sizeof word);
    if (const std::uint64_t differ = word ^ repeated) {
      const int sameBits =
          std::endian::native == std::endian::little ? std::countr_zero(differ) : std::countl_zero(differ);
      return count + static_cast<std::size_t>(sameBits / 8);
    }
  }
  while (count < most && pixel[count] == value) ++count;
  return count;
}

}  // namespace

LzwCoder::LzwCoder() : strings_(std::size_t{1} << kHashBits, kFree) {}

int LzwCoder::CodeSize(int bitsPerPixel) { return std::max(bitsPerPixel, 2); }

const std::vector<std::uint8_t>& LzwCoder::Encode(int bitsPerPixel, std::span<const std::uint8_t> indices) {
  codeSize_ = CodeSize(bitsPerPixel);
  clearCode_ = 1 << codeSize_;
  packed_.clear();
  pendingBits_ = 0;
  pendingCount_ = 0;
  Restart();
  Put(clearCode_);
  const std::uint8_t* pixel = indices.data();
  const std::uint8_t* const end = pixel + indices.size();
  while (pixel != end) {
    const std::uint8_t first = *pixel++;
    const int code = FollowDictionary(FollowRun(first, pixel, end), pixel, end);
    if (pixel == end) {
      Put(code);
      break;
    }
    const int added = Write(code);
    if (added >= 0) Insert(code, *pixel, added);
  }
  Put(clearCode_ + 1);
  Finish();
  return blocks_;
}

void LzwCoder::Restart() {
  nextCode_ = clearCode_ + 2;
  codeBits_ = codeSize_ + 1;
  std::fill(strings_.begin(), strings_.end(), kFree);
  for (int value = 0; value < clearCode_; ++value) runs_[value].assign(1, static_cast<std::uint16_t>(value));
}

// The string so far is `value` once, just before `pixel`. Takes in as many
// more of it as the dictionary has a code for, writing out each longest
// repetition known while the run is longer, and returns the code of the rest.
int LzwCoder::FollowRun(std::uint8_t value, const std::uint8_t*& pixel, const std::uint8_t* end) {
  for (;;) {
    std::vector<std::uint16_t>& run = runs_[value];
    const std::size_t known = run.size();
    const std::size_t more = CountRepeats(value, pixel, std::min(known, static_cast<std::size_t>(end - pixel)));
    if (more < known) {
      pixel += more;
      return run[more];
    }
    // The next pixel is the one more than the dictionary knows: it starts the string again.
    const int added = Write(run[known - 1]);
    if (added >= 0) run.push_back(static_cast<std::uint16_t>(added));
    pixel += known;
  }
}

int LzwCoder::FollowDictionary(int code, const std::uint8_t*& pixel, const std::uint8_t* end) const {
  for (; pixel != end; ++pixel) {
    const int longer = Find(code, *pixel);
    if (longer < 0) break;
    code = longer;
  }
  return code;
}

// Multiplied by a constant near 2^32 / golden ratio, keys that differ in their low bits spread out.
std::uint32_t LzwCoder::HomeSlot(std::uint32_t key) { return (key * 2654435761u) >> (32 - kHashBits); }

int LzwCoder::Find(int prefix, std::uint8_t pixel) const {
  const std::uint32_t key = KeyOf(prefix, pixel);
  for (std::uint32_t slot = HomeSlot(key);; slot = NextSlot(slot, kHashBits)) {
    const std::uint32_t entry = strings_[slot];
    if (entry == kFree) return -1;
    if (entry >> 12 == key) return static_cast<int>(entry & 0xFFF);
  }
}

void LzwCoder::Insert(int prefix, std::uint8_t pixel, int code) {
  const std::uint32_t key = KeyOf(prefix, pixel);
  std::uint32_t slot = HomeSlot(key);
  while (strings_[slot] != kFree) slot = NextSlot(slot, kHashBits);
  strings_[slot] = key << 12 | static_cast<std::uint32_t>(code);
}

// Writes the code of a string that the next pixel does not extend, and
// returns the code that string and pixel are given, or -1 when the
// dictionary was full and starts again after a clear code.
int LzwCoder::Write(int code) {
  Put(code);
  if (nextCode_ < kCodeLimit) return nextCode_++;
  Put(clearCode_);
  Restart();
  return -1;
}

// A code is one bit wider from the moment the next free one no longer fits.
void LzwCoder::Put(int code) {
  pendingBits_ |= static_cast<std::uint64_t>(code) << pendingCount_;
  pendingCount_ += codeBits_;
  for (; pendingCount_ >= 8; pendingCount_ -= 8, pendingBits_ >>= 8) {
    packed_.push_back(static_cast<std::uint8_t>(pendingBits_));
  }
  if (nextCode_ >= 1 << codeBits_) ++codeBits_;
}

void LzwCoder::Finish() {
  if (pendingCount_ > 0) packed_.push_back(static_cast<std::uint8_t>(pendingBits_));
  blocks_.clear();
  for (std::size_t at = 0; at < packed_.size(); at += kBlockSize) {
    const std::size_t length = std::min(kBlockSize, packed_.size() - at);
    blocks_.push_back(static_cast<std::uint8_t>(length));
    blocks_.insert(blocks_.end(), packed_.begin() + static_cast<std::ptrdiff_t>(at),
                   packed_.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
  blocks_.push_back(0);
}

}  // namespace trajectoire
