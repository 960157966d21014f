#include "common/vcl/Strings.h"

#include <QColor>
#include <QFile>

#include <array>

#include "common/text/Cp1252.h"

namespace vcl {

namespace {

// Unicode of the cp1252 bytes 0x80 to 0x9F; the five bytes that the code page
// leaves free keep their own code (C1 controls), so they survive a round trip.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString ToQt(std::string_view cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252) {
    const auto b = static_cast<unsigned char>(c);
    out.append(b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(b));
  }
  return out;
}

std::string FromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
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

QString PathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

QColor ToQColor(const RGBColor& color) {
  auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  return QColor(clamp(color.R), clamp(color.G), clamp(color.B));
}

RGBColor FromQColor(const QColor& color) { return {color.red(), color.green(), color.blue()}; }

}  // namespace vcl
