/*
 * Tests how a picture's bytes reach the disk. WriteFileAtomically replaces a file whole or, on
 * failure, leaves the earlier file as it was with nothing left beside it, and returns the system's
 * error text. CheckCanWrite must give the same refusal before any work is done. Each
 * AtomicFileTest gets its own temporary directory holding an earlier picture. FailingCalls and
 * TemporaryNames wrap the system FileCalls, to make one step fail or to note the temporary's name.
 * The fixtures further down cover symbolic links, other users (through a child process that runs
 * as nobody), FIFOs, standard output, devices, and a small tmpfs that is full or read-only. The
 * tests that need root skip themselves otherwise.
 */
#include "picture_files/atomic_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "picture_files/output_file.h"
#include "picture_files/save_picture.h"
#include "support/fifo_reader.h"

namespace trajectoire::testing {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// The sizes and byte values differ, so neither an untouched file nor a half-written one can pass
// for the other picture.
const Bytes kOldPicture(300, 0x11);
const Bytes kNewPicture(5000, 0x22);

// The user and group nobody and nogroup of Debian.
constexpr uid_t kNobody = 65534;

// A file that cannot be opened reads as no bytes at all.
Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // An ASSERT inside a helper returns only from the helper, so the calling test goes on after a
  // failure here.
  ASSERT_TRUE(out.good()) << "cannot prepare " << path;
}

std::vector<std::string> NamesIn(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
  // Sorted, so that the listings can be compared whatever order the directory gives. Dangling
  // links are listed as well.
  std::sort(names.begin(), names.end());
  return names;
}

// A directory of its own for each test, holding an earlier picture.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the Xs inside the string's own buffer, so `name` then holds the real
    // directory.
    std::string name = (fs::temp_directory_path() / "atomic-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    directory = name;
    target = directory / "Trajectoire.gif";
    WriteAll(target, kOldPicture);
  }
  // Removes everything, whatever the test left, because remove_all does not stop at failures of
  // the code under test.
  void TearDown() override { fs::remove_all(directory); }

  // What a failed write must leave: the earlier file as it was and nothing beside it.
  void ExpectOldPictureAlone() {
    EXPECT_EQ(ReadAll(target), kOldPicture) << "the earlier file was changed";
    // The whole listing is compared, so any temporary left behind fails the test.
    EXPECT_EQ(NamesIn(directory), std::vector<std::string>{"Trajectoire.gif"}) << "a stray file was left";
  }

  fs::path directory;
  fs::path target;
};

// The system's own calls, but for the one that is made to fail.
class FailingCalls final : public FileCalls {
 public:
  enum class Step { CreateTemporary, OpenExisting, Write, Flush, Close, Rename };
  FailingCalls(Step step, int error) : step_(step), error_(error) {}

  int CreateTemporary(std::string& pathTemplate) override {
    // Each call goes through to the system unless it is the chosen step. Fail then sets errno, so
    // the code under test reads it as a real failure.
    return Fail(Step::CreateTemporary) ? -1 : system_.CreateTemporary(pathTemplate);
  }
  int OpenExisting(const std::string& path) override {
    return Fail(Step::OpenExisting) ? -1 : system_.OpenExisting(path);
  }
  long Write(int descriptor, const std::uint8_t* bytes, std::size_t count) override {
    // A first short write goes through, as on a disk that fills up midway.
    if (step_ == Step::Write && !wroteOnce_) {
      // Only the first Write is shortened. With 5000 bytes it writes 2500, and the error comes
      // only when the writer calls again for the remaining 2500.
      wroteOnce_ = true;
      return system_.Write(descriptor, bytes, count / 2);
    }
    return Fail(Step::Write) ? -1 : system_.Write(descriptor, bytes, count);
  }
  int Flush(int descriptor) override { return Fail(Step::Flush) ? -1 : system_.Flush(descriptor); }
  int Close(int descriptor) override {
    // The descriptor is really closed before -1 is reported, so it is released just as a failed
    // close releases it.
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
  // Every call not made to fail goes to the shared object that SystemFileCalls returns.
  FileCalls& system_ = SystemFileCalls();
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeWithTheModeOfANewFile) {
  // 0640 differs from anything the umask gives, so keeping it shows that the mode was copied from
  // the replaced file.
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  EXPECT_EQ(WriteFileAtomically(target.string(), kNewPicture), std::nullopt);
  EXPECT_EQ(ReadAll(target), kNewPicture);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640)) << "the replaced file's mode is kept";

  const fs::path fresh = directory / "fresh.gif";
  // With umask 022 a new file gets 0666 & ~022 = 0644. The old mask is restored right after, so
  // other tests are not affected.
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
// Lets gtest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailureAtEachStepTest : public AtomicFileTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureAtEachStepTest, LeavesTheEarlierFileAndSaysWhy) {
  FailingCalls calls(GetParam().step, GetParam().error);
  const auto reason = WriteFileAtomically(target.string(), kNewPicture, calls);
  ASSERT_TRUE(reason.has_value()) << "a failure was reported as success";
  // The text must be the error of the step that failed, not the errno left by some later cleanup
  // call.
  EXPECT_EQ(*reason, std::strerror(GetParam().error));
  ExpectOldPictureAlone();
}

// OpenExisting is missing here because it is tested in SpecialFileFailureTest, where the target is
// a FIFO.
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
            "The directory \"" + gone.string() + "\" does not exist.");

  // The working directory is saved so that it can be restored. Otherwise the tests after this one
  // would run inside a removed directory.
  const fs::path before = fs::current_path();
  fs::create_directory(gone);
  fs::current_path(gone);
  fs::remove(gone);
  EXPECT_EQ(WriteFileAtomically("Trajectoire.gif", kNewPicture), "The current directory no longer exists.");
  // With the current directory gone, FullPath cannot resolve a relative name and gives it back as
  // it was. Once the directory is restored, it prefixes it.
  EXPECT_EQ(FullPath("Trajectoire.gif"), "Trajectoire.gif");
  fs::current_path(before);
  EXPECT_EQ(FullPath("Trajectoire.gif"), (before / "Trajectoire.gif").string());
}

TEST_F(AtomicFileTest, APictureThatCannotBeEncodedWritesNothing) {
  // A picture 257 pixels wide and 1 high, each pixel a different colour: one more than a GIF
  // palette of 256 entries can hold.
  Picture tooManyColours{257, 1, {}};
  for (Colour colour = 0; colour < 257; ++colour) tooManyColours.pixels.push_back(colour);
  const auto reason = SavePicture(tooManyColours, target.string());
  ASSERT_TRUE(reason.has_value());
  EXPECT_EQ(reason->what, WriteFailure::Case::NotEncodable) << *reason;
  ExpectOldPictureAlone();
}

// Links are followed to the file they point to, which is replaced where it
// lies; the links stay links. A link that points nowhere makes its file.
struct LinkCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> links;  // name in the test's folder, what it points to
  bool targetExists;
};
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class LinkTest : public AtomicFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, TheFileLinkedToIsReplacedAndTheLinksStay) {
  const fs::path elsewhere = directory / "elsewhere";
  fs::create_directory(elsewhere);
  const fs::path real = elsewhere / "real.gif";
  // When targetExists is false the links dangle, and the write must create real.gif.
  if (GetParam().targetExists) WriteAll(real, kOldPicture);
  fs::remove(target);
  for (const auto& [link, pointsTo] : GetParam().links) {
    // "@" stands for the test's folder, which only exists once the test runs.
    const std::string to = pointsTo[0] == '@' ? (directory / (pointsTo + 1)).string() : pointsTo;
    fs::create_symlink(to, directory / link);
  }
  const fs::path first = directory / GetParam().links.front().first;
  // The expected listings are taken before the write. A dangling link's file is expected to appear
  // next to the other names.
  const std::vector<std::string> namesBesideTheLink = NamesIn(directory);
  std::vector<std::string> namesBesideTheFile = NamesIn(elsewhere);
  if (!GetParam().targetExists) namesBesideTheFile.push_back("real.gif");
  std::sort(namesBesideTheFile.begin(), namesBesideTheFile.end());

  // The write goes through the first link. In ChainOfRelativeLinks each relative link resolves
  // against its own folder, so elsewhere/step.gif leads to elsewhere/real.gif.
  ASSERT_EQ(WriteFileAtomically(first.string(), kNewPicture), std::nullopt);
  for (const auto& [link, pointsTo] : GetParam().links) {
    EXPECT_TRUE(fs::is_symlink(directory / link)) << link << " is no longer a link";
  }
  EXPECT_EQ(ReadAll(real), kNewPicture) << "the file linked to";
  EXPECT_EQ(NamesIn(elsewhere), namesBesideTheFile) << "a stray file beside the file linked to";
  EXPECT_EQ(NamesIn(directory), namesBesideTheLink) << "a stray file beside the link";
}

INSTANTIATE_TEST_SUITE_P(Links, LinkTest,
                         ::testing::Values(LinkCase{"ToAnotherFolder", {{"link.gif", "@elsewhere/real.gif"}}, true},
                                           LinkCase{"ChainOfRelativeLinks",
                                                    {{"link.gif", "hop.gif"},
                                                     {"hop.gif", "elsewhere/step.gif"},
                                                     {"elsewhere/step.gif", "real.gif"}},
                                                    true},
                                           LinkCase{"PointingNowhere", {{"link.gif", "elsewhere/real.gif"}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the check before the work says, the write says at the end, and it
// changes nothing: `file` and `reason` with the test's folder as "@".
struct RefusalCase {
  const char* name;
  const char* file;
  const char* reason;
  // Builds the situation to be refused, inside the test's folder.
  std::function<void(const fs::path& directory)> prepare;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public AtomicFileTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, TheCheckBeforeAndTheWriteSayTheSame) {
  GetParam().prepare(directory);
  const auto resolve = [&](std::string text) {
    // Only the first "@" is replaced, which is enough for every case below.
    if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, directory.string());
    return text;
  };
  const std::string file = resolve(GetParam().file);
  const std::vector<std::string> before = NamesIn(directory);
  EXPECT_EQ(CheckCanWrite(file), resolve(GetParam().reason)) << "checked before the work";
  EXPECT_EQ(WriteFileAtomically(file, kNewPicture), resolve(GetParam().reason)) << "the write itself";
  // Refusing must neither create a file nor remove one.
  EXPECT_EQ(NamesIn(directory), before) << "a file was made or removed";
  EXPECT_EQ(ReadAll(target), kOldPicture) << "the earlier file was changed";
}

// The prepare step for cases whose situation needs no setup.
void Nothing(const fs::path&) {}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        // Refused to root as well: every write bit was taken away on purpose.
        RefusalCase{"NoWritePermission", "@/Trajectoire.gif", "Permission denied",
                    [](const fs::path& d) { fs::permissions(d / "Trajectoire.gif", fs::perms(0444)); }},
        RefusalCase{"AMissingFolder", "@/gone/throw.gif", "The directory \"@/gone\" does not exist.", Nothing},
        RefusalCase{"ALinkIntoAMissingFolder", "@/link.gif", "The directory \"@/gone\" does not exist.",
                    [](const fs::path& d) { fs::create_symlink("gone/throw.gif", d / "link.gif"); }},
        RefusalCase{"AFolder", "@", "Is a directory", Nothing},
        RefusalCase{"AFileAsAFolder", "@/Trajectoire.gif/throw.gif", "Not a directory", Nothing},
        RefusalCase{"ALoopOfLinks", "@/one.gif", "Too many levels of symbolic links",
                    [](const fs::path& d) {
                      // Two links pointing at each other, so resolving either one never ends.
                      fs::create_symlink("two.gif", d / "one.gif");
                      fs::create_symlink("one.gif", d / "two.gif");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, TheCheckBeforeTheWorkAcceptsWhatCanBeWritten) {
  EXPECT_EQ(CheckCanWrite(target.string()), std::nullopt) << "an earlier file";
  EXPECT_EQ(CheckCanWrite((directory / "fresh.gif").string()), std::nullopt) << "a new file";
  // "-" stands for standard output and is accepted without touching the folder.
  EXPECT_EQ(CheckCanWrite("-"), std::nullopt) << "standard output";
  EXPECT_EQ(NamesIn(directory), std::vector<std::string>{"Trajectoire.gif"}) << "checking wrote something";
}

// The system's calls, noting the name each temporary is made under.
class TemporaryNames final : public FileCalls {
 public:
  int CreateTemporary(std::string& pathTemplate) override {
    // The name is noted before the call, so it holds the template as the code under test built it.
    names.push_back(fs::path(pathTemplate).filename().string());
    return system_.CreateTemporary(pathTemplate);
  }
  int OpenExisting(const std::string& path) override { return system_.OpenExisting(path); }
  long Write(int descriptor, const std::uint8_t* bytes, std::size_t count) override {
    return system_.Write(descriptor, bytes, count);
  }
  int Flush(int descriptor) override { return system_.Flush(descriptor); }
  int Close(int descriptor) override { return system_.Close(descriptor); }
  int Rename(const std::string& from, const std::string& to) override { return system_.Rename(from, to); }

  std::vector<std::string> names;

 private:
  FileCalls& system_ = SystemFileCalls();
};

// Whether no UTF-8 character is cut short at the end of `text`.
bool EndsOnAWholeCharacter(const std::string& text) {
  std::size_t lead = text.size();
  while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead == 0) return text.empty();
  const auto first = static_cast<unsigned char>(text[lead - 1]);
  const std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
  return text.size() - (lead - 1) == length;
}

// The temporary's name fits wherever the target's does, cut between
// characters, never inside one.
TEST_F(AtomicFileTest, NamesAsLongAsTheSystemTakesCanBeWritten) {
  std::string accented;
  // 254 bytes of two-byte characters plus "g" make 255, so cutting at a fixed byte count would
  // land inside an é.
  for (int i = 0; i < 127; ++i) accented += "\xc3\xa9";  // 127 times e acute, 254 bytes
  // 255 bytes is the longest file name most Linux file systems take. The shorter names leave a
  // little room, or none, for what is added to the temporary.
  for (const std::string& name :
       {std::string(248, 'a'), std::string(251, 'b'), std::string(255, 'c'), accented + "g"}) {
    const fs::path file = directory / name;
    TemporaryNames calls;
    ASSERT_EQ(WriteFileAtomically(file.string(), kNewPicture, calls), std::nullopt) << name.size() << " bytes";
    EXPECT_EQ(ReadAll(file), kNewPicture);
    EXPECT_EQ(NamesIn(directory), (std::vector<std::string>{"Trajectoire.gif", name})) << "a stray file";
    ASSERT_EQ(calls.names.size(), 1u);
    const std::string temporary = calls.names[0];
    EXPECT_LE(temporary.size(), 255u) << temporary;
    // The check runs on all but the last 7 bytes of the recorded name.
    EXPECT_TRUE(EndsOnAWholeCharacter(temporary.substr(0, temporary.size() - 7))) << temporary;
    fs::remove(file);
  }
}

// Runs `write` as the user nobody, in a child process that gives up root, and
// returns what it says. Only root can set up another user's files.
std::optional<std::string> AsNobody(const std::function<WriteResult()>& write) {
  int channel[2];
  // The protocol: no bytes mean success, and "!" followed by a text means a refusal. This keeps an
  // empty reason apart from success.
  if (pipe(channel) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    // Supplementary groups and the group must be dropped before the user: once setuid has given up
    // root, the other two calls are no longer allowed.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    const auto reason = write();
    // Built by appending: GCC 12 warns of a false overlap in "!" + text.
    std::string message;
    if (reason) message.append("!").append(English(*reason));
    // _exit skips the exit handlers and the stdio buffers copied from the test process. Exit code
    // 2 means root could not be given up, and 3 means the message was cut short.
    _exit(::write(channel[1], message.data(), message.size()) == static_cast<ssize_t>(message.size()) ? 0 : 3);
  }
  // The parent closes its write end, so the read below sees end of file when the child exits
  // instead of blocking.
  close(channel[1]);
  std::string message;
  char buffer[512];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, got);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the child running as nobody failed");
  if (message.empty()) return std::nullopt;
  return message.substr(1);
}

struct OtherUserCase {
  const char* name;
  fs::perms folder;
  uid_t owner;  // of the earlier file, whose mode is 0644
  const char* file;
};
void PrintTo(const OtherUserCase& c, std::ostream* out) { *out << c.name; }

class OtherUserTest : public AtomicFileTest, public ::testing::WithParamInterface<OtherUserCase> {};

TEST_P(OtherUserTest, AFileOrFolderTheUserMayNotWriteIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const OtherUserCase c = GetParam();
  // The folder belongs to root, because the test runs as root. Its mode decides whether nobody may
  // create files in it.
  fs::permissions(directory, c.folder);
  ASSERT_EQ(chown(target.c_str(), c.owner, c.owner), 0);
  const std::string file = (directory / c.file).string();
  EXPECT_EQ(AsNobody([&] { return CheckCanWrite(file); }), "Permission denied") << "checked before the work";
  EXPECT_EQ(AsNobody([&] { return WriteFileAtomically(file, kNewPicture); }), "Permission denied");
  ExpectOldPictureAlone();
}

// In the first case nobody may not write root's 0644 file. In the second it may not create a file
// in a 0755 folder. In the third it owns a file it may write, but the folder around it is closed
// to it, and that too must be refused.
INSTANTIATE_TEST_SUITE_P(
    Users, OtherUserTest,
    ::testing::Values(OtherUserCase{"AnotherUsersFileInASharedFolder", fs::perms(0777), 0, "Trajectoire.gif"},
                      OtherUserCase{"AFolderWithoutWritePermission", fs::perms(0755), kNobody, "fresh.gif"},
                      OtherUserCase{"ItsOwnFileInAFolderItMayNotWrite", fs::perms(0755), kNobody, "Trajectoire.gif"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, RootReplacingAnotherUsersFileKeepsItsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can replace another user's file";
  ASSERT_EQ(chown(target.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(WriteFileAtomically(target.string(), kNewPicture), std::nullopt);
  // stat, rather than std::filesystem, is used because the owner and group are only found in
  // struct stat.
  struct stat replaced {};
  ASSERT_EQ(stat(target.c_str(), &replaced), 0);
  EXPECT_EQ(replaced.st_uid, kNobody) << "the owner became root";
  EXPECT_EQ(replaced.st_gid, kNobody) << "the group changed";
  EXPECT_EQ(replaced.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadAll(target), kNewPicture);
}

class FifoTest : public AtomicFileTest {
 protected:
  void SetUp() override {
    AtomicFileTest::SetUp();
    fifo = directory / "pipe.gif";
    // The FIFO is created with a name like the picture's, in the test's folder.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0) << std::strerror(errno);
  }
  void ExpectStillAFifo() {
    EXPECT_TRUE(fs::is_fifo(fifo)) << "the FIFO was replaced";
    EXPECT_EQ(NamesIn(directory), (std::vector<std::string>{"Trajectoire.gif", "pipe.gif"})) << "a stray file";
  }

  fs::path fifo;
  // More than a pipe holds, so that the writer waits for its reader.
  const Bytes kLargePicture = Bytes(1 << 20, 0x44);
};

TEST_F(FifoTest, IsWrittenIntoWhileItsReaderReads) {
  FifoReader reader(fifo);
  EXPECT_EQ(CheckCanWrite(fifo.string()), std::nullopt);
  // The write must go into the FIFO itself rather than replace it with a regular file.
  EXPECT_EQ(WriteFileAtomically(fifo.string(), kLargePicture), std::nullopt);
  EXPECT_EQ(reader.Received(), kLargePicture);
  ExpectStillAFifo();
}

TEST_F(FifoTest, WithoutAReaderItSaysSoAtOnce) {
  EXPECT_EQ(CheckCanWrite(fifo.string()), std::nullopt) << "a reader may come while the work goes on";
  // With no reader, the write must return at once with this text instead of waiting for one.
  EXPECT_EQ(WriteFileAtomically(fifo.string(), kNewPicture), "No program is reading from the pipe.");
  ExpectStillAFifo();
}

TEST_F(FifoTest, AReaderThatGoesAwayFailsTheWriteNotTheProgram) {
  FifoReader reader(fifo, 4096);
  // The test process must survive the reader going away midway and get the error text back as a
  // result.
  EXPECT_EQ(WriteFileAtomically(fifo.string(), kLargePicture), "Broken pipe");
  EXPECT_LT(reader.Received().size(), kLargePicture.size());
  ExpectStillAFifo();
}

class SpecialFileFailureTest : public FifoTest, public ::testing::WithParamInterface<FailureCase> {};

// The picture fits in the pipe, so the reader need only be there.
TEST_P(SpecialFileFailureTest, SaysWhy) {
  // O_NONBLOCK lets this read end open without waiting for a writer. Holding it open is what lets
  // the write's own open succeed.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  FailingCalls calls(GetParam().step, GetParam().error);
  EXPECT_EQ(WriteFileAtomically(fifo.string(), kNewPicture, calls), std::strerror(GetParam().error));
  close(reader);
  ExpectStillAFifo();
}

// A special file is opened where it is, not replaced, so the steps are opening, writing and
// closing: no temporary, no flush, no rename.
INSTANTIATE_TEST_SUITE_P(Steps, SpecialFileFailureTest,
                         ::testing::Values(FailureCase{"Open", FailingCalls::Step::OpenExisting, EACCES},
                                           FailureCase{"Write", FailingCalls::Step::Write, ENOSPC},
                                           FailureCase{"Close", FailingCalls::Step::Close, EIO}),
                         [](const auto& info) { return std::string(info.param.name); });

// Standard output swapped for another descriptor while the test looks.
class StandardOutputSwapped {
 public:
  explicit StandardOutputSwapped(int descriptor) : saved_(dup(STDOUT_FILENO)) {
    // Flushes first, so nothing buffered for the real standard output ends up in the swapped
    // descriptor. The constructor keeps a duplicate, and the destructor puts it back.
    std::fflush(stdout);
    dup2(descriptor, STDOUT_FILENO);
  }
  ~StandardOutputSwapped() {
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

TEST(StandardOutputTest, TakesTheBytesForTheNameDashAndSaysWhenItCannot) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  {
    const StandardOutputSwapped swapped(pipeEnds[1]);
    EXPECT_EQ(CheckCanWrite("-"), std::nullopt);
    EXPECT_EQ(WriteOutput("-", kNewPicture), std::nullopt);
  }
  // The write end is closed before reading, so a read cannot block if fewer bytes came.
  close(pipeEnds[1]);
  // One byte more than expected, so any extra byte written would show up as a longer read.
  Bytes received(kNewPicture.size() + 1);
  EXPECT_EQ(read(pipeEnds[0], received.data(), received.size()), static_cast<ssize_t>(kNewPicture.size()));
  received.resize(kNewPicture.size());
  EXPECT_EQ(received, kNewPicture);
  close(pipeEnds[0]);

  // A descriptor open only for reading, so any write through it fails with EBADF.
  const int readOnly = open("/proc/self/exe", O_RDONLY);
  {
    const StandardOutputSwapped swapped(readOnly);
    EXPECT_EQ(CheckCanWrite("-"), "Bad file descriptor") << "standard output opened for reading only";
    EXPECT_EQ(WriteOutput("-", kNewPicture), "Bad file descriptor");
  }
  close(readOnly);
}

// A real file system of 64 KiB, which only root may mount.
class SmallDiskTest : public AtomicFileTest {
 protected:
  void SetUp() override {
    AtomicFileTest::SetUp();
    disk = directory / "disk";
    fs::create_directory(disk);
    // Mounting needs root. Without it, the whole fixture is skipped rather than failed.
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    }
    mounted = true;
    // The earlier picture is moved onto the small disk, which is where these tests write.
    target = disk / "Trajectoire.gif";
    WriteAll(target, kOldPicture);
  }
  void TearDown() override {
    // Unmounts before the folder is removed, because a mount point still in use cannot be removed.
    if (mounted) umount(disk.c_str());
    AtomicFileTest::TearDown();
  }
  // Hides the base check, because the filler file is expected to remain beside the earlier
  // picture.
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
    // Writes 4 KiB blocks until a write or a flush fails, which leaves the 64 KiB disk full.
    while (out.write(block.data(), block.size()) && out.flush()) {
    }
  }
  EXPECT_EQ(WriteFileAtomically(target.string(), Bytes(40000, 0x33)), "No space left on device");
  ExpectOldPictureAlone();

  fs::remove(filler);
  // 40000 bytes fit once the filler is gone, though not together with it.
  EXPECT_EQ(WriteFileAtomically(target.string(), Bytes(40000, 0x33)), std::nullopt);
  EXPECT_EQ(ReadAll(target), Bytes(40000, 0x33));
}

TEST_F(SmallDiskTest, AReadOnlyDiskSaysSo) {
  // Remounts the same disk read-only, so the earlier file stays in place for the checks.
  ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
  EXPECT_EQ(CheckCanWrite(target.string()), "Read-only file system") << "checked before the work";
  EXPECT_EQ(CheckCanWrite((disk / "fresh.gif").string()), "Read-only file system") << "checked before the work";
  EXPECT_EQ(WriteFileAtomically(target.string(), kNewPicture), "Read-only file system");
  EXPECT_EQ(ReadAll(target), kOldPicture);
  EXPECT_EQ(NamesIn(disk), std::vector<std::string>{"Trajectoire.gif"});
}

// Devices made on the small disk, as /dev/null and /dev/full are: written
// into, and still devices after.
TEST_F(SmallDiskTest, ADeviceIsWrittenIntoAndStaysADevice) {
  const struct {
    const char* name;
    unsigned minor;
    std::optional<std::string> reason;
  } devices[] = {{"null", 3, std::nullopt}, {"full", 7, "No space left on device"}};
  for (const auto& device : devices) {
    const fs::path node = disk / device.name;
    // Character devices with major number 1: the null device accepts every byte, and the full
    // device refuses every write with ENOSPC.
    ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, device.minor)), 0) << std::strerror(errno);
    EXPECT_EQ(CheckCanWrite(node.string()), std::nullopt) << device.name;
    EXPECT_EQ(WriteFileAtomically(node.string(), kNewPicture), device.reason) << device.name;
    EXPECT_TRUE(fs::is_character_file(node)) << device.name << " was replaced";
  }
  // Writing into the devices must leave no temporary on the disk.
  EXPECT_EQ(NamesIn(disk), (std::vector<std::string>{"Trajectoire.gif", "full", "null"})) << "a stray file";
}

}  // namespace
}  // namespace trajectoire::testing
