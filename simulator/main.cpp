// Sylvora: the plant simulator's three windows over one state.
#include <QApplication>

#include <memory>

#include "common/process/ProcessStartUp.h"
#include "common/text/FormatSettings.h"
#include "common/vcl/GLSetUp.h"
#include "common/vcl/QtDialogService.h"
#include "simulator/ui/SylvoraApp.h"
#include "simulator/ui/TForm1.h"

int main(int argc, char** argv) {
  process::StartUp();
  vcl::SetUpGL();

  QApplication application(argc, argv);
  // The main window's close ends the program, whatever else is open.
  application.setQuitOnLastWindowClosed(false);
  const FormatSettings numbers = FormatSettings::FromSystemLocale();

  auto dialogs = std::make_unique<vcl::QtDialogService>();
  vcl::QtDialogService* boxes = dialogs.get();
  SylvoraApp app(std::move(dialogs), numbers);
  app.Start();
  boxes->SetOwner(&app.Form1());
  return application.exec();
}
