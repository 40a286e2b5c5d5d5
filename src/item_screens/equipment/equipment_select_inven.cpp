/*
 * Shows candidate items as a grid whose selection lives in the records, not in the rows that draw
 * them. A tap goes from the row's button through event_click to the list, which flips the record's
 * flag, redraws that row and raises event_select; the inventory hears this and rewrites the count.
 * Selecting in bulk raises no event, so the inventory then rewrites the count itself. The builders
 * at the end assemble the nodes that the components look up by name.
 */
#include "item_screens/equipment/equipment_select_inven.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "items/equipment_analyze_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_mgr.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment::select::inven {
namespace {

// Given to str_reward, whose text fills the {0} of the tickets-held line.
constexpr int32_t REWARD_EQUIPMENT_ANALYZE = 6;

// Switches the widget's whole game object, not just its drawing; a null widget is ignored.
void show(engine::component* in_widget, bool in_is_shown) {
  if (in_widget) in_widget->owner()->set_active(in_is_shown);
}

// A missing child or component yields null, which goes to check_null with the tag and name;
// callers test the result before use.
template <class T>
T* widget(engine::game_object* in_root, const char* in_name, std::string_view in_tag) {
  engine::game_object* obj = in_root->find_child(in_name);
  T* found = obj ? obj->get_component<T>() : nullptr;
  util_mgr::instance().check_null(in_tag, found, in_name);
  return found;
}

std::string count_text(int32_t in_value) { return util_mgr::instance().str_num(std::max(in_value, 0)); }

}  // namespace

// --- a row ----------------------------------------------------------------------

bool item::init() {
  // The click handler is added only after the base has accepted the init.
  if (!ListView::ListViewItem<item_data>::init()) return false;
  constexpr std::string_view tag = "ns_equipment.select.inven.item";
  pic_ = widget<ns_pic::pic_equipment>(owner(), "pic", tag);
  img_dark_ = widget<engine::image>(owner(), "img_dark", tag);
  img_select_ = widget<engine::image>(owner(), "img_select", tag);
  if (auto* btn = owner()->get_component<engine::button>()) {
    // The handler keeps a ref and tests it at each click instead of relying on a bare this.
    btn->add_on_click([self = engine::ref<item>(this)] {
      if (self) self->onClick();
    });
  }
  return true;
}

// The subscribers go first, so a disposed row no longer calls into the list.
void item::dispose() {
  event_click = {};
  ListView::ListViewItem<item_data>::dispose();
}

// Both marks follow the record's flag, so a row bound to another record takes on that record's
// look. Without a record or an item it returns false and redraws nothing.
bool item::refresh() {
  if (!data() || !data()->info()) return false;
  if (pic_) pic_->set_info(data()->info()->inventory_index(), ns_team::team_enum::MY_TEAM, -1);
  show(img_dark_.get(), data()->is_select());
  show(img_select_.get(), data()->is_select());
  return true;
}

void item::onClick() { event_click.dispatch(this); }

// --- the grid ----------------------------------------------------------------------

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  // Subscribed when the row is made, not when it is bound: the handler reads the row's record at
  // click time, so one subscription serves whichever record the row shows.
  item* row = ListViewControllerUI_HV::MakeItem(in_template);
  if (row) row->event_click.subscribe(this, &list::onItemClick);
  return row;
}

// The old records go before the empty check, so an empty input still clears the grid. Null entries
// are skipped, which can leave fewer records than in_items has entries.
bool list::make_items(const info_list& in_items) {
  if (!did_init()) Init();
  RecycleAll();
  if (in_items.empty()) return false;
  for (const auto& info : in_items)
    if (info) AddDataItem(std::make_shared<item_data>(info));
  ViewUpdate(true);
  return true;
}

int32_t list::select_count() const {
  int32_t count = 0;
  for (int i = 0; i < data_count(); ++i)
    if (GetDataType(i)->is_select()) ++count;
  return count;
}

// With in_count 5 and 8 records, records 0 to 4 take the flag and 5 to 7 stay as they were; with
// in_count 0 all 8 take it.
void list::set_select_all(bool in_is_select, int32_t in_count) {
  int32_t counted = 0;
  for (int i = 0; i < data_count(); ++i) {
    if (in_count > 0 && counted >= in_count) break;
    GetDataType(i)->set_is_select(in_is_select);
    ++counted;
  }
  refresh(nullptr);
}

bool list::refresh(const logic::enums::obj_list&) {
  // Walks the row slots, which are counted apart from the records; a slot without a row or a
  // record is passed over.
  for (int slot = 0; slot < item_count(); ++slot)
    if (item* row = item_at(slot); row && row->data()) row->refresh();
  return true;
}

// Taps that arrive while the game reports scrolling are dropped, so dragging the grid does not
// toggle items.
void list::onItemClick(item* in_item) {
  if (!in_item || !in_item->data() || game_info_mgr::instance().is_scrolling()) return;
  const auto& info = in_item->data()->info();
  if (!info) return;
  ns_popup::links::play_click_sound();
  // Flipped before event_select goes out, because its listeners count the selected records anew.
  in_item->data()->set_is_select(!in_item->data()->is_select());
  in_item->refresh();
  equipment_mgr::instance().dispatch_select(static_cast<int32_t>(info->type()), info->inventory_index());
}

// --- the inventory ----------------------------------------------------------------------

void equipment_select_inven::awake() {
  list_ = widget<list>(owner(), "list", TAG);
  txt_count_ = widget<engine::text>(owner(), "txt_count", TAG);
  add_event();
}

// Listens only if the base accepts the call; otherwise the count would not follow single clicks.
bool equipment_select_inven::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(equipment_mgr::instance().event_select, this, &equipment_select_inven::onSelect);
  return true;
}

void equipment_select_inven::onSelect(int32_t, int32_t) { refresh_count(); }

// False means there is no grid; an empty item list still returns true and leaves a count of 0/0.
bool equipment_select_inven::set_info(const info_list& in_items) {
  if (!list_) return false;
  list_->make_items(in_items);
  refresh_count();
  return true;
}

void equipment_select_inven::select_all(int32_t in_count) {
  if (list_) list_->set_select_all(true, in_count);
  refresh_count();
}

void equipment_select_inven::select_none() {
  if (list_) list_->set_select_all(false, 0);
  refresh_count();
}

// Two empty answers differ: none means the grid holds no record, an empty list means that it holds
// some but none is selected.
std::optional<info_list> equipment_select_inven::select_info_list() const {
  if (!list_ || list_->data_count() == 0) return std::nullopt;
  info_list out;
  for (int i = 0; i < list_->data_count(); ++i)
    if (const auto row = list_->GetDataType(i); row->is_select()) out.push_back(row->info());
  return out;
}

// With 3 of 12 records selected the text reads as the SELECT word, then " : 3/12"; only the 3
// takes the colour. A missing grid counts as 0/0.
std::string equipment_select_inven::str_count(std::string_view in_color) const {
  const int32_t selected = list_ ? list_->select_count() : 0;
  const int32_t total = list_ ? list_->data_count() : 0;
  const util_mgr& util = util_mgr::instance();
  return lang_mgr::instance().get_text("SELECT") + " : " + util.str_color(count_text(selected), in_color) + "/" +
         count_text(total);
}

void equipment_select_inven::refresh_count() {
  if (engine::text* txt = txt_count()) txt->set_text(str_count({}));
}

// Called through the base's set_info, select_all, select_none and onSelect, so the ticket line is
// rewritten on each change of selection made there.
void equipment_select_inven_analyze::refresh_count() {
  engine::text* txt = txt_count();
  if (!txt) return;
  const int32_t held = ns_equipment_analyze::equipment_analyze_info_mgr::instance().get_count(
      ns_equipment_analyze::equipment_analyze_enum::D);
  const int32_t selected = get_list() ? get_list()->select_count() : 0;
  std::string have = lang_mgr::instance().get_text("EQUIPMENT_ANALYZE_HAVE");
  ns_goods::fill_text(have, "{0}", ns_reward::util_str().str_reward(REWARD_EQUIPMENT_ANALYZE, 0, false));
  // Holding 2 with 3 selected turns the 3 red; holding 3 with 3 selected does not, since the
  // tickets just suffice. The second line gives the held number in brackets.
  txt->set_text(str_count(held < selected ? COLOR_SHORT : "") + "\n(" + have + " : " + count_text(held) + ")");
}

// --- templates ----------------------------------------------------------------------

int register_select_inven_item_template() {
  // Registers once; a later call finds the template and returns 0, so each builder may call this
  // freely.
  if (engine::has_template(list::ITEM_TEMPLATE)) return 0;
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
    in_root.add_component<engine::image>()->set_color({0.18f, 0.2f, 0.3f, 1.0f});
    in_root.add_component<engine::button>();
    // The picture and the marks over it fill the cell, whose button takes the taps.
    for (const char* name : {"pic", "img_dark", "img_select"})
      ns_ui::stretch_over_parent(*ns_ui::add_part(in_root, name))->set_size_delta({-10.0f, -10.0f});
    engine::game_object* pic = in_root.find_child("pic");
    ns_pic::build_pic_equipment(*pic);
    // A selected item's shade dims its picture, under its frame, without hiding it.
    in_root.find_child("img_dark")->add_component<engine::image>()->set_color({0.0f, 0.0f, 0.0f, 0.5f});
    ns_ui::make_selection_frame(*in_root.find_child("img_select")->add_component<engine::image>())
        ->get_component<engine::rect_transform>()
        ->set_size_delta({-10.0f, -10.0f});
    in_root.add_component<item>();
  });
}

// The count along the panel's top, the grid filling the rest below it.
engine::game_object* build_select_inven(engine::game_object& in_parent, bool in_is_analyze) {
  constexpr float COUNT_HEIGHT = 44.0f;
  register_select_inven_item_template();
  engine::game_object* root = ns_ui::add_pinned(in_parent, "inven", ns_ui::at::MIDDLE, {0.0f, 0.0f}, {600.0f, 390.0f});
  engine::game_object* grid = ns_ui::add_part(*root, "list");
  engine::rect_transform* rect = ns_ui::stretch_over_parent(*grid);
  // In the 390-high panel this leaves the grid 346 high, and the shift of 22 down keeps its bottom
  // edge on the panel's while freeing 44 at the top.
  rect->set_size_delta({0.0f, -COUNT_HEIGHT});
  rect->set_anchored_position({0.0f, -COUNT_HEIGHT / 2.0f});
  auto* cells = grid->add_component<list>();
  cells->templates = {std::string(list::ITEM_TEMPLATE)};
  engine::game_object* count = ns_popup::build_text(*root, "txt_count");
  engine::rect_transform* strip = ns_ui::stretch_over_parent(*count);
  // Raising the lower anchor to the top edge makes the height COUNT_HEIGHT alone instead of the
  // parent's plus it.
  strip->set_anchor_min({0.0f, 1.0f});
  strip->set_size_delta({0.0f, COUNT_HEIGHT});
  strip->set_anchored_position({0.0f, -COUNT_HEIGHT / 2.0f});
  ns_ui::make_decoration(*count);
  // Added after both children, which its awake finds by name.
  if (in_is_analyze)
    root->add_component<equipment_select_inven_analyze>();
  else
    root->add_component<equipment_select_inven>();
  return root;
}

}  // namespace ns_equipment::select::inven
