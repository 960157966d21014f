// "Text Editor" page: the example L-systems of the start-up folder, saved
// back with "Save File", and copied from here into the L-system editor.
#include <QFont>

#include "common/vcl/Naming.h"
#include "simulator/model/ExampleLSystems.h"
#include "simulator/ui/TForm2.h"

void TForm2::BuildTextEditorPage() {
  Panel8 = AddPageControl(PageControl7, "PageControl7", "Text Editor", "Panel8", 6);

  BitBtn9 = new vcl::Button(Panel8, "BitBtn9", "Save File");
  BitBtn9->setGeometry(4, 4, 90, 25);
  BitBtn15 = new vcl::Button(Panel8, "BitBtn15", "Copy");
  BitBtn15->setGeometry(98, 4, 75, 25);
  BitBtn16 = new vcl::Button(Panel8, "BitBtn16", "Paste");
  BitBtn16->setGeometry(177, 4, 75, 25);

  RichEdit7 = new vcl::RichEdit(Panel8, "RichEdit7");
  vcl::SetAccessibleName(RichEdit7, "Example L-systems");
  RichEdit7->setGeometry(4, 34, 466, 700);
  QFont font = RichEdit7->font();
  font.setPixelSize(13);
  font.setBold(true);
  RichEdit7->setFont(font);
  RichEdit7->SetWordWrap(false);
  // Stays in view only when the example file cannot be loaded.
  RichEdit7->SetLines(ExampleLSystemLines());

  BitBtn9->OnClick.Connect(ctx_.Guard, [this] { BitBtn9Click(); });
  BitBtn15->OnClick.Connect(ctx_.Guard, [this] { BitBtn15Click(); });
  BitBtn16->OnClick.Connect(ctx_.Guard, [this] { BitBtn16Click(); });
  ShowOnMouseMove(Panel8, "Text Editor page");
}

void TForm2::BitBtn9Click() {
  RichEdit7->SaveToFile(StartFile("LsysExam.Lsys"));
  ctx_.Dialogs.ShowMessage("This text was saved to \"LsysExam.Lsys\" already.");
}

void TForm2::BitBtn15Click() { RichEdit7->CopyToClipboard(); }
void TForm2::BitBtn16Click() { RichEdit7->PasteFromClipboard(); }
