/*
 * Serves the collection flag through a facade that looks up its picture, path and name, and a
 * store that counts it. The two meet in the store's change hook, which passes the changed index to
 * the facade's refresh event. FLAG is the one index with content; others get null or an empty
 * string.
 */
#include "goods/collection.h"

#include "frame/lang_mgr.h"
#include "frame/sprite_name_common.h"
#include "goods/goods_store_links.h"
#include "ui/picture_links.h"

namespace ns_collection {

collection_mgr& collection_mgr::instance() {
  static collection_mgr mgr;
  return mgr;
}

engine::sprite_ptr collection_mgr::get_icon(collection_enum::index in_index) const {
  return in_index == collection_enum::FLAG ? ns_ui::common_sprite(ns_atlas::sprite_name_common::MAP_ICON_FLAG) : nullptr;
}

std::string collection_mgr::get_path(collection_enum::index in_index) const {
  return in_index == collection_enum::FLAG ? "prefab/map/collection/flag" : std::string();
}

std::string collection_mgr::str_name(collection_enum::index in_index) const {
  return in_index == collection_enum::FLAG ? lang_mgr::instance().get_text("COLLECTION_FLAG") : std::string();
}

collection_info_mgr& collection_info_mgr::instance() {
  static collection_info_mgr store;
  return store;
}

collection_info_mgr::collection_info_mgr()
    : goods_info_mgr("collection_info_mgr", ns_reward::reward_enum::COLLECTION,
                     ns_save_data::save_data_enum::COLLECTION) {}

// The base add runs first, so a refused add does not count toward the mission. The link gets the
// count added and not the new total: adding 3 to 10 held reports 3.
bool collection_info_mgr::add_item(collection_enum::index in_index, int32_t in_count, bool in_need_save,
                                   bool in_is_send_server, const std::string& in_reason) {
  if (!goods_info_mgr::add_item(in_index, in_count, in_need_save, in_is_send_server, in_reason)) return false;
  if (in_index == collection_enum::FLAG)
    if (const auto& mission = ns_goods::goods_store_links::instance().mission_flag) mission(in_count);
  return true;
}

void collection_info_mgr::onDispatchRefresh(const obj_list& in_list) {
  // FLAG is just a starting value; a list from which no index can be read dispatches nothing.
  collection_enum::index index = collection_enum::FLAG;
  if (index_of(in_list, index)) collection_mgr::instance().dispatch_refresh(index);
}

}  // namespace ns_collection
