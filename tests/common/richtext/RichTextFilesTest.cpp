/*
 * Exercises saving lines as an RTF file and loading them back, in a fresh temporary folder for
 * each test. Files are loaded either as documents, where RTF is detected, or as plain text, where
 * RTF control words stay as text. Open and create failures must raise a SystemError whose message
 * names the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/richtext/PlainTextLines.h"
#include "common/richtext/RichTextFiles.h"
#include "common/text/SystemError.h"

namespace richtext {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

class RichTextFiles : public ::testing::Test {
 protected:
  // The folder is named after the current test, so tests do not share files.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("richtext-" + std::string(::testing::UnitTest::GetInstance()
                                             ->current_test_info()
                                             ->name()));
    // Anything left by an earlier run is removed before the folder is made again.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  // Binary mode keeps line ends byte for byte, so the CR, LF and CRLF inputs reach the reader
  // unchanged.
  void WriteBytes(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string ReadBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
};

// Returns the message of a SystemError thrown by the action, or a marker text if none is thrown,
// so a missing error fails the equality check. Exceptions of other types still propagate.
template <typename Action>
std::string SystemErrorText(Action action) {
  try {
    action();
  } catch (const SystemError& e) {
    return e.what();
  }
  return "no SystemError";
}

// The lines include a brace, a backslash, a byte above 127, an empty line and a leading tab, all
// of which the RTF writer has to escape or keep.
TEST_F(RichTextFiles, SavedLinesLoadBackAsRtf) {
  const std::string path = PathOf("LsysExam.Lsys");
  const Lines lines{"Plant{", "     Iterations=1", "Caf\xE9 {\\}", "", "\tx"};
  SaveLinesAsRtf(path, lines);
  EXPECT_TRUE(ReadBytes(path).starts_with("{\\rtf1"));
  EXPECT_EQ(LoadLinesFromFile(path), lines);

  // The second save has to truncate the file, or the old paragraphs would be read back after
  // "shorter".
  SaveLinesAsRtf(path, {"shorter"});  // replaces the whole file
  EXPECT_EQ(LoadLinesFromFile(path), Lines{"shorter"});
}

TEST_F(RichTextFiles, LoadsPlainTextWhereTheFileIsNotRtf) {
  const std::string path = PathOf("plain.txt");
  WriteBytes(path, "Name=Leaf1\r\nSource=2\rPoint=0 0 0\n");
  EXPECT_EQ(LoadLinesFromFile(path), (Lines{"Name=Leaf1", "Source=2", "Point=0 0 0"}));
}

// A plain-text load does not interpret RTF, so the first line is the writer's header itself.
TEST_F(RichTextFiles, PlainTextLoadShowsTheControlWordsOfRtf) {
  const std::string path = PathOf("Manual.hlp");
  SaveLinesAsRtf(path, {"Help"});
  const Lines lines = LoadPlainTextLinesFromFile(path);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.front().starts_with("{\\rtf1\\ansi"));
  EXPECT_EQ(lines, PlainTextToLines(ReadBytes(path)));
}

TEST_F(RichTextFiles, MissingFileRaisesTheOpenError) {
  const std::string path = PathOf("missing.Lsys");
  EXPECT_EQ(SystemErrorText([&] { LoadLinesFromFile(path); }), "Cannot open file " + path);
  EXPECT_EQ(SystemErrorText([&] { LoadPlainTextLinesFromFile(path); }),
            "Cannot open file " + path);
}

// The parent folder does not exist, so creating the file fails.
TEST_F(RichTextFiles, UncreatableFileRaisesTheCreateError) {
  const std::string path = PathOf("no-such-folder/lib.txt");
  EXPECT_EQ(SystemErrorText([&] { SaveLinesAsRtf(path, {"x"}); }),
            "Cannot create file " + path);
}

}  // namespace
}  // namespace richtext
