#pragma once
// Reads leaf library text into a table of leaf records. Both programs read
// their libraries through this, each into records of its own capacity.
//
// A "Name=" line begins the next record; "Source=", "Point=" and "Triangle="
// lines fill the record begun last and are numbered by their order within
// its block. A name longer than the editor's name box allows is cut to its
// length. Lines before the first "Name=" belong to no record and are
// skipped.
//
// A number that does not convert stops the parse with a SystemError: the
// records read so far and the count keep their values, the record being read
// keeps the lines before the failing one, and callers list nothing.
//
// A capacity (of the table, or of a record's points or triangles) stops the
// parse without an error: the records read whole before the stop are kept
// and counted, a record cut short is dropped (its slot holds again what it
// held before), and the result says what was read and what was left out, so
// that callers list the records kept and show the message. Nothing is ever
// written past a table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/leaf/LeafRecords.h"
#include "common/text/FormatSettings.h"

namespace leaf_parse {

enum class LineKind { Skip, Name, Source, Point, Triangle };

struct LeafLine {
  LineKind Kind = LineKind::Skip;
  std::string_view Value;  // all the text after the first "=", a part of the line
};

// Trims the line, splits it at its first "=" and names its key (ASCII case
// folded, not trimmed: "Name =" is no key).
LeafLine ClassifyLeafLine(std::string_view line);

// A "Name=" value as a record keeps it: its first MaxLeafNameLength
// characters, as many as the editor's name box takes.
std::string LeafName(std::string_view value);

// The three numbers of a "Point=" or "Triangle=" value, split at its first
// and its last space, stored one by one (a failing field leaves the fields
// before it stored). A field that is missing reads as empty and fails like
// any text that does not convert; coordinates that are not finite fail too.
void ReadPointValue(std::string_view value, const FormatSettings& fs, Point3D& into);
void ReadTriangleValue(std::string_view value, TriangleIndices& into);
std::int32_t ReadSourceValue(std::string_view value);

std::string TooManyLeavesMessage(int capacity);
std::string TooManyPointsMessage(const std::string& leafName, int leafNumber, int capacity);
std::string TooManyTrianglesMessage(const std::string& leafName, int leafNumber, int capacity);

}  // namespace leaf_parse

// How a parse that did not throw ended.
struct LeafLibraryRead {
  std::int32_t Count = 0;  // records 1 to Count were read whole
  std::string Message;     // "" when the whole text was read; else what a capacity left out
  bool Stopped() const { return !Message.empty(); }
};

// `table` is numbered from 1 (slot 0 unused), so it holds table.size() - 1
// records. `count` is set to 0 first and raised as each record begins; it
// ends equal to the result's Count, or, after a conversion error, at the
// records begun.
template <int MaxTriangles>
LeafLibraryRead ParseLeafLibrary(std::span<const std::string> lines, std::span<LeafRecord<MaxTriangles>> table,
                                 std::int32_t& count, const FormatSettings& fs) {
  using namespace leaf_parse;
  using Record = LeafRecord<MaxTriangles>;
  const int capacity = table.empty() ? 0 : static_cast<int>(table.size()) - 1;
  count = 0;
  Record* record = nullptr;
  Record before;  // what the slot of the record being read held before it
  // Drops the record cut short by a capacity and ends the parse.
  const auto stop = [&](std::string message) {
    *record = std::move(before);
    --count;
    return LeafLibraryRead{count, std::move(message)};
  };
  for (const std::string& line : lines) {
    LeafLine parsed = ClassifyLeafLine(line);
    if (parsed.Kind == LineKind::Skip) continue;
    if (parsed.Kind == LineKind::Name) {
      if (count >= capacity) return LeafLibraryRead{count, TooManyLeavesMessage(capacity)};
      ++count;
      record = &table[static_cast<std::size_t>(count)];
      before = std::move(*record);
      // A block without some key leaves nothing of an earlier parse behind.
      *record = Record{};
      record->Name = LeafName(parsed.Value);
      continue;
    }
    if (record == nullptr) continue;
    switch (parsed.Kind) {
      case LineKind::Source:
        record->Source = ReadSourceValue(parsed.Value);
        break;
      case LineKind::Point:
        if (record->PointCount >= Record::MaxPoints)
          return stop(TooManyPointsMessage(record->Name, count, Record::MaxPoints));
        ++record->PointCount;
        ReadPointValue(parsed.Value, fs, record->Points[static_cast<std::size_t>(record->PointCount)]);
        break;
      case LineKind::Triangle:
        if (record->TriangleCount >= Record::TriangleCapacity)
          return stop(TooManyTrianglesMessage(record->Name, count, Record::TriangleCapacity));
        ++record->TriangleCount;
        ReadTriangleValue(parsed.Value, record->Triangles[static_cast<std::size_t>(record->TriangleCount)]);
        break;
      default:
        break;
    }
  }
  return LeafLibraryRead{count, ""};
}

template <int MaxTriangles, std::size_t Size>
LeafLibraryRead ParseLeafLibrary(std::span<const std::string> lines,
                                 std::array<LeafRecord<MaxTriangles>, Size>& table, std::int32_t& count,
                                 const FormatSettings& fs) {
  return ParseLeafLibrary<MaxTriangles>(lines, std::span<LeafRecord<MaxTriangles>>(table), count, fs);
}

template <int MaxTriangles>
LeafLibraryRead ParseLeafLibrary(std::span<const std::string> lines,
                                 std::vector<LeafRecord<MaxTriangles>>& table, std::int32_t& count,
                                 const FormatSettings& fs) {
  return ParseLeafLibrary<MaxTriangles>(lines, std::span<LeafRecord<MaxTriangles>>(table), count, fs);
}
