/*
 * Moves the stage table between stage_data_mgr and its byte form, packaged or saved. Both ways of
 * loading fetch their bytes differently but end in load_bytes, which hands them to the manager and
 * reports the outcome. Saving runs the other way, from the manager's bytes to a file replacement,
 * and shares its path with load_saved, so the tool reads back what it wrote.
 */
#include "world_map/util_save.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/app_services.h"
#include "engine/diagnostics.h"
#include "engine/regular_file.h"
#include "engine/text_resource.h"
#include "frame/replace_file.h"
#include "ui/notice_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace map {

namespace {

// Replaces the table with the bytes; the label names their file in the line.
bool load_bytes(const std::string& in_bytes, const std::string& in_label, bool in_show_notice, bool in_log_success) {
  const std::vector<uint8_t> bytes(in_bytes.begin(), in_bytes.end());
  stage_data_mgr& mgr = stage_data_mgr::instance();
  if (!mgr.load(&bytes)) {
    engine::report(util_save::TAG, in_label + ": " + mgr.last_error());
    return false;
  }
  if (in_log_success) engine::report(util_save::TAG, "loaded " + in_label);
  if (in_show_notice) ns_notice::notice_mgr::instance().show_notice("로드 완료");
  return true;
}

bool load_packaged(bool in_show_notice, bool in_log_success) {
  const std::string path = util_save::make_path_for_resource(util_save::FILENAME);
  // The extension is added for the lookup only: "data/stage.bytes" is read while the diagnostics
  // say "data/stage".
  const std::optional<std::string> text = engine::load_text_resource(path + ".bytes");
  if (!text) {
    engine::report(util_save::TAG, path + ": no such resource at root");
    return false;
  }
  return load_bytes(*text, path, in_show_notice, in_log_success);
}

}  // namespace

std::string util_save::make_path_for_resource(std::string_view in_name) { return "data/" + std::string(in_name); }

// A success writes no diagnostics line here, unlike load_saved; failures are still reported.
bool util_save::load(bool in_show_notice) { return load_packaged(in_show_notice, false); }

bool util_save::load_saved(bool in_show_notice) {
  const std::string path = get_save_path();
  std::error_code error;
  // The error_code overload does not throw; a path that cannot be queried counts as absent and
  // leads to the packaged table.
  if (path.empty() || !std::filesystem::exists(path, error)) return load_packaged(in_show_notice, true);
  const std::optional<std::string> bytes = engine::read_regular_file(path, MAX_FILE_SIZE);
  if (!bytes) {
    engine::report(TAG, path + ": not a readable file under " + std::to_string(MAX_FILE_SIZE) + " bytes");
    // A file that exists but cannot be read ends the load here, without falling back to the
    // packaged table.
    return false;
  }
  return load_bytes(*bytes, path, in_show_notice, true);
}

bool util_save::save() {
  stage_data_mgr& mgr = stage_data_mgr::instance();
  if (mgr.check_exception()) return false;
  const auto bytes = mgr.save();
  const std::string path = get_save_path();
  if (!bytes || path.empty()) return false;
  // The notice comes after the replacement, so it shows only once the new file is in place.
  if (!ns_save_data::replace_file(path, *bytes)) return false;
  ns_notice::notice_mgr::instance().show_notice("저장 완료");
  return true;
}

// Neither the engine's editor nor a phone: the application's data folder.
std::string util_save::get_base_path() { return engine::services().data_path(); }

std::string util_save::get_save_path() {
  const std::string base = get_base_path();
  // Without the check an empty base would give "/stage.bytes", a file at the filesystem root.
  return base.empty() ? std::string() : base + "/" + std::string(FILENAME) + ".bytes";
}

}  // namespace map
