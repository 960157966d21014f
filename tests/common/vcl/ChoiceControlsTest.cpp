// Radio buttons, check boxes, combo boxes and tabs: which changes raise
// their events.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>
#include <QTabBar>

#include <string>
#include <vector>

#include "common/vcl/CheckBox.h"
#include "common/vcl/ComboBox.h"
#include "common/vcl/PageControl.h"
#include "common/vcl/RadioButton.h"
#include "common/vcl/RadioGroup.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

class ChoiceControlsTest : public VclFixture {
 protected:
  // Handlers append here, so each test compares what was raised and in what order.
  std::vector<std::string> events;
};

TEST_F(ChoiceControlsTest, RadioButtonClicksOnlyWhenBecomingSelected) {
  auto* leaf = new RadioButton(window.get(), "RadioButton9", "Leaf Surface");
  auto* flower = new RadioButton(window.get(), "RadioButton10", "Flower Surface");
  leaf->setGeometry(10, 10, 150, 24);
  flower->setGeometry(10, 40, 150, 24);
  leaf->OnClick.Connect(guard, [this] { events.push_back("leaf"); });
  flower->OnClick.Connect(guard, [this] { events.push_back("flower"); });
  Show();
  // Only a change to selected raises OnClick, whether the user or code makes it; reselecting a
  // selected button raises nothing.
  QTest::mouseClick(flower, Qt::LeftButton);  // selected by the user
  QTest::mouseClick(flower, Qt::LeftButton);  // already selected: nothing
  leaf->SetChecked(true);                      // selected by code
  leaf->SetChecked(true);                      // already: nothing
  EXPECT_EQ(events, (std::vector<std::string>{"flower", "leaf"}));
  // Selecting leaf by code cleared flower.
  EXPECT_FALSE(flower->Checked());
  // Code may also clear a button, and that raises nothing: the count stays at 2.
  leaf->SetChecked(false);  // code may clear the selection
  EXPECT_FALSE(leaf->Checked());
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ChoiceControlsTest, RadioGroupItemIndex) {
  auto* group = new RadioGroup(window.get(), "RadioGroup1", "Function",
                               {"Internode", "Petiole", "Leaf Length"});
  // A new group has no item chosen, and -1 clears the choice again.
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(2);
  EXPECT_EQ(group->ItemIndex(), 2);
  group->SetItemIndex(0);
  EXPECT_EQ(group->ItemIndex(), 0);
  group->SetItemIndex(-1);
  EXPECT_EQ(group->ItemIndex(), -1);
}

TEST_F(ChoiceControlsTest, RadioGroupColumnsFillFromTheTopThenToTheRight) {
  auto* group = new RadioGroup(window.get(), "RadioGroup1", "Select Function",
                               {"Internode", "Petiole", "Leaf Length", "Leaf Width", "Apex", "Flower", "All"});
  // 7 items in 4 columns take 2 rows: column 0 holds items 0 and 1, column 1 holds 2 and 3, column
  // 2 holds 4 and 5, and column 3 holds 6.
  group->SetColumns(4);
  group->setGeometry(10, 10, 400, 80);
  Show();
  const auto at = [group](int i) { return group->Button(i)->geometry().topLeft(); };
  EXPECT_EQ(at(1).x(), at(0).x());
  EXPECT_GT(at(1).y(), at(0).y());
  for (int i : {2, 4, 6}) {
    EXPECT_EQ(at(i).y(), at(0).y()) << i;
    EXPECT_GT(at(i).x(), at(i - 2).x()) << i;
  }
  EXPECT_EQ(at(5).y(), at(1).y());
}

TEST_F(ChoiceControlsTest, CheckBoxClicksOnEveryChangeByUserOrCode) {
  auto* box = new CheckBox(window.get(), "CheckBox3", "Set Leaf Texture");
  box->setGeometry(10, 10, 150, 24);
  // Set before the handler is connected, so it leaves no entry.
  box->SetChecked(true);
  box->OnClick.Connect(guard, [this, box] { events.push_back(box->Checked() ? "on" : "off"); });
  Show();
  QTest::mouseClick(box, Qt::LeftButton);
  // Setting the state the box already has raises nothing; the real change to true raises 'on', so
  // changes made by code count like the click.
  box->SetChecked(false);  // already off
  box->SetChecked(true);
  EXPECT_EQ(events, (std::vector<std::string>{"off", "on"}));
}

TEST_F(ChoiceControlsTest, TypingIntoAComboMeansNoItemSelected) {
  auto* combo = new ComboBox(window.get(), "ComboBox1");
  combo->setGeometry(10, 10, 200, 24);
  combo->SetText("No Library");
  combo->OnChange.Connect(guard, [this, combo] {
    events.push_back(std::to_string(combo->ItemIndex()) + " " + combo->Text());
  });
  // Clear, SetText and Add after connecting leave no entry, and the duplicate Leaf1 still counts
  // as an item.
  combo->Clear();
  combo->SetText("Select Leaf Type");
  for (const char* name : {"Leaf1", "Leaf2", "Leaf1"}) combo->Add(name);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "Select Leaf Type");
  Show();
  // Choosing an item, as the drop-down list does.
  combo->setCurrentIndex(1);
  // Together with setCurrentIndex, the activated signal stands in for a choice from the list,
  // which raises '1 Leaf2'.
  emit combo->activated(1);
  // Typing one character leaves no item selected: '-1 Leaf2x'.
  QTest::keyClicks(combo->lineEdit(), "x");
  QTest::keyClick(combo->lineEdit(), Qt::Key_Return);  // no item gets added
  combo->SetItemIndex(2);                               // code: nothing raised
  EXPECT_EQ(events, (std::vector<std::string>{"1 Leaf2", "-1 Leaf2x"}));
  // SetItemIndex still selects item 2, though it raised nothing.
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Count(), 3);
}

TEST_F(ChoiceControlsTest, OnlyTheListChoosesNotTheEndOfTypingAnItemsName) {
  auto* combo = new ComboBox(window.get(), "ComboBox1");
  combo->setGeometry(10, 10, 200, 24);
  for (const char* name : {"Leaf1", "Leaf2", "Leaf3"}) combo->Add(name);
  combo->SetText("Select Leaf Type");
  combo->OnChange.Connect(guard, [this, combo] {
    events.push_back(std::to_string(combo->ItemIndex()) + " " + combo->Text());
  });
  Show();
  // An item's name typed, then Enter, then Tab: only the keystrokes raise.
  for (const char* typed : {"Leaf2", "leaf3"}) {
    // 'Leaf2' matches an item exactly and 'leaf3' only when case is ignored; neither gets
    // selected.
    SCOPED_TRACE(typed);
    combo->SetText("");
    events.clear();
    QTest::keyClicks(combo->lineEdit(), typed);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QTest::keyClick(combo, Qt::Key_Tab);
    FocusOut(combo);
    // Five entries, one per typed character; Return, Tab and leaving the box add none.
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(events.back(), std::string("-1 ") + typed);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), typed);
  }

  // The list chooses: a click on an item, and an arrow and Enter in it.
  events.clear();
  // Code first puts the box at item 0 without an entry.
  combo->SetItemIndex(0);
  QAbstractItemView* list = combo->view();
  combo->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  // A click in the middle of row 2 gives '2 Leaf3' and closes the popup.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
  EXPECT_FALSE(list->isVisible());
  combo->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  // Up goes from item 2 to 1, then Return chooses it: '1 Leaf2'.
  QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Return);
  // So do Up and Down and the wheel on the closed box.
  QTest::keyClick(combo, Qt::Key_Up);
  // On the closed box, Up went to item 0 and Down back to 1.
  QTest::keyClick(combo, Qt::Key_Down);
  const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
  // A wheel delta of -120 is one notch downward and moves to the next item, 2.
  QWheelEvent wheel(at, combo->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo, &wheel);
  EXPECT_EQ(events, (std::vector<std::string>{"2 Leaf3", "1 Leaf2", "0 Leaf1", "1 Leaf2", "2 Leaf3"}));
}

TEST_F(ChoiceControlsTest, ListComboShowsATextThatIsNoItemWithNothingSelected) {
  // In this style, SetText with a text that is no item selects nothing and shows the text as the
  // placeholder, while an item's text selects that item.
  auto* combo = new ComboBox(window.get(), "ComboBox1", ComboStyle::DropDownList);
  combo->Add("Leaf1");
  combo->SetText("Select Leaf Type");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->placeholderText(), "Select Leaf Type");
  combo->SetText("Leaf1");
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(combo->Text(), "Leaf1");
}

TEST_F(ChoiceControlsTest, TabSelectedByCodeRaisesNothingByTheUserRaisesChange) {
  auto* tabs = new PageControl(window.get(), "PageControl1");
  tabs->setGeometry(0, 0, 400, 80);
  // AddPage takes the page's object name first, then its tab caption.
  for (int i = 0; i < 3; ++i) tabs->AddPage("TabSheet" + std::to_string(i + 1), "Tab " + std::to_string(i));
  tabs->OnChange.Connect(guard, [this, tabs] { events.push_back(std::to_string(tabs->TabIndex())); });
  EXPECT_EQ(tabs->widget(1)->objectName(), "TabSheet2");
  Show();
  // Code selects tab 2 without an event; the click on tab 1 raises OnChange once, and TabIndex
  // already reads 1 inside it.
  tabs->SetTabIndex(2);
  EXPECT_TRUE(events.empty());
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
  EXPECT_EQ(events, std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace vcl
