// "Component" page: so far the leaf and flower mode buttons, the petal count
// and the two outline previews.
#include "common/vcl/Naming.h"
#include "simulator/ui/TForm2.h"

void TForm2::BuildComponentPage() {
  Panel4 = AddPageControl(PageControl3, "PageControl3", "Component", "Panel4", 2);

  RadioButton9 = new vcl::RadioButton(Panel4, "RadioButton9", "Leaf Surface");
  RadioButton9->setGeometry(200, 10, 130, 20);
  RadioButton10 = new vcl::RadioButton(Panel4, "RadioButton10", "Flower Surface");
  RadioButton10->setGeometry(200, 32, 130, 20);
  RadioButton9->SetChecked(true);

  Label33 = new vcl::Label(Panel4, "Label33", "Number of Petals");
  Label33->setGeometry(8, 404, 110, 16);
  SpinEdit6 = new vcl::SpinEdit(Panel4, "SpinEdit6");
  vcl::SetAccessibleName(SpinEdit6, "Number of Petals");
  SpinEdit6->setGeometry(120, 400, 60, 22);
  SpinEdit6->SetRange(1, 100);
  SpinEdit6->SetValue(8);

  ScrollBox3 = new QScrollArea(Panel4);
  vcl::SetName(ScrollBox3, "ScrollBox3");
  ScrollBox3->setWidgetResizable(true);
  ScrollBox3->setGeometry(8, 436, 460, 200);
  auto* previews = new QWidget;
  previews->setObjectName("ScrollBox3Previews");
  Label53 = new vcl::Label(previews, "Label53", "Leaf Shape");
  Label53->setGeometry(4, 4, 185, 16);
  Image6 = new vcl::Image(previews, "Image6");
  vcl::SetAccessibleName(Image6, "Leaf Shape");
  Image6->setGeometry(4, 22, 185, 153);
  Label54 = new vcl::Label(previews, "Label54", "Flower Shape");
  Label54->setGeometry(200, 4, 185, 16);
  Image7 = new vcl::Image(previews, "Image7");
  vcl::SetAccessibleName(Image7, "Flower Shape");
  Image7->setGeometry(200, 22, 185, 153);
  previews->setMinimumSize(390, 180);
  ScrollBox3->setWidget(previews);

  ShowOnMouseMove(Panel4, "Component page");
}
