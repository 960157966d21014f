// "Help" page: the manual of the start-up folder, shown as plain text.
#include <QFont>

#include "common/vcl/Naming.h"
#include "simulator/ui/TForm2.h"

// Builds a read-only, plain-text, unwrapped box in a bold 11-pixel font.
void TForm2::BuildHelpPage() {
  Panel14 = AddPageControl(PageControl8, "PageControl8", "Help", "Panel14", 7);

  RichEdit9 = new vcl::RichEdit(Panel14, "RichEdit9");
  vcl::SetAccessibleName(RichEdit9, "Help Manual");
  RichEdit9->setGeometry(4, 4, 466, 700);
  QFont font = RichEdit9->font();
  font.setPixelSize(11);
  font.setBold(true);
  RichEdit9->setFont(font);
  // Plain text mode keeps the manual from being read as rich text.
  RichEdit9->SetPlainText(true);
  RichEdit9->setReadOnly(true);
  RichEdit9->SetWordWrap(false);

  ShowOnMouseMove(Panel14, "Help page");
  ShowOnMouseMove(RichEdit9, "Help Manual");
}
