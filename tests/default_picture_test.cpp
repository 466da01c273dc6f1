// With every lesson tool off, the pictures and files are byte for byte those
// the program wrote before the tools came: the files in tests/data were
// written by it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "animation_export/animation_export.h"
#include "picture_files/gif_encoder.h"
#include "support/animated_gif_decoding.h"
#include "support/gif_decoding.h"
#include "support/lesson_picture.h"
#include "support/picture_difference.h"
#include "support/run_so_far.h"

namespace trajectoire::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string DataFile(const std::string& name) { return std::string(TRAJECTOIRE_TEST_DATA) + "/" + name; }

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct GoldenCase {
  const char* name;
  const char* file;
  int stepIndex;  // -1: before any run
};

class DefaultPictureTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(DefaultPictureTest, WithEveryToolOffIsTheOneWrittenBefore) {
  const GoldenCase c = GetParam();
  const RunSoFar run = c.stepIndex < 0 ? RunSoFar{SampleLists{}, kStartStep} : RunUntil(100, c.stepIndex);
  const Picture picture = LessonPicture(LessonTools{}, run);

  const std::string golden = DataFile(c.file);
  if (EncodeGif(picture) != ReadFile(golden)) {
    ADD_FAILURE() << "the GIF differs from " << c.file << ": " << SamePixels(DecodeGif(golden), picture).message();
  }
}

INSTANTIATE_TEST_SUITE_P(Goldens, DefaultPictureTest,
                         ::testing::Values(GoldenCase{"BeforeAnyRun", "default_start.gif", -1},
                                           GoldenCase{"MidRun", "default_step_833_at_100.gif", 833},
                                           GoldenCase{"Landed", "default_landed_at_100.gif", kLanding}),
                         [](const auto& info) { return std::string(info.param.name); });

// Says where an animation differs from the one kept in `file`, frame by frame.
void ExpectAnimationIs(const std::optional<Bytes>& bytes, const std::string& file) {
  ASSERT_TRUE(bytes.has_value());
  const Bytes golden = ReadFile(DataFile(file));
  if (*bytes == golden) return;
  std::vector<Picture> expected;
  DecodeAnimatedGif(golden, [&](const Picture& frame) { expected.push_back(frame); });
  std::size_t frame = 0;
  DecodeAnimatedGif(*bytes, [&](const Picture& picture) {
    if (frame < expected.size()) {
      EXPECT_TRUE(SamePixels(expected[frame], picture)) << "frame " << frame;
    }
    ++frame;
  });
  ADD_FAILURE() << "the animation differs from " << file << ": " << bytes->size() << " bytes against " << golden.size()
                << ", " << frame << " frames against " << expected.size();
}

TEST(DefaultAnimationTest, WithEveryToolOffIsTheOneWrittenBefore) {
  ExpectAnimationIs(ExportAnimation(10, LessonTools{}, [](int, int) { return true; }), "default_export_at_10.gif");
}

// The web page's tests hold its braking run to this file, written by
// `trajectoire --export-animation FILE --speed 10 --cart-acceleration -5`:
// it must stay the program's very bytes.
TEST(ExperimentAnimationTest, ABrakingCartAtTenIsWhatThePageIsHeldTo) {
  const ExperimentValues braking{.cartAcceleration = -5};
  ExpectAnimationIs(ExportAnimation(10, LessonTools{}, braking, [](int, int) { return true; }),
                    "braking_export_at_10.gif");
}

}  // namespace
}  // namespace trajectoire::testing
