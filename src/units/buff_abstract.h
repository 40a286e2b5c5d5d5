#pragma once
// ns_buff::buff_abstract: the icon of one buff over a unit, a skeletal
// picture with "show", "normal" and "hide". It reads its frame from a 2D box
// on the template (then removes that box's object), sits by the row's anchor
// and is pooled by buff index when hidden.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/physics.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "frame/pool_abstract.h"
#include "frame/rect.h"
#include "ui/model_spine.h"
#include "units/unit_view_links.h"

namespace ns_buff {

class buff_abstract : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "buff.buff_abstract";
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* ANI_SHOW = "show";
  static constexpr const char* ANI_HIDE = "hide";
  using row = ns_unit::buff_icon_row;
  using delegate_hide = void(buff_abstract* in_icon);

  multicast_event<delegate_hide> event_hide;

  // Set by the template.
  void set_model_obj(engine::game_object* in_model_obj) { model_obj_ = in_model_obj; }
  void set_rect_collider(engine::box_collider* in_box) { rect_collider_ = in_box; }

  void dispose() override;
  bool is_same_index(int in_index) const override { return buff_index() == in_index; }
  engine::game_object* get_game_obj() const override { return owner(); }
  virtual bool init();
  virtual bool set_ratio(float) { return false; }

  bool set_rect();
  bool add_event() override;
  bool remove_event() override;
  bool set_info(const row* in_row);
  bool reset_model_pos(int32_t in_anchor);
  void show();
  bool show_if_hiding();
  void hide(bool in_use_ani, bool in_is_dispatch);
  void hide_internal(bool in_is_dispatch);
  void onComplete(const std::string& in_name);
  bool play_ani(const std::string& in_name, bool in_is_loop);
  bool stop_ani();
  bool resume_ani();
  bool dispatch_hide() { return event_hide.dispatch(this); }

  int32_t buff_index() const { return buff_data_ ? buff_data_->index : -1; }
  int32_t show_pos() const { return buff_data_ ? buff_data_->show_pos : -1; }
  bool is_visible() const { return is_active_and_enabled(); }
  model::model_spine* model() const { return model_.get(); }
  const ns_rect::rect_center& rect() const { return rect_; }

 protected:
  void awake() override;

 private:
  // "show" once, or "normal" looping when there is no "show".
  void play_show();

  engine::ref<engine::game_object> model_obj_;
  engine::ref<engine::box_collider> rect_collider_;
  std::unique_ptr<model::model_spine> model_;
  std::optional<row> buff_data_;
  ns_rect::rect_center rect_;
};

}  // namespace ns_buff
