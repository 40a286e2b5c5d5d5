#pragma once
// The free entry counter: one mark per possible entry (full for the entries
// left, faded for the used ones) and a clock counting down in real time to
// the next entry; at zero it asks the server for the counter again. Its
// numbers come from the PvP manager's cooldown event. An answer of 0 s asks
// at once; a second one in a row waits one second first, so a server that
// keeps answering 0 s cannot start a request loop. The dungeons' counter
// derives from these classes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_pvp {

class free_count_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pvp.free_count_item";
  static constexpr float EMPTY_ALPHA = 0.33f;

  void set_parts(engine::image* in_img) { img_ = in_img; }
  void set_normal();
  void set_empty();
  engine::game_object* get_game_obj() const { return owner(); }
  const engine::image* img() const { return img_.get(); }

 private:
  engine::ref<engine::image> img_;
};

class free_count_list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pvp.free_count_list";

  // The template of one mark: its root holds a free_count_item.
  void set_parts(std::string in_template_item) { template_item_ = std::move(in_template_item); }
  // The marks rebuilt for the scene's counter; false without a template or
  // when the scene has no counter (no marks then).
  bool refresh(int32_t in_scene_index);
  const std::vector<engine::ref<free_count_item>>& items() const { return items_; }

 protected:
  void on_destroy() override { dispose_items(); }
  // The counter shown: the scene's arena counter here, the dungeons' own in theirs.
  virtual int32_t get_max_count(int32_t in_scene_index) const;
  virtual int32_t get_count(int32_t in_scene_index) const;

 private:
  void dispose_items();

  std::string template_item_;
  std::vector<engine::ref<free_count_item>> items_;
};

class free_count_time : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pvp.free_count_time";

  void set_parts(engine::text* in_txt) { txt_ = in_txt; }
  // Shows and counts while entries are missing; hidden while full.
  bool refresh(int32_t in_scene_index, int32_t in_time);
  bool check_cooltime();
  // Asks the server for the counter again.
  virtual bool cooltime_refresh();
  bool set_time();
  bool timer_stop();
  bool reset_cooltime();
  void show();
  void hide();
  // The next answer of 0 s asks at once again (a new opening, a full counter).
  void allow_refresh() { last_answer_zero_ = false; }

  std::string str_cooltime() const;
  int32_t remain_cooltime() const { return remain_cooltime_; }
  bool is_counting() const { return static_cast<bool>(timer_routine_); }

 protected:
  // Entries are missing, so the clock runs.
  virtual bool is_below_max(int32_t in_scene_index) const;

 private:
  void timer_start();
  engine::routine timer_update();

  engine::ref<engine::text> txt_;
  engine::routine_handle timer_routine_;
  int32_t remain_cooltime_ = -1;
  int32_t scene_index_ = -1;
  bool last_answer_zero_ = false;
  bool zero_again_ = false;
};

class free_count : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_pvp.free_count";

  void set_parts(free_count_list* in_list, free_count_time* in_time) {
    list_ = in_list;
    time_ = in_time;
  }
  bool add_event() override;
  void onRefresh(int32_t in_scene_index, int32_t in_remain_time);
  bool refresh_list(int32_t in_scene_index);
  bool refresh_time(int32_t in_scene_index, int32_t in_remain_time);
  bool reset();
  void show() { owner()->set_active(true); }
  void hide() { owner()->set_active(false); }

 protected:
  void start() override { init(); }

 private:
  void init();

  engine::ref<free_count_list> list_;
  engine::ref<free_count_time> time_;
};

}  // namespace ns_pvp
