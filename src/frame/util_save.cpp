#include "frame/util_save.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app_services.h"
#include "engine/regular_file.h"
#include "frame/game_info_saved_data.h"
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

// The uid a settings record holds; nothing when the bytes are no record.
std::optional<std::string> uid_of(const std::vector<uint8_t>& in_record) {
  game_info_saved_data record;
  std::string why;
  if (game_info_saved_data::from_bytes(in_record, record, why) != 1) return std::nullopt;
  return record.uid;
}

// Whether writing `in_record` over the file at the path would lose a uid: the
// file is there and holds another uid, or does not read at all (a damaged
// file may still hold one a person can recover). `out_old` gets its bytes.
bool would_lose_uid(const std::string& in_path, const std::vector<uint8_t>& in_record,
                    std::vector<uint8_t>& out_old) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(in_path, ignored)) return false;
  const std::optional<std::vector<uint8_t>> old = read_file(in_path);
  if (!old) return false;
  out_old = *old;
  const std::optional<std::vector<uint8_t>> old_record = serializer::DeserializeByteArray(*old);
  const std::optional<std::string> old_uid = old_record ? uid_of(*old_record) : std::nullopt;
  if (!old_uid) return true;
  return !old_uid->empty() && uid_of(in_record) != old_uid;
}

// The previous file beside the new one, under the first free name
// "{path}.kept-N"; the kept path, or empty when it could not be written.
std::string keep_beside(const std::string& in_path, const std::vector<uint8_t>& in_bytes) {
  std::error_code ignored;
  for (int n = 1; n < 1000; ++n) {
    const std::string kept = in_path + ".kept-" + std::to_string(n);
    if (std::filesystem::symlink_status(kept, ignored).type() != std::filesystem::file_type::not_found) continue;
    return replace_file(kept, in_bytes) ? kept : std::string();
  }
  return {};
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
  // A uid is the player's one credential: the file holding another one is
  // kept beside before it is replaced, or not replaced at all.
  if (std::vector<uint8_t> old; in_type == save_data_enum::GAME && would_lose_uid(path, record, old)) {
    const std::string kept = keep_beside(path, old);
    if (kept.empty()) {
      log_mgr::instance().log_error(TAG, "not written: " + path + " holds another uid and could not be kept beside "
                                         "the new file; the old file stays");
      return false;
    }
    log_mgr::instance().log_error(TAG, "the uid in " + path + " is replaced by another: the previous file is kept as " +
                                           kept);
  }
  std::string why;
  if (!replace_file(path, *stream, &why)) {
    if (!failing_)
      log_mgr::instance().log_error(TAG, "could not write " + path + " (" + why +
                                             "): the previous file is kept as it was; the values are kept and "
                                             "written again later");
    failing_ = true;
    return false;
  }
  if (failing_) log_mgr::instance().log_error(TAG, "wrote " + path + " again after a failed write");
  failing_ = false;
  return true;
}

bool util_save::load(save_data_enum::type in_type) const {
  save_data_interface* provider = save_data_mgr::instance().get_item(in_type);
  if (!provider) return false;
  const std::string path = get_path(in_type);
  if (path.empty()) return false;
  damaged_ = false;
  const std::optional<std::vector<uint8_t>> stream = read_file(path);
  std::error_code ignored;
  // No file is a first run; one that is there but does not read is a
  // damaged one, which leaves the defaults as well, but not in silence.
  if (!stream) {
    if (std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found) {
      report_damaged(path, "not a regular file of at most 1 MiB");
      damaged_ = true;
    }
    return false;
  }
  const std::optional<std::vector<uint8_t>> record = serializer::DeserializeByteArray(*stream);
  if (!record) {
    report_damaged(path, stream->empty() ? "empty" : "cut or not a serialised byte array");
    damaged_ = true;
    return false;
  }
  // A record that does not read says so itself ("Deserialize error : ...").
  const bool loaded = provider->load_from_data(*record);
  damaged_ = !loaded;
  return loaded;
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
