/*
 * Shows disassembly rewards as a title over a grid of slots, for either the expected minimum or
 * the actual yield. Both setters call begin(), which changes the title and drops the old entries,
 * then add() for each valid reward, and finally ask for one layout refresh. The builder creates
 * the two named children before adding the panel component, whose awake() looks them up and shows
 * the state without a selection.
 */
#include "item_screens/equipment/select_disassemble_panel.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "goods/reward_slot.h"
#include "item_screens/equipment/ingredient_widgets.h"
#include "items/blacksmith_data.h"
#include "ui/grid_place.h"
#include "ui/layout_refresh.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment::select_disassemble {
namespace {
// Five entries, every kind a disassembly gives, share one row of the panel.
constexpr engine::vec2 ENTRY_SIZE{56.0f, 60.0f};
// A full row is 5 * 56 + 4 * 4 = 296 units wide.
constexpr int ENTRY_COLUMNS = 5;
constexpr float ENTRY_GAP = 4.0f;
}  // namespace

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
  // An entry joins items_ only after its slot has accepted the reward. A refused one is destroyed
  // on the spot, since begin() could not reach it later.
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
  // This test has to precede begin(), which would already have cleared the entries on show.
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
      manage::manage::detail::ingredient::build_slot_parts(io_entry, ENTRY_SIZE);
      io_entry.add_component<ns_reward::slot>();
      io_entry.add_component<result_item>();
    });
  // The title along the panel's top, the rewards in rows under it.
  constexpr float TITLE_HEIGHT = 28.0f;
  engine::game_object* title = ns_popup::build_text(io_obj, "txt_title");
  engine::rect_transform* strip = ns_ui::stretch_over_parent(*title);
  strip->set_anchor_min({0.0f, 1.0f});
  strip->set_size_delta({0.0f, TITLE_HEIGHT});
  // The strip hangs from the top edge; moving it down by half its height, 14 of 28, brings it
  // inside the panel when its pivot is centred.
  strip->set_anchored_position({0.0f, -TITLE_HEIGHT / 2.0f});
  ns_ui::make_decoration(*title);
  engine::game_object* rewards = ns_ui::add_part(io_obj, "contents");
  engine::rect_transform* rect = ns_ui::stretch_over_parent(*rewards);
  // The contents give up the title's height and shift down by half of it: in a panel 200 high they
  // fill the lower 172.
  rect->set_size_delta({0.0f, -TITLE_HEIGHT});
  rect->set_anchored_position({0.0f, -TITLE_HEIGHT / 2.0f});
  rewards->add_component<ns_ui::grid_place>()->set_grid(ENTRY_COLUMNS, ENTRY_SIZE, ENTRY_GAP);
  // Comes last because awake() needs both children to exist.
  return io_obj.add_component<result_panel>();
}

}  // namespace ns_equipment::select_disassemble
