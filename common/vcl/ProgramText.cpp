/*
 * Sets the text, then moves the cursor to position 0 so the box scrolls back to the text's start.
 */
#include "common/vcl/ProgramText.h"

#include <QLineEdit>

namespace vcl {

void SetProgramText(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace vcl
