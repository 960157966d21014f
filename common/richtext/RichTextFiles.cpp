#include "common/richtext/RichTextFiles.h"

#include "common/files/Files.h"
#include "common/richtext/PlainTextLines.h"
#include "common/richtext/RtfReader.h"
#include "common/richtext/RtfWriter.h"

namespace richtext {

std::vector<std::string> DocumentToLines(std::string_view bytes) {
  return IsRtf(bytes) ? RtfToLines(bytes) : PlainTextToLines(bytes);
}

std::vector<std::string> LoadLinesFromFile(const std::string& path) {
  return DocumentToLines(files::ReadFileBytes(path));
}

std::vector<std::string> LoadPlainTextLinesFromFile(const std::string& path) {
  return PlainTextToLines(files::ReadFileBytes(path));
}

void SaveLinesAsRtf(const std::string& path, const std::vector<std::string>& lines) {
  files::WriteFileReplacing(path, LinesToRtf(lines));
}

}  // namespace richtext
