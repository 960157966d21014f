// "Material" page: so far only the leaf texture picture button's place.
#include "common/vcl/Naming.h"
#include "simulator/ui/TForm2.h"

void TForm2::BuildMaterialPage() {
  Panel7 = AddPageControl(PageControl6, "PageControl6", "Material", "Panel7", 5);

  BitBtn14 = new vcl::Button(Panel7, "BitBtn14");
  vcl::SetAccessibleName(BitBtn14, "Open Leaf Texture Image");
  BitBtn14->setGeometry(8, 320, 72, 72);

  ShowOnMouseMove(Panel7, "Material page");
  ShowOnMouseMove(BitBtn14, "Open Leaf Texture Image");
}
