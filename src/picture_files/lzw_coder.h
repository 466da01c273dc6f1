#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace trajectoire {

// Compresses the colour indices of one GIF frame into the data that follows
// its code size byte: sub-blocks of at most 255 bytes, then the empty one
// that ends them. It writes the very codes giflib's own coder writes for the
// same indices, so that a file is byte for byte what giflib alone would make:
// a clear code first, codes one bit wider as soon as the next free code needs
// it, a clear code instead of code 4095, the end code last, bits packed from
// the lowest. The export's frames are long runs of one index, which giflib
// looks up pixel by pixel; here a run is measured a word at a time and jumps
// straight to the longest repetition the dictionary holds.
class LzwCoder {
 public:
  LzwCoder();

  // The code size a GIF stores for colours of `bitsPerPixel` bits: at least 2.
  static int CodeSize(int bitsPerPixel);

  // `bitsPerPixel` is 1 to 8 and every index lies below 2 to that power.
  // The result stays valid until the next call.
  const std::vector<std::uint8_t>& Encode(int bitsPerPixel, std::span<const std::uint8_t> indices);

 private:
  static constexpr int kHashBits = 13;

  void Restart();
  int FollowRun(std::uint8_t value, const std::uint8_t*& pixel, const std::uint8_t* end);
  int FollowDictionary(int code, const std::uint8_t*& pixel, const std::uint8_t* end) const;
  static std::uint32_t HomeSlot(std::uint32_t key);
  int Find(int prefix, std::uint8_t pixel) const;
  void Insert(int prefix, std::uint8_t pixel, int code);
  int Write(int code);
  void Put(int code);
  void Finish();

  int codeSize_ = 2;
  int clearCode_ = 4;
  int nextCode_ = 6;
  int codeBits_ = 3;
  std::uint64_t pendingBits_ = 0;
  int pendingCount_ = 0;
  // (prefix << 8 | pixel) << 12 | code for the strings of more than one index value; all ones where free.
  std::vector<std::uint32_t> strings_;
  // runs_[v][k - 1] is the code of index v repeated k times: a run's codes, not kept in strings_.
  std::array<std::vector<std::uint16_t>, 256> runs_;
  std::vector<std::uint8_t> packed_;
  std::vector<std::uint8_t> blocks_;
};

}  // namespace trajectoire
