#pragma once
// Loading and saving the lines of a text editor.
#include <string>
#include <string_view>
#include <vector>

#include "common/files/FileStamp.h"

namespace richtext {

// The lines of a document: read as RTF when it begins with "{\rtf", else as
// plain text, decoded from UTF-8 or UTF-16 where it is that (DecodePlainText).
std::vector<std::string> DocumentToLines(std::string_view bytes);

// The lines of a file, RTF or plain text. Throws SystemError
// "Cannot open file <path>".
std::vector<std::string> LoadLinesFromFile(const std::string& path);

// The lines of a file, as LoadLinesFromFile reads them, with the stamp of the
// file as it was opened.
struct StampedLines {
  std::vector<std::string> Lines;
  files::FileStamp Stamp;
};
StampedLines LoadStampedLinesFromFile(const std::string& path);

// The lines of a file read as plain text whatever it holds, so that the
// control words of an RTF file show as text; decoded like a document's plain
// text. Throws like LoadLinesFromFile.
std::vector<std::string> LoadPlainTextLinesFromFile(const std::string& path);

// Writes the lines as an RTF document, one paragraph per line, replacing the
// file whole or not at all, and returns the new file's stamp. Throws
// SystemError "Cannot create file <path>" or "Failed to Save Stream".
files::FileStamp SaveLinesAsRtf(const std::string& path, const std::vector<std::string>& lines);

}  // namespace richtext
