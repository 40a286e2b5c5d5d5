#pragma once
// The dungeons' shared entry count: the arena's marks and clock (with their
// guard against answers of zero) over the dungeon counter, redrawn on each
// refresh answer.
#include <cstdint>
#include <string_view>

#include "arena/pvp/free_count.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"

namespace ns_dungeon {

using free_count_item = ns_pvp::free_count_item;

class free_count_list : public ns_pvp::free_count_list {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.free_count_list";
  bool refresh() { return ns_pvp::free_count_list::refresh(-1); }

 protected:
  int32_t get_max_count(int32_t in_scene_index) const override;
  int32_t get_count(int32_t in_scene_index) const override;
};

class free_count_time : public ns_pvp::free_count_time {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.free_count_time";

  // A refresh answer's seconds to the next entry.
  bool refresh(int32_t in_remain_sec) { return ns_pvp::free_count_time::refresh(-1, in_remain_sec); }
  bool cooltime_refresh() override;

 protected:
  bool is_below_max(int32_t in_scene_index) const override;
};

class free_count : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.free_count";

  void set_parts(free_count_list* in_list, free_count_time* in_time) {
    list_ = in_list;
    time_ = in_time;
  }
  bool add_event() override;
  void onRefresh(int32_t in_remain_sec);
  bool refresh_list() { return list_ && list_->refresh(); }
  bool refresh_time(int32_t in_remain_sec) { return time_ && time_->refresh(in_remain_sec); }
  // The clock stopped at -1; the next answer of zero asks again (a new opening).
  bool reset();
  void show() { owner()->set_active(true); }
  void hide() { owner()->set_active(false); }

 protected:
  void start() override { add_event(); }

 private:
  engine::ref<free_count_list> list_;
  engine::ref<free_count_time> time_;
};

}  // namespace ns_dungeon
