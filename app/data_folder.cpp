/*
 * Claims a folder for one client by opening a lock file in it and locking that file without
 * waiting; the open descriptor is the claim and lasts until the destructor or a later successful
 * claim closes it.
 */
#include "data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace client {

data_folder::~data_folder() {
  if (fd_ >= 0) ::close(fd_);
}

std::string data_folder::claim(const std::string& in_dir) {
  const std::string prefix = "--data-dir " + in_dir + ": ";
  std::error_code error;
  if (std::filesystem::exists(in_dir, error) && !std::filesystem::is_directory(in_dir, error))
    return prefix + "is not a folder";
  std::filesystem::create_directories(in_dir, error);
  if (!std::filesystem::is_directory(in_dir))
    return prefix + (error ? "cannot be made (" + error.message() + ")" : std::string("is not a folder"));
  const std::string lock_path = (std::filesystem::path(in_dir) / LOCK_NAME).string();
  const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return prefix + "cannot be written (" + std::strerror(errno) + ")";
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may change errno.
    const int why = errno;
    ::close(fd);
    return prefix + (why == EWOULDBLOCK ? std::string("is in use by another client") : std::strerror(why));
  }
  // The earlier hold goes only once the new one is won, so a failed claim keeps it.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return {};
}

}  // namespace client
