// The "Growth Function" page as a user drives it: reading a data file,
// fitting, the scale spin, the up-down buttons, saving the plots.
#include <QLineEdit>
#include <QToolButton>

#include <fstream>

#include "common/files/Files.h"
#include "simulator/model/BitmapReader.h"
#include "simulator/model/GrowthDataFile.h"
#include "simulator/ui/RgbPictures.h"
#include "tests/simulator/ui/SylvoraFixture.h"

namespace {

// Writes in binary mode, so "\r\n", raw high bytes and the 0x1A byte reach the file unchanged. The
// stream closes when the function returns, so the file is complete before any click reads it.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Pixels of the colour in an image control's picture.
int CountColour(const vcl::Image* image, QColor colour) {
  // Converts to RGB32 first, so pixelColor compares colours in one format whatever format the
  // picture is stored in. Equality is exact: shaded or blended pixels near the colour are not
  // counted.
  const QImage picture = image->Picture().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += picture.pixelColor(x, y) == colour ? 1 : 0;
  return n;
}

}  // namespace

// Each test starts on tab 1 with the dialog log emptied, so Messages() holds only what that test's
// clicks produced.
class GrowthPageTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
    ClickTab(1);
    dialogs->Log.clear();
  }

  void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void Arrow(vcl::UpDown* arrows, vcl::UpDownButton which) { Click(arrows->Button(which)); }
  // The order follows the fit's message "L=0, U=1.25, m=1, T=0", which fills {"0", "1.25", "1",
  // "0"}: Edit1 Bottom, Edit2 Top, Edit3 Slope, Edit4 Tmid.
  std::vector<std::string> Edits() {
    TForm2& w = form2();
    return {w.Edit1->Text(), w.Edit2->Text(), w.Edit3->Text(), w.Edit4->Text()};
  }
  // Image12 is the only one of these six that the saving test leaves out of its list of written
  // files.
  std::vector<vcl::Image*> Plots() {
    TForm2& w = form2();
    return {w.Image1, w.Image2, w.Image3, w.Image12, w.Image4, w.Image5};
  }
};

TEST_F(GrowthPageTest, StartsWithZerosTheScaleTwoAndAll) {
  TForm2& w = form2();
  EXPECT_TRUE(w.PageControl2->isVisible());
  EXPECT_EQ(Edits(), (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_EQ(w.SpinEdit1->Value(), 2);
  EXPECT_EQ(w.RadioGroup1->title().toStdString(), "Select Function");
  EXPECT_EQ(w.RadioGroup1->ItemIndex(), 6);
  EXPECT_EQ(w.RadioGroup1->Button(6)->text().toStdString(), "All");
  EXPECT_FALSE(w.Button3->isVisible());
  EXPECT_EQ(w.Button3->Caption(), "Approximate");
  EXPECT_EQ(w.UpDown6->Min(), -100);
  EXPECT_EQ(w.UpDown7->Max(), 100);
  // A fresh picture is 179 x 123, and every pixel is white, with no axes or curve.
  for (vcl::Image* image : Plots()) {
    EXPECT_EQ(image->Picture().size(), QSize(179, 123));
    EXPECT_EQ(CountColour(image, Qt::white), 179 * 123);
  }
}

// The file's bytes become "0\t0.5", "1\t1\xE9", "" and "2 2": the CR is dropped, the high byte and
// the empty line stay, and reading stops at 0x1A, so "tail" never shows. CurrentDir takes the
// folder that was current at the click, and the process then moves into the file's folder.
TEST_F(GrowthPageTest, ReadDataCopiesTheFileUpToCharacter26AndMakesItsFolderCurrent) {
  TForm2& w = form2();
  fs::create_directories(folder / "measured");
  WriteFile(folder / "measured" / "beans.txt", "0\t0.5\r\n1\t1\xE9\n\n2 2\x1Atail\n");
  dialogs->FileAnswers.push_back((folder / "measured" / "beans.txt").string());
  Click(w.Button1);
  EXPECT_EQ(state().CurrentDir, folder.string());
  EXPECT_EQ(dialogs->FileRequests.at(0).Filter, "");
  EXPECT_EQ(w.RichEdit4->Lines(), (std::vector<std::string>{"0\t0.5", "1\t1\xE9", "", "2 2"}));
  EXPECT_EQ(fs::current_path(), folder / "measured");

  // A file that cannot be read: the error box, the text stays.
  dialogs->FileAnswers.push_back((folder / "measured").string());
  // A folder cannot be read as a file. CurrentDir still updates, now to "measured", which the
  // first click made current.
  Click(w.Button1);
  EXPECT_EQ(dialogs->Messages().back(), "Cannot open file " + (folder / "measured").string());
  EXPECT_EQ(w.RichEdit4->LineCount(), 4);
  EXPECT_EQ(state().CurrentDir, (folder / "measured").string());

  // std::nullopt answers the file dialog as cancelled. The box keeps its four lines.
  dialogs->FileAnswers.push_back(std::nullopt);
  Click(w.Button1);
  EXPECT_EQ(w.RichEdit4->LineCount(), 4);
}

// More than Read Data takes, a device that never ends included: the message,
// and the box keeps its text.
TEST_F(GrowthPageTest, ReadDataRefusesMoreThanTwoMegabytes) {
  TForm2& w = form2();
  w.RichEdit4->SetText("0 0\n10 1.25\n");
  const fs::path big = folder / "big.txt";
  WriteFile(big, "0 1\n");
  fs::resize_file(big, kGrowthDataMostBytes + 1);
  // The sparse file is one byte past kGrowthDataMostBytes. /dev/zero never reaches its end, so
  // only the size limit can stop its read.
  for (const fs::path& file : {big, fs::path("/dev/zero")}) {
    dialogs->Log.clear();
    dialogs->FileAnswers.push_back(file.string());
    Click(w.Button1);
    EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"The file " + file.string() +
                                                             " holds more than 2,097,152 bytes (2 MB), the most "
                                                             "Read Data takes."}));
    EXPECT_EQ(w.RichEdit4->Lines(), (std::vector<std::string>{"0 0", "10 1.25"}));
  }
}

TEST_F(GrowthPageTest, FitCurveShowsItsMessagesFillsTheEditsAndDrawsEveryPlot) {
  TForm2& w = form2();
  // The last day, 20, becomes the life-cycle time. With RadioGroup1 on "All", the one fit fills
  // every plot, and each one has blue at (22, 108).
  w.RichEdit4->SetText("0 0\n10 1.25\n20 1.25\n");
  Click(w.Button2);
  EXPECT_EQ(dialogs->Messages(),
            (std::vector<std::string>{"LifeCycle time=20", "# of Var = 1", "L=0, U=1.25, m=1, T=0"}));
  EXPECT_EQ(Edits(), (std::vector<std::string>{"0", "1.25", "1", "0"}));
  EXPECT_EQ(w.RadioGroup1->ItemIndex(), 6);
  EXPECT_EQ(state().FlowerGrowth.Top, 1.25);
  for (vcl::Image* image : Plots()) {
    SCOPED_TRACE(image->objectName().toStdString());
    EXPECT_GT(CountColour(image, Qt::red), 0);
    EXPECT_GT(CountColour(image, Qt::blue), 20);
    EXPECT_EQ(image->Picture().pixelColor(22, 108), QColor(Qt::blue));
  }
  // An invalid row: its message, and nothing drawn or stored.
  dialogs->Log.clear();
  w.RichEdit4->SetText("Day Height\n1 2\n");
  w.Edit2->SetText("7");
  Click(w.Button2);
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"Error Data in line 1"}));
  EXPECT_EQ(state().FlowerGrowth.Top, 1.25);
}

TEST_F(GrowthPageTest, EveryChangeOfTheScaleFitsAgain) {
  TForm2& w = form2();
  w.RichEdit4->SetText("0 0\n10 1.25\n20 1.25");
  // One step up moves the scale from 2 to 3 and runs the fit once, which gives its three messages.
  QTest::keyClick(w.SpinEdit1, Qt::Key_Up);
  EXPECT_EQ(state().ImageScaling, 3);
  EXPECT_EQ(dialogs->Messages().size(), 3u);
  // Typed beyond the range: used as typed until the spin loses the focus.
  w.SpinEdit1->setFocus();
  w.SpinEdit1->findChild<QLineEdit*>()->selectAll();
  // Each keystroke refits: "5" gives three messages and "50" three more, so the three from the
  // arrow make nine.
  QTest::keyClicks(w.SpinEdit1, "50");
  EXPECT_EQ(state().ImageScaling, 50);
  EXPECT_EQ(dialogs->Messages().size(), 9u);  // "5", then "50"
  // The first stroke runs off the top; every later point lies outside.
  EXPECT_EQ(CountColour(w.Image1, Qt::blue), 109);
}

TEST_F(GrowthPageTest, TheSlopeAndTmidArrowsStoreAndPlotTheOthersDoNot) {
  TForm2& w = form2();
  // Item 1 is Petiole, so only PetioleGrowth changes. Top is taken from Edit2's "5" when the arrow
  // stores.
  w.RadioGroup1->SetItemIndex(1);  // "Petiole"
  w.Edit2->SetText("5");
  // UpDown6 moves from 0 to 1. Edit3 shows position / 100, which is "0.01".
  Arrow(w.UpDown6, vcl::UpDownButton::Up);
  EXPECT_EQ(w.Edit3->Text(), "0.01");
  EXPECT_EQ(state().PetioleGrowth.Slope, 0.01);
  EXPECT_EQ(state().PetioleGrowth.Top, 5);
  EXPECT_EQ(state().InternodeGrowth.Top, 0);
  // The fraction is no whole number: the next click starts from position 1.
  Arrow(w.UpDown6, vcl::UpDownButton::Up);
  EXPECT_EQ(w.Edit3->Text(), "0.02");
  // At the end of the range the box holds "1", the next click starts there.
  w.UpDown6->SetPosition(99);
  // From 99, one step up reaches 100, which is 1.00 and is shown as "1".
  Arrow(w.UpDown6, vcl::UpDownButton::Up);
  EXPECT_EQ(w.Edit3->Text(), "1");
  EXPECT_EQ(state().PetioleGrowth.Slope, 1);
  // The box's "1" is read back as position 1. One step up gives 2, which is shown as "0.02".
  Arrow(w.UpDown6, vcl::UpDownButton::Up);
  EXPECT_EQ(w.Edit3->Text(), "0.02");
  w.UpDown6->SetPosition(-99);
  // From -99, one step down reaches -100, which is shown as "-1".
  Arrow(w.UpDown6, vcl::UpDownButton::Down);
  EXPECT_EQ(w.Edit3->Text(), "-1");

  // UpDown7 steps Edit4 in whole units, from 0 to 1, and stores it as Tmid.
  Arrow(w.UpDown7, vcl::UpDownButton::Up);
  EXPECT_EQ(w.Edit4->Text(), "1");
  EXPECT_EQ(state().PetioleGrowth.Tmid, 1);

  // Bottom and Top: the box steps, nothing is stored or drawn.
  const QImage before = w.Image2->Picture();
  // UpDown5 steps Edit2 from 5 to 6, and UpDown4 steps Edit1 from 0 to 1.
  Arrow(w.UpDown5, vcl::UpDownButton::Up);
  Arrow(w.UpDown4, vcl::UpDownButton::Up);
  EXPECT_EQ(w.Edit2->Text(), "6");
  EXPECT_EQ(w.Edit1->Text(), "1");
  EXPECT_EQ(state().PetioleGrowth.Top, 5);
  EXPECT_EQ(state().PetioleGrowth.Bottom, 0);
  EXPECT_EQ(w.Image2->Picture(), before);
  EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(GrowthPageTest, SaveImageWritesFivePlotsAndNeverTheLeafWidthOne) {
  TForm2& w = form2();
  w.RichEdit4->SetText("0 1\n5 3\n10 5\n");
  Click(w.Button2);
  // Button4 writes the plots into the test folder, which is checked by file name below.
  Click(w.Button4);
  const std::pair<vcl::Image*, const char*> saved[] = {
      {w.Image1, "Internode.bmp"}, {w.Image2, "Petiole.bmp"}, {w.Image3, "Leaf.bmp"},
      {w.Image4, "Apex.bmp"},      {w.Image5, "Flower.bmp"},
  };
  for (const auto& [image, name] : saved) {
    SCOPED_TRACE(name);
    // The bitmap comes back as RGBA, 4 bytes a pixel and 179 pixels a row. For example, (x 22, y
    // 60) is at byte (60 x 179 + 22) x 4 = 43048.
    const auto back = ReadBitmapRGBA((folder / name).string());
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->Width, 179);
    ASSERT_EQ(back->Height, 123);
    const RgbImage shown = FromQImage(image->Picture());
    for (int y : {0, 60, 108}) {
      for (int x : {0, 22, 100}) {
        const std::uint8_t* p = &back->Pixels[(static_cast<std::size_t>(y) * 179 + x) * 4];
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}),
                  (std::vector<int>{shown.At(x, y)[0], shown.At(x, y)[1], shown.At(x, y)[2]}));
      }
    }
  }
  std::vector<std::string> bmps;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".bmp") bmps.push_back(entry.path().filename().string());
  // Five files means Image12 was not written.
  EXPECT_EQ(bmps.size(), 5u);

  // A file that cannot be written ends the saving there.
  for (const char* name : {"Internode.bmp", "Petiole.bmp", "Leaf.bmp", "Apex.bmp", "Flower.bmp"})
    fs::remove(folder / name);
  // A folder named Leaf.bmp cannot be opened for writing. The order is Internode, Petiole, Leaf,
  // so Petiole is written and Apex and Flower are not.
  fs::create_directory(folder / "Leaf.bmp");
  Click(w.Button4);
  EXPECT_EQ(dialogs->Messages().back(), "Cannot create file Leaf.bmp");
  EXPECT_TRUE(fs::exists(folder / "Petiole.bmp"));
  EXPECT_FALSE(fs::exists(folder / "Apex.bmp"));
}
