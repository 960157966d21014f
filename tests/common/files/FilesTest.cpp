/*
 * Tests the files module: WriteFileReplacing writes bytes by replacing the target whole,
 * ReadFileBytes and ReadStampedFileBytes read them back, and StampOfFile reports a stamp that
 * tells one written file from another. Each test works in its own folder, made by mkdtemp in SetUp
 * and removed in TearDown. TearDown first gives the owner full rights back, so tests that take
 * them away still clean up. Failures are checked by the exact text of the SystemError they throw,
 * including how paths are decoded and shortened. Listing the folder afterwards shows that no
 * temporary file was left behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "common/files/Files.h"
#include "common/text/SystemError.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "files-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // Some tests take write rights away from the folder, and remove_all needs them back to delete
    // its entries. The error_code overloads keep cleanup from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }
  template <class F>
  static std::string ErrorOf(F&& f) {
    try {
      f();
    } catch (const SystemError& e) {
      return e.what();
    }
    return "(no error)";
  }

  fs::path dir_;
};

// Every byte value, then CR, LF, LF, CR, so that any rewriting of line ends would show, then
// 100000 more bytes: 100260 bytes in all.
const std::string kAllBytes = [] {
  std::string s;
  for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
  return s + "\r\n\n\r" + std::string(100000, 'x');
}();

TEST_F(FilesTest, WrittenBytesReadBackExactly) {
  // The empty case rewrites a.bin with zero bytes. A missing file would throw rather than read
  // back as empty.
  for (const std::string& bytes : {kAllBytes, std::string()}) {
    files::WriteFileReplacing(Path("a.bin"), bytes);
    EXPECT_EQ(files::ReadFileBytes(Path("a.bin")), bytes);
  }
  EXPECT_EQ(Names(), std::set<std::string>{"a.bin"});  // no temporary left
}

// The stamp a write returns is the file's as it then lies on disk, and the
// same bytes written again make another file with another stamp.
TEST_F(FilesTest, StampsTellTheFileWrittenOrReadFromAnyOther) {
  const std::string p = Path("a.txt");
  const files::FileStamp written = files::WriteFileReplacing(p, "one");
  EXPECT_EQ(files::StampOfFile(p), written);
  EXPECT_EQ(written.Size, 3);
  const files::StampedBytes read = files::ReadStampedFileBytes(p);
  EXPECT_EQ(read.Bytes, "one");
  EXPECT_EQ(read.Stamp, written);
  fs::create_symlink(p, Path("link.txt"));
  EXPECT_EQ(files::StampOfFile(Path("link.txt")), written) << "a link has the stamp of its file";

  const files::FileStamp again = files::WriteFileReplacing(p, "one");
  EXPECT_NE(again, written);
  EXPECT_EQ(files::StampOfFile(p), again);

  fs::create_directory(Path("folder"));
  // For a missing path or a folder, StampOfFile gives no stamp rather than throwing.
  EXPECT_EQ(files::StampOfFile(Path("missing.txt")), std::nullopt);
  EXPECT_EQ(files::StampOfFile(Path("folder")), std::nullopt);
}

TEST_F(FilesTest, ReplacesALongerFileWhole) {
  Put("a.txt", std::string(5000, 'o'));
  files::WriteFileReplacing(Path("a.txt"), "new");
  EXPECT_EQ(files::ReadFileBytes(Path("a.txt")), "new");
  EXPECT_EQ(Names(), std::set<std::string>{"a.txt"});
}

TEST_F(FilesTest, ReadsAtMostTheBytesAsked) {
  Put("a.bin", kAllBytes);
  // The limits are 0, 3, the exact size and one past it. The result is the first min(most, size)
  // bytes, so asking for more than the file holds returns it whole.
  for (const std::size_t most : {std::size_t{0}, std::size_t{3}, kAllBytes.size(), kAllBytes.size() + 1}) {
    EXPECT_EQ(files::ReadFileBytes(Path("a.bin"), most), kAllBytes.substr(0, most));
  }
  // A device that never ends.
  EXPECT_EQ(files::ReadFileBytes("/dev/zero", 200000), std::string(200000, '\0'));
}

TEST_F(FilesTest, ReadErrorsNameThePath) {
  fs::create_directory(Path("folder"));
  // The empty path also fails to open, and its message ends right after "Cannot open file ".
  for (const std::string& p : {Path("missing.txt"), Path("folder"), std::string()}) {
    EXPECT_EQ(ErrorOf([&] { files::ReadFileBytes(p); }), "Cannot open file " + p);
  }
}

TEST_F(FilesTest, AReadThatFailsAfterTheOpenIsAFailedLoad) {
  // This file opens, but reading its first bytes fails (nothing is mapped at 0).
  EXPECT_EQ(ErrorOf([] { files::ReadFileBytes("/proc/self/mem"); }), "Failed to Load Stream");
}

TEST_F(FilesTest, PathsInMessagesAreDecodedFromUtf8) {
  fs::create_directory(Path("D\xC3\xBCsseldorf"));
  // The expected text holds the folder name's two-byte UTF-8 sequence as a single byte, so
  // messages show the path decoded rather than as raw UTF-8.
  const std::string shown = dir_.string() + "/D\xFCsseldorf/a.txt";
  EXPECT_EQ(ErrorOf([&] { files::ReadFileBytes(Path("D\xC3\xBCsseldorf/a.txt")); }), "Cannot open file " + shown);
  EXPECT_EQ(ErrorOf([&] { files::WriteFileReplacing(Path("D\xC3\xBCsseldorf/no/a.txt"), "x"); }),
            "Cannot create file " + dir_.string() + "/D\xFCsseldorf/no/a.txt");
  // A name that is not UTF-8 shows byte for byte.
  EXPECT_EQ(ErrorOf([&] { files::ReadFileBytes(Path("\xFC.txt")); }), "Cannot open file " + Path("\xFC.txt"));
}

// A path is decoded first and then shortened, so that no character is cut
// in two and the count is of characters.
TEST_F(FilesTest, LongPathsInMessagesAreShortened) {
  const std::string utf8Name = [] {
    std::string s;
    // 150 two-byte sequences make 300 bytes but 150 characters, so the shortening must count 150
    // characters.
    for (int i = 0; i < 150; ++i) s += "\xC3\xBC";
    return s;
  }();
  // Mirrors the shortening rule. Text of up to 100 characters stays as it is; longer text keeps
  // its first 100 and adds its length, so a 250-character path becomes 100 characters plus "...
  // (250 characters)".
  const auto shown = [](const std::string& path) {
    return path.size() <= 100 ? path : path.substr(0, 100) + "... (" + std::to_string(path.size()) + " characters)";
  };
  struct Case {
    const char* what;
    std::string path;   // as given
    std::string text;   // as a message quotes it, before shortening
  };
  // Each text field is the path as it reads once decoded. The UTF-8 name becomes 150 single bytes,
  // while a name that is not UTF-8 is kept as it stands.
  const Case cases[] = {
      {"short", Path("a.txt"), Path("a.txt")},
      {"long", Path(std::string(200, 'l')), Path(std::string(200, 'l'))},
      {"long UTF-8", Path(utf8Name), Path(std::string(150, '\xFC'))},
      {"long, not UTF-8", Path(std::string(150, '\xFC')), Path(std::string(150, '\xFC'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf([&] { files::ReadFileBytes(c.path); }), "Cannot open file " + shown(c.text));
    // Writing through a missing folder below the path gives the create error, and the suffix is
    // shortened together with the rest of the path.
    EXPECT_EQ(ErrorOf([&] { files::WriteFileReplacing(c.path + "/no/a.txt", "x"); }),
              "Cannot create file " + shown(c.text + "/no/a.txt"));
  }
}

TEST_F(FilesTest, MissingFolderCannotBeCreatedInto) {
  const std::string p = Path("nowhere/a.txt");
  EXPECT_EQ(ErrorOf([&] { files::WriteFileReplacing(p, "x"); }), "Cannot create file " + p);
  // A failed create leaves nothing behind, not even the folder named in the path.
  EXPECT_TRUE(Names().empty());
}

TEST_F(FilesTest, AFolderIsNeverReplaced) {
  fs::create_directory(Path("sub"));
  Put("sub/inside.txt", "keep");
  const std::string p = Path("sub");
  // A folder at the target path is refused with the create error, and its contents survive.
  EXPECT_EQ(ErrorOf([&] { files::WriteFileReplacing(p, "x"); }), "Cannot create file " + p);
  EXPECT_EQ(files::ReadFileBytes(Path("sub/inside.txt")), "keep");
  EXPECT_EQ(Names(), std::set<std::string>{"sub"});
}

TEST_F(FilesTest, FailureLeavesTheOldFileAndNoTemporary) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  Put("a.txt", "old");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);  // no new files here
  const std::string p = Path("a.txt");
  // With no write right on the folder, nothing new can be made there, so the error is the create
  // error and a.txt keeps its old bytes.
  EXPECT_EQ(ErrorOf([&] { files::WriteFileReplacing(p, "new"); }), "Cannot create file " + p);
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(files::ReadFileBytes(p), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"a.txt"});
}

TEST_F(FilesTest, WriteErrorLeavesTheOldFileAndNoTemporary) {
  Put("a.txt", "old");
  const std::string p = Path("a.txt");
  // The write fails after the temporary was made.
  EXPECT_TRUE(PassesUnderFileSizeLimit(1000, [&] {
    return ErrorOf([&] { files::WriteFileReplacing(p, kAllBytes); }) == "Failed to Save Stream";
  }));
  EXPECT_EQ(files::ReadFileBytes(p), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"a.txt"});
}

TEST_F(FilesTest, ReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  Put("a.txt", "old");
  // The folder still allows new files, but a target without owner write is refused with the create
  // error and keeps its bytes.
  fs::permissions(Path("a.txt"), fs::perms::owner_read);
  EXPECT_EQ(ErrorOf([&] { files::WriteFileReplacing(Path("a.txt"), "new"); }),
            "Cannot create file " + Path("a.txt"));
  EXPECT_EQ(files::ReadFileBytes(Path("a.txt")), "old");
}

TEST_F(FilesTest, ReplacementKeepsPermissionsAndNewFilesFollowTheUmask) {
  Put("a.txt", "old");
  ::chmod(Path("a.txt").c_str(), 0640);
  files::WriteFileReplacing(Path("a.txt"), "new");
  struct stat st {};
  ASSERT_EQ(::stat(Path("a.txt").c_str(), &st), 0);
  // Replacing keeps the existing file's mode, 0640, rather than taking a mode from the umask.
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // Under umask 022 a new file gets 0644: 0666 with the group and other write bits cleared.
  const mode_t saved = ::umask(022);
  files::WriteFileReplacing(Path("b.txt"), "new");
  ::umask(saved);
  ASSERT_EQ(::stat(Path("b.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(FilesTest, WritingThroughALinkReplacesItsTarget) {
  Put("real.txt", "old");
  fs::create_symlink(Path("real.txt"), Path("link.txt"));
  files::WriteFileReplacing(Path("link.txt"), "new");
  // The link stays a link and its target gets the new bytes, so replacement acts on the resolved
  // path, not on the link itself.
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(files::ReadFileBytes(Path("real.txt")), "new");
}

TEST_F(FilesTest, RelativeNamesAreInTheCurrentFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  files::WriteFileReplacing("plain.txt", "here");
  const std::string read = files::ReadFileBytes("plain.txt");
  // The old folder is restored before the expectations, so they and TearDown run from where the
  // test started.
  fs::current_path(before);
  EXPECT_EQ(read, "here");
  EXPECT_EQ(Names(), std::set<std::string>{"plain.txt"});
}

}  // namespace
