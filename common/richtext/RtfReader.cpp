#include "common/richtext/RtfReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "common/text/Cp1252.h"
#include "common/richtext/RtfLexer.h"

namespace richtext {

namespace {

using Kind = RtfToken::Kind;

// Groups whose content is no text of the document.
constexpr std::array<std::string_view, 27> kSkippedDestinations{
    "fonttbl",  "colortbl",   "stylesheet", "info",       "pict",        "object",
    "objdata",  "fldinst",    "filetbl",    "listtable",  "listoverridetable",
    "revtbl",   "rsidtbl",    "themedata",  "colorschememapping", "datastore",
    "latentstyles", "header", "headerl",    "headerr",    "headerf",     "footer",
    "footerl",  "footerr",    "footerf",    "footnote",   "xmlnstbl",
};

// Control words that stand for one character of text.
constexpr std::array<std::pair<std::string_view, char>, 14> kCharacterWords{{
    {"tab", '\t'},
    {"lquote", '\x91'},
    {"rquote", '\x92'},
    {"ldblquote", '\x93'},
    {"rdblquote", '\x94'},
    {"bullet", '\x95'},
    {"endash", '\x96'},
    {"emdash", '\x97'},
    {"emspace", ' '},
    {"enspace", ' '},
    {"qmspace", ' '},
    {"zwbo", '\0'},  // zero-width marks: no character
    {"zwj", '\0'},
    {"zwnj", '\0'},
}};

bool IsParagraphEnd(std::string_view word) {
  return word == "par" || word == "line" || word == "sect" || word == "page";
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view word) {
  for (std::string_view name : names) {
    if (name == word) return true;
  }
  return false;
}

// The \uc count of each open group, kept as runs of equal values, so that
// thousands of nested groups that change nothing cost no memory.
class UnicodeSkipStack {
 public:
  void Push(int value) {
    if (!runs_.empty() && runs_.back().first == value) {
      ++runs_.back().second;
    } else {
      runs_.emplace_back(value, 1);
    }
  }
  int Pop() {
    if (runs_.empty()) return 1;
    const int value = runs_.back().first;
    if (--runs_.back().second == 0) runs_.pop_back();
    return value;
  }

 private:
  std::vector<std::pair<int, std::size_t>> runs_;
};

class LineCollector {
 public:
  void Expect(std::size_t lineCount) { lines_.reserve(lineCount); }
  void Add(char c) { current_ += c; }
  void Add(std::string_view run) { current_ += run; }
  void Break() {
    lines_.push_back(std::move(current_));
    current_.clear();
  }
  std::vector<std::string> Finish() {
    if (!current_.empty()) Break();
    return std::move(lines_);
  }

 private:
  std::vector<std::string> lines_;
  std::string current_;
};

class RtfTextReader {
 public:
  explicit RtfTextReader(std::string_view document) : lexer_(document) {
    // A writer ends its paragraphs' lines with line ends, so their count
    // sizes the list once instead of growing it by copies.
    out_.Expect(static_cast<std::size_t>(std::count(document.begin(), document.end(), '\n')));
  }

  std::vector<std::string> Read() {
    for (RtfToken token = lexer_.Next(); token.kind != Kind::End; token = lexer_.Next()) {
      if (token.kind == Kind::GroupOpen) {
        OpenGroup();
      } else if (token.kind == Kind::GroupClose) {
        if (!CloseGroup()) break;  // the document's own group is closed
      } else if (IsBin(token)) {
        lexer_.SkipBytes(token.parameter);
        if (fallbackLeft_ > 0) --fallbackLeft_;
      } else if (skipFromDepth_ != 0) {
        continue;
      } else if (token.kind == Kind::Text) {
        AddText(token.text);
      } else if (fallbackLeft_ > 0) {
        --fallbackLeft_;  // the stand-in of the last \uN
      } else {
        Handle(token);
      }
    }
    return out_.Finish();
  }

 private:
  static bool IsBin(const RtfToken& token) {
    return token.kind == Kind::ControlWord && token.word == "bin";
  }

  void OpenGroup() {
    ucStack_.Push(uc_);
    ++depth_;
    fallbackLeft_ = 0;
  }

  bool CloseGroup() {
    fallbackLeft_ = 0;
    if (depth_ == 0) return false;
    uc_ = ucStack_.Pop();
    --depth_;
    if (depth_ < skipFromDepth_) skipFromDepth_ = 0;
    return depth_ > 0;
  }

  void SkipGroup() {
    if (skipFromDepth_ == 0) skipFromDepth_ = depth_;
  }

  // Each byte of a run counts as one character of a \uN stand-in.
  void AddText(std::string_view run) {
    const std::size_t standIn = std::min<std::size_t>(static_cast<std::size_t>(fallbackLeft_), run.size());
    fallbackLeft_ -= static_cast<int>(standIn);
    out_.Add(run.substr(standIn));
  }

  void Handle(const RtfToken& token) {
    switch (token.kind) {
      case Kind::HexByte:
        out_.Add(static_cast<char>(token.byte));
        break;
      case Kind::ControlSymbol:
        HandleSymbol(token.byte);
        break;
      case Kind::ControlWord:
        HandleWord(token);
        break;
      default:
        break;
    }
  }

  void HandleSymbol(unsigned char symbol) {
    switch (symbol) {
      case '\\':
      case '{':
      case '}':
        out_.Add(static_cast<char>(symbol));
        break;
      case '~':
        out_.Add('\xA0');
        break;
      case '_':
        out_.Add('-');
        break;
      case '\n':
        out_.Break();
        break;
      case '*':
        SkipGroup();
        break;
      default:  // \- (optional hyphen), \| and the rest give no text
        break;
    }
  }

  void HandleWord(const RtfToken& token) {
    const std::string_view word = token.word;
    if (IsParagraphEnd(word)) {
      out_.Break();
    } else if (word == "u") {
      if (token.hasParameter) AddUnicode(token.parameter);
    } else if (word == "uc") {
      uc_ = token.hasParameter && token.parameter > 0 ? token.parameter : 0;
    } else if (Contains(kSkippedDestinations, word)) {
      SkipGroup();
    } else {
      for (const auto& [name, character] : kCharacterWords) {
        if (name == word) {
          if (character != '\0') out_.Add(character);
          break;
        }
      }
    }
  }

  void AddUnicode(std::int32_t parameter) {
    // RTF writes code points above 32767 as negative 16-bit numbers.
    long codePoint = parameter;
    if (codePoint < 0) codePoint += 65536;
    out_.Add(text::Cp1252FromUnicode(codePoint));
    fallbackLeft_ = uc_;
  }

  RtfLexer lexer_;
  LineCollector out_;
  UnicodeSkipStack ucStack_;
  std::size_t depth_ = 0;
  std::size_t skipFromDepth_ = 0;  // 0: not inside a skipped group
  int uc_ = 1;
  int fallbackLeft_ = 0;
};

}  // namespace

bool IsRtf(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

std::vector<std::string> RtfToLines(std::string_view document) {
  return RtfTextReader(document).Read();
}

}  // namespace richtext
