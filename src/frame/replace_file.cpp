/*
 * Replaces a file's contents in one step: the bytes go to a fresh temporary file beside the
 * target, which is flushed, closed and only then renamed over it. Renaming before the flush could
 * leave the new name on data that never reached the disk.
 */
#include "frame/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ns_save_data {

namespace {

// The file is created readable and writable by its owner only.
constexpr mode_t FILE_MODE = 0600;

// write may take only part of the bytes, so the loop goes on from done; a call interrupted by a
// signal is repeated. An empty vector succeeds without a write.
bool write_all(int in_fd, const std::vector<uint8_t>& in_bytes) {
  size_t done = 0;
  while (done < in_bytes.size()) {
    const ssize_t n = ::write(in_fd, in_bytes.data() + done, in_bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// "a/b" gives "a", "b" gives ".", and "/b" gives "/" because the root slash is kept.
std::string folder_of(const std::string& in_path) {
  const size_t slash = in_path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : in_path.substr(0, slash == 0 ? 1 : slash);
}

// The rename is made durable by flushing the folder as well.
void sync_folder(const std::string& in_path) {
  const int fd = ::open(folder_of(in_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened, so a failure here is not reported.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replace_file(const std::string& in_path, const std::vector<uint8_t>& in_bytes, std::string* out_why) {
  const std::string temp = in_path + ".tmp";
  const auto fail = [&](const char* in_step) {
    if (out_why) *out_why = std::string(in_step) + ": " + std::strerror(errno);
    return false;
  };
  ::unlink(temp.c_str());  // a stale one (or a planted link) is never written through
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FILE_MODE);
  if (fd < 0) return fail("cannot create the temporary file");
  const char* failed = nullptr;
  if (::fchmod(fd, FILE_MODE) != 0 || !write_all(fd, in_bytes) || ::fsync(fd) != 0) failed = "cannot write";
  if (::close(fd) != 0 && !failed) failed = "cannot write";
  if (!failed && ::rename(temp.c_str(), in_path.c_str()) != 0) failed = "cannot put it in place";
  if (failed) {
    // unlink can overwrite errno, which fail still has to turn into text.
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return fail(failed);
  }
  sync_folder(in_path);
  return true;
}

}  // namespace ns_save_data
