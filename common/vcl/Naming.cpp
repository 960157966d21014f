/*
 * Converts the code-page names to QString and stores them as a widget's objectName and accessible
 * name; SetNames calls both.
 */
#include "common/vcl/Naming.h"

#include <QWidget>

#include "common/vcl/Strings.h"

namespace vcl {

void SetName(QObject* object, std::string_view systemName) { object->setObjectName(ToQt(systemName)); }

void SetAccessibleName(QWidget* widget, std::string_view accessibleName) {
  widget->setAccessibleName(ToQt(accessibleName));
}

void SetNames(QWidget* widget, std::string_view systemName, std::string_view accessibleName) {
  SetName(widget, systemName);
  SetAccessibleName(widget, accessibleName);
}

}  // namespace vcl
