#include "world_map/util_save.h"

#include <fstream>
#include <vector>

#include "engine/app_services.h"
#include "engine/diagnostics.h"
#include "engine/text_resource.h"
#include "ui/notice_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace map {

std::string util_save::make_path_for_resource(std::string_view in_name) { return "data/" + std::string(in_name); }

bool util_save::load(bool in_show_notice) {
  const std::string path = make_path_for_resource(FILENAME);
  const std::optional<std::string> text = engine::load_text_resource(path + ".bytes");
  if (!text) {
    engine::report(TAG, path + ": no such resource at root");
    return false;
  }
  const std::vector<uint8_t> bytes(text->begin(), text->end());
  stage_data_mgr& mgr = stage_data_mgr::instance();
  if (!mgr.load(&bytes)) {
    engine::report(TAG, path + ": " + mgr.last_error());
    return false;
  }
  if (in_show_notice) ns_notice::notice_mgr::instance().show_notice("로드 완료");
  return true;
}

bool util_save::save() {
  stage_data_mgr& mgr = stage_data_mgr::instance();
  if (mgr.check_exception()) return false;
  const auto bytes = mgr.save();
  const std::string base = get_base_path();
  if (!bytes || base.empty()) return false;
  std::ofstream out(base + "/" + std::string(FILENAME) + ".bytes", std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  if (!out.good()) return false;
  ns_notice::notice_mgr::instance().show_notice("저장 완료");
  return true;
}

// Neither the engine's editor nor a phone: the application's data folder.
std::string util_save::get_base_path() { return engine::services().data_path(); }

}  // namespace map
