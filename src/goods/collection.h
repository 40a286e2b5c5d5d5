#pragma once
// Collection flags (reward type 18), the one counted kind this subsystem
// owns: the store, whose flag adds also count toward the `FLAG` mission, and
// the facade with the flag's picture, template path, name and refresh event.
#include <cstdint>
#include <string>

#include "engine/sprite.h"
#include "frame/multicast_event.h"
#include "goods/goods_info_mgr.h"

namespace ns_collection {

class collection_enum {
 public:
  enum index : int32_t { NONE = -1, FLAG = 0, END = 1 };
};

class collection_mgr {
 public:
  static collection_mgr& instance();

  // FLAG: the common atlas's "map_icon-flag"; null otherwise.
  engine::sprite_ptr get_icon(collection_enum::index in_index) const;
  engine::sprite_ptr get_pic(collection_enum::index in_index) const { return get_icon(in_index); }
  // FLAG: "prefab/map/collection/flag"; empty otherwise.
  std::string get_path(collection_enum::index in_index) const;
  // FLAG: the text of "COLLECTION_FLAG"; empty otherwise.
  std::string str_name(collection_enum::index in_index) const;

  multicast_event<void(collection_enum::index)> event_refresh;
  bool dispatch_refresh(collection_enum::index in_index) { return event_refresh.dispatch(in_index); }
};

class collection_info_mgr final : public ns_goods::goods_info_mgr<collection_enum::index> {
 public:
  static collection_info_mgr& instance();

  // The base add; a successful add of FLAG hands the count to the mission link.
  bool add_item(collection_enum::index in_index, int32_t in_count, bool in_need_save, bool in_is_send_server,
                const std::string& in_reason) override;

 protected:
  void onDispatchRefresh(const obj_list& in_list) override;

 private:
  collection_info_mgr();
};

}  // namespace ns_collection
