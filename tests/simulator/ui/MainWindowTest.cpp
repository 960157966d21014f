// The main window's tab bar and buttons.
#include <QGuiApplication>
#include <QScreen>

#include "tests/simulator/ui/SylvoraFixture.h"

class MainWindowTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
  }
};

// The workbench starts shown, so the first click hides it.
TEST_F(MainWindowTest, EditorShowHidesFirstAndShowsAgainWithTheNextCaption) {
  TForm1& f = form1();
  f.Button1->click();
  EXPECT_FALSE(form2().isVisible());
  EXPECT_FALSE(state().EditorVisible);
  EXPECT_EQ(f.Button1->Caption(), "Editor Show");

  // Hiding keeps the workbench's state; showing runs its show sequence again,
  // which reloads the example file and now finds leaf mode.
  form2().RichEdit1->SetLines({"Plant{", "kept"});
  // RichEdit1 keeps its lines across hide and show. RichEdit7 is reloaded, so "unsaved" is gone.
  form2().RichEdit7->SetLines({"unsaved"});
  f.Button1->click();
  EXPECT_TRUE(form2().isVisible());
  EXPECT_TRUE(state().EditorVisible);
  EXPECT_EQ(f.Button1->Caption(), "Editor Hide");
  EXPECT_EQ(form2().RichEdit1->Lines(), (std::vector<std::string>{"Plant{", "kept"}));
  EXPECT_NE(form2().RichEdit7->Lines(), (std::vector<std::string>{"unsaved"}));
  EXPECT_TRUE(form2().RadioButton9->Checked());

  f.Button1->click();
  EXPECT_FALSE(form2().isVisible());
  EXPECT_EQ(f.Button1->Caption(), "Editor Show");
}

TEST_F(MainWindowTest, EachTabShowsItsPageAndSetsItsEditorHeight) {
  const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
  struct Case {
    int Tab;
    const vcl::RichEdit* Editor;  // null: no height to set
    int Margin;
  };
  // The editor's bottom edge must equal the screen height minus Margin. For example, on a
  // 1080-pixel screen, tabs 6 and 7 end at 920 and tab 0 ends at 1030.
  const Case cases[] = {{6, form2().RichEdit7, 160}, {7, form2().RichEdit9, 160}, {1, nullptr, 0},
                        {3, nullptr, 0},              {0, form2().RichEdit3, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tab);
    ClickTab(c.Tab);
    ASSERT_EQ(form1().PageControl1->TabIndex(), c.Tab);
    // Of the eight pages, only the clicked tab's page is visible.
    for (int tab = 0; tab < 8; ++tab) EXPECT_EQ(form2().PageControlOfTab(tab)->isVisible(), tab == c.Tab) << tab;
    if (c.Editor != nullptr) {
      const QRect box = c.Editor->geometry();
      EXPECT_EQ(box.y() + box.height(), screenHeight - c.Margin);
    }
  }
}

TEST_F(MainWindowTest, MovingOverAnyTabWritesTheSelectedTabsText) {
  QTabBar* bar = form1().PageControl1->tabBar();
  const std::pair<int, const char*> cases[] = {
      {7, "Help page"}, {0, "L-system page"}, {6, "Text Editor page"}, {2, "Component page"}};
  for (const auto& [tab, text] : cases) {
    ClickTab(tab);
    form2().SetStatusText("");
    // The pointer rests on a tab other than the selected one (tab 5 when tab 0 is selected,
    // otherwise tab 0). The text written is still the selected tab's.
    MoveOver(bar, bar->tabRect(tab == 0 ? 5 : 0).center());
    EXPECT_EQ(form2().StatusText(), text);
  }
}

TEST_F(MainWindowTest, GeneratePlantMarksTheViewerBusyUntilAnimationShow) {
  form1().Button3->click();
  dialogs->Log.clear();
  // The compiled axiom gives a single node, and Busy stays set after generating.
  form1().Button4->click();
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"nodes=1", "MainStem =  1", "All node = 1"}));
  EXPECT_EQ(form2().RichEdit3->Lines(), (std::vector<std::string>{"all string = I"}));
  EXPECT_EQ(state().NodeCount, 1);
  EXPECT_TRUE(state().Busy);

  form1().Button6->click();
  EXPECT_FALSE(state().Busy);
  EXPECT_TRUE(cube().isVisible());
}

TEST_F(MainWindowTest, AnimationShowShowsAHiddenViewerAgain) {
  cube().hide();
  // Busy and Paused are set by hand, so clearing both shows that Button6 reset them.
  state().Busy = true;
  state().Paused = true;
  form1().Button6->click();
  EXPECT_TRUE(cube().isVisible());
  EXPECT_FALSE(state().Busy);
  EXPECT_FALSE(state().Paused);  // the viewer's show handler ran
}

TEST_F(MainWindowTest, ExitAndClosingTheMainWindowEndTheProgram) {
  form1().Button5->click();
  // terminated counts the requests to end the program: one from Exit and one from closing the
  // window.
  EXPECT_EQ(terminated, 1);
  form1().close();
  EXPECT_EQ(terminated, 2);
}
