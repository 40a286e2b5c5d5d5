/*
 * Lists what each rank earns, from either the score or the team reward standards. set_info picks
 * the list by its flag, draws the entries already held and then asks for the standards;
 * event_standard_refresh leads back to onRefresh, which rebuilds every row. list::make_items pairs
 * each entry with the one after it, so an item can write a rank band without knowing the list. The
 * flag has to be set before the first onRefresh, since that reads it.
 */
#include "guild/screens/guild_reward_standard.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/screens/ranking_info.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_guild::reward_standard {

bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_rank_ = ns_popup::find_widget<engine::text>(owner(), "txt_rank", TAG);
  txt_reward_value_ = ns_popup::find_widget<engine::text>(owner(), "txt_reward_value", TAG);
  return true;
}

std::string item::str_rank() const {
  const item_data* row = data().get();
  // Ranks start at 1, so the -1 of a row without an entry gives an empty text.
  if (!row || row->current_rank() < 1) return {};
  // A team row stands for one rank; a score row runs towards the next entry, whose rank is -1 for
  // the last one.
  if (!row->is_reward_score())
    return ns_goods::filled_text(lang_mgr::instance().get_text("RANK"), util_mgr::instance().str_num(row->current_rank()));
  // The same bands the ranking's information tab writes.
  return ranking::part_reward_score::str_rank_range(row->current_rank(), row->next_rank());
}

bool item::set_rank() {
  const item_data* row = data().get();
  if (!row || row->current_rank() < 1) return false;
  return ns_popup::set_text_if(txt_rank_.get(), str_rank());
}

// The picture without its amount (the row writes it), with the take-move button.
bool item::set_reward_pic(const ns_reward::reward_data& in_reward) {
  // Rows are reused, so the earlier picture is removed before the new one is shown.
  dispose_pic_reward();
  return pic_reward_.show(this, "pic_obj_transform", std::make_shared<ns_reward::reward_data>(in_reward), false, true);
}

bool item::set_reward_value(int64_t in_value) {
  return ns_popup::set_text_if(txt_reward_value_.get(), util_mgr::instance().str_num(in_value));
}

bool item::refresh() {
  const item_data* row = data().get();
  const ns_reward::reward_data* reward = row ? row->reward_data() : nullptr;
  if (!reward) return false;
  set_rank();
  set_reward_pic(*reward);
  set_reward_value(reward->value());
  return true;
}

standard_data_reward_ptr list::get_standard_data(const standard_data_mgr::reward_list* in_list, int in_index) {
  // Answering null past the end is what lets make_items ask for the entry after the last without a
  // test of its own.
  if (!in_list || in_index < 0 || in_index >= static_cast<int>(in_list->size())) return nullptr;
  return (*in_list)[static_cast<size_t>(in_index)];
}

bool list::make_items(bool in_is_reward_score) {
  Init();
  if (!did_init()) return false;
  RecycleAll();
  const standard_data_mgr& store = standard_data_mgr::instance();
  const standard_data_mgr::reward_list* entries =
      in_is_reward_score ? store.items_reward_score() : store.items_reward_team();
  const int count = entries ? static_cast<int>(entries->size()) : 0;
  // With ranks 1, 4 and 11 the rows get the pairs (1, 4), (4, 11) and (11, -1). A null entry gets
  // no row.
  for (int k = 0; k < count; ++k)
    if (standard_data_reward_ptr entry = get_standard_data(entries, k))
      AddDataItem(std::make_shared<item_data>(std::move(entry), get_standard_data(entries, k + 1), in_is_reward_score));
  ViewUpdate(true);
  return true;
}

void guild_reward_standard::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "contents/txt_title", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "contents/list", TAG);
}

bool guild_reward_standard::add_event() {
  if (!popup::add_event()) return false;
  listen(guild_mgr::instance().event_standard_refresh, this, &guild_reward_standard::onRefresh);
  return true;
}

bool guild_reward_standard::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  is_reward_score_ = util_mgr::instance().convert_to_type<bool>(in_obj_list, 0, false);
  ns_popup::set_text_if(txt_title_.get(),
                        lang_mgr::instance().get_text(is_reward_score_ ? "GUILD_REWARD_SCORE" : "GUILD_REWARD_TEAM"));
  onRefresh();
  guild_connect_mgr::instance().standard_get();
  return true;
}

void guild_reward_standard::onRefresh() {
  if (list* rows = list_.get()) rows->make_items(is_reward_score_);
}

int register_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    using namespace ns_ui::at;
    in_root.add_component<engine::rect_transform>()->set_size_delta({640.0f, 90.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    // Left to right, offset plus width comes to 310, 410 and 630, which leaves gaps of 20 and
    // stays inside the 640 wide cell.
    ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_rank"), {0.0f, 0.5f}, {10.0f, 0.0f}, {300.0f, 60.0f});
    engine::game_object* anchor = engine::create_object("pic_obj_transform", &in_root);
    ns_ui::pin_in_parent(*anchor, {0.0f, 0.5f}, {330.0f, 0.0f}, {80.0f, 80.0f});
    ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_reward_value"), {0.0f, 0.5f}, {430.0f, 0.0f},
                         {200.0f, 60.0f});
    // Added last: item's awake runs init, which looks up txt_rank and txt_reward_value by name, so
    // those children must exist by then.
    in_root.add_component<item>();
  });
}

}  // namespace ns_guild::reward_standard
