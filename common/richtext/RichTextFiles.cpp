/*
 * Connects file reading and writing with the text readers. Every loader ends in RtfToLines or
 * PlainTextToLines, and the choice between them is made only by whether the bytes begin with
 * "{\rtf". Saving always writes RTF.
 */
#include "common/richtext/RichTextFiles.h"

#include <utility>

#include "common/files/Files.h"
#include "common/richtext/PlainTextDecoding.h"
#include "common/richtext/PlainTextLines.h"
#include "common/richtext/RtfReader.h"
#include "common/richtext/RtfWriter.h"

namespace richtext {

namespace {

std::vector<std::string> DocumentBytesToLines(std::string bytes) {
  // RTF goes to its reader as raw bytes. Only plain text is decoded before it is split.
  return IsRtf(bytes) ? RtfToLines(bytes) : PlainTextToLines(DecodePlainText(std::move(bytes)));
}

}  // namespace

std::vector<std::string> DocumentToLines(std::string_view bytes) { return DocumentBytesToLines(std::string(bytes)); }

// The same read as the stamped form, with the stamp dropped.
std::vector<std::string> LoadLinesFromFile(const std::string& path) { return LoadStampedLinesFromFile(path).Lines; }

StampedLines LoadStampedLinesFromFile(const std::string& path) {
  // The stamp comes from the same read as the bytes, so it describes the content these lines came
  // from.
  files::StampedBytes read = files::ReadStampedFileBytes(path);
  return StampedLines{DocumentBytesToLines(std::move(read.Bytes)), read.Stamp};
}

// Skips the RTF test, so an RTF file's control words come back as lines of text.
std::vector<std::string> LoadPlainTextLinesFromFile(const std::string& path) {
  return PlainTextToLines(DecodePlainText(files::ReadFileBytes(path)));
}

files::FileStamp SaveLinesAsRtf(const std::string& path, const std::vector<std::string>& lines) {
  return files::WriteFileReplacing(path, LinesToRtf(lines));
}

}  // namespace richtext
