/*
 * Runs the editor's leaf library commands against real files in a temporary folder, with every
 * dialog answered from a script. Save asks for a leaf name and a file, appends the grid as a block
 * to the library in memory and writes the whole library as RTF. Before replacing a file that is
 * not, unchanged, the one this library last saved or opened, it asks a question. Open reads an RTF
 * or plain-text library, parses its leaves and lists their names; ChooseLeaf loads one into the
 * grid, and ClearLibrary empties the library. Each test queues answers before the command that
 * uses them, then checks the dialogs logged, the file bytes and the editor state.
 */
#include "leafeditor/model/LeafLibraryCommands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/files/Files.h"
#include "common/richtext/RichTextFiles.h"
#include "common/richtext/RtfReader.h"
#include "common/text/SystemError.h"
#include "leafeditor/model/ControlGrid.h"
#include "leafeditor/model/GridCommands.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScriptedDialogService.h"

namespace {

namespace fsys = std::filesystem;
using Lines = std::vector<std::string>;

// The start-up grid saved under the default name: source point 2 moved to the origin, coordinates
// in hundredths, 33 lines in all.
const Lines kWorkedExample = {
    "Name=Leaf1",        "Source=2",          "Point=-33 0 0",     "Point=0 0 0",       "Point=33 0 0",
    "Point=-33 -50 0",   "Point=0 -50 0",     "Point=33 -50 0",    "Point=-33 -100 0",  "Point=0 -100 0",
    "Point=33 -100 0",   "Point=-33 -150 0",  "Point=0 -150 0",    "Point=33 -150 0",   "Point=-33 -200 0",
    "Point=0 -200 0",    "Point=33 -200 0",   "Triangle=1 4 2",    "Triangle=4 5 2",    "Triangle=2 5 6",
    "Triangle=2 6 3",    "Triangle=4 7 5",    "Triangle=7 8 5",    "Triangle=5 8 9",    "Triangle=5 9 6",
    "Triangle=7 10 8",   "Triangle=10 11 8",  "Triangle=8 11 12",  "Triangle=8 12 9",   "Triangle=10 13 11",
    "Triangle=13 14 11", "Triangle=11 14 15", "Triangle=11 15 12",
};

class LeafLibraryCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the folders of parallel runs and of different tests
    // apart; remove_all drops anything an earlier run left.
    folder = fsys::temp_directory_path() /
             ("leaf-commands-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fsys::remove_all(folder);
    fsys::create_directories(folder);
    StartEditor(s);
  }
  void TearDown() override {
    fsys::current_path(fsys::temp_directory_path());
    fsys::remove_all(folder);
  }

  std::string PathOf(const std::string& name) const { return (folder / name).string(); }

  void WriteText(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  // Runs a command and returns the text of the error that ended it ("" for none).
  template <class Command>
  std::string ErrorOf(Command command) {
    try {
      // Only SystemError is turned into text; any other exception still fails the test.
      command();
    } catch (const SystemError& e) {
      return e.what();
    }
    return "";
  }

  void Save(std::optional<std::string> name, std::optional<std::string> file) { SaveIn(s, dialogs, name, file); }

  // A save in the editor of that state and dialogs, as in a window of its own.
  void SaveIn(EditorState& editor, ScriptedDialogService& itsDialogs, std::optional<std::string> name,
              std::optional<std::string> file) {
    // One name answer and one file answer per save; std::nullopt answers as Cancel.
    itsDialogs.InputAnswers.push_back(std::move(name));
    itsDialogs.FileAnswers.push_back(std::move(file));
    SaveToLeafLibrary(editor, itsDialogs, fs);
  }

  void Open(std::optional<std::string> file) {
    dialogs.FileAnswers.push_back(std::move(file));
    OpenLeafLibrary(s, dialogs, fs);
  }

  // The comparison is exact, so points moved for writing must come back bit for bit.
  void ExpectGridUnchanged(const std::array<Point3D, 122>& before) {
    for (int m = 1; m <= s.GridPointCount; ++m) {
      SCOPED_TRACE("point " + std::to_string(m));
      EXPECT_EQ(s.ControlPoints[m].X, before[m].X);
      EXPECT_EQ(s.ControlPoints[m].Y, before[m].Y);
      EXPECT_EQ(s.ControlPoints[m].Z, before[m].Z);
    }
  }

  fsys::path folder;
  EditorState s;
  ScriptedDialogService dialogs;
  FormatSettings fs{'.', ","};
};

TEST_F(LeafLibraryCommandsTest, SavingTheStartUpGridWritesTheWorkedExample) {
  const auto before = s.ControlPoints;
  const std::string path = PathOf("leaves.lib");
  Save(std::nullopt, path);  // the name dialog cancelled: "Leaf1"

  // The name prompt comes first, then the save dialog; a file that does not exist yet gets no
  // question.
  ASSERT_EQ(dialogs.Log.size(), 2u);
  EXPECT_EQ(dialogs.Log[0].Kind, "input");
  EXPECT_EQ(dialogs.Log[0].Title, "Please enter leaf name");
  EXPECT_EQ(dialogs.Log[0].Text, "Prompt");
  EXPECT_EQ(dialogs.InputInitials.at(0), "Leaf1");
  EXPECT_EQ(dialogs.InputMaxLengths.at(0), 255);
  EXPECT_EQ(dialogs.Log[1].Kind, "save");
  const FileDialogRequest& request = dialogs.FileRequests.at(0);
  EXPECT_EQ(request.InitialDir, ".");
  EXPECT_EQ(request.Filter, "");
  EXPECT_EQ(request.DefaultExt, "");
  EXPECT_FALSE(request.ConfirmOverwrite) << "the command asks its own question (below)";

  EXPECT_EQ(s.LeafLibrary, kWorkedExample);
  const std::string bytes = files::ReadFileBytes(path);
  EXPECT_TRUE(richtext::IsRtf(bytes));
  EXPECT_EQ(richtext::LoadLinesFromFile(path), kWorkedExample);
  ExpectGridUnchanged(before);
  EXPECT_TRUE(s.ComboBox1Items.empty()) << "a save does not parse the library";
}

TEST_F(LeafLibraryCommandsTest, EachSaveAppendsAndWritesTheWholeLibrary) {
  Save(std::string("First"), PathOf("a.lib"));
  ChangeSourcePoint(s, 15);
  MoveScaleSlider(s, Axis::X, 50);
  const auto before = s.ControlPoints;
  Save(std::string("Second"), PathOf("b.lib"));
  ExpectGridUnchanged(before);
  // Two blocks of 33 lines each, the second starting at index 33.
  ASSERT_EQ(s.LeafLibrary.size(), 66u);
  EXPECT_EQ(s.LeafLibrary[33], "Name=Second");
  EXPECT_EQ(s.LeafLibrary[34], "Source=15");
  // Point 15 lies at the origin, point 1 at (-0.33 - 0.5 - 0.83, 1 + 1) from it.
  EXPECT_EQ(s.LeafLibrary[35], "Point=-166 200 0");
  // Index 49 is the fifteenth Point line of the second block, the source itself.
  EXPECT_EQ(s.LeafLibrary[49], "Point=0 0 0");
  EXPECT_EQ(richtext::LoadLinesFromFile(PathOf("b.lib")), s.LeafLibrary);
  // a.lib holds only what the library held at its own save.
  EXPECT_EQ(richtext::LoadLinesFromFile(PathOf("a.lib")).size(), 33u);
}

std::string ReplaceQuestion(const std::string& path) {
  return "The file " + path +
         " already exists. Saving replaces the leaves now in that file with the leaves of this library. "
         "Replace it?";
}

Lines LeafNamesIn(const std::string& path) {
  Lines names;
  for (const std::string& line : richtext::LoadLinesFromFile(path))
    if (line.rfind("Name=", 0) == 0) names.push_back(line.substr(5));
  return names;
}

// The library in memory replaces a file whole, so saving over a file asks
// first, saying that the leaves now in it are replaced.
TEST_F(LeafLibraryCommandsTest, SavingOverAFileAsksWhetherItsLeavesAreReplaced) {
  const std::string path = PathOf("other.lib");
  const std::string question = ReplaceQuestion(path);
  WriteText("other.lib", "Name=Theirs\n");
  dialogs.QuestionAnswers = {false};
  Save(std::string("Mine"), path);
  EXPECT_EQ(dialogs.Questions(), (Lines{question}));
  EXPECT_EQ(files::ReadFileBytes(path), "Name=Theirs\n") << "No writes nothing";
  EXPECT_EQ(s.LeafLibrary.size(), 33u) << "the block stays in the library";

  dialogs.QuestionAnswers = {true};
  // Yes writes the whole library, both blocks, over the other leaves.
  Save(std::string("Mine too"), path);
  EXPECT_EQ(dialogs.Questions(), (Lines{question, question}));
  EXPECT_EQ(richtext::LoadLinesFromFile(path), s.LeafLibrary);

  // A new file, a folder, and the file the library was saved to or opened
  // from last hold no other leaves.
  Save(std::string("New"), PathOf("new.lib"));
  Save(std::string("Again"), PathOf("new.lib"));
  // A folder gets no question; the save ends with the create error.
  EXPECT_EQ(ErrorOf([&] { Save(std::string("Folder"), folder.string()); }), "Cannot create file " + folder.string());
  Open(path);
  // The "." component still names the file just opened, so no question is asked.
  Save(std::string("Opened"), (folder / "." / "other.lib").string());
  EXPECT_EQ(dialogs.Questions().size(), 2u);
  // Library lines, traced: 66 after "Mine too"; 99 and 132 after "New" and "Again", both written
  // to new.lib; the failed save into the folder still appends, giving 165; Open replaces the
  // library with other.lib's 66 lines, and "Opened" writes 99 back.
  EXPECT_EQ(richtext::LoadLinesFromFile(PathOf("new.lib")).size(), 132u);
  EXPECT_EQ(richtext::LoadLinesFromFile(path).size(), 99u);
}

// Two windows on one file: each replaces the file without a question only
// while it is what that window itself last saved or opened.
TEST_F(LeafLibraryCommandsTest, TwoEditorsOnOneFileAskBeforeReplacingTheOthersLeaves) {
  // a is the fixture's own editor and dialogs, so Open below acts on it.
  EditorState& a = s;
  ScriptedDialogService& dialogsA = dialogs;
  EditorState b;
  StartEditor(b);
  ScriptedDialogService dialogsB;
  const std::string shared = PathOf("shared.rtf");

  SaveIn(a, dialogsA, std::string("FromA"), shared);
  dialogsB.QuestionAnswers = {true};
  // B is asked because the file holds A's save, not B's; Yes leaves only B's library, one block,
  // in it.
  SaveIn(b, dialogsB, std::string("FromB"), shared);
  EXPECT_EQ(dialogsB.Questions(), (Lines{ReplaceQuestion(shared)}));
  EXPECT_EQ(LeafNamesIn(shared), (Lines{"FromB"}));

  dialogsA.QuestionAnswers = {false};
  SaveIn(a, dialogsA, std::string("FromA2"), shared);
  EXPECT_EQ(dialogsA.Questions(), (Lines{ReplaceQuestion(shared)})) << "the file is B's now";
  EXPECT_EQ(LeafNamesIn(shared), (Lines{"FromB"}));

  SaveIn(b, dialogsB, std::string("FromB2"), shared);
  EXPECT_EQ(dialogsB.Questions().size(), 1u) << "B's own file, unchanged since";
  EXPECT_EQ(LeafNamesIn(shared), (Lines{"FromB", "FromB2"}));

  // Open reads B's file into A's library, dropping A's earlier blocks, so FromA and FromA2 are
  // gone below.
  Open(shared);
  SaveIn(a, dialogsA, std::string("FromA3"), shared);
  EXPECT_EQ(dialogsA.Questions().size(), 1u) << "the file as A opened it";
  EXPECT_EQ(LeafNamesIn(shared), (Lines{"FromB", "FromB2", "FromA3"}));
}

// Each part of what the library recorded of its file counts alone: a file
// that differs from it in any one is asked about.
TEST_F(LeafLibraryCommandsTest, AFileChangedOnDiskInAnyWayIsAskedAbout) {
  const std::string path = PathOf("mine.lib");
  // stat's st_mtim is the modification time, nanoseconds included.
  const auto modified = [&] {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mtim;
  };
  const auto setModified = [&](timespec when) {
    // UTIME_OMIT leaves the access time alone; only the modification time is set.
    const timespec times[2] = {{0, UTIME_OMIT}, when};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // In turn, the cases swap in a copy of the file, change its size and change its time, each
  // keeping the other two as they were.
  const std::vector<Case> cases = {
      {"another file of the same bytes and time put in its place",
       [&] {
         const timespec was = modified();
         const std::string copy = PathOf("copy.lib");
         fsys::copy_file(path, copy);
         fsys::rename(copy, path);
         setModified(was);
       }},
      {"one byte added in place, the time set back",
       [&] {
         const timespec was = modified();
         std::ofstream(path, std::ios::binary | std::ios::app) << ' ';
         setModified(was);
       }},
      {"only the modification time, one nanosecond later",
       [&] {
         timespec later = modified();
         // The carry into the seconds when the nanoseconds reach one second.
         if (++later.tv_nsec == 1'000'000'000) later = {later.tv_sec + 1, 0};
         setModified(later);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing the file makes the first save a new file, asked nothing; fresh dialogs make only
    // this case's question count.
    fsys::remove(path);
    dialogs = ScriptedDialogService{};
    Save(std::string("Mine"), path);
    c.change();
    const std::string changed = files::ReadFileBytes(path);
    dialogs.QuestionAnswers = {false};
    Save(std::string("Again"), path);
    EXPECT_EQ(dialogs.Questions(), (Lines{ReplaceQuestion(path)}));
    EXPECT_TRUE(files::ReadFileBytes(path) == changed) << "No writes nothing";
  }
}

// After "Clear Library" the library has no file of its own: saving into the
// one it came from replaces leaves that it no longer holds.
TEST_F(LeafLibraryCommandsTest, AfterClearLibrarySavingIntoItsFormerFileAsks) {
  const std::string opened = PathOf("opened.lib"), saved = PathOf("saved.lib");
  WriteText("opened.lib", "Name=Theirs\n");
  Open(opened);
  // Clear drops the library's link to opened.lib along with its lines.
  ClearLibrary(s);
  dialogs.QuestionAnswers = {false};
  Save(std::string("Mine"), opened);
  EXPECT_EQ(dialogs.Questions(), (Lines{ReplaceQuestion(opened)}));
  EXPECT_EQ(files::ReadFileBytes(opened), "Name=Theirs\n");

  // saved.lib does not exist yet, so there is no question, and the library, Mine and Kept, becomes
  // its contents.
  Save(std::string("Kept"), saved);
  ClearLibrary(s);
  dialogs.QuestionAnswers = {false};
  // After the second Clear, saved.lib is no longer the library's own: the save asks, and No keeps
  // Mine and Kept.
  Save(std::string("Lone"), saved);
  EXPECT_EQ(dialogs.Questions().size(), 2u);
  EXPECT_EQ(LeafNamesIn(saved), (Lines{"Mine", "Kept"}));

  Save(std::string("New"), PathOf("new.lib"));
  EXPECT_EQ(dialogs.Questions().size(), 2u) << "a file that does not exist yet";
}

// The question quotes the path as a message quotes any value: decoded from
// UTF-8, then shortened.
TEST_F(LeafLibraryCommandsTest, TheReplaceQuestionQuotesALongPathShortened) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += "\xC3\xA9";  // 100 characters, 200 bytes
  WriteText(name, "Name=Theirs\n");
  // The expected path holds one byte per character, so its size counts characters; the question
  // shows its first 100, then the total.
  const std::string shown = PathOf(std::string(100, '\xE9'));
  dialogs.QuestionAnswers = {false};
  Save(std::string("Mine"), PathOf(name));
  ASSERT_EQ(dialogs.Questions().size(), 1u);
  EXPECT_EQ(dialogs.Questions()[0],
            ReplaceQuestion(shown.substr(0, 100) + "... (" + std::to_string(shown.size()) + " characters)"));
}

TEST_F(LeafLibraryCommandsTest, CancellingTheSaveDialogKeepsTheBlockInTheLibraryOnly) {
  const auto before = s.ControlPoints;
  // Cancelling the file dialog still appends the block, but nothing is written, so folder stays
  // empty.
  Save(std::string("Kept"), std::nullopt);
  EXPECT_EQ(s.LeafLibrary.size(), 33u);
  EXPECT_EQ(s.LeafLibrary[0], "Name=Kept");
  EXPECT_TRUE(fsys::is_empty(folder));
  ExpectGridUnchanged(before);
  // Opening cancelled right after lists the new block as the last entry.
  Open(std::nullopt);
  ASSERT_EQ(s.ComboBox1Items, (Lines{"Kept"}));
  EXPECT_EQ(s.ComboBox1Text, "Select Leaf Type");
  EXPECT_EQ(s.ComboBox1ItemIndex, -1);
}

TEST_F(LeafLibraryCommandsTest, AFailingSaveReportsItKeepsTheBlockAndShiftsBack) {
  const auto before = s.ControlPoints;
  const std::string path = PathOf("no-such-folder/leaves.lib");
  // The create error ends the save; the block stays appended and the points are where they were.
  EXPECT_EQ(ErrorOf([&] { Save(std::string("Lost?"), path); }), "Cannot create file " + path);
  EXPECT_EQ(s.LeafLibrary.size(), 33u);
  ExpectGridUnchanged(before);

  // A write past the file size limit fails like one on a full disk: the save
  // ends with its error and the program goes on; the old library file stays
  // as it was, and no temporary file is left beside it.
  WriteText("old.lib", "Name=Old\n");
  const std::string old = PathOf("old.lib");
  dialogs.QuestionAnswers = {true};  // replace the file that is not the library's own
  // The library of two blocks is far over 100 bytes. The lambda returns its checks as one bool:
  // the write's error text, both blocks kept in memory and the points back where the save found
  // them.
  EXPECT_TRUE(PassesUnderFileSizeLimit(100, [&] {
    const std::string error = ErrorOf([&] { Save(std::string("Big"), old); });
    const bool shiftedBack = std::equal(before.begin(), before.end(), s.ControlPoints.begin(),
                                        [](const Point3D& p, const Point3D& q) {
                                          return p.X == q.X && p.Y == q.Y && p.Z == q.Z;
                                        });
    return error == "Failed to Save Stream" && s.LeafLibrary.size() == 66u && shiftedBack;
  }));
  // The old file keeps its bytes, and the folder holds nothing beside it.
  EXPECT_EQ(files::ReadFileBytes(old), "Name=Old\n");
  std::vector<std::string> names;
  for (const auto& entry : fsys::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, (Lines{"old.lib"}));
}

TEST_F(LeafLibraryCommandsTest, RefusedSavesChangeNothing) {
  struct Case {
    const char* what;
    void (*prepare)(EditorState&);
    const char* message;
  };
  // Source 20 lies past the 15 points; 1e307 is finite, but written in hundredths it would pass
  // the double range.
  const std::vector<Case> cases = {
      {"source point beyond the grid", [](EditorState& e) { ChangeSourcePoint(e, 20); },
       "Source point 20 is not a point of the grid (1 to 15); the leaf was not saved."},
      {"a coordinate too large to write", [](EditorState& e) { e.ControlPoints[7].Z = 1e307; },
       "Point 7 has a coordinate too large to be saved; the leaf was not saved."},
      {"an infinite coordinate",
       [](EditorState& e) {
         ChangeSelection(e, 9);
         MoveTranslationSlider(e, Axis::Z, 150);
         ChangeSelection(e, 1);
         // Point 9 at Z 1.5 doubles with each move of 200; after about 1024 doublings it passes
         // the double range and becomes infinite, and the bound of 1100 ends the loop either way.
         for (int k = 0; k < 1100 && std::isfinite(e.ControlPoints[9].Z); ++k) MoveScaleSlider(e, Axis::Z, 200);
       },
       "Point 9 has a coordinate too large to be saved; the leaf was not saved."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorState fresh;
    StartEditor(fresh);
    // Each case starts from a fresh start-up editor and fresh dialogs.
    s = fresh;
    dialogs = ScriptedDialogService{};
    c.prepare(s);
    const auto before = s.ControlPoints;
    SaveToLeafLibrary(s, dialogs, fs);
    EXPECT_EQ(dialogs.Messages(), (Lines{c.message}));
    EXPECT_EQ(dialogs.Log.size(), 1u) << "no name or file is asked for";
    // The save is refused before the name prompt, so the library gets no block.
    EXPECT_TRUE(s.LeafLibrary.empty());
    ExpectGridUnchanged(before);
  }
}

TEST_F(LeafLibraryCommandsTest, OpenReadsRtfOrPlainTextAndListsTheNames) {
  // Duplicate names are both listed, and braces and a backslash in a name come through the RTF.
  richtext::SaveLinesAsRtf(PathOf("rich.lib"), {"Name=Oak", "Point=1 2 3", "Name=Oak", "Name={odd} \\name"});
  // CR LF, a lone CR and a lone LF each end a line, and the last line needs no line end.
  WriteText("plain.lib", "Name=Birch\r\nSource=3\rPoint=0 1 0\nName=Ash");
  Open(PathOf("rich.lib"));
  EXPECT_EQ(s.LeafCount, 3);
  EXPECT_EQ(s.ComboBox1Items, (Lines{"Oak", "Oak", "{odd} \\name"}));
  EXPECT_EQ(s.ComboBox1Text, "Select Leaf Type");
  EXPECT_EQ(dialogs.FileRequests.at(0).InitialDir, ".");
  EXPECT_EQ(dialogs.FileRequests.at(0).Filter, "");

  Open(PathOf("plain.lib"));
  EXPECT_EQ(s.LeafLibrary, (Lines{"Name=Birch", "Source=3", "Point=0 1 0", "Name=Ash"}));
  EXPECT_EQ(s.ComboBox1Items, (Lines{"Birch", "Ash"}));
  // Leaves counts from 1: Leaves[1] is Birch, whose Source line said 3.
  EXPECT_EQ(s.Leaves[1].Source, 3);
  // A block saved now begins on a line of its own after the last line read.
  Save(std::string("Elm"), std::nullopt);
  EXPECT_EQ(s.LeafLibrary[4], "Name=Elm");
}

// A library typed in a Linux editor: UTF-8, perhaps with a byte-order mark.
TEST_F(LeafLibraryCommandsTest, AUtf8LibraryOpensWithItsNamesAndSavesThemBack) {
  // A leading byte-order mark is dropped and the names are kept at one byte per character; written
  // back as RTF, they appear as \' hex escapes.
  WriteText("typed.lib", "\xEF\xBB\xBFName=R\xC3\xA9s\xC3\xA9" "da\nPoint=0 1 0\nName=\xC3\x89rable\n");
  Open(PathOf("typed.lib"));
  EXPECT_EQ(s.ComboBox1Items, (Lines{"R\xE9s\xE9" "da", "\xC9rable"}));
  Save(std::string("Ch\xEAne"), PathOf("saved.lib"));
  EXPECT_NE(files::ReadFileBytes(PathOf("saved.lib")).find("Name=R\\'e9s\\'e9da"), std::string::npos);
  Open(PathOf("saved.lib"));
  // The saved file reopens with the two names read and the one added.
  EXPECT_EQ(s.ComboBox1Items, (Lines{"R\xE9s\xE9" "da", "\xC9rable", "Ch\xEAne"}));
}

TEST_F(LeafLibraryCommandsTest, OpenThatCannotReadTheFileChangesNothing) {
  Save(std::string("Here"), std::nullopt);
  Open(std::nullopt);
  const std::string path = PathOf("missing.lib");
  EXPECT_EQ(ErrorOf([&] { Open(path); }), "Cannot open file " + path);
  // A file that cannot be read leaves the library and the list as they were.
  EXPECT_EQ(s.LeafLibrary.size(), 33u);
  EXPECT_EQ(s.ComboBox1Items, (Lines{"Here"}));
}

TEST_F(LeafLibraryCommandsTest, OpenThatFailsToParseLeavesTheListEmpty) {
  // Bad's only Point line fails on its Y value, so Never is not reached.
  WriteText("bad.lib", "Name=Good\nPoint=1 2 3\nName=Bad\nPoint=1 x 3\nName=Never\n");
  Save(std::string("Old"), std::nullopt);
  Open(std::nullopt);
  ChooseLeaf(s, 0);
  ASSERT_EQ(s.ComboBox1Text, "Old");
  // The error text quotes the value that failed.
  EXPECT_EQ(ErrorOf([&] { Open(PathOf("bad.lib")); }), "'x' is not a valid floating point value");
  EXPECT_TRUE(s.ComboBox1Items.empty());
  EXPECT_EQ(s.ComboBox1Text, "") << "the emptied list shows no leaf chosen before";
  EXPECT_EQ(s.ComboBox1ItemIndex, -1);
  // The parse stopped in Bad: two leaves are counted, and Leaves[2], which is Bad, already counts
  // the point it failed on.
  EXPECT_EQ(s.LeafCount, 2);
  EXPECT_EQ(s.Leaves[1].Name, "Good");
  EXPECT_EQ(s.Leaves[2].PointCount, 1);
  EXPECT_EQ(s.LeafLibrary.size(), 5u) << "the file's lines replaced the library before the parse";
}

TEST_F(LeafLibraryCommandsTest, OpenStoppedByACapacityListsTheLeavesReadWholeAndSaysSo) {
  std::string text = "Name=First\nPoint=0 1 0\nPoint=0 2 0\nName=Second\nPoint=0 3 0\nName=Dense\n";
  // Dense gets 122 points, one past the 121 a leaf may hold, and After follows it.
  for (int m = 1; m <= 122; ++m) text += "Point=" + std::to_string(m) + " 0 0\n";
  text += "Name=After\n";
  WriteText("dense.lib", text);
  Open(PathOf("dense.lib"));
  EXPECT_EQ(s.LeafCount, 2);
  EXPECT_EQ(s.ComboBox1Items, (Lines{"First", "Second"}));
  EXPECT_EQ(s.ComboBox1Text, "Select Leaf Type");
  EXPECT_EQ(dialogs.Messages(), (Lines{"Leaf 'Dense' has more than 121 points; the 2 leaves before it were read, "
                                       "this leaf and the rest of the library were left out."}));
  // The leaves listed can be chosen.
  ChooseLeaf(s, 1);
  EXPECT_EQ(s.ComboBox1Text, "Second");
  // Second's one point, (0, 3, 0), is scaled into the unit range, so Y becomes 1.
  EXPECT_EQ(s.NumPoints, 1);
  EXPECT_EQ(s.ControlPoints[1].Y, 1);
}

TEST_F(LeafLibraryCommandsTest, ClearEmptiesTheLibraryOnly) {
  Save(std::string("One"), std::nullopt);
  Open(std::nullopt);
  // Clear empties LeafLibrary, but the parsed leaves and the list stay until the next Open parses
  // the now empty library.
  ClearLibrary(s);
  EXPECT_TRUE(s.LeafLibrary.empty());
  EXPECT_EQ(s.LeafCount, 1);
  EXPECT_EQ(s.ComboBox1Items, (Lines{"One"}));
  Open(std::nullopt);
  EXPECT_EQ(s.LeafCount, 0);
  EXPECT_TRUE(s.ComboBox1Items.empty());
}

TEST_F(LeafLibraryCommandsTest, ChoosingTheWorkedExampleScalesItIntoTheUnitRange) {
  Save(std::nullopt, std::nullopt);
  Open(std::nullopt);
  ChangeGridColumns(s, 5);  // the grid's shape stays whatever the leaf has
  ChangeSelection(s, 2);
  ChangeSourcePoint(s, 9);
  // The leaf runs from -33 to 33 across and 0 to -200 down; dividing by the largest magnitude,
  // 200, puts point 1 at -0.165 and point 14 at (0, -1); the leaf's source, 2, replaces the 9 set
  // above.
  ChooseLeaf(s, 0);
  EXPECT_EQ(s.ComboBox1ItemIndex, 0);
  EXPECT_EQ(s.NumPoints, 15);
  EXPECT_EQ(s.NumTriangles, 16);
  EXPECT_EQ(s.SourcePoint, 2);
  EXPECT_EQ(s.SpinEdit6.Value, 2);
  EXPECT_DOUBLE_EQ(s.ControlPoints[1].X, -0.165);
  EXPECT_EQ(s.ControlPoints[1].Y, 0);
  EXPECT_EQ(s.ControlPoints[14].X, 0);
  EXPECT_EQ(s.ControlPoints[14].Y, -1);
  for (int m = 1; m <= 15; ++m) {
    EXPECT_LE(std::fabs(s.ControlPoints[m].X), 1);
    EXPECT_LE(std::fabs(s.ControlPoints[m].Y), 1);
  }
  EXPECT_EQ(s.MeshTriangles[1].A, 1);
  EXPECT_EQ(s.MeshTriangles[1].B, 4);
  EXPECT_EQ(s.MeshTriangles[1].C, 2);
  EXPECT_EQ(s.GridColumns, 5);
  EXPECT_EQ(s.GridPointCount, 25);
  EXPECT_EQ(s.SpinEdit2.Value, 5);
  // The sliders follow the selected point after the choice.
  EXPECT_EQ(s.TrackBar3.Value, 0);
}

TEST_F(LeafLibraryCommandsTest, SavingAfterAChoiceWritesTheGridsOwnCounts) {
  // Tiny holds three points in hundredths, the farthest 50 from the origin.
  WriteText("small.lib", "Name=Tiny\nSource=1\nPoint=0 0 0\nPoint=50 0 0\nPoint=0 50 0\nTriangle=1 2 3\n");
  Open(PathOf("small.lib"));
  ChooseLeaf(s, 0);
  EXPECT_EQ(s.NumPoints, 3);
  // The new block follows Tiny's 6 lines and writes the 3 x 5 grid's 15 points and 16 triangles,
  // although only 3 points were loaded.
  Save(std::string("Again"), std::nullopt);
  const Lines block(s.LeafLibrary.begin() + 6, s.LeafLibrary.end());
  ASSERT_EQ(block.size(), 2u + 15u + 16u);
  EXPECT_EQ(block[1], "Source=1");
  // Point 2 was 50 when read, scaled to 1 by the largest magnitude, 50, and is written back as 100
  // hundredths from source point 1 at the origin.
  EXPECT_EQ(block[3], "Point=100 0 0");
  EXPECT_EQ(block[17], "Triangle=1 4 2");
}

TEST_F(LeafLibraryCommandsTest, ChoosingOddLeavesNeverLeavesTheGridUnsafe) {
  // Origin's source 500 and Empty's source -3 lie outside the spin's range; Stray's first triangle
  // names point 7, its second names point 0.
  WriteText("odd.lib",
            "Name=Origin\nSource=500\nPoint=0 0 0\nPoint=0 0 0\n"
            "Name=Empty\nSource=-3\n"
            "Name=Stray\nSource=2\nPoint=4 0 0\nPoint=0 -8 0\nTriangle=1 2 7\nTriangle=0 1 2\n");
  Open(PathOf("odd.lib"));
  ASSERT_EQ(s.LeafCount, 3);

  ChooseLeaf(s, 0);
  EXPECT_EQ(s.SourcePoint, 121) << "the source spin holds 1 to 121";
  EXPECT_EQ(s.SpinEdit6.Value, 121);
  EXPECT_EQ(s.NumPoints, 2);
  EXPECT_EQ(s.ControlPoints[2].X, 0) << "all at the origin: nothing to scale";
  EXPECT_TRUE(std::isfinite(s.ControlPoints[1].Y));

  ChooseLeaf(s, 1);
  EXPECT_EQ(s.SourcePoint, 1);
  // Source -3 comes up to 1, and a leaf with no Point or Triangle lines gives no points and no
  // triangles.
  EXPECT_EQ(s.NumPoints, 0);
  EXPECT_EQ(s.NumTriangles, 0);

  ChooseLeaf(s, 2);
  // Stray's largest magnitude is 8, so (4, 0) becomes 0.5 and (0, -8) becomes -1.
  EXPECT_EQ(s.ControlPoints[1].X, 0.5);
  EXPECT_EQ(s.ControlPoints[2].Y, -1);
  EXPECT_EQ(s.NumTriangles, 2);
  EXPECT_EQ(s.MeshTriangles[1].C, 7) << "triangles are kept as read";

  const int numPoints = s.NumPoints;
  // Indexes -1 and 3, before and past the three entries, load nothing.
  ChooseLeaf(s, -1);
  ChooseLeaf(s, 3);
  EXPECT_EQ(s.NumPoints, numPoints) << "no entry chosen, nothing loaded";
}

}  // namespace
