// Folimar, the leaf-shape editor: one window over one editor state.
#include <QApplication>

#include <memory>

#include "common/process/ProcessStartUp.h"
#include "common/text/FormatSettings.h"
#include "common/vcl/GLSetUp.h"
#include "common/vcl/QtDialogService.h"
#include "leafeditor/model/EditorState.h"
#include "leafeditor/ui/TForm1.h"

int main(int argc, char** argv) {
  process::StartUp();
  vcl::SetUpGL();

  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Folimar");
  const FormatSettings numbers = FormatSettings::FromSystemLocale();
  vcl::QtDialogService dialogs;
  // The state is declared before the form, so it outlives the form, which holds a reference to it
  // and is destroyed first.
  auto state = std::make_unique<EditorState>();
  TForm1 form(*state, dialogs, numbers);
  // The dialogs get their owner only after the form exists, since the form is built with a
  // reference to them.
  dialogs.SetOwner(&form);
  form.show();
  return QApplication::exec();
}
