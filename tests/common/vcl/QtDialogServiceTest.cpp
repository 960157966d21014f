// The Qt dialogs of the running programs, driven as a user would: a timer
// waits for the modal dialog and answers it.
#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "common/vcl/QtDialogService.h"
#include "tests/common/vcl/VclFixture.h"
#include "tests/support/TypeFileName.h"
#include "tests/support/WhenDialogOpens.h"

namespace vcl {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, named by the process id and the test's name, that holds
// PlantCap1/growth.txt. The fixture puts the working directory back afterwards, because several
// tests change it.
class QtDialogServiceTest : public VclFixture {
 protected:
  // The starting folder is captured before any test can move the working directory.
  QtDialogServiceTest() : startFolder(fs::current_path()) {
    root = fs::temp_directory_path() /
           ("vcl-dialogs-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "PlantCap1");
    std::ofstream(root / "PlantCap1" / "growth.txt") << "1 2 3\n";
  }
  // The working directory is restored before root is removed, so later tests do not start inside a
  // folder that no longer exists.
  ~QtDialogServiceTest() override {
    fs::current_path(startFolder);
    fs::remove_all(root);
  }

  // Runs `answer` on the first modal dialog of type T that opens.
  template <class T>
  void WhenOpen(std::function<void(T*)> answer) {
    WhenDialogOpens<T>(std::move(answer));
  }

  fs::path startFolder;
  fs::path root;
  QtDialogService service;
};

// The display name is set first so that the titles of the boxes can be compared with it.
TEST_F(QtDialogServiceTest, ErrorAndMessageBoxesShowTheTextUnderTheProgramsTitle) {
  QApplication::setApplicationDisplayName("Sylvora");
  struct Seen {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  };
  // The answer lambda is copied into each WhenOpen, and the shared vector lets every copy record
  // into one list.
  auto seen = std::make_shared<std::vector<Seen>>();
  auto answer = [seen](QMessageBox* box) {
    seen->push_back({box->text(), box->windowTitle(), box->icon()});
    box->button(QMessageBox::Ok)->click();
  };
  // The answer must be armed before each call, because the call does not return until its modal
  // box is closed. Each arming handles only the next box.
  WhenOpen<QMessageBox>(answer);
  service.ShowError("Cannot open file /x/Manual.hlp");
  WhenOpen<QMessageBox>(answer);
  service.ShowMessage("Capture Completed.");
  WhenOpen<QMessageBox>(answer);
  service.MessageBox("No library, Please Open the Library.", "Leaf", MessageIcon::Warning);
  // ShowError is expected to use the Critical icon and the program's title. MessageBox is expected
  // to use the caption and icon it is given.
  ASSERT_EQ(seen->size(), 3u);
  EXPECT_EQ((*seen)[0].text, "Cannot open file /x/Manual.hlp");
  EXPECT_EQ((*seen)[0].title, "Sylvora");
  EXPECT_EQ((*seen)[0].icon, QMessageBox::Critical);
  EXPECT_EQ((*seen)[1].text, "Capture Completed.");
  EXPECT_EQ((*seen)[1].title, "Sylvora");
  EXPECT_EQ((*seen)[2].title, "Leaf");
  EXPECT_EQ((*seen)[2].icon, QMessageBox::Warning);
}

// A box lays out at most 1000 characters of its text, however long it is.
TEST_F(QtDialogServiceTest, BoxesShowAtMostTheFirstThousandCharacters) {
  // Worked length: one quote, 1,000,000 nines and the 36-character tail " is not a valid floating
  // point value" make 1,000,038 characters.
  const std::string longText = "'" + std::string(1'000'000, '9') + "' is not a valid floating point value";
  // The quote plus 1000 nines is 1001 characters, and chopped(1) trims it to 1000. The full length
  // of the text then follows the ellipsis.
  const QString shortened = QString(1000, '9').prepend('\'').chopped(1) + "... (1000038 characters)";
  struct Case {
    std::string text;
    QString shown;
  };
  // The second case is exactly 1000 characters long, the boundary at which the text is still shown
  // whole.
  const Case cases[] = {{longText, shortened}, {std::string(1000, 'a'), QString(1000, 'a')}};
  for (const Case& c : cases) {
    auto shown = std::make_shared<QString>();
    WhenOpen<QMessageBox>([shown](QMessageBox* box) {
      *shown = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    service.ShowError(c.text);
    EXPECT_EQ(*shown, c.shown);
  }
}

TEST_F(QtDialogServiceTest, QuestionsAnswerYesOrNo) {
  QApplication::setApplicationDisplayName("Folimar");
  for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
    auto buttons = std::make_shared<QMessageBox::StandardButtons>();
    auto title = std::make_shared<QString>();
    WhenOpen<QMessageBox>([=](QMessageBox* box) {
      *buttons = box->standardButtons();
      *title = box->windowTitle();
      box->button(button)->click();
    });
    // AskYesNo must return true only when Yes was clicked, and each box must offer exactly Yes and
    // No.
    EXPECT_EQ(service.AskYesNo("Replace it?"), button == QMessageBox::Yes);
    EXPECT_EQ(*buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(*title, "Folimar");
  }
}

TEST_F(QtDialogServiceTest, InputBoxGivesTheTypedTextOrNothingWhenCancelled) {
  // The default text and the limit of 12 characters passed to InputQuery are expected in the
  // dialog's line edit.
  WhenOpen<QInputDialog>([](QInputDialog* d) {
    auto* edit = d->findChild<QLineEdit*>();
    EXPECT_EQ(edit->text(), "PlantCap1");
    EXPECT_EQ(edit->maxLength(), 12);
    edit->setText("Capture 2");
    d->accept();
  });
  EXPECT_EQ(service.InputQuery("Capture", "Folder name", "PlantCap1", 12), std::optional<std::string>("Capture 2"));
  // A rejected dialog gives nullopt. This second call also leaves out the length argument.
  WhenOpen<QInputDialog>([](QInputDialog* d) { d->reject(); });
  EXPECT_EQ(service.InputQuery("Capture", "Folder name", "PlantCap1"), std::nullopt);
}

// The working directory is set to root so that InitialDir "." resolves there, which the dialog's
// directory() confirms.
TEST_F(QtDialogServiceTest, ChosenFilesFolderBecomesTheCurrentFolder) {
  const std::string chosen = (root / "PlantCap1" / "growth.txt").string();
  WhenOpen<QFileDialog>([&](QFileDialog* d) {
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    // No Title is set on the request, and the expected title is "Open".
    EXPECT_EQ(d->windowTitle(), "Open");
    // The pipe-separated filter pairs are expected as Qt name filters, with the "All (*.*)" entry
    // shown as "All (*)".
    EXPECT_EQ(d->nameFilters(), (QStringList{"Text (*.txt)", "All (*)"}));
    EXPECT_EQ(fs::path(d->directory().absolutePath().toStdString()), root);
    TypeFileName(d, QString::fromStdString(chosen));
    // accept is called through QDialog*, where it is public. The call still reaches the file
    // dialog's own override.
    static_cast<QDialog*>(d)->accept();
  });
  fs::current_path(root);
  FileDialogRequest request;
  request.InitialDir = ".";
  request.Filter = "Text (*.txt)|*.txt|All (*.*)|*.*";
  EXPECT_EQ(service.OpenFile(request), std::optional<std::string>(chosen));
  // Choosing a file moves the working directory to that file's folder.
  EXPECT_EQ(fs::current_path(), root / "PlantCap1");

  // The folder is reset so the cancelled case can show that it stays where it was.
  fs::current_path(root);
  WhenOpen<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(service.OpenFile(request), std::nullopt);
  EXPECT_EQ(fs::current_path(), root);  // cancelled: the folder stays
}

TEST_F(QtDialogServiceTest, SaveDialogAddsTheDefaultExtension) {
  WhenOpen<QFileDialog>([&](QFileDialog* d) {
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->windowTitle(), "Save Leaf Library");
    TypeFileName(d, QString::fromStdString((root / "PlantCap1" / "Leaves").string()));
    static_cast<QDialog*>(d)->accept();
  });
  FileDialogRequest request;
  request.Title = "Save Leaf Library";
  request.InitialDir = root.string();
  request.DefaultExt = "lib";
  // The typed name "Leaves" has no extension, so DefaultExt makes it "Leaves.lib".
  EXPECT_EQ(service.SaveFile(request), std::optional<std::string>((root / "PlantCap1" / "Leaves.lib").string()));
  EXPECT_EQ(fs::current_path(), root / "PlantCap1");
}

// The fixture's scripted dialogs give their FileAnswers in order: a file to OpenFile, then a
// cancel to SaveFile. Only the first answer moves the folder.
TEST_F(QtDialogServiceTest, ScriptedDialogsFollowTheSameFolderRule) {
  fs::current_path(root);
  dialogs.FileAnswers.push_back((root / "PlantCap1" / "growth.txt").string());
  dialogs.FileAnswers.push_back(std::nullopt);
  EXPECT_TRUE(dialogs.OpenFile({}).has_value());
  EXPECT_EQ(fs::current_path(), root / "PlantCap1");
  EXPECT_FALSE(dialogs.SaveFile({}).has_value());
  EXPECT_EQ(fs::current_path(), root / "PlantCap1");
}

// PickColor opens at the given colour and returns the chosen one. A cancel gives nullopt.
TEST_F(QtDialogServiceTest, ColourDialogStartsAtTheGivenColour) {
  WhenOpen<QColorDialog>([](QColorDialog* d) {
    EXPECT_TRUE(d->testOption(QColorDialog::DontUseNativeDialog));
    EXPECT_EQ(d->currentColor(), QColor(50, 200, 50));
    d->setCurrentColor(QColor(255, 0, 128));
    d->accept();
  });
  EXPECT_EQ(service.PickColor({50, 200, 50}), std::optional<RGBColor>(RGBColor{255, 0, 128}));
  WhenOpen<QColorDialog>([](QColorDialog* d) { d->reject(); });
  EXPECT_EQ(service.PickColor({0, 0, 0}), std::nullopt);
}

}  // namespace
}  // namespace vcl
