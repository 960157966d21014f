#pragma once
// Puts a file name into a Qt file dialog as a user types it. selectFile
// leaves the name box alone once the box has the focus, which on a slow
// machine it has by the time a scripted answer comes, and the dialog then
// accepts nothing and waits for ever.
#include <QFileDialog>
#include <QLineEdit>

inline void TypeFileName(QFileDialog* dialog, const QString& path) {
  if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
    name->setText(path);
  else
    dialog->selectFile(path);
}
