/*
 * Shows the score ranking as rows in a scrolling list. list::make_items wraps each record of a
 * page in an item_data and hands it to the list view; item::refresh passes that record to the
 * ranking_item on the same object, which writes it into five texts. register_item_template sets up
 * the object a row is made from, and build_ranking_item creates the texts before it adds
 * ranking_item, which finds them by name.
 */
#include "guild/screens/ranking_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_mgr.h"
#include "ui/outside_text.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_guild::ranking::score_ranking {
namespace {
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace

void ranking_item::awake() {
  txt_rank_ = ns_popup::find_widget<engine::text>(owner(), "txt_rank", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  txt_score_ = ns_popup::find_widget<engine::text>(owner(), "txt_score", TAG);
  txt_record_ = ns_popup::find_widget<engine::text>(owner(), "txt_record", TAG);
  txt_guild_ = ns_popup::find_widget<engine::text>(owner(), "txt_guild", TAG);
  reset();
}

void ranking_item::reset() {
  for (engine::text* txt : {txt_rank_.get(), txt_name_.get(), txt_score_.get(), txt_record_.get(), txt_guild_.get()})
    if (txt) txt->set_text("");
}

// A text that was not found is skipped on its own, so the others are still filled. Without a
// record the row is emptied, so a reused row cannot keep another player's values.
bool ranking_item::set_info(const score_ranking_data* in_data) {
  if (!in_data) {
    reset();
    return false;
  }
  const util_mgr& util = util_mgr::instance();
  if (engine::text* txt = txt_rank_.get()) txt->set_text(std::to_string(in_data->rank()));
  if (engine::text* txt = txt_name_.get()) {
    // Another player's name: escaped before the client's own mark is added.
    std::string name = ns_ui::escape_outside_text(in_data->name());
    // The uid decides, not the name, so another player with the same name is not marked.
    if (in_data->uid() == game_info_mgr::instance().uid()) name += util.str_bracket(text_of("ME"));
    txt->set_text(name);
  }
  if (engine::text* txt = txt_score_.get()) txt->set_text(ns_goods::filled_text(text_of("SCORE"), util.str_num(in_data->score())));
  if (engine::text* txt = txt_record_.get())
    txt->set_text(ns_goods::filled_text(text_of("WIN4"), util.str_num(in_data->win())) + " " +
                  ns_goods::filled_text(text_of("LOSE4"), util.str_num(in_data->lose())));
  if (engine::text* txt = txt_guild_.get()) txt->set_text(guild_mgr::str_name(in_data->guild_type()));
  return true;
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  ranking_item_ = owner()->get_component<ranking_item>();
  return true;
}

bool item::refresh() {
  ranking_item* shown = ranking_item_.get();
  if (!data_ || !shown) return false;
  return shown->set_info(data_->data());
}

// The records are copied into the items, so in_list need not outlive the call. Nothing is cleared
// here: a new ranking needs reset() first, or its rows follow the old ones.
bool list::make_items(const std::vector<score_ranking_data>& in_list) {
  Init();
  if (!did_init() || in_list.empty()) return false;
  for (const score_ranking_data& row : in_list) AddDataItem(std::make_shared<item_data>(row));
  ViewUpdate(true);
  return true;
}

int32_t list::last_rank() const {
  const int count = data_count();
  return count > 0 ? GetDataType(count - 1)->rank() : -1;
}

void build_ranking_item(engine::game_object& in_root) {
  using namespace ns_ui::at;
  // Each x is the previous one plus that text's width and a gap of 10: the texts start at 10, 100,
  // 370, 560 and 790, and the last ends at 950, inside the 960 wide cell.
  float x = 10.0f;
  for (auto [name, width] : {std::pair{"txt_rank", 80.0f}, {"txt_name", 260.0f}, {"txt_score", 180.0f},
                             {"txt_record", 220.0f}, {"txt_guild", 160.0f}}) {
    ns_ui::pin_in_parent(*ns_popup::build_text(in_root, name), {0.0f, 0.5f}, {x, 0.0f}, {width, 40.0f});
    x += width + 10.0f;
  }
  in_root.add_component<ranking_item>();
}

int register_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({960.0f, 50.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    build_ranking_item(in_root);
    in_root.add_component<item>();
  });
}

}  // namespace ns_guild::ranking::score_ranking
