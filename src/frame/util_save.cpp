#include "frame/util_save.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app_services.h"
#include "engine/regular_file.h"
#include "frame/log_mgr.h"
#include "frame/replace_file.h"
#include "frame/save_data_mgr.h"
#include "frame/serializer.h"

namespace ns_save_data {

namespace {

// Only a regular file: opening a FIFO planted at the path would hang the start-up.
std::optional<std::vector<uint8_t>> read_file(const std::string& in_path) {
  const std::optional<std::string> bytes = engine::read_regular_file(in_path, util_save::MAX_FILE_SIZE);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

void report_damaged(const std::string& in_path, const std::string& in_why) {
  log_mgr::instance().log_error(util_save::TAG,
                                "damaged file " + in_path + " (" + in_why + "): its values are not used");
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
  if (!stream) return false;
  // A file the reader would refuse would lose every value at the next start,
  // the uid among them: the old file stays.
  if (stream->size() > MAX_FILE_SIZE) {
    log_mgr::instance().log_error(TAG, "not written: " + path + " would be " + std::to_string(stream->size()) +
                                           " bytes, more than the 1 MiB it is read up to; the old file is kept");
    return false;
  }
  return replace_file(path, *stream);
}

bool util_save::load(save_data_enum::type in_type) const {
  save_data_interface* provider = save_data_mgr::instance().get_item(in_type);
  if (!provider) return false;
  const std::string path = get_path(in_type);
  if (path.empty()) return false;
  const std::optional<std::vector<uint8_t>> stream = read_file(path);
  std::error_code ignored;
  // No file is a first run; one that is there but does not read is a
  // damaged one, which leaves the defaults as well, but not in silence.
  if (!stream) {
    if (std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found)
      report_damaged(path, "not a regular file of at most 1 MiB");
    return false;
  }
  const std::optional<std::vector<uint8_t>> record = serializer::DeserializeByteArray(*stream);
  if (!record) {
    report_damaged(path, stream->empty() ? "empty" : "cut or not a serialised byte array");
    return false;
  }
  // A record that does not read says so itself ("Deserialize error : ...").
  return provider->load_from_data(*record);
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
