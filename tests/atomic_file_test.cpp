#include "picture_files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture_files/save_picture.h"

namespace trajectoire::testing {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

const Bytes kOldPicture(300, 0x11);
const Bytes kNewPicture(5000, 0x22);

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot prepare " << path;
}

std::vector<std::string> NamesIn(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A directory of its own for each test, holding an earlier picture.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "atomic-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    directory = name;
    target = directory / "Trajectoire.gif";
    WriteAll(target, kOldPicture);
  }
  void TearDown() override { fs::remove_all(directory); }

  // What a failed write must leave: the earlier file as it was and nothing beside it.
  void ExpectOldPictureAlone() {
    EXPECT_EQ(ReadAll(target), kOldPicture) << "the earlier file was changed";
    EXPECT_EQ(NamesIn(directory), std::vector<std::string>{"Trajectoire.gif"}) << "a stray file was left";
  }

  fs::path directory;
  fs::path target;
};

// The system's own calls, but for the one that is made to fail.
class FailingCalls final : public FileCalls {
 public:
  enum class Step { CreateTemporary, Write, Flush, Close, Rename };
  FailingCalls(Step step, int error) : step_(step), error_(error) {}

  int CreateTemporary(std::string& pathTemplate) override {
    return Fail(Step::CreateTemporary) ? -1 : system_.CreateTemporary(pathTemplate);
  }
  long Write(int descriptor, const std::uint8_t* bytes, std::size_t count) override {
    // A first short write goes through, as on a disk that fills up midway.
    if (step_ == Step::Write && !wroteOnce_) {
      wroteOnce_ = true;
      return system_.Write(descriptor, bytes, count / 2);
    }
    return Fail(Step::Write) ? -1 : system_.Write(descriptor, bytes, count);
  }
  int Flush(int descriptor) override { return Fail(Step::Flush) ? -1 : system_.Flush(descriptor); }
  int Close(int descriptor) override {
    const int result = system_.Close(descriptor);
    return Fail(Step::Close) ? -1 : result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Fail(Step::Rename) ? -1 : system_.Rename(from, to);
  }

 private:
  bool Fail(Step step) const {
    if (step != step_) return false;
    errno = error_;
    return true;
  }

  Step step_;
  int error_;
  bool wroteOnce_ = false;
  FileCalls& system_ = SystemFileCalls();
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeWithTheModeOfANewFile) {
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  EXPECT_EQ(WriteFileAtomically(target.string(), kNewPicture), std::nullopt);
  EXPECT_EQ(ReadAll(target), kNewPicture);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640)) << "the replaced file's mode is kept";

  const fs::path fresh = directory / "fresh.gif";
  const mode_t mask = umask(022);
  EXPECT_EQ(WriteFileAtomically(fresh.string(), kNewPicture), std::nullopt);
  umask(mask);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0644)) << "not the private mode of a temporary file";
}

struct FailureCase {
  const char* name;
  FailingCalls::Step step;
  int error;
};

class FailureAtEachStepTest : public AtomicFileTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureAtEachStepTest, LeavesTheEarlierFileAndSaysWhy) {
  FailingCalls calls(GetParam().step, GetParam().error);
  const auto reason = WriteFileAtomically(target.string(), kNewPicture, calls);
  ASSERT_TRUE(reason.has_value()) << "a failure was reported as success";
  EXPECT_EQ(*reason, std::strerror(GetParam().error));
  ExpectOldPictureAlone();
}

INSTANTIATE_TEST_SUITE_P(Steps, FailureAtEachStepTest,
                         ::testing::Values(FailureCase{"Create", FailingCalls::Step::CreateTemporary, EROFS},
                                           FailureCase{"Write", FailingCalls::Step::Write, ENOSPC},
                                           FailureCase{"Flush", FailingCalls::Step::Flush, EIO},
                                           FailureCase{"Close", FailingCalls::Step::Close, EDQUOT},
                                           FailureCase{"Rename", FailingCalls::Step::Rename, EISDIR}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, SaysWhenTheDirectoryIsGone) {
  const fs::path gone = directory / "gone";
  fs::create_directory(gone);
  fs::remove(gone);
  EXPECT_EQ(WriteFileAtomically((gone / "Trajectoire.gif").string(), kNewPicture),
            "The directory " + gone.string() + " does not exist.");

  const fs::path before = fs::current_path();
  fs::create_directory(gone);
  fs::current_path(gone);
  fs::remove(gone);
  EXPECT_EQ(WriteFileAtomically("Trajectoire.gif", kNewPicture), "The current directory no longer exists.");
  EXPECT_EQ(FullPath("Trajectoire.gif"), "Trajectoire.gif");
  fs::current_path(before);
  EXPECT_EQ(FullPath("Trajectoire.gif"), (before / "Trajectoire.gif").string());
}

TEST_F(AtomicFileTest, APictureThatCannotBeEncodedWritesNothing) {
  Picture tooManyColours{257, 1, {}};
  for (Colour colour = 0; colour < 257; ++colour) tooManyColours.pixels.push_back(colour);
  const auto reason = SavePicture(tooManyColours, target.string());
  ASSERT_TRUE(reason.has_value());
  EXPECT_NE(reason->find("more than 256 colours"), std::string::npos) << *reason;
  ExpectOldPictureAlone();
}

// A real file system of 64 KiB, which only root may mount.
class SmallDiskTest : public AtomicFileTest {
 protected:
  void SetUp() override {
    AtomicFileTest::SetUp();
    disk = directory / "disk";
    fs::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    }
    mounted = true;
    target = disk / "Trajectoire.gif";
    WriteAll(target, kOldPicture);
  }
  void TearDown() override {
    if (mounted) umount(disk.c_str());
    AtomicFileTest::TearDown();
  }
  void ExpectOldPictureAlone() {
    EXPECT_EQ(ReadAll(target), kOldPicture) << "the earlier file was changed";
    EXPECT_EQ(NamesIn(disk), (std::vector<std::string>{"Trajectoire.gif", "filler"})) << "a stray file was left";
  }

  fs::path disk;
  bool mounted = false;
};

TEST_F(SmallDiskTest, AFullDiskKeepsTheEarlierFileAndAWriteWorksOnceThereIsRoom) {
  const fs::path filler = disk / "filler";
  {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), block.size()) && out.flush()) {
    }
  }
  EXPECT_EQ(WriteFileAtomically(target.string(), Bytes(40000, 0x33)), "No space left on device");
  ExpectOldPictureAlone();

  fs::remove(filler);
  EXPECT_EQ(WriteFileAtomically(target.string(), Bytes(40000, 0x33)), std::nullopt);
  EXPECT_EQ(ReadAll(target), Bytes(40000, 0x33));
}

TEST_F(SmallDiskTest, AReadOnlyDiskSaysSo) {
  ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
  EXPECT_EQ(WriteFileAtomically(target.string(), kNewPicture), "Read-only file system");
  EXPECT_EQ(ReadAll(target), kOldPicture);
  EXPECT_EQ(NamesIn(disk), std::vector<std::string>{"Trajectoire.gif"});
}

}  // namespace
}  // namespace trajectoire::testing
