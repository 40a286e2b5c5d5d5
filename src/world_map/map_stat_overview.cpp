/*
 * Fills the overview popup of one map stat kind and registers its builder. The builder makes two
 * named texts and then adds the popup component; init() finds those texts by name, and set_info()
 * writes them from the kind in parameter 0.
 */
#include "world_map/map_stat_overview.h"

#include <string>

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/map_stat_mgr.h"

namespace map {

void map_stat_overview::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
}

bool map_stat_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto type =
      util_mgr::instance().convert_to_type<map_enum::stat_type>(in_obj_list, 0, map_enum::stat_type::STAGE);
  // The counter is fetched before a text is touched, so a refusal leaves both widgets as they
  // were.
  const auto info = map_stat_info_mgr::instance().get_item(type);
  if (!info) return false;
  const map_stat_mgr& names = map_stat_mgr::instance();
  // With 3 owned of 7, the name is followed directly by "(3/7)".
  const std::string title = names.str_name(type) + "(" + std::to_string(info->have_count()) + "/" +
                            std::to_string(info->total_count()) + ")";
  util_mgr::instance().set_text(txt_title_.get(), title);
  util_mgr::instance().set_text(txt_desc_.get(), names.str_desc(type));
  return true;
}

namespace {

// The child names must match the ones init() looks up.
void build_map_stat_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_title");
  ns_popup::build_text(in_root, "txt_desc");
  in_root.add_component<map_stat_overview>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::MAP_STAT_OVERVIEW, build_map_stat_overview},
};

}  // namespace

int register_map_popup_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace map
