// The handlers that take the current folder, after a user has deleted it
// (the run folder removed while the program runs): each goes on with "."
// instead of stopping at the error of the folder's name.
#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

#include "tests/simulator/ui/ViewerFixture.h"

class DeletedCurrentFolderTest : public ViewerFixture {
 protected:
  void SetUp() override {
    ViewerFixture::SetUp();
    StartViewer();
    fs::create_directories(folder / "run");
    fs::current_path(folder / "run");
    fs::remove(folder / "run");
    dialogs->Log.clear();
  }

  void TearDown() override {
    fs::current_path(folder);
    ViewerFixture::TearDown();
  }
};

TEST_F(DeletedCurrentFolderTest, ReadDataCaptureNowAndTheTextureListGoOnWithDot) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> shown;  // the kinds of dialog shown, in order
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"Read Data",
       [&] {
         dialogs->FileAnswers.push_back(std::nullopt);
         form2().Button1->click();
       },
       {"open"}, {}},
      {"Capture Now",
       [&] {
         dialogs->InputAnswers.push_back("PlantCap1");
         form2().BitBtn10->click();
       },
       {"input", "error"}, {"Cannot create folder ./PlantCap1"}},
      {"texture list",
       [&] {
         QComboBox* box = form2().ComboBox3;
         box->setCurrentIndex(3);
         emit box->activated(3);
       },
       {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs->Log.clear();
    state().CurrentDir = "unset";
    c.act();
    std::vector<std::string> shown;
    for (const auto& s : dialogs->Log) shown.push_back(s.Kind);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(dialogs->Messages(), c.messages);
    EXPECT_EQ(state().CurrentDir, ".");
  }
  EXPECT_FALSE(state().Capturing);
  EXPECT_EQ(state().LeafTextureSlot, 2);  // the list's choice went on to its load
}
