#pragma once
// Every control carries its system name as its Qt objectName ("TrackBar10"),
// so tests, accessibility tools and a reader find it by that name; controls
// without a caption of their own also get an accessible name.
#include <string_view>

class QObject;
class QWidget;

namespace vcl {

void SetName(QObject* object, std::string_view systemName);
void SetAccessibleName(QWidget* widget, std::string_view accessibleName);
// Both at once, for widgets that the layer does not wrap (group boxes,
// scroll boxes, views).
void SetNames(QWidget* widget, std::string_view systemName, std::string_view accessibleName);

}  // namespace vcl
