/*
 * Holds the line-level helpers that the ParseLeafLibrary template calls for each line: naming a
 * line's key, cutting a name, splitting a point or triangle value into three fields and converting
 * them, and wording the message for a capacity stop. None of them keeps state. The template holds
 * the record being read and decides what each classified line does to it.
 */
#include "common/leaf/ParseLeafLibrary.h"

#include <cmath>

#include "common/text/MessageText.h"
#include "common/text/Text.h"

namespace leaf_parse {
namespace {

struct Fields {
  std::string_view First, Middle, Last;
};

// The first field ends at the first space and the last field starts after the last space, so any
// extra fields end up in the middle one. For "1  2" (two spaces), first is 1 and last is 2, so
// Middle is the empty text between them. With a single space, first equals last and Middle stays
// empty.
Fields SplitAtFirstAndLastSpace(std::string_view value) {
  const std::string_view v = text::TrimmedView(value);
  const std::size_t first = v.find(' ');
  if (first == std::string_view::npos) return {v, "", ""};
  const std::size_t last = v.rfind(' ');
  Fields p;
  p.First = text::TrimmedView(v.substr(0, first));
  if (last > first) p.Middle = text::TrimmedView(v.substr(first + 1, last - first - 1));
  p.Last = text::TrimmedView(v.substr(last + 1));
  return p;
}

// Converts with the caller's format settings. The finite check means no NaN or infinity ever
// reaches a record's coordinates.
double ReadCoordinate(std::string_view field, const FormatSettings& fs) {
  const double value = static_cast<double>(text::StrToFloat(field, fs));
  // A long double beyond the double range would become an infinity here.
  if (!std::isfinite(value))
    throw SystemError("'" + text::ShortForMessage(field) + "' is not a valid floating point value");
  return value;
}

// The leaf cut short is left out with everything after it.
std::string TooMuchInALeaf(const std::string& leafName, int leafNumber, const std::string& limit) {
  // The number of records read whole before the one cut short. For leafNumber 3 this is 2, giving
  // "the 2 leaves before it were read".
  const int before = leafNumber - 1;
  const std::string kept = before == 0   ? "no leaf was read"
                           : before == 1 ? "the 1 leaf before it was read"
                                         : "the " + std::to_string(before) + " leaves before it were read";
  return "Leaf '" + text::ShortForMessage(leafName) + "' has more than " + limit + "; " + kept +
         ", this leaf and the rest of the library were left out.";
}

}  // namespace

// The value keeps its spaces here; the readers trim what they convert. The key is taken as it
// stands, so a space before "=" makes the key unknown.
LeafLine ClassifyLeafLine(std::string_view line) {
  const std::string_view trimmed = text::TrimmedView(line);
  const std::size_t eq = trimmed.find('=');
  if (trimmed.empty() || eq == std::string_view::npos) return {};
  // No key is longer than "triangle": a longer one is none, without folding it.
  const std::string_view rawKey = trimmed.substr(0, eq);
  if (rawKey.size() > 8) return {};
  // Folded only after the length check, so "NAME" and "Triangle" match while long keys are never
  // copied.
  const std::string key = text::LowerCase(rawKey);
  LeafLine out;
  out.Value = trimmed.substr(eq + 1);
  // An unknown key of up to 8 letters keeps Kind Skip even though Value is set, so the caller
  // ignores it.
  if (key == "name") out.Kind = LineKind::Name;
  else if (key == "source") out.Kind = LineKind::Source;
  else if (key == "point") out.Kind = LineKind::Point;
  else if (key == "triangle") out.Kind = LineKind::Triangle;
  return out;
}

// substr stops at the value's end, so a shorter name is kept whole. The cut counts bytes.
std::string LeafName(std::string_view value) { return std::string(value.substr(0, MaxLeafNameLength)); }

// Each coordinate is stored before the next is read, so a failure on Y leaves X already written
// into the point.
void ReadPointValue(std::string_view value, const FormatSettings& fs, Point3D& into) {
  const Fields p = SplitAtFirstAndLastSpace(value);
  into.X = ReadCoordinate(p.First, fs);
  into.Y = ReadCoordinate(p.Middle, fs);
  into.Z = ReadCoordinate(p.Last, fs);
}

void ReadTriangleValue(std::string_view value, TriangleIndices& into) {
  const Fields p = SplitAtFirstAndLastSpace(value);
  into.A = text::StrToInt(p.First);
  into.B = text::StrToInt(p.Middle);
  into.C = text::StrToInt(p.Last);
}

// The whole value is trimmed and read as one integer.
std::int32_t ReadSourceValue(std::string_view value) { return text::StrToInt(text::Trim(value)); }

// For capacity 1000 this reads "more than 1000 leaves; only the first 1000 were read".
std::string TooManyLeavesMessage(int capacity) {
  const std::string n = std::to_string(capacity);
  return "The leaf library holds more than " + n + " leaves; only the first " + n +
         " were read, the rest were left out.";
}

// leafNumber is the count of the record cut short, which TooMuchInALeaf lowers by one for the
// leaves kept.
std::string TooManyPointsMessage(const std::string& leafName, int leafNumber, int capacity) {
  return TooMuchInALeaf(leafName, leafNumber, std::to_string(capacity) + " points");
}

std::string TooManyTrianglesMessage(const std::string& leafName, int leafNumber, int capacity) {
  return TooMuchInALeaf(leafName, leafNumber, std::to_string(capacity) + " triangles");
}

}  // namespace leaf_parse
