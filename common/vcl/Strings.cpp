/*
 * Converts texts one character at a time between cp1252 bytes and UTF-16 through the text::
 * tables. Paths go through QFile's local file name encoding instead. Colours are clamped into
 * 0..255 on the way to Qt.
 */
#include "common/vcl/Strings.h"

#include <QColor>
#include <QFile>


#include "common/text/Cp1252.h"

namespace vcl {

QString ToQt(std::string_view cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252) {
    const auto b = static_cast<unsigned char>(c);
    out.append(QChar(text::UnicodeFromCp1252(b)));
  }
  return out;
}

std::string FromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    // These five code points go back as the byte of the same value, not through the table.
    if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D) {
      out.push_back(static_cast<char>(u));
    } else if (ch.isSurrogate()) {
      // One character outside the BMP: one '?' for its high half only.
      if (ch.isHighSurrogate()) out.push_back('?');
    } else {
      out.push_back(text::Cp1252FromUnicode(u));
    }
  }
  return out;
}

// decodeName uses the local 8-bit file name encoding, so paths are not treated as cp1252.
QString PathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

QColor ToQColor(const RGBColor& color) {
  // Example: -5 becomes 0 and 300 becomes 255.
  auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  return QColor(clamp(color.R), clamp(color.G), clamp(color.B));
}

RGBColor FromQColor(const QColor& color) { return {color.red(), color.green(), color.blue()}; }

}  // namespace vcl
