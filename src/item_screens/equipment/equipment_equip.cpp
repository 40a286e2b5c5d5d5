/*
 * Lets the player pick which hero wears one owned item in one battle scene. The popup's set_info
 * checks the scene and inventory index, rebuild looks the item up and gives it to the list, and
 * the list makes one item_data per eligible hero, which the row widgets read back through data().
 * A row's equip click goes to equipment_mgr and, when that succeeds, closes the popup. The build
 * functions at the end create child nodes by name and the init methods find them by the same
 * names, so a name must change in both places.
 */
#include "item_screens/equipment/equipment_equip.h"

#include "abilities/setting_scene.h"
#include "abilities/stat_item.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/equip_stat_preview.h"
#include "item_screens/equipment/popup_close_button.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/check_box.h"
#include "ui/layout_refresh.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/sort_enum.h"
#include "ui/ui_place.h"

namespace ns_equipment::equipment_equip {
namespace {

using ns_team::team_enum;
using ns_unit::hero::hero_enum;
using ns_unit::hero::hero_mgr;
using popup_index = ns_popup::popup_enum::index;

constexpr std::string_view ROW_TAG = "ns_equipment.equipment_equip.item";
// Shared by the row template and the list area in place_parts: three rows of 150 make a list 450
// high.
constexpr engine::vec2 ROW_SIZE{860.0f, 150.0f};
// The hero rows the chooser shows at once.
constexpr float LIST_ROWS = 3.0f;
constexpr engine::vec2 STAT_SIZE{190.0f, 24.0f};
constexpr int STAT_COLUMNS = 3;

// Read access only, through a const reference; a change of wearer goes through equipment_mgr
// instead.
const ns_equipment_equip::equipment_equip_info_mgr& wear() {
  return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
}

// A negative index means no hero and is answered with null here, before the cast to the enum.
std::shared_ptr<ns_unit::hero::hero_info> my_hero(int32_t in_hero) {
  return in_hero < 0 ? nullptr : ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<hero_enum::index>(in_hero));
}

void set_shown(engine::game_object* in_obj, bool in_is_shown) {
  if (in_obj) in_obj->set_active(in_is_shown);
}

bool scrolling() { return game_info_mgr::instance().is_scrolling(); }

}  // namespace

// Gives -1 for a row without a hero, which my_hero above turns back into null.
int32_t item_data::hero_index() const { return hero_info_ ? static_cast<int32_t>(hero_info_->index()) : -1; }

// --- a candidate's stat rows ----------------------------------------------------------------------

void stat_list::clear() { action::clear_rows(items_); }

// Rebuilds the rows from nothing. Clearing comes before the checks, so a call without item, hero,
// scene or template also removes the rows of the hero shown before.
int stat_list::refresh(int32_t in_scene, const equipment_info* in_item, const ns_unit::hero::hero_info* in_hero) {
  clear();
  if (!in_item || !in_hero || in_scene == -1 || !engine::has_template(ITEM_TEMPLATE)) return 0;
  // A change whose row cannot be made is skipped without stopping the others, and the result
  // counts the rows held in items_, not the changes.
  for (const stat_change& change : equip_stat_changes(in_scene, *in_item, *in_hero))
    if (auto* row = action::add_stat_row(*owner(), ITEM_TEMPLATE, items_, STAT_COLUMNS, STAT_SIZE))
      row->set_info_using_diff(change.stat, change.value, change.diff, true, false);
  return static_cast<int>(items_.size());
}

// --- a hero row ----------------------------------------------------------------------

bool item::init() {
  // The base has to be ready first; on failure no widget is looked up and no click is bound.
  if (!ListView::ListViewItem<item_data>::init()) return false;
  const engine::game_object* root = owner();
  pic_ = ns_popup::find_widget<ns_pic::pic_hero>(root, "pic", ROW_TAG);
  txt_info_ = ns_popup::find_widget<engine::text>(root, "txt_info", ROW_TAG);
  stat_ = ns_popup::find_widget<stat_list>(root, "stat", ROW_TAG);
  // Kept as a plain object because refresh only switches it on and off.
  btn_info_ = owner()->find_child("btn_info");
  action::bind_click(*owner(), "btn_info", this, &item::onInfoClick);
  action::bind_click(*owner(), "btn_hero_info", this, &item::onHeroInfoClick);
  action::bind_click(*owner(), "btn_equip", this, &item::onEquipClick);
  return true;
}

// Asks for the slot that the offered item would take, so the type comes from that item and not
// from anything the hero wears. A row without data or item also gives -1.
int32_t item::worn_inventory_index() const {
  const item_data* row = data().get();
  if (!row || !row->equipment()) return -1;
  return wear().get_inventory_index(row->scene_index(), row->hero_index(),
                                    static_cast<int32_t>(row->equipment()->type()));
}

// Fills the whole row from its data. Without hero or item it returns before touching a widget, so
// no half-filled row results.
bool item::refresh() {
  const item_data* row = data().get();
  if (!row || !row->hero() || !row->equipment()) return false;
  const int32_t hero = row->hero_index();
  if (ns_pic::pic_hero* pic = pic_.get())
    pic->set_info(static_cast<hero_enum::index>(hero), row->hero()->lv(), team_enum::MY_TEAM);
  const std::string name = hero_mgr::instance().str_name(hero);
  // An empty slot arrives here as -1 and yields no info, so from here on a null worn stands for an
  // empty slot.
  const auto worn = equipment_info_mgr_my::instance().get_info_using_inventory_index(worn_inventory_index());
  std::string info = name;
  // The worn item's name goes into the EQUIP_ING text first and that result goes in brackets after
  // the hero: if the text came out as "on: Bow" for a hero Ann, the row would read "Ann(on: Bow)".
  if (worn) {
    const std::string wearing = ns_hero_ui::str_fill(lang_mgr::instance().get_text("EQUIP_ING"), {worn->name()});
    info = ns_hero_ui::str_fill("{0}({1})", {name, wearing});
  }
  ns_popup::set_text_if(txt_info_.get(), info);
  // Set in both directions on each refresh, since a row object can be reused for another hero and
  // would otherwise keep the button state of the last one.
  set_shown(btn_info_.get(), worn != nullptr);
  if (stat_) stat_->refresh(row->scene_index(), row->equipment().get(), row->hero().get());
  ::layout_refresh::dispatch_refresh();
  return true;
}

void item::onHeroInfoClick() {
  // A press that belongs to a scroll of the list must not open anything, so the three row handlers
  // share this test.
  if (scrolling() || !data() || !data()->hero()) return;
  ns_popup::links::play_click_sound();
  hero_mgr::instance().show_manage(data()->scene_index(), data()->hero().get());
}

void item::onInfoClick() {
  // Read again at the click instead of being remembered from refresh, so the comparison uses what
  // the hero wears now. The lookup copes with missing data itself and may therefore run before the
  // checks below.
  const int32_t worn = worn_inventory_index();
  if (scrolling() || !data() || !data()->equipment() || worn < 0) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_overview_have_compare(static_cast<int32_t>(data()->equipment()->type()),
                                                        data()->equipment()->inventory_index(), worn);
}

void item::onEquipClick() {
  const item_data* row = data().get();
  // The hero is looked up again among the player's own, because the row's pointer alone does not
  // show that he is still there.
  if (scrolling() || !row || !row->equipment() || !my_hero(row->hero_index())) return;
  ns_popup::links::play_click_sound();
  // On false both popups stay open and the player can choose another hero.
  if (!equipment_mgr::instance().equip_set_after_check(static_cast<int32_t>(row->equipment()->type()),
                                                       row->hero_index(), row->equipment()->inventory_index(),
                                                       row->scene_index()))
    return;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(popup_index::EQUIPMENT_EQUIP, true);
  popups.hide(popup_index::EQUIPMENT_OVERVIEW_HAVE, true);
}

// --- the hero rows ----------------------------------------------------------------------

bool list::make_items(int32_t in_scene, std::shared_ptr<equipment_info> in_item, bool in_is_empty_only) {
  // Checked before anything is stored, so a refused call leaves the previous scene, item and rows
  // as they were.
  if (in_scene == -1 || !in_item) return false;
  scene_index_ = in_scene;
  equipment_info_ = std::move(in_item);
  is_empty_only_ = in_is_empty_only;
  if (!did_init()) Init();
  if (!did_init()) return true;  // the values wait for the view's store
  RecycleAll();
  const auto rows = hero_mgr::instance().make_hero_data_list(ns_sort::sort_enum::PARTY);
  const int32_t inventory = equipment_info_->inventory_index();
  const int32_t type = static_cast<int32_t>(equipment_info_->type());
  const int32_t wearer = wear().get_hero_index(scene_index_, inventory);
  // The conditional yields a list by value, which the loop keeps alive until it ends; a null
  // result becomes an empty list and no rows.
  for (const auto& row : rows ? *rows : hero_mgr::row_list{}) {
    const int32_t hero = row ? static_cast<int32_t>(row->hero_index()) : -1;
    // The present wearer is dropped because he has nothing to gain: with wearer 4 and heroes 7, 4,
    // 9 the rows are 7 and 9. A null entry counts as hero -1 and ends up without info whether or
    // not the item has a wearer.
    auto info = hero == wearer ? nullptr : my_hero(hero);
    if (!info) continue;
    // An index of 0 or more means the slot is filled. This looks at the given scene only, so a
    // hero with a filled slot in another scene still gets a row.
    if (is_empty_only_ && wear().get_inventory_index(scene_index_, hero, type) >= 0) continue;
    // The rows share one item pointer, while each takes over its own hero pointer.
    AddDataItem(std::make_shared<item_data>(scene_index_, equipment_info_, std::move(info)));
  }
  ViewUpdate(true);
  return true;
}

// --- the popup ----------------------------------------------------------------------

void equipment_equip::init() {
  const engine::game_object* root = owner();
  pic_equipment_ = ns_popup::find_widget<ns_pic::pic_equipment>(root, "pic", TAG);
  list_ = ns_popup::find_widget<list>(root, "list", TAG);
  slot_empty_only_ = ns_popup::find_widget<check_box>(root, "check_empty", TAG);
  setting_scene_ = ns_popup::find_widget<ns_card_ui::setting_scene>(root, "setting_scene", TAG);
  // Without the box there is nothing to subscribe to, and rebuild then acts as if it were ticked.
  if (!slot_empty_only_) return;
  // The flag keeps a second init from adding the handler again, which would rebuild the list twice
  // per toggle.
  if (!did_subscribe_) slot_empty_only_->event_select.subscribe(this, &equipment_equip::onEmptyOnlyChanged);
  did_subscribe_ = true;
  // The handler is already attached, so this may reach rebuild while the indexes are still -1;
  // rebuild stops when the lookup gives no item.
  slot_empty_only_->set_select(true);
}

bool equipment_equip::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  // A value that does not convert becomes -1 and is caught by the check below.
  const int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const int32_t inventory = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  // Works on the locals, so a refused call does not disturb the scene and item already shown.
  if (scene == -1 || inventory < 0 || !equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory))
    return false;
  scene_index_ = scene;
  inventory_index_ = inventory;
  if (pic_equipment_)
    pic_equipment_->set_info(inventory, team_enum::MY_TEAM, scene);
  if (setting_scene_) setting_scene_->set_info(scene);
  // The list's answer is the result, so a popup without its list reports false even though the
  // indexes are stored.
  return rebuild();
}

bool equipment_equip::rebuild() {
  // The popup keeps only the inventory index and fetches the item anew each time, so a toggle
  // after the item has gone stops here.
  auto item = equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory_index_);
  if (!item || !list_) return false;
  return list_->make_items(scene_index_, std::move(item), !slot_empty_only_ || slot_empty_only_->select());
}

void equipment_equip::onEmptyOnlyChanged(bool) { rebuild(); }

// Shows the offered item by itself, unlike the row button of the same name, which compares it with
// the one worn.
void equipment_equip::onInfoClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_overview_have_equip(inventory_index_, team_enum::MY_TEAM);
}

// --- templates ----------------------------------------------------------------------

namespace {

engine::game_object* build_box(engine::game_object& in_root, const char* in_name, const char* in_label) {
  engine::game_object* obj = ns_popup::build_captioned_button(in_root, in_name, in_label);
  make_tick_box(*obj);
  return obj;
}

using namespace ns_ui::at;
constexpr engine::vec2 PIC_SIZE{100.0f, 100.0f};
constexpr engine::vec2 ROW_BUTTON_SIZE{130.0f, 36.0f};
constexpr engine::vec2 PANEL_SIZE{900.0f, 700.0f};
constexpr float EDGE = 10.0f;

// A hero's picture with its level along the bottom, neither taking the pointer.
void build_hero_pic(engine::game_object& io_row) {
  engine::game_object* pic = ns_ui::add_pinned(io_row, "pic", LEFT, {EDGE, 0.0f}, PIC_SIZE);
  engine::game_object* img = ns_ui::add_part(*pic, "img_pic");
  ns_ui::stretch_over_parent(*img);
  engine::game_object* lv = ns_popup::build_text(*pic, "txt_lv");
  ns_ui::pin_in_parent(*lv, BOTTOM, {0.0f, 0.0f}, {PIC_SIZE.x, 24.0f});
  auto* hero = pic->add_component<ns_pic::pic_hero>();
  hero->set_img_pic(img->add_component<engine::image>());
  hero->set_txt_lv(lv->get_component<engine::text>(), true);
  ns_ui::make_decoration(*pic);
}

// The hero's picture at the left, its name and the stat changes beside it,
// the row's three buttons in a column at its right end.
void build_row(engine::game_object& io_row) {
  io_row.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  build_hero_pic(io_row);
  // Text and stats start at 2 * 10 + 100 = 120. Three stat columns of 190 end at 690, and the
  // buttons start at 860 - 10 - 130 = 720, which leaves a gap of 30.
  const float beside = 2.0f * EDGE + PIC_SIZE.x;
  engine::game_object* info = ns_popup::build_text(io_row, "txt_info");
  ns_ui::pin_in_parent(*info, TOP_LEFT, {beside, -EDGE}, {STAT_COLUMNS * STAT_SIZE.x, 30.0f});
  ns_ui::make_decoration(*info);
  // Four lines of 24 starting 44 down end at 140, 10 above the row's bottom edge. With three
  // columns that holds 12 changes.
  ns_ui::add_pinned(io_row, "stat", TOP_LEFT, {beside, -44.0f}, {STAT_COLUMNS * STAT_SIZE.x, 4 * STAT_SIZE.y})
      ->add_component<stat_list>();
  struct place {
    const char* name;
    engine::vec2 anchor;
    float y;
  };
  // Offsets run from the anchor with y pointing up, so the top button needs a negative y and the
  // bottom one a positive y to stay inside the row.
  for (const place& b : {place{"btn_info", TOP_RIGHT, -EDGE}, place{"btn_hero_info", RIGHT, 0.0f},
                         place{"btn_equip", BOTTOM_RIGHT, EDGE}})
    ns_ui::pin_in_parent(*ns_popup::build_button(io_row, b.name), b.anchor, {-EDGE, b.y}, ROW_BUTTON_SIZE);
  // Added after the children, so they exist by the time its init looks for them.
  io_row.add_component<item>();
}

// A bigger panel than most: the item and the choices along its top, three
// hero rows below, the close button in its top right corner.
void place_parts(engine::game_object& io_root) {
  // The places below are centres measured from the panel's middle, y up: x from -450 to 450, y
  // from -350 to 350.
  const float top = PANEL_SIZE.y / 2.0f;
  const float left = -PANEL_SIZE.x / 2.0f;
  // Placed on the panel, so a part's own parts keep their places at its edges (the box's tick at its left).
  const auto pin = [&io_root](const char* in_name, engine::vec2 in_centre, engine::vec2 in_size) {
    // Turns a centre into the left and top distances place_on_panel takes. For "pic" the centre is
    // (-380, 280), giving -380 - 50 + 450 = 20 from the left and 350 - 280 - 50 = 20 from the top.
    // The child is used without a test, so each pinned name must already be built.
    ns_popup::place_on_panel(*io_root.find_child(in_name), in_centre.x - in_size.x / 2.0f + PANEL_SIZE.x / 2.0f,
                             PANEL_SIZE.y / 2.0f - in_centre.y - in_size.y / 2.0f, in_size, PANEL_SIZE);
  };
  pin(ns_popup::PANEL_NAME, {0.0f, 0.0f}, PANEL_SIZE);
  pin("pic", {left + 20.0f + PIC_SIZE.x / 2.0f, top - 20.0f - PIC_SIZE.y / 2.0f}, PIC_SIZE);
  // This label and the box below it both begin 140 from the panel's left edge (290 - 150 and 240 -
  // 100), 20 clear of the picture.
  pin("setting_scene", {left + 290.0f, top - 40.0f}, {300.0f, 26.0f});
  pin("check_empty", {left + 240.0f, top - 90.0f}, {200.0f, 36.0f});
  pin("btn_info", {120.0f, top - 90.0f}, ROW_BUTTON_SIZE);
  pin("btn_close", {-left - 60.0f, top - 35.0f}, {90.0f, 40.0f});
  // Starts 140 below the panel's top, under the picture that ends at 120, and ends at 590 of 700.
  // The width of 860 leaves 20 on each side.
  pin("list", {0.0f, top - 140.0f - LIST_ROWS * ROW_SIZE.y / 2.0f}, {ROW_SIZE.x, LIST_ROWS * ROW_SIZE.y});
}

}  // namespace

void build_equipment_equip(engine::game_object& in_root) {
  // Templates are shared by name, so a later build of the popup skips the registering.
  if (!engine::has_template(stat_list::ITEM_TEMPLATE))
    engine::register_template(stat_list::ITEM_TEMPLATE, [](engine::game_object& io_row) {
      io_row.add_component<engine::rect_transform>()->set_size_delta(STAT_SIZE);
      ns_hero_ui::stat_line_diff(io_row);
    });
  if (!engine::has_template(list::ITEM_TEMPLATE)) engine::register_template(list::ITEM_TEMPLATE, build_row);
  ns_popup::build_popup_root(in_root);
  engine::game_object* pic = ns_ui::add_part(in_root, "pic");
  ns_pic::build_pic_equipment(*pic);
  auto* rows = ns_ui::add_part(in_root, "list")->add_component<list>();
  rows->templates = {std::string(list::ITEM_TEMPLATE)};
  build_box(in_root, "check_empty", "SLOT_EMPTY_ONLY");
  engine::game_object* label = ns_ui::add_part(in_root, "setting_scene");
  label->add_component<engine::text>();
  label->add_component<ns_card_ui::setting_scene>();
  ns_ui::make_decoration(*label);
  ns_popup::build_button(in_root, "btn_info");
  // Comes after the children that its init finds by name, and before the close button and click
  // binding, which need the popup itself.
  auto* popup = in_root.add_component<equipment_equip>();
  add_close_button(in_root, *popup);
  action::bind_click(in_root, "btn_info", popup, &equipment_equip::onInfoClick);
  // Has to be last: it looks up the parts by name, "btn_close" among them.
  place_parts(in_root);
}

}  // namespace ns_equipment::equipment_equip
