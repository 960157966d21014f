// "Growth Function" page: so far the six plot images, one below the other in
// their scroll box, white until a growth function is plotted.
#include <QVBoxLayout>

#include "common/vcl/Naming.h"
#include "simulator/ui/TForm2.h"

void TForm2::BuildGrowthPage() {
  Panel3 = AddPageControl(PageControl2, "PageControl2", "Growth Function", "Panel3", 1);

  ScrollBox2 = new QScrollArea(Panel3);
  vcl::SetName(ScrollBox2, "ScrollBox2");
  ScrollBox2->setWidgetResizable(true);
  ScrollBox2->setGeometry(4, 196, 466, 600);
  auto* plots = new QWidget;
  plots->setObjectName("ScrollBox2Plots");
  struct Plot {
    vcl::Image*& Image;
    const char* Name;
    const char* Caption;
  };
  const Plot rows[] = {
      {Image1, "Image1", "Internode Function (I, i)"}, {Image2, "Image2", "Petiole Function (P, p)"},
      {Image3, "Image3", "Leaf Length Function (L)"},  {Image12, "Image12", "Leaf Width Function (L)"},
      {Image4, "Image4", "Apex Function (A)"},         {Image5, "Image5", "Flower Function (F)"},
  };
  int y = 4;
  for (const Plot& p : rows) {
    auto* label = new vcl::Label(plots, std::string(p.Name) + "Label", p.Caption);
    label->setGeometry(4, y, 300, 16);
    p.Image = new vcl::Image(plots, p.Name);
    vcl::SetAccessibleName(p.Image, p.Caption);
    p.Image->setGeometry(4, y + 18, 179, 123);
    y += 18 + 123 + 8;
  }
  plots->setMinimumSize(440, y);
  ScrollBox2->setWidget(plots);

  ShowOnMouseMove(Panel3, "Growth Function page");
}
