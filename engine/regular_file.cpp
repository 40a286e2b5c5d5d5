#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

// Closes the descriptor on every way out.
struct fd_guard {
  int fd;
  ~fd_guard() {
    if (fd >= 0) ::close(fd);
  }
};

bool read_all(int in_fd, size_t in_max_bytes, std::string& out) {
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(in_fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || out.size() + static_cast<size_t>(n) > in_max_bytes) return false;
    if (n == 0) return true;
    out.append(chunk, static_cast<size_t>(n));
  }
}

}  // namespace

std::optional<std::string> read_regular_file(std::string_view in_path, size_t in_max_bytes) {
  if (in_path.empty() || in_path.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string path(in_path);
  // Non-blocking, so the open of a FIFO returns at once instead of waiting
  // for a writer; the type is then checked on what was opened.
  const fd_guard file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::nullopt;
  std::string bytes;
  if (!read_all(file.fd, in_max_bytes, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace engine
