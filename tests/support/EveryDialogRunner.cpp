// Shows a GL view set up as the programs set theirs up, opens every kind of
// dialog that the two programs show over it, through the Qt dialog service
// they use, and answers each as a user would (a file chosen, a name typed, a
// custom colour added), then ends. Argument: a folder that holds "growth.txt".
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <string>

#include "common/vcl/GLSetUp.h"
#include "common/vcl/QtDialogService.h"
#include "tests/support/TypeFileName.h"

namespace {

// One answerer for the whole run: at every tick it answers whatever dialog
// is open, so an answer that came too early for its dialog is simply given
// again at the next tick. A dialog that no answer closes is described and
// closed after a while, so the run always ends and says what it met.
struct Answers {
  QString file;
  QString stage;
  QElapsedTimer sinceLastAnswer;
  bool stuck = false;
};

constexpr qint64 kStuckAfterMs = 30000;

QDialog* OpenDialog() {
  if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) return modal;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog != nullptr && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

void Describe(const Answers& answers, QDialog* dialog) {
  std::string buttons;
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) buttons += " [" + b->text().toStdString() + "]";
  const auto* box = qobject_cast<QMessageBox*>(dialog);
  std::fprintf(stderr, "dialog runner: at \"%s\" a %s \"%s\" stayed open: \"%s\"%s\n",
               answers.stage.toStdString().c_str(), dialog->metaObject()->className(),
               dialog->windowTitle().toStdString().c_str(),
               box != nullptr ? box->text().toStdString().c_str() : "", buttons.c_str());
}

void AnswerBox(QMessageBox* box) {
  for (const auto button : {QMessageBox::Ok, QMessageBox::Yes}) {
    if (QAbstractButton* b = box->button(button)) {
      b->click();
      return;
    }
  }
  box->reject();
}

void AnswerOpenDialog(Answers& answers) {
  QDialog* dialog = OpenDialog();
  if (dialog == nullptr) return;
  if (answers.sinceLastAnswer.elapsed() > kStuckAfterMs) {
    Describe(answers, dialog);
    answers.stuck = true;
    answers.sinceLastAnswer.restart();
    dialog->reject();
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    AnswerBox(box);
  } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
    input->setTextValue("Oak");
    input->accept();
  } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
    TypeFileName(files, answers.file);
    static_cast<QDialog*>(files)->accept();
  } else if (auto* colours = qobject_cast<QColorDialog*>(dialog)) {
    colours->setCurrentColor(QColor(255, 0, 128));
    for (QPushButton* b : colours->findChildren<QPushButton*>()) {
      if (b->text().contains("Custom")) b->click();  // "Add to Custom Colors"
    }
    colours->accept();
  } else {
    return;  // unknown: left until it counts as stuck
  }
  if (!dialog->isVisible()) answers.sinceLastAnswer.restart();
}

}  // namespace

int main(int argc, char** argv) {
  vcl::SetUpGL();
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QOpenGLWidget view;
  view.resize(200, 200);
  view.show();
  vcl::QtDialogService service(&view);
  Answers answers;
  answers.sinceLastAnswer.start();
  QTimer answerer;
  answerer.setInterval(20);
  QObject::connect(&answerer, &QTimer::timeout, [&answers] { AnswerOpenDialog(answers); });
  answerer.start();
  int answered = 0;
  const auto stage = [&answers](const char* name) {
    answers.stage = name;
    answers.sinceLastAnswer.restart();
  };

  stage("message");
  service.ShowMessage("Capture Completed.");
  ++answered;
  stage("message box");
  service.MessageBox("No library, Please Open the Library.", "Leaf", MessageIcon::Warning);
  ++answered;
  stage("error");
  service.ShowError("Cannot open file Manual.hlp");
  ++answered;

  stage("input");
  if (service.InputQuery("Please enter leaf name", "Prompt", "Leaf1")) ++answered;

  stage("open file");
  answers.file = folder + "/growth.txt";
  FileDialogRequest open;
  open.InitialDir = ".";
  open.Filter = "Text (*.txt)|*.txt|All (*.*)|*.*";
  if (service.OpenFile(open)) ++answered;

  stage("save file");
  answers.file = folder + "/Leaves";
  FileDialogRequest save;
  save.Title = "Save Leaf Library";
  save.DefaultExt = "lib";
  if (service.SaveFile(save)) ++answered;

  stage("colour");
  if (service.PickColor({50, 200, 50})) ++answered;

  if (answered != 7 || answers.stuck) {
    std::fprintf(stderr, "dialog runner: %d of 7 dialogs answered\n", answered);
    return 1;
  }
  return 0;
}
