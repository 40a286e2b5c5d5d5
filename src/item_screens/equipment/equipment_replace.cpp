/*
 * Lets the player fill or change one equipment slot. set_info stores scene, hero and type, and
 * remake passes them with the tick box's state to the list, which makes one item_data per item to
 * offer. Each row draws itself from its item_data in refresh and raises event_replace_click on a
 * tap; the list listens, asks equipment_mgr to equip and hides the popup when that succeeds. The
 * builders at the end create the children under the names that the init methods look up, so a name
 * changed on one side must change on the other.
 */
#include "item_screens/equipment/equipment_replace.h"

#include <cmath>

#include "abilities/stat_item.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_enums.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_mgr.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "item_screens/equipment/popup_close_button.h"
#include "items/equipment_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment::replace {
namespace {

using ns_team::team_enum;
using stat_enum = ns_unit::stat_enum;

constexpr std::string_view ROW_TAG = "ns_equipment.replace.item";
constexpr std::string_view STAT_TEMPLATE = "prefab/ui/equipment_replace/stat_item";
// Stat values below this count as absent, which keeps float remainders from producing a row.
constexpr float STAT_EPSILON = 0.001f;
constexpr engine::vec2 STAT_SIZE{290.0f, 24.0f};
constexpr int STAT_COLUMNS = 2;

const ns_equipment_equip::equipment_equip_info_mgr& wear() {
  return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
}

// Callers read a null result as "no item there", so an empty slot needs no separate test.
std::shared_ptr<equipment_info> held(int32_t in_inventory_index) {
  return equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
}

// Both row click handlers ask this first, so a tap that belongs to a scroll does nothing.
bool scrolling() { return game_info_mgr::instance().is_scrolling(); }

}  // namespace

// The three getters answer -1 for a missing item, the same value the popup and the list treat as
// "none".
int32_t item_data::inventory_index() const { return equipment_info_ ? equipment_info_->inventory_index() : -1; }
int32_t item_data::equipment_type() const { return equipment_info_ ? static_cast<int32_t>(equipment_info_->type()) : -1; }
int32_t item_data::equipped_inventory_index() const {
  return equipped_equipment_info_ ? equipped_equipment_info_->inventory_index() : -1;
}

// --- a row's stats ----------------------------------------------------------------------

int stat_list::refresh(const equipment_info* in_item, const equipment_info* in_worn) {
  // Cleared before the checks, so a null item or a missing template leaves no rows of the former
  // item behind.
  action::clear_rows(items_);
  if (!in_item || !engine::has_template(STAT_TEMPLATE)) return 0;
  for (int s = stat_enum::ATTACK; s < stat_enum::END; ++s) {
    const float v = in_item->get_stat_value_include_reinforcement_using_index(s);
    // With nothing worn w is 0, so the difference shown equals the item's full value.
    const float w = in_worn ? in_worn->get_stat_value_include_reinforcement_using_index(s) : 0.0f;
    // Skipped only when both values are below the threshold. With v = 0 and w = 12 the row stays
    // and shows 0 with a difference of -12, so a stat lost by the change is still seen.
    if (v < STAT_EPSILON && w < STAT_EPSILON) continue;
    if (auto* row = action::add_stat_row(*owner(), STAT_TEMPLATE, items_, STAT_COLUMNS, STAT_SIZE))
      row->set_info_using_diff(s, v, v - w, true, false);
  }
  return static_cast<int>(items_.size());
}

// --- a row ----------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  const engine::game_object* root = owner();
  pic_ = ns_popup::find_widget<ns_pic::pic_equipment>(root, "pic", ROW_TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", ROW_TAG);
  stat_ = ns_popup::find_widget<stat_list>(root, "stat", ROW_TAG);
  txt_btn_replace_ = ns_popup::find_widget<engine::text>(root, "btn_replace/txt", ROW_TAG);
  btn_replace_ = owner()->find_child("btn_replace");
  btn_info_ = owner()->find_child("btn_info");
  txt_equipped_ = owner()->find_child("txt_equipped");
  action::bind_click(*owner(), "btn_replace", this, &item::onReplaceClick);
  action::bind_click(*owner(), "btn_info", this, &item::onInfoClick);
  return true;
}

void item::dispose() {
  // The event is replaced by an empty one before the base disposes the row, so the row no longer
  // holds the list's subscription.
  event_replace_click = {};
  ListView::ListViewItem<item_data>::dispose();
}

bool item::refresh() {
  const item_data* row = data().get();
  // Tested before any widget is touched: a row without an item or without its table data keeps its
  // old look and reports false.
  if (!row || !row->equipment() || !row->equipment()->data()) return false;
  const equipment_info& info = *row->equipment();
  if (pic_) pic_->set_info(row->inventory_index(), team_enum::MY_TEAM, row->scene_index());
  ns_popup::set_text_if(txt_name_.get(), screen_text::name_lv_colored(info));
  if (stat_) stat_->refresh(&info, row->equipped().get());
  // The null test must come first: without a worn item equipped_inventory_index() is -1, and an
  // item whose own index is -1 would otherwise pass as worn.
  const bool is_worn_row = row->equipped() && row->equipped_inventory_index() == row->inventory_index();
  // With item 7 worn, row 7 reads UNEQUIP2 and row 9 reads REPLACE2; with an empty slot each row
  // reads EQUIP2.
  const char* caption = is_worn_row ? "UNEQUIP2" : row->equipped() ? "REPLACE2" : "EQUIP2";
  ns_popup::set_text_if(txt_btn_replace_.get(), lang_mgr::instance().get_text(caption));
  if (btn_info_) btn_info_->set_active(true);
  if (txt_equipped_) txt_equipped_->set_active(is_worn_row);
  ::layout_refresh::dispatch_refresh();
  return true;
}

void item::onReplaceClick() {
  if (scrolling() || !data()) return;
  // The row sends only itself; slot and hero are known to the list, whose handler reads the item
  // from the row's data.
  event_replace_click.dispatch(this);
}

void item::onInfoClick() {
  const item_data* row = data().get();
  if (scrolling() || !row || !row->equipment()) return;
  ns_popup::links::play_click_sound();
  equipment_mgr& equipment = equipment_mgr::instance();
  // With an empty slot there is nothing to compare, so the single item view opens; otherwise the
  // worn index goes in ahead of the row's own.
  if (!row->equipped())
    equipment.show_overview_have_equip(row->inventory_index(), team_enum::MY_TEAM);
  else
    equipment.show_overview_have_compare(row->equipment_type(), row->equipped_inventory_index(), row->inventory_index());
}

// --- the rows ----------------------------------------------------------------------

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* row = ListViewControllerUI_V::MakeItem(in_template);
  // The base call can give null, hence the guard. This subscription is what connects a row's
  // button to the list's equip call.
  if (row) row->event_replace_click.subscribe(this, &list::onReplaceClick);
  return row;
}

void list::remake_items(int32_t in_scene, int32_t in_hero, int32_t in_type, bool in_is_empty_only) {
  // Rows can be asked for before the list has been initialised, so it is done here on demand.
  if (!did_init()) Init();
  RecycleAll();
  // The rows are already recycled here, so bad input only needs the view updated. The stored
  // scene, hero and type keep their former values on this path.
  if (in_scene == -1 || in_hero == -1 || in_type == -1 || !ns_unit::hero::hero_mgr::instance().get_data(in_hero)) {
    ViewUpdate(true);
    return;
  }
  // Kept for onReplaceClick, which gets only the row and needs the slot from here.
  scene_index_ = in_scene;
  hero_index_ = in_hero;
  equipment_type_ = in_type;
  const auto worn = held(wear().get_inventory_index(in_scene, in_hero, in_type));
  // The worn item is its own comparison in this row, so its stat differences come out as 0.
  if (worn) AddDataItem(std::make_shared<item_data>(in_scene, worn, worn));
  const equipment_info_struct* group =
      equipment_info_mgr_my::instance().get_item(static_cast<equipment_enum::type>(in_type));
  // Without a group the loop runs over an empty vector and only the worn row remains. The
  // conditional yields a temporary vector, which the range-for keeps alive for the whole loop.
  for (int32_t index : group ? group->index_list() : std::vector<int32_t>{}) {
    auto info = group->get_info_using_inventory_index(index);
    // The pointer comparison drops the worn item, which already stands in the first row and would
    // be listed twice.
    if (!info || info->is_hidden() || info == worn) continue;
    // The test is per scene: an item worn only in another scene stays listed, while one worn by
    // another hero in this scene is dropped.
    if (in_is_empty_only && wear().is_equipped(in_scene, index)) continue;
    AddDataItem(std::make_shared<item_data>(in_scene, std::move(info), worn));
  }
  ViewUpdate(true);
}

void list::onReplaceClick(item* in_item) {
  if (!in_item || !in_item->data()) return;
  ns_popup::links::play_click_sound();
  // The popup closes only when the call reports success; after a refusal it stays open with its
  // rows, so another item can be picked.
  if (equipment_mgr::instance().equip_set_after_check(equipment_type_, hero_index_, in_item->data()->inventory_index(),
                                                      scene_index_))
    ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::EQUIPMENT_REPLACE, true);
}

// --- the popup ----------------------------------------------------------------------

void equipment_replace::init() {
  const engine::game_object* root = owner();
  pic_equipment_ = ns_popup::find_widget<ns_pic::pic_equipment>(root, "pic", TAG);
  btn_info_ = owner()->find_child("btn_info");
  list_ = ns_popup::find_widget<list>(root, "list", TAG);
  slot_empty_only_ = ns_popup::find_widget<check_box>(root, "check_empty", TAG);
  // Without the box there is nothing to listen to, and remake then behaves as if it were ticked.
  if (!slot_empty_only_) return;
  slot_empty_only_->event_select.subscribe(this, &equipment_replace::onEmptyOnlyChanged);
  // The slot is not set yet. Should ticking raise the event, remake runs with -1 indices, which
  // remake_items answers with an empty list.
  slot_empty_only_->set_select(true);
}

bool equipment_replace::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const int32_t scene = ns_hero_ui::int_at(in_obj_list, 0);
  const int32_t hero = ns_hero_ui::hero_at(in_obj_list, 1);
  const int32_t type = ns_hero_ui::int_at(in_obj_list, 2);
  // Checked before any member is written, so a refused call leaves the former slot's state whole.
  if (scene == -1 || hero == -1 || type == -1) return false;
  scene_index_ = scene;
  hero_index_ = hero;
  equipment_type_ = type;
  inventory_index_ = wear().get_inventory_index(scene, hero, type);
  // Decided by the item and not by the index, so an index with no item behind it also counts as an
  // empty slot.
  const bool is_worn = held(inventory_index_) != nullptr;
  if (pic_equipment_) {
    if (is_worn) {
      pic_equipment_->set_info(inventory_index_, team_enum::MY_TEAM, scene);
    } else {
      pic_equipment_->reset();
      // Only type 0 has a symbol that depends on the hero, through the weapon sub type; other
      // types pass -1.
      const int32_t kind = type == 0 ? equipment_mgr::instance().get_weapon_sub_type(hero) : -1;
      pic_equipment_->set_symbol_type(type, kind);
    }
  }
  if (btn_info_) btn_info_->set_active(is_worn);
  // Has to follow the assignments above, because remake reads the slot from the members.
  remake();
  return true;
}

void equipment_replace::remake() {
  // A missing tick box counts as ticked, so the shorter list is shown.
  if (list_) list_->remake_items(scene_index_, hero_index_, equipment_type_, !slot_empty_only_ || slot_empty_only_->select());
}

void equipment_replace::onInfoClick() {
  // The item is looked up again at the tap, so one that has left the inventory since set_info
  // opens nothing.
  if (did_click() || !held(inventory_index_)) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_overview_have_equip(inventory_index_, team_enum::MY_TEAM);
}

// --- the template ----------------------------------------------------------------------

namespace {

using namespace ns_ui::at;

// The slot's picture, its info button and the box along the top, then four
// whole rows below, filled from the top left so every row is reached by
// scrolling. A row: the picture at its left, the name over the stats, the
// replace button at its top right over its info button.
constexpr float EDGE = 10.0f;
constexpr engine::vec2 ROW_SIZE{860.0f, 120.0f};
constexpr engine::vec2 LIST_SIZE{ROW_SIZE.x, 4 * ROW_SIZE.y};
constexpr float HEAD_HEIGHT = 120.0f;
// 860 + 40 = 900 wide and 120 + 480 + 20 = 620 high: the head, four rows of 120 and a margin.
constexpr engine::vec2 PANEL{ROW_SIZE.x + 4.0f * EDGE, HEAD_HEIGHT + LIST_SIZE.y + 2.0f * EDGE};
constexpr engine::vec2 PIC_SIZE{100.0f, 100.0f};
constexpr engine::vec2 ROW_PIC_SIZE{90.0f, 90.0f};
constexpr engine::vec2 BUTTON_SIZE{130.0f, 40.0f};
constexpr engine::vec2 CHECK_SIZE{260.0f, 44.0f};
constexpr engine::vec2 CLOSE_SIZE{90.0f, 44.0f};
// 20 + 90 = 110. The stat block of 2 * 290 then ends at 690, clear of the buttons, which start at
// 860 - 10 - 130 = 720.
constexpr float TEXT_LEFT = 2.0f * EDGE + ROW_PIC_SIZE.x;

void build_row(engine::game_object& io_row) {
  io_row.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  ns_ui::pin_in_parent(*action::build_pic(io_row, "pic")->owner(), LEFT, {EDGE, 0.0f}, ROW_PIC_SIZE);
  ns_popup::build_pinned_text(io_row, "txt_name", TOP_LEFT, {TEXT_LEFT, -EDGE}, {330.0f, 28.0f});
  ns_popup::build_pinned_text(io_row, "txt_equipped", TOP_LEFT, {TEXT_LEFT + 340.0f, -EDGE}, {200.0f, 28.0f})
      ->get_component<engine::text>()
      ->set_text(lang_mgr::instance().get_text("EQUIPPED"));
  // Starts 15 + 28 = 43 below the row's top, under the name, and three lines of 24 end at 115 of
  // the row's 120.
  ns_ui::add_pinned(io_row, "stat", TOP_LEFT, {TEXT_LEFT, -(1.5f * EDGE + 28.0f)},
                    {STAT_COLUMNS * STAT_SIZE.x, 3 * STAT_SIZE.y})
      ->add_component<stat_list>();
  ns_ui::pin_in_parent(*ns_hero_ui::button_of(io_row, "btn_replace"), TOP_RIGHT, {-EDGE, -EDGE}, BUTTON_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_captioned_button(io_row, "btn_info", "INFO"), BOTTOM_RIGHT, {-EDGE, EDGE}, BUTTON_SIZE);
  // Added after the children, so they exist whenever init looks them up.
  io_row.add_component<item>();
}

}  // namespace

void build_equipment_replace(engine::game_object& in_root) {
  // Both registrations are guarded, so building the popup again does not register twice. Without
  // the stat template stat_list::refresh would show no stats.
  if (!engine::has_template(STAT_TEMPLATE))
    engine::register_template(STAT_TEMPLATE, [](engine::game_object& io_row) {
      io_row.add_component<engine::rect_transform>()->set_size_delta(STAT_SIZE);
      ns_hero_ui::stat_line_diff(io_row);
    });
  if (!engine::has_template(list::ITEM_TEMPLATE)) engine::register_template(list::ITEM_TEMPLATE, build_row);
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL);
  ns_popup::place_on_panel(*action::build_pic(in_root, "pic")->owner(), 2.0f * EDGE, EDGE, PIC_SIZE, PANEL);
  // Left edge at 30 + 100 = 130, just right of the picture, and (120 - 40) / 2 = 40 down, which
  // centres it in the head.
  ns_popup::place_on_panel(*ns_popup::build_captioned_button(in_root, "btn_info", "INFO"), 3.0f * EDGE + PIC_SIZE.x,
                           (HEAD_HEIGHT - BUTTON_SIZE.y) / 2.0f, BUTTON_SIZE, PANEL);
  engine::game_object* rows = ns_hero_ui::node(in_root, "list");
  ns_popup::place_on_panel(*rows, 2.0f * EDGE, HEAD_HEIGHT, LIST_SIZE, PANEL);
  rows->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  // Offsets from the panel's middle: x = 450 - 30 - 90 - 130 = 200 and y = 310 - 60 = 250. The
  // box's right edge then lies at 780 of 900, 20 short of the close button at 800.
  action::build_check_box(in_root, "check_empty", "SLOT_EMPTY_ONLY", MIDDLE,
                          {PANEL.x / 2.0f - 3.0f * EDGE - CLOSE_SIZE.x - CHECK_SIZE.x / 2.0f,
                           PANEL.y / 2.0f - HEAD_HEIGHT / 2.0f},
                          CHECK_SIZE);
  auto* popup = in_root.add_component<equipment_replace>();
  // Made last, so it stands in front of the list, in the panel's top right corner.
  add_close_button(in_root, *popup);
  ns_popup::place_on_panel(*in_root.find_child("btn_close"), PANEL.x - EDGE - CLOSE_SIZE.x, EDGE, CLOSE_SIZE, PANEL);
  action::bind_click(in_root, "btn_info", popup, &equipment_replace::onInfoClick);
}

}  // namespace ns_equipment::replace
