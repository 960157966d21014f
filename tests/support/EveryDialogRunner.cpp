// Opens every kind of dialog that the two programs show, through the Qt
// dialog service they use, and answers each as a user would (a file chosen,
// a name typed, a custom colour added), then ends. Argument: a folder that
// holds "growth.txt".
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <string>

#include "common/vcl/QtDialogService.h"
#include "tests/support/WhenDialogOpens.h"

namespace {

template <class T>
void WhenOpen(std::function<void(T*)> answer) {
  WhenDialogOpens<T>(std::move(answer));
}

void ChooseFile(const QString& path) {
  WhenOpen<QFileDialog>([path](QFileDialog* d) {
    d->selectFile(path);
    static_cast<QDialog*>(d)->accept();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  vcl::QtDialogService service;
  int answered = 0;

  for (int box = 0; box < 3; ++box) {
    WhenOpen<QMessageBox>([&](QMessageBox* b) {
      b->button(QMessageBox::Ok)->click();
      ++answered;
    });
  }
  service.ShowMessage("Capture Completed.");
  service.MessageBox("No library, Please Open the Library.", "Leaf", MessageIcon::Warning);
  service.ShowError("Cannot open file Manual.hlp");

  WhenOpen<QInputDialog>([&](QInputDialog* d) {
    d->setTextValue("Oak");
    d->accept();
    ++answered;
  });
  if (service.InputQuery("Please enter leaf name", "Prompt", "Leaf1")) ++answered;

  ChooseFile(folder + "/growth.txt");
  FileDialogRequest open;
  open.InitialDir = ".";
  open.Filter = "Text (*.txt)|*.txt|All (*.*)|*.*";
  if (service.OpenFile(open)) ++answered;

  ChooseFile(folder + "/Leaves");
  FileDialogRequest save;
  save.Title = "Save Leaf Library";
  save.DefaultExt = "lib";
  if (service.SaveFile(save)) ++answered;

  WhenOpen<QColorDialog>([&](QColorDialog* d) {
    d->setCurrentColor(QColor(255, 0, 128));
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
      if (b->text().contains("Custom")) b->click();  // "Add to Custom Colors"
    }
    d->accept();
  });
  if (service.PickColor({50, 200, 50})) ++answered;

  return answered == 8 ? 0 : 1;
}
