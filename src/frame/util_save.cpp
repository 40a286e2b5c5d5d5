#include "frame/util_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "engine/app_services.h"
#include "engine/regular_file.h"
#include "frame/save_data_mgr.h"
#include "frame/serializer.h"

namespace ns_save_data {

namespace {

// The file is created readable and writable by its owner only.
constexpr mode_t FILE_MODE = 0600;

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

std::string folder_of(const std::string& in_path) {
  const size_t slash = in_path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : in_path.substr(0, slash == 0 ? 1 : slash);
}

// The rename is made durable by flushing the folder as well.
void sync_folder(const std::string& in_path) {
  const int fd = ::open(folder_of(in_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Temporary file beside the target, flushed, then renamed over it.
bool replace_file(const std::string& in_path, const std::vector<uint8_t>& in_bytes) {
  const std::string temp = in_path + ".tmp";
  ::unlink(temp.c_str());  // a stale one (or a planted link) is never written through
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FILE_MODE);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, FILE_MODE) == 0 && write_all(fd, in_bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), in_path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  sync_folder(in_path);
  return true;
}

// Only a regular file: opening a FIFO planted at the path would hang the start-up.
std::optional<std::vector<uint8_t>> read_file(const std::string& in_path) {
  const std::optional<std::string> bytes = engine::read_regular_file(in_path, util_save::MAX_FILE_SIZE);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

}  // namespace

std::string util_save::get_base_path() const { return engine::services().data_path(); }

std::string util_save::get_path(save_data_enum::type in_type) const {
  const std::string_view name = save_data_enum::lower_name(in_type);
  const std::string base = get_base_path();
  // No folder would put the file at the root of the file system.
  if (name.empty() || base.empty()) return {};
  return base + "/save_data_" + std::string(name) + ".dat";
}

bool util_save::save(save_data_enum::type in_type) const {
  const std::string path = get_path(in_type);
  if (path.empty()) return false;
  save_data_interface* provider = save_data_mgr::instance().get_item(in_type);
  if (!provider) return false;
  const std::vector<uint8_t> record = provider->save_to_data();
  if (record.empty()) return false;
  const std::optional<std::vector<uint8_t>> stream = serializer::ObjectToByteArraySerialize(record);
  return stream && replace_file(path, *stream);
}

bool util_save::load(save_data_enum::type in_type) const {
  save_data_interface* provider = save_data_mgr::instance().get_item(in_type);
  if (!provider) return false;
  const std::string path = get_path(in_type);
  if (path.empty()) return false;
  const std::optional<std::vector<uint8_t>> stream = read_file(path);
  if (!stream) return false;
  const std::optional<std::vector<uint8_t>> record = serializer::DeserializeByteArray(*stream);
  return record && provider->load_from_data(*record);
}

bool util_save::save_all() const {
  const std::vector<save_data_enum::type> types = save_data_mgr::instance().index_list();
  for (save_data_enum::type type : types) save(type);
  return !types.empty();
}

bool util_save::load_all(save_data_enum::type in_except_type) const {
  bool any = false;
  for (save_data_enum::type type : save_data_mgr::instance().index_list()) {
    if (type == in_except_type) continue;
    if (load(type)) {
      any = true;
    } else {
      save(type);
    }
  }
  return any;
}

}  // namespace ns_save_data
