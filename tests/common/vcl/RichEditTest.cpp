#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextCursor>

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
    edit->OnChange.Connect(guard, [this] { changes.push_back(edit->Lines()); });
  }
  ~RichEditTest() override { std::filesystem::remove_all(folder); }

  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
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

TEST_F(RichEditTest, LineAndSetLineIgnoreLinesThatDoNotExist) {
  edit->SetLines({"Plant{", "     Iterations=1", "}"});
  changes.clear();
  EXPECT_EQ(edit->Line(1), "     Iterations=1");
  EXPECT_EQ(edit->Line(3), "");
  EXPECT_EQ(edit->Line(-1), "");
  edit->SetLine(1, "     Iterations=2");
  edit->SetLine(3, "x");   // no such line (the empty last one is none)
  edit->SetLine(1, "     Iterations=2");  // the same text: no change
  EXPECT_EQ(edit->Lines(), (Lines{"Plant{", "     Iterations=2", "}"}));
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
  EXPECT_EQ(changes, (std::vector<Lines>{{"ab"}, {"abc"}, {"abc"}, {"abc", "d"}, {}}));
}

TEST_F(RichEditTest, ErrorInAChangeRunByCodeReachesTheCode) {
  edit->OnChange.Connect(guard, [] { throw SystemError("'1,000' is not a valid integer value"); });
  EXPECT_THROW(edit->SetText("x"), SystemError);
  EXPECT_EQ(edit->Lines(), Lines{"x"});
}

TEST_F(RichEditTest, SavesRtfAndLoadsItBack) {
  const Lines lines{"Plant{", "     Axiom=I[-1]{\\}", "", "caf\xe9", "\tend"};
  edit->SetLines(lines);
  const std::string path = (folder / "LsysExam.Lsys").string();
  edit->SaveToFile(path);
  EXPECT_EQ(Read(path).rfind("{\\rtf", 0), 0u);
  RichEdit other(nullptr, "RichEdit7");
  other.LoadFromFile(path);
  EXPECT_EQ(other.Lines(), lines);
}

TEST_F(RichEditTest, LoadsRtfOrPlainTextAndPlainOnlyWhenAsked) {
  const std::string rtf = File("a.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Name=Leaf1\\par Source=2\\par}");
  const std::string plain = File("a.txt", "Name=Leaf1\r\nSource=2\r\n");
  edit->LoadFromFile(rtf);
  EXPECT_EQ(edit->Lines(), (Lines{"Name=Leaf1", "Source=2"}));
  edit->LoadFromFile(plain);
  EXPECT_EQ(edit->Lines(), (Lines{"Name=Leaf1", "Source=2"}));
  edit->SetPlainText(true);
  edit->LoadFromFile(rtf);
  ASSERT_EQ(edit->LineCount(), 1);
  EXPECT_EQ(edit->Line(0).rfind("{\\rtf1", 0), 0u);  // control words show as text
}

TEST_F(RichEditTest, FailedLoadKeepsTheTextAndSaysWhichFile) {
  edit->SetLines({"keep"});
  const std::string missing = (folder / "Manual.hlp").string();
  try {
    edit->LoadFromFile(missing);
    FAIL() << "no error";
  } catch (const SystemError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
  }
  EXPECT_EQ(edit->Lines(), Lines{"keep"});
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
  QTest::qWait(20);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::mouseRelease(edit->viewport(), Qt::RightButton, {}, QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_EQ(shown, &menu);
  ASSERT_EQ(shown->actions().size(), 2);
  EXPECT_EQ(shown->actions()[1]->text(), "Clear All");
  shown->actions()[0]->trigger();
  shown->close();
  EXPECT_TRUE(clicked);
  EXPECT_EQ(newItem->objectName(), "NewLsystem1");

  // The menu key's request and Shift+F10 open it too.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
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
