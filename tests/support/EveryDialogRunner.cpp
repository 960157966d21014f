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
#include <QTimer>

#include <string>

#include "common/vcl/QtDialogService.h"

namespace {

// One answerer for the whole run: at every tick it answers whatever modal
// dialog is open, so an answer that came too early for its dialog is simply
// given again at the next tick, and no dialog waits for ever.
struct Answers {
  QString file;
};

void AnswerOpenDialogs(const Answers& answers) {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
  } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
    input->setTextValue("Oak");
    input->accept();
  } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
    files->selectFile(answers.file);
    static_cast<QDialog*>(files)->accept();
  } else if (auto* colours = qobject_cast<QColorDialog*>(modal)) {
    colours->setCurrentColor(QColor(255, 0, 128));
    for (QPushButton* b : colours->findChildren<QPushButton*>()) {
      if (b->text().contains("Custom")) b->click();  // "Add to Custom Colors"
    }
    colours->accept();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  vcl::QtDialogService service;
  Answers answers;
  QTimer answerer;
  answerer.setInterval(20);
  QObject::connect(&answerer, &QTimer::timeout, [&answers] { AnswerOpenDialogs(answers); });
  answerer.start();
  int answered = 0;

  service.ShowMessage("Capture Completed.");
  ++answered;
  service.MessageBox("No library, Please Open the Library.", "Leaf", MessageIcon::Warning);
  ++answered;
  service.ShowError("Cannot open file Manual.hlp");
  ++answered;

  if (service.InputQuery("Please enter leaf name", "Prompt", "Leaf1")) ++answered;

  answers.file = folder + "/growth.txt";
  FileDialogRequest open;
  open.InitialDir = ".";
  open.Filter = "Text (*.txt)|*.txt|All (*.*)|*.*";
  if (service.OpenFile(open)) ++answered;

  answers.file = folder + "/Leaves";
  FileDialogRequest save;
  save.Title = "Save Leaf Library";
  save.DefaultExt = "lib";
  if (service.SaveFile(save)) ++answered;

  if (service.PickColor({50, 200, 50})) ++answered;

  return answered == 7 ? 0 : 1;
}
