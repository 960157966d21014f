/*
 * Tests RichEdit's line model, change events, text kept while hidden, RTF and plain-text files,
 * errors, colour, clipboard and its own context menu. The fixture creates a temporary folder per
 * test and a 400x300 editor, and records the editor's Lines() at every OnChange into changes.
 * Tests then compare both the number of events and the lines each event saw. The hidden-buffer
 * test compares a second editor against this one as its reference.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/text/SystemError.h"
#include "common/vcl/PopupMenu.h"
#include "common/vcl/RichEdit.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

using Lines = std::vector<std::string>;

class RichEditTest : public VclFixture {
 protected:
  RichEditTest() {
    folder = std::filesystem::temp_directory_path() /
             ("vcl-richedit-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    edit = new RichEdit(window.get(), "RichEdit1");
    edit->setGeometry(0, 0, 400, 300);
    // Recording Lines() inside the handler captures the text as it is at the moment of each event.
    edit->OnChange.Connect(guard, [this] { changes.push_back(edit->Lines()); });
  }
  ~RichEditTest() override { std::filesystem::remove_all(folder); }

  // The file is written in binary so that CR LF pairs and other bytes reach the disk unchanged.
  // The path is returned for loading.
  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file is read in binary, byte for byte.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path folder;
  RichEdit* edit;
  std::vector<Lines> changes;  // the lines at each change event
};

TEST_F(RichEditTest, LinesAreTheLinesTheUserSees) {
  struct Case {
    const char* text;
    Lines lines;
  };
  // A single break with nothing after it gives one empty line ({""}), while a trailing break after
  // text adds none. Lone CR and CR LF both break lines. Each case is also set back through
  // SetLines to check the round trip.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},  // the empty line after the last break is no line
      {"\n", {""}},
      {"a\n\n", {"a", ""}},
      {"a\r\nb\rc", {"a", "b", "c"}},
      {"  Angle=45  ", {"  Angle=45  "}},
      {"caf\xe9 \x80", {"caf\xe9 \x80"}},  // cp1252 bytes survive
  };
  for (const Case& c : cases) {
    edit->SetText(c.text);
    EXPECT_EQ(edit->Lines(), c.lines) << c.text;
    EXPECT_EQ(edit->LineCount(), static_cast<int>(c.lines.size())) << c.text;
    edit->SetLines(c.lines);
    EXPECT_EQ(edit->Lines(), c.lines) << "set back: " << c.text;
  }
}

// A buffer never shown keeps its text aside: it reads the same as an editor
// that holds it in its document, and fills the document once, when shown.
TEST_F(RichEditTest, AHiddenBufferReadsLikeAFilledEditorAndFillsItsDocumentOnlyWhenShown) {
  RichEdit* buffer = new RichEdit(window.get(), "RichEdit6");
  // The buffer is switched to keeping its text and hidden before it is given any text.
  buffer->SetKeptWhileHidden(true);
  buffer->hide();
  int bufferChanges = 0;
  buffer->OnChange.Connect(guard, [&] { ++bufferChanges; });
  int documentChanges = 0;
  // contentsChange counts changes to Qt's document, which are separate from the editor's own
  // OnChange.
  QObject::connect(buffer->document(), &QTextDocument::contentsChange, [&] { ++documentChanges; });

  std::string everyByte;
  // Bytes 1 to 255 are used here; NUL is covered separately in the next list of cases.
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::vector<Lines> cases = {
      {},
      {""},
      {"Name=Leaf1", "Point=0 0 0", ""},
      {"a\rb", "c\r\nd", "\r", "e\r\r\nf\n"},  // Qt breaks lines at CR and CR LF too
      {std::string("nul\0inside", 11), "caf\xe9 \x80\x81\x9d", "\f\v\t"},
      {everyByte, std::string(10000, 'x')},
  };
  for (const Lines& lines : cases) {
    SCOPED_TRACE(lines.empty() ? "no lines" : lines[0].substr(0, 20));
    edit->SetLines(lines);  // the reference: a document filled at once
    bufferChanges = 0;
    buffer->SetLines(lines);
    // A new text raises one change. The first case, no lines on an already empty buffer, raises
    // none.
    EXPECT_EQ(bufferChanges, lines.empty() ? 0 : 1);
    EXPECT_EQ(buffer->Lines(), edit->Lines());
    EXPECT_EQ(buffer->LineCount(), edit->LineCount());
    EXPECT_EQ(buffer->Text(), edit->Text());
    // The loop runs from -1 through LineCount, so both out-of-range indices are compared as well.
    for (int i = -1; i <= edit->LineCount(); ++i) EXPECT_EQ(buffer->Line(i), edit->Line(i)) << i;
    buffer->SetLines(lines);
    EXPECT_EQ(bufferChanges, lines.empty() ? 0 : 1) << "the same text again changes nothing";
  }
  EXPECT_EQ(documentChanges, 0) << "nothing laid out while hidden";
  EXPECT_TRUE(buffer->document()->isEmpty());

  // What Qt reports for one filling of an empty document.
  RichEdit once(window.get(), "once");
  int oneFilling = 0;
  QObject::connect(once.document(), &QTextDocument::contentsChange, [&] { ++oneFilling; });
  // This editor is filled with the last case, the same text the buffer holds when shown, so
  // oneFilling is the count the buffer must match.
  once.SetLines(cases.back());

  Show();
  buffer->show();
  // Showing the buffer fills its document once, with as many document changes as one filling of an
  // empty document.
  EXPECT_EQ(documentChanges, oneFilling);
  EXPECT_EQ(buffer->document()->toRawText(), edit->document()->toRawText());
  EXPECT_EQ(buffer->Lines(), edit->Lines());

  // Hidden again, changed in another way: the kept text is there to change.
  buffer->hide();
  buffer->SetLines({"one", "two"});
  // SetLine works on the text that is kept while hidden.
  buffer->SetLine(1, "three");
  EXPECT_EQ(buffer->Lines(), (Lines{"one", "three"}));
  bufferChanges = 0;
  buffer->SetLines({});
  buffer->Clear();
  // SetLines({}) empties the buffer and raises the event. Clear then finds nothing to remove.
  EXPECT_EQ(bufferChanges, 1) << "emptied once";
  EXPECT_TRUE(buffer->Lines().empty());
}

TEST_F(RichEditTest, LineAndSetLineIgnoreLinesThatDoNotExist) {
  edit->SetLines({"Plant{", "     Iterations=1", "}"});
  changes.clear();
  EXPECT_EQ(edit->Line(1), "     Iterations=1");
  // Index 3 is one past the last line and -1 is before the first; both read as "".
  EXPECT_EQ(edit->Line(3), "");
  EXPECT_EQ(edit->Line(-1), "");
  edit->SetLine(1, "     Iterations=2");
  edit->SetLine(3, "x");   // no such line (the empty last one is none)
  edit->SetLine(1, "     Iterations=2");  // the same text: no change
  EXPECT_EQ(edit->Lines(), (Lines{"Plant{", "     Iterations=2", "}"}));
  // Only the first SetLine(1) changed the text, so exactly one event was recorded.
  EXPECT_EQ(changes, (std::vector<Lines>{{"Plant{", "     Iterations=2", "}"}}));
}

TEST_F(RichEditTest, ChangeRunsOnceForEachChangeByTypingOrCode) {
  Show();
  edit->SetText("ab");
  edit->moveCursor(QTextCursor::End);
  QTest::keyClicks(edit, "c");
  QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);  // a break, never a soft one
  QTest::keyClicks(edit, "d");
  edit->Clear();
  // Trace: SetText gives {"ab"} and typing "c" gives {"abc"}. The break gives {"abc"} again,
  // because an empty last line counts as no line. Typing "d" gives {"abc","d"}, and Clear gives
  // {}.
  EXPECT_EQ(changes, (std::vector<Lines>{{"ab"}, {"abc"}, {"abc"}, {"abc", "d"}, {}}));
}

// An exception from a handler run by SetText propagates to the caller, and the text has already
// been set when it does.
TEST_F(RichEditTest, ErrorInAChangeRunByCodeReachesTheCode) {
  edit->OnChange.Connect(guard, [] { throw SystemError("'1,000' is not a valid integer value"); });
  EXPECT_THROW(edit->SetText("x"), SystemError);
  EXPECT_EQ(edit->Lines(), Lines{"x"});
}

TEST_F(RichEditTest, SavesRtfAndLoadsItBack) {
  // The backslash, braces, empty line, cp1252 byte and tab must all survive the trip through RTF.
  const Lines lines{"Plant{", "     Axiom=I[-1]{\\}", "", "caf\xe9", "\tend"};
  edit->SetLines(lines);
  const std::string path = (folder / "LsysExam.Lsys").string();
  edit->SaveToFile(path);
  // rfind with position 0 tests whether the file starts with "{\rtf".
  EXPECT_EQ(Read(path).rfind("{\\rtf", 0), 0u);
  RichEdit other(nullptr, "RichEdit7");
  other.LoadFromFile(path);
  EXPECT_EQ(other.Lines(), lines);
}

TEST_F(RichEditTest, LoadsRtfOrPlainTextAndPlainOnlyWhenAsked) {
  const std::string rtf = File("a.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Name=Leaf1\\par Source=2\\par}");
  const std::string plain = File("a.txt", "Name=Leaf1\r\nSource=2\r\n");
  // Without SetPlainText, the RTF file and the CR LF text file must give the same two lines.
  edit->LoadFromFile(rtf);
  EXPECT_EQ(edit->Lines(), (Lines{"Name=Leaf1", "Source=2"}));
  edit->LoadFromFile(plain);
  EXPECT_EQ(edit->Lines(), (Lines{"Name=Leaf1", "Source=2"}));
  edit->SetPlainText(true);
  edit->LoadFromFile(rtf);
  ASSERT_EQ(edit->LineCount(), 1);
  // With plain text on, the RTF source is loaded as one raw line.
  EXPECT_EQ(edit->Line(0).rfind("{\\rtf1", 0), 0u);  // control words show as text
}

TEST_F(RichEditTest, FailedLoadKeepsTheTextAndSaysWhichFile) {
  edit->SetLines({"keep"});
  const std::string missing = (folder / "Manual.hlp").string();
  try {
    edit->LoadFromFile(missing);
    FAIL() << "no error";
  } catch (const SystemError& e) {
    // The error message is expected to name the missing file's full path.
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
  }
  EXPECT_EQ(edit->Lines(), Lines{"keep"});
  // Saving into a folder that does not exist also throws SystemError.
  EXPECT_THROW(edit->SaveToFile((folder / "no" / "such" / "x.rtf").string()), SystemError);
}

TEST_F(RichEditTest, WholeTextColourAndReadOnly) {
  edit->SetTextColor({255, 0, 0});
  EXPECT_EQ(edit->TextColor(), (RGBColor{255, 0, 0}));
  edit->SetTextColor({0, 0, 0});
  EXPECT_EQ(edit->TextColor(), (RGBColor{0, 0, 0}));
  edit->SetText("help");
  edit->setReadOnly(true);
  Show();
  QTest::keyClicks(edit, "typed");
  // The read-only editor ignores typed keys and keeps its text.
  EXPECT_EQ(edit->Lines(), Lines{"help"});
}

TEST_F(RichEditTest, ClipboardCommandsChangeTheTextThroughCode) {
  edit->SetText("Axiom=I");
  edit->selectAll();
  edit->CopyToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), "Axiom=I");
  edit->CutToClipboard();
  EXPECT_EQ(edit->LineCount(), 0);
  edit->PasteFromClipboard();
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Lines(), Lines{"Axiom=IAxiom=I"});
  // Four changes: SetText, the cut and the two pastes. Copy and selectAll change nothing.
  EXPECT_EQ(changes.size(), 4u);
}

TEST_F(RichEditTest, ContextMenuIsOurOwnAndItsItemsRunTheirHandlers) {
  PopupMenu menu(window.get(), "PopupMenu1");
  MenuItem* newItem = menu.AddItem("NewLsystem1", "New L-system");
  menu.AddItem("ClearAll1", "Clear All");
  bool clicked = false;
  newItem->OnClick.Connect(guard, [&] { clicked = true; });
  edit->SetPopupMenu(&menu);
  Show();
  // The window system asks on the right press: neither Qt's menu nor ours
  // opens until the release.
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 20), edit->viewport()->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(edit->viewport(), &request);
  // The short wait lets any menu opened by the request appear before the check.
  QTest::qWait(20);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::mouseRelease(edit->viewport(), Qt::RightButton, {}, QPoint(20, 20));
  // The right-button release is what opens the menu.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  // The popup that opens must be the PopupMenu object itself, with its two items.
  ASSERT_EQ(shown, &menu);
  ASSERT_EQ(shown->actions().size(), 2);
  EXPECT_EQ(shown->actions()[1]->text(), "Clear All");
  // Triggering the first action must run the OnClick handler connected to that item.
  shown->actions()[0]->trigger();
  shown->close();
  EXPECT_TRUE(clicked);
  EXPECT_EQ(newItem->objectName(), "NewLsystem1");

  // The menu key's request and Shift+F10 open it too.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  // The keyboard request is sent to the editor itself, not to its viewport.
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &key);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
  menu.close();
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
  menu.close();
}

}  // namespace
}  // namespace vcl
