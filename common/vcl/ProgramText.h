#pragma once
// A text that the program puts into a one-line box shows from its first
// character, as the platform's edit box shows it; Qt's setText leaves the
// cursor at the end, so a long number shows only its last digits.
class QLineEdit;
class QString;

namespace vcl {

void SetProgramText(QLineEdit* box, const QString& text);

}  // namespace vcl
