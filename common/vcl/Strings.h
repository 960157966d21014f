#pragma once
// Our texts are bytes of code page 1252; Qt's are Unicode.
#include <QString>

#include <string>
#include <string_view>

#include "common/dialog/DialogService.h"

class QColor;

namespace vcl {

QString ToQt(std::string_view cp1252);
// Characters that cp1252 lacks become '?'.
std::string FromQt(const QString& text);

// File paths are the file system's bytes, not cp1252.
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

QColor ToQColor(const RGBColor& color);
RGBColor FromQColor(const QColor& color);

}  // namespace vcl
