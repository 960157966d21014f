/*
 * Line edit that passes text through ToQt and FromQt; SetText goes through SetProgramText rather
 * than setText.
 */
#include "common/vcl/Edit.h"

#include "common/vcl/Naming.h"
#include "common/vcl/ProgramText.h"
#include "common/vcl/Strings.h"

namespace vcl {

Edit::Edit(QWidget* parent, std::string_view name) : QLineEdit(parent) { SetName(this, name); }

std::string Edit::Text() const { return FromQt(text()); }

void Edit::SetText(std::string_view text) { SetProgramText(this, ToQt(text)); }

}  // namespace vcl
