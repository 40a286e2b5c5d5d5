#include "item_screens/equipment/select_disassemble_panel.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "goods/reward_slot.h"
#include "hero_screens/screen_nodes.h"
#include "items/blacksmith_data.h"
#include "ui/layout_refresh.h"
#include "ui/popup_widgets.h"

namespace ns_equipment::select_disassemble {

bool result_item::set_info(int32_t in_type, int32_t in_index, int64_t in_amount) {
  auto* slot = owner()->get_component<ns_reward::slot>();
  return slot && slot->set_info(in_type, in_index, in_amount, true, true);
}

void result_panel::awake() {
  contents_transform_ = owner()->find_child("contents");
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  set_info_possible(nullptr);
}

std::string result_panel::title() const { return txt_title_ ? txt_title_->get_text() : std::string(); }

void result_panel::begin(std::string_view in_title_key) {
  ns_popup::set_text_if(txt_title_.get(), lang_mgr::instance().get_text(in_title_key));
  for (const engine::ref<result_item>& entry : items_)
    if (entry) engine::destroy(entry->owner());
  items_.clear();
}

void result_panel::add(int32_t in_type, int32_t in_index, int64_t in_amount) {
  engine::game_object* obj = contents_transform_ ? engine::instantiate(result_item::TEMPLATE, contents_transform_.get()) : nullptr;
  auto* entry = obj ? obj->get_component<result_item>() : nullptr;
  if (!entry || !entry->set_info(in_type, in_index, in_amount)) {
    if (obj) engine::destroy(obj);
    return;
  }
  items_.emplace_back(entry);
}

bool result_panel::set_info_possible(const ns_blacksmith::disassemble_expect_data* in_data) {
  begin("TAKE_POSSIBLE");
  if (in_data)
    for (const auto& entry : in_data->items())
      if (entry && entry->is_valid()) add(entry->type(), entry->index(), entry->value_min());
  ::layout_refresh::dispatch_refresh();
  return true;
}

bool result_panel::set_info(const ns_blacksmith::disassemble_result_data* in_result) {
  if (!in_result) return false;
  begin("SELECT_SELL_RESULT");
  for (const auto& reward : in_result->items())
    if (reward && reward->is_valid()) add(reward->type(), reward->index(), reward->value());
  ::layout_refresh::dispatch_refresh();
  return true;
}

result_panel* fill_disassemble_result(engine::game_object& io_obj) {
  if (!engine::has_template(result_item::TEMPLATE))
    engine::register_template(result_item::TEMPLATE, [](engine::game_object& io_entry) {
      io_entry.add_component<engine::rect_transform>()->set_size_delta({70.0f, 60.0f});
      ns_hero_ui::image_of(io_entry, "img_pic");
      ns_hero_ui::text_of(io_entry, "txt_value");
      io_entry.add_component<ns_reward::slot>();
      io_entry.add_component<result_item>();
    });
  ns_hero_ui::text_of(io_obj, "txt_title");
  ns_hero_ui::node(io_obj, "contents", {400.0f, 64.0f});
  return io_obj.add_component<result_panel>();
}

}  // namespace ns_equipment::select_disassemble
