#include "common/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "common/text/MessageText.h"
#include "common/text/SystemError.h"

namespace files {
namespace {

[[noreturn]] void CannotOpen(const std::string& path) {
  throw SystemError("Cannot open file " + text::PathForMessage(path));
}
[[noreturn]] void CannotCreate(const std::string& path) {
  throw SystemError("Cannot create file " + text::PathForMessage(path));
}
// The file was opened or made, but its bytes could not be moved.
[[noreturn]] void FailedToLoad() { throw SystemError("Failed to Load Stream"); }
[[noreturn]] void FailedToSave() { throw SystemError("Failed to Save Stream"); }

FileStamp StampOf(const struct stat& st) {
  return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                   static_cast<std::int64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Saving through a symbolic link replaces the file it points to, not the link.
std::string ResolveLink(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string resolved(real);
  std::free(real);
  return resolved;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A new, exclusively created file in the folder; -1 when none can be made.
int CreateTemporary(const std::string& folder, std::string& name) {
  std::uint64_t seed = static_cast<std::uint64_t>(
                           std::chrono::steady_clock::now().time_since_epoch().count()) ^
                       (static_cast<std::uint64_t>(::getpid()) << 32);
  for (int attempt = 0; attempt < 100; ++attempt) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    char hex[16];
    auto end = std::to_chars(hex, hex + sizeof hex, seed, 16).ptr;
    name = folder + "/.~" + std::string(hex, end) + ".tmp";
    // 0666 lets the umask decide, as for any newly created file.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<FileStamp> StampOfFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return StampOf(st);
}

std::string ReadFileBytes(const std::string& path, std::size_t most) {
  return ReadStampedFileBytes(path, most).Bytes;
}

StampedBytes ReadStampedFileBytes(const std::string& path, std::size_t most) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) CannotOpen(path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    CannotOpen(path);
  }
  // Read straight into the string, sized once for a regular file; what a
  // growing file or a pipe gives beyond that is appended.
  std::string bytes;
  if (S_ISREG(st.st_mode) && st.st_size > 0)
    bytes.resize(std::min(static_cast<std::size_t>(st.st_size), most));
  std::size_t filled = 0;
  char more[65536];
  while (filled < most) {
    const bool inPlace = filled < bytes.size();
    char* into = inPlace ? bytes.data() + filled : more;
    const std::size_t room = std::min(inPlace ? bytes.size() - filled : sizeof more, most - filled);
    ssize_t n = ::read(fd, into, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      FailedToLoad();
    }
    if (n == 0) break;
    if (!inPlace) bytes.append(more, static_cast<std::size_t>(n));
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(filled);
  return StampedBytes{std::move(bytes), StampOf(st)};
}

FileStamp WriteFileReplacing(const std::string& path, const std::string& bytes) {
  const std::string target = ResolveLink(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // A folder or a read-only file is never replaced.
  if (exists && (S_ISDIR(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) CannotCreate(path);

  std::string temporary;
  int fd = CreateTemporary(FolderOf(target), temporary);
  if (fd < 0) CannotCreate(path);
  if (exists) ::fchmod(fd, old.st_mode & 07777);  // keep the file's permissions
  // The new file's stamp, from the file itself: after a rename by path,
  // another writer could already have put a file of its own there.
  struct stat made {};
  bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0 && ::fstat(fd, &made) == 0;
  written = (::close(fd) == 0) && written;
  if (!written) {
    ::unlink(temporary.c_str());
    FailedToSave();
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    CannotCreate(path);
  }
  return StampOf(made);
}

}  // namespace files
