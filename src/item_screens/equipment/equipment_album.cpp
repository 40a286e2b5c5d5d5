/*
 * Builds and runs the album popup, a catalogue of equipment rows from the local table, whether
 * owned or not. The builder creates the tree bottom up, so that each component finds its children
 * by name. Clicking a kind tab turns it into a type and sub type, which travel as parameters to
 * that tab's part, and the part refills its grid. A clicked cell sends its row index through the
 * equipment manager instead of calling the detail panel, so grid and panel know nothing of each
 * other.
 */
#include "item_screens/equipment/equipment_album.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/card/card_tree.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/album_detail.h"
#include "item_screens/equipment/popup_close_button.h"
#include "items/equipment_data.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "ui/popup_links.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_equipment::album::inven {

// --- a catalogue cell ----------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  // May stay null when the child is missing; refresh() then reports failure instead of using it.
  pic_ = ns_popup::find_widget<ns_pic::pic_equipment>(owner(), "pic", "ns_equipment.album.inven.item");
  action::bind_click(*owner(), "pic", this, &item::onClick);
  return true;
}

bool item::refresh() {
  if (!data() || !data()->row() || !pic_) return false;
  return pic_->set_info(data()->row()->index());
}

void item::onClick() {
  // A click that comes while the grid is scrolling belongs to the scroll and must not change the
  // selection.
  if (game_info_mgr::instance().is_scrolling() || !data() || !data()->row() || data()->row()->index() < 0) return;
  equipment_mgr::instance().dispatch_select_not_have(data()->row()->index());
}

// --- the catalogue grid ----------------------------------------------------------------------

bool list::make_items(int32_t in_type, int32_t in_sub_type) {
  // A tab can be filled before the grid has set itself up, so set-up is made up for here; if that
  // fails, nothing is added.
  if (!did_init()) Init();
  if (!did_init()) return false;
  // The old cells go first, or the rows of an earlier fill would stay in front of the new ones.
  // For a kind without rows this leaves an empty grid and gives false.
  RecycleAll();
  for (const auto& row : local_data::instance().get_data_list_using_type(in_type, in_sub_type))
    if (row) AddDataItem(std::make_shared<item_data>(row));
  ViewUpdate(true);
  return data_count() > 0;
}

// --- a kind part ----------------------------------------------------------------------

void part_equipment::init() { list_ = ns_popup::find_widget<list>(owner(), "list", TAG); }

// Needs two values, type then sub type. An empty kind still counts as a success, since the result
// of make_items is not passed on.
bool part_equipment::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2 || !list_) return false;
  list_->make_items(ns_hero_ui::int_at(in_obj_list, 0, 0), ns_hero_ui::int_at(in_obj_list, 1, 0));
  return true;
}

// --- the six tabs ----------------------------------------------------------------------

inventory::type inventory::convert_equipment_type_to_tab_type(int32_t in_type, int32_t in_sub_type) {
  return manage::kind_tab_of(in_type, in_sub_type);
}

int32_t inventory::convert_tab_type_to_equipment_type(type in_tab) { return manage::equipment_type_of(in_tab); }

int32_t inventory::convert_tab_type_to_equipment_sub_type(type in_tab) { return manage::equipment_sub_type_of(in_tab); }

void inventory::awake() {
  // The tabs and parts must be registered before the first set_part below can select one.
  manage::add_kind_tabs<type>(part_base_, owner(), [this](type in_tab) { onClickTab(in_tab); });
  add_event();
  set_part(type::WEAPON_SWORD);
}

void inventory::dispose() {
  part_base_.dispose();
  ComponentCustomCallback::dispose();
}

// Goes back to swords without the click sound, which belongs to onClickTab.
void inventory::reset() { set_part(type::WEAPON_SWORD); }

void inventory::onClickTab(type in_tab) {
  ns_popup::links::play_click_sound();
  set_part(in_tab);
}

int inventory::set_part(type in_tab) {
  // Switching only shows the part; the second call fills it with the two values that
  // part_equipment::refresh unpacks. The 1 returned means the part accepted them, not that it has
  // rows.
  part_base_.set_type(in_tab, false);
  return part_base_.refresh_current_part_using_params(convert_tab_type_to_equipment_type(in_tab),
                                                      convert_tab_type_to_equipment_sub_type(in_tab))
             ? 1
             : 0;
}

}  // namespace ns_equipment::album::inven

namespace ns_equipment::album::detail {

bool stat_range_list::refresh(const logic::enums::obj_list& in_obj_list) {
  // Looks for the grid on its own object, so both components must sit on the same node, as
  // build_detail arranges.
  auto* grid = owner()->get_component<manage::make::detail::list>();
  return grid && grid->refresh(in_obj_list);
}

}  // namespace ns_equipment::album::detail

namespace ns_equipment::album {

void equipment_album::init() {
  engine::game_object* contents = owner()->find_child("contents");
  if (!contents) return;
  part_base_.add_tab(MANAGE, contents->find_child("tab"), "item_manage", [this] { onClickTab(MANAGE); },
                     lang_mgr::instance().get_text("EQUIPMENT_MANAGE"));
  part_base_.add_part(MANAGE, contents, "manage");
}

void equipment_album::onClickTab(type in_tab) {
  ns_popup::links::play_click_sound();
  part_base_.set_type(in_tab, false);
  part_base_.refresh_current_part_using_params();
}

// The parameters are ignored: the album opens on its one tab and never refuses.
bool equipment_album::set_info(const obj_list&) {
  part_base_.set_type(MANAGE, false);
  part_base_.refresh_current_part_using_params();
  return true;
}

void equipment_album::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

// --- the template ----------------------------------------------------------------------

namespace {

using namespace ns_ui::at;
using ns_card_ui::tree::pinned;

constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
// A tab is 8 narrower than its step, so six tabs take 6 x 92 = 552 and fit the inventory's width
// of 616.
constexpr float KIND_STEP = 92.0f;

void build_inventory(engine::game_object& io_manage, engine::vec2 in_size) {
  engine::game_object* panel = pinned(io_manage, "inventory", TOP_LEFT, {0.0f, 0.0f}, in_size);
  engine::game_object* tabs = pinned(*panel, "tab", TOP_LEFT, {0.0f, 0.0f}, {6.0f * KIND_STEP, 36.0f});
  float x = 0.0f;
  for (const manage::kind_row& row : manage::kind_rows()) {
    engine::game_object* tab = ns_popup::build_button(*tabs, row.tab_obj);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, {KIND_STEP - 8.0f, 36.0f});
    tab->add_component<tab_abstract>();
    x += KIND_STEP;
    // The 50 kept free hold the 36 high tab row and a gap of 14. All parts share this place, and
    // the tabs decide which one is seen.
    const engine::vec2 size{in_size.x, in_size.y - 50.0f};
    engine::game_object* part = pinned(*panel, row.part, BOTTOM_LEFT, {0.0f, 0.0f}, size);
    auto* cells = pinned(*part, "list", MIDDLE, {0.0f, 0.0f}, size)->add_component<inven::list>();
    cells->templates = {std::string(inven::list::ITEM_TEMPLATE)};
    part->add_component<inven::part_equipment>();
  }
  // Added last, when the tabs and parts it looks up exist.
  panel->add_component<inven::inventory>();
}

void build_detail(engine::game_object& io_manage, engine::vec2 in_size) {
  engine::game_object* panel = pinned(io_manage, "detail", TOP_RIGHT, {0.0f, 0.0f}, in_size);
  engine::game_object* c = pinned(*panel, "contents", MIDDLE, {0.0f, 0.0f}, in_size);
  ns_ui::pin_in_parent(*action::build_pic(*c, "pic")->owner(), TOP_LEFT, {0.0f, 0.0f}, {100.0f, 100.0f});
  ns_ui::pin_in_parent(*ns_hero_ui::text_of(*c, "txt_name")->owner(), TOP_LEFT, {110.0f, 0.0f}, {in_size.x - 110.0f, 30.0f});
  engine::game_object* stat = pinned(*c, "stat", TOP_LEFT, {0.0f, -110.0f}, {in_size.x, 200.0f});
  stat->add_component<manage::make::detail::list>()->templates = {std::string(manage::make::detail::list::ITEM_TEMPLATE)};
  stat->add_component<detail::stat_range_list>();
  // The stat grid starts at 110 and is 200 high, so it ends at 310 and leaves a gap of 10 above
  // this text.
  ns_ui::pin_in_parent(*ns_hero_ui::text_of(*c, "txt_ability")->owner(), TOP_LEFT, {0.0f, -320.0f}, {in_size.x, 60.0f});
  panel->add_component<detail::detail>();
}

}  // namespace

void build_equipment_album(engine::game_object& in_root) {
  manage::make::detail::register_range_item_template();
  // Templates are registered by name for the whole program, while this builder can run more than
  // once.
  if (!engine::has_template(inven::list::ITEM_TEMPLATE))
    engine::register_template(inven::list::ITEM_TEMPLATE, [](engine::game_object& io_cell) {
      io_cell.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
      action::build_pic(io_cell, "pic");
      io_cell.add_component<inven::item>();
    });
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = pinned(in_root, "contents", MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* tab_bar = pinned(*contents, "tab", TOP_LEFT, {20.0f, -20.0f}, {150.0f, 36.0f});
  // The one tab fills its bar, on the panel.
  engine::game_object* tab = ns_popup::build_button(*tab_bar, "item_manage");
  ns_ui::stretch_over_parent(*tab);
  tab->add_component<tab_abstract>();
  // Gives 1120 x 570. The inventory takes 616 of that width and the detail 481.6, which leaves
  // 22.4 between them.
  const engine::vec2 part_size{CONTENTS_SIZE.x - 40.0f, CONTENTS_SIZE.y - 90.0f};
  engine::game_object* manage_part = pinned(*contents, "manage", BOTTOM_LEFT, {20.0f, 20.0f}, part_size);
  build_inventory(*manage_part, {part_size.x * 0.55f, part_size.y});
  build_detail(*manage_part, {part_size.x * 0.43f, part_size.y});
  manage_part->add_component<part_manage>();
  auto* popup = in_root.add_component<equipment_album>();
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  // The centre lies at 540, 300 from the middle, so the 60 x 40 button ends 10 inside the panel's
  // right and top edges.
  ns_ui::pin_in_parent(*close, MIDDLE, {CONTENTS_SIZE.x * 0.5f - 40.0f, CONTENTS_SIZE.y * 0.5f - 30.0f}, {60.0f, 40.0f});
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  // The handler is a member of the base popup, so the pointer is cast to that type to match it.
  action::bind_click(in_root, "btn_close", static_cast<ns_popup::popup*>(popup), &ns_popup::popup::onCloseClick);
}

}  // namespace ns_equipment::album
