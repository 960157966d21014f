// Opening a 50 MB leaf library in the leaf editor: one of valid blocks, one
// whose first leaf has a 50 MB name. "earlier" fills the hidden library
// buffer's document and lists the names whole, as the editor did; "ours"
// keeps the buffer's text aside and lists names cut to the name box. Both
// read and parse the file alike. Every open runs in a child process of its
// own, so that its peak memory is its own; the two ways take turns, so that
// a busy machine slows both alike, and the figures are medians.
//   bench_leaf_library [--rounds=N] [--megabytes=M]
#include <QApplication>
#include <QPlainTextEdit>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Median.h"
#include "common/leaf/ParseLeafLibrary.h"
#include "common/richtext/RichTextFiles.h"
#include "common/vcl/ComboBox.h"
#include "common/vcl/RichEdit.h"
#include "common/vcl/Strings.h"

namespace {

enum class Way { Earlier, Ours };
const char* Name(Way w) { return w == Way::Earlier ? "earlier" : "ours"; }

struct Stages {
  double Read = 0, Parse = 0, Buffer = 0, List = 0;  // seconds
  double Total() const { return Read + Parse + Buffer + List; }
};

double Since(std::chrono::steady_clock::time_point& from) {
  const auto now = std::chrono::steady_clock::now();
  const double s = std::chrono::duration<double>(now - from).count();
  from = now;
  return s;
}

// The earlier buffer: the whole text into the document, its raw text taken
// before and after to see whether it changed.
void FillDocumentAsBefore(QPlainTextEdit& edit, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  const QString before = edit.document()->toRawText();
  edit.setPlainText(vcl::ToQt(text));
  volatile bool changed = edit.document()->toRawText() != before;
  (void)changed;
}

// The earlier parse kept names whole.
std::vector<std::string> WholeNames(const std::vector<std::string>& lines, int count) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (static_cast<int>(names.size()) == count) break;
    const leaf_parse::LeafLine parsed = leaf_parse::ClassifyLeafLine(line);
    if (parsed.Kind == leaf_parse::LineKind::Name) names.emplace_back(parsed.Value);
  }
  return names;
}

// One open of the file, as the editor's window does it; the list's size is
// asked for as a shown window asks.
Stages Open(Way way, const std::string& path) {
  int argc = 1;
  char name[] = "bench_leaf_library";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QWidget window;
  vcl::RichEdit buffer(&window, "RichEdit1");
  QPlainTextEdit earlierBuffer(&window);
  for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&buffer), &earlierBuffer}) {
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->hide();
  }
  buffer.SetKeptWhileHidden(true);
  vcl::ComboBox list(&window, "ComboBox1", vcl::ComboStyle::DropDownList);
  std::vector<Leaf3D> leaves(LeafTableCapacity + 1);
  std::int32_t count = 0;

  Stages s;
  auto from = std::chrono::steady_clock::now();
  const std::vector<std::string> lines = richtext::LoadLinesFromFile(path);
  s.Read = Since(from);
  ParseLeafLibrary(lines, leaves, count, FormatSettings{'.', ","});
  s.Parse = Since(from);
  if (way == Way::Earlier) FillDocumentAsBefore(earlierBuffer, lines);
  else buffer.SetLines(lines);
  s.Buffer = Since(from);
  list.SetText("Select Leaf Type");
  if (way == Way::Earlier) {
    for (const std::string& n : WholeNames(lines, count)) list.Add(n);
  } else {
    for (int k = 1; k <= count; ++k) list.Add(leaves[static_cast<std::size_t>(k)].Name);
  }
  volatile int width = list.sizeHint().width();
  (void)width;
  s.List = Since(from);
  return s;
}

struct Run {
  Stages Times;
  long PeakMegabytes = 0;
};

// Runs the open in a child; its peak resident memory comes with its end.
bool RunInChild(Way way, const std::string& path, Run& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    const Stages s = Open(way, path);
    const bool ok = write(fds[1], &s, sizeof s) == static_cast<ssize_t>(sizeof s);
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  const bool got = read(fds[0], &out.Times, sizeof out.Times) == static_cast<ssize_t>(sizeof out.Times);
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  out.PeakMegabytes = usage.ru_maxrss / 1024;
  return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class Get>
double Median(const std::vector<Run>& runs, Get get) {
  std::vector<double> v;
  for (const Run& r : runs) v.push_back(get(r));
  return ::Median(std::move(v));
}

// A valid block of the editor's 11 x 11 grid, repeated to the size.
std::vector<std::string> Blocks(std::size_t bytes) {
  std::vector<std::string> lines;
  std::size_t size = 0;
  for (int leaf = 1; size < bytes; ++leaf) {
    const auto add = [&](std::string line) {
      size += line.size() + 6;  // "\par" and the line end
      lines.push_back(std::move(line));
    };
    add("Name=Leaf " + std::to_string(leaf));
    add("Source=6");
    for (int p = 0; p < 121; ++p)
      add("Point=" + std::to_string(p % 11 * 10 - 50) + " " + std::to_string(-p / 11 * 20) + " " +
          std::to_string(p % 3));
    for (int t = 0; t < 200; ++t)
      add("Triangle=" + std::to_string(t / 2 + 1) + " " + std::to_string(t / 2 + 12) + " " +
          std::to_string(t / 2 + 2));
  }
  return lines;
}

std::vector<std::string> LongName(std::size_t bytes) {
  return {"Name=" + std::string(bytes, 'n'), "Source=1", "Point=0 0 0", "Point=10 0 0", "Point=0 -10 0",
          "Triangle=1 2 3"};
}

long Option(int argc, char** argv, const char* key, long fallback, long least) {
  const std::size_t n = std::strlen(key);
  for (int k = 1; k < argc; ++k)
    if (std::strncmp(argv[k], key, n) == 0) return std::max(least, std::atol(argv[k] + n));
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = static_cast<int>(Option(argc, argv, "--rounds=", 3, 1));
  const std::size_t bytes = static_cast<std::size_t>(Option(argc, argv, "--megabytes=", 50, 1)) * 1000 * 1000;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no window is shown

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bench-leaf-library-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  struct Library {
    const char* What;
    std::string Path;
  };
  const std::vector<Library> libraries = {{"valid blocks", (folder / "blocks.lib").string()},
                                          {"a long name", (folder / "name.lib").string()}};
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
  // Written by a child, so that the parent's heap, which every open inherits,
  // stays small.
  if (const pid_t writer = fork(); writer == 0) {
    richtext::SaveLinesAsRtf(libraries[0].Path, Blocks(bytes));
    richtext::SaveLinesAsRtf(libraries[1].Path, LongName(bytes));
    _exit(0);
  } else {
    waitpid(writer, nullptr, 0);
  }

  int failures = 0;
  const std::string empty = (folder / "empty.lib").string();
  richtext::SaveLinesAsRtf(empty, {});
  Run idle;
  if (RunInChild(Way::Ours, empty, idle)) std::printf("an empty library: peak %ld MB\n", idle.PeakMegabytes);
  for (const Library& library : libraries) {
    const auto size = std::filesystem::file_size(library.Path);
    std::printf("%s: %.1f MB RTF, %d rounds\n", library.What, size / 1e6, rounds);
    std::vector<Run> runs[2];
    for (int r = 0; r < rounds; ++r) {
      for (Way way : {Way::Earlier, Way::Ours}) {
        Run run;
        if (RunInChild(way, library.Path, run)) runs[static_cast<int>(way)].push_back(run);
        else ++failures;
      }
    }
    std::printf("  %-8s %8s %8s %8s %8s %8s %10s\n", "way", "read s", "parse s", "buffer s", "list s", "total s",
                "peak MB");
    for (Way way : {Way::Earlier, Way::Ours}) {
      const std::vector<Run>& w = runs[static_cast<int>(way)];
      std::printf("  %-8s %8.3f %8.3f %8.3f %8.3f %8.3f %10.0f\n", Name(way),
                  Median(w, [](const Run& r) { return r.Times.Read; }),
                  Median(w, [](const Run& r) { return r.Times.Parse; }),
                  Median(w, [](const Run& r) { return r.Times.Buffer; }),
                  Median(w, [](const Run& r) { return r.Times.List; }),
                  Median(w, [](const Run& r) { return r.Times.Total(); }),
                  Median(w, [](const Run& r) { return static_cast<double>(r.PeakMegabytes); }));
    }
  }
  std::filesystem::remove_all(folder);
  if (failures > 0) std::printf("%d opens failed\n", failures);
  return failures == 0 ? 0 : 1;
}
