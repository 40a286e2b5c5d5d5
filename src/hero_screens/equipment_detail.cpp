/*
 * Shows one inventory item in the hero screen, driven by four stored indexes: scene, hero,
 * equipment type and inventory index. Manager events call the on... handlers, which lead to
 * refresh or reset; refresh stores the indexes, looks the item up and fills the widgets through
 * refresh_hidden or refresh_normal. Both pass the item to the stat list, which turns each stat
 * into a row with its difference from the worn item. Click handlers read the same indexes and hand
 * the work to the managers. The builders at the end create the nodes that detail::init looks up by
 * name, so the names on both sides must agree.
 */
#include "hero_screens/equipment_detail.h"

#include <string_view>
#include <utility>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_base_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/pic_items.h"
#include "ui/popup_templates.h"

namespace ns_hero_ui::manage::equipment_ui::detail::stat {

// A row without data or without its line widget reports false and draws nothing. A hidden row
// passes on only the stat index, so its zero value and difference never reach the line.
bool item::refresh() {
  if (!data() || !line()) return false;
  if (data()->is_hidden()) return line()->set_info_hidden(data()->stat_index());
  return line()->set_info_using_diff(data()->stat_index(), data()->value(), data()->diff(), false, true);
}

// Expects the shown item, the worn item (may be null) and the hero index in that order, and
// rejects a shorter list before touching the rows. RecycleAll runs before the item check, so a
// null shown item returns false after the old rows have been recycled.
bool list::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  if (!did_init()) Init();
  RecycleAll();
  const util_mgr& util = util_mgr::instance();
  const auto* shown = util.convert_to_type<const ns_equipment::equipment_info*>(in_obj_list, 0, nullptr);
  const auto* worn = util.convert_to_type<const ns_equipment::equipment_info*>(in_obj_list, 1, nullptr);
  if (!shown) return false;
  const bool made = shown->is_hidden() ? refresh_hidden(*shown) : refresh_normal(*shown, worn, int_at(in_obj_list, 2));
  // The view is updated once, after the rows are added, and not at all when none were made.
  if (made) ViewUpdate(true);
  return made;
}

// The stats come from the item's hidden base index, not from the item itself. Each row is flagged
// hidden with zeros for both numbers, since item::refresh does not read them in that case.
bool list::refresh_hidden(const ns_equipment::equipment_info& in_item) {
  const auto stats = ns_blacksmith::blacksmith_mgr::instance().make_hidden_stat_list(in_item.base_index_for_hidden());
  if (!stats || stats->empty()) return false;
  for (const ns_unit::stat_data& s : *stats) AddDataItem(std::make_shared<item_data>(s.index_, 0.0f, 0.0f, true));
  return true;
}

// Rows follow the shown item's own stats, so a stat found only on the worn item gets no row. Both
// lists are built for the same hero. With 50 on the shown item and 30 on the worn one the row's
// difference is 20; with nothing worn it is the full 50.
bool list::refresh_normal(const ns_equipment::equipment_info& in_item, const ns_equipment::equipment_info* in_worn,
                          int32_t in_hero) {
  const auto& equipment = ns_equipment::equipment_mgr::instance();
  const auto own = equipment.stat_include_reinforcement_list(&in_item, in_hero);
  if (!own || own->empty()) return false;
  std::optional<list::stats> worn;
  if (in_worn) worn = equipment.stat_include_reinforcement_list(in_worn, in_hero);
  for (const ns_unit::stat_data& s : *own)
    AddDataItem(std::make_shared<item_data>(s.index_, s.value_,
                                            get_equipped_stat_value(s.index_, worn ? &*worn : nullptr), false));
  return true;
}

// Returns the first match, so a later duplicate of the stat is ignored. Zero stands both for no
// worn item and for a worn item lacking the stat, and item_data::diff treats the two alike.
float list::get_equipped_stat_value(ns_unit::stat_enum::index in_index, const stats* in_worn) {
  if (!in_worn) return 0.0f;
  for (const ns_unit::stat_data& s : *in_worn)
    if (s.index_ == in_index) return s.value_;
  return 0.0f;
}

}  // namespace ns_hero_ui::manage::equipment_ui::detail::stat

namespace ns_hero_ui::manage::equipment_ui::detail {

namespace {

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

// A null root, a missing child and a child without the component all end as null, which lets init
// run on an incomplete node tree and leaves the check to each setter.
template <class T>
T* widget(engine::game_object* in_root, const char* in_path) {
  engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

}  // namespace

// The order matters: add_event and reset rely on obj_contents_, which init finds. Listening before
// init would let an event reach refresh while there is nothing to fill.
void detail::awake() {
  init();
  add_event();
  reset();
}

// Lookups go through contents first and then btn_group, so a missing parent leaves its whole
// branch null. Nothing is reported here; the setters return false for the widgets they lack.
void detail::init() {
  obj_contents_ = owner()->find_child("contents");
  engine::game_object* c = obj_contents_.get();
  pic_ = widget<ns_pic::pic_equipment>(c, "pic");
  reinforcement_lv_ = widget<ns_equipment::reinforcement_lv>(c, "reinforcement_lv");
  btn_info_ = widget<engine::button>(c, "btn_info");
  btn_analyze_ = widget<ns_equipment::btn_analyze>(c, "btn_analyze");
  txt_name_ = widget<engine::text>(c, "txt_name");
  txt_ability_ = widget<engine::text>(c, "txt_ability");
  stat_ = widget<stat::list>(c, "stat");
  btn_group_ = c ? c->find_child("btn_group") : nullptr;
  obj_improper_type_ = c ? c->find_child("obj_improper_type") : nullptr;
  engine::game_object* g = btn_group_.get();
  btn_equip_ = widget<engine::button>(g, "btn_equip");
  btn_unequip_ = widget<engine::button>(g, "btn_unequip");
  btn_lock_ = widget<engine::button>(g, "btn_lock");
  txt_lock_ = widget<engine::text>(g, "btn_lock/txt");
  btn_set_effect_ = widget<engine::button>(g, "btn_set_effect");
  // Attaches a member method to a button if it exists. The reinforcement, sell and disassemble
  // buttons are bound without being kept in a field, because they are never shown or hidden one by
  // one.
  auto bind = [this](engine::game_object* in_root, const char* in_path, void (detail::*in_method)()) {
    if (auto* btn = widget<engine::button>(in_root, in_path)) btn->add_on_click([this, in_method] { (this->*in_method)(); });
  };
  bind(c, "btn_info", &detail::onInfoClick);
  bind(c, "btn_analyze", &detail::onAnalyzeClick);
  bind(g, "btn_equip", &detail::onEquipClick);
  bind(g, "btn_unequip", &detail::onUnequipClick);
  bind(g, "btn_lock", &detail::onLockToggleClick);
  bind(g, "btn_set_effect", &detail::onSetEffectClick);
  bind(g, "btn_reinforcement", &detail::onReinforcementClick);
  bind(g, "btn_sell", &detail::onSellClick);
  bind(g, "btn_disassemble", &detail::onDisassembleClick);
}

// When the base class refuses, no listener is added and the false is passed on.
bool detail::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  auto& equipment = ns_equipment::equipment_mgr::instance();
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_item_refresh, this, &detail::onRefresh);
  listen(equipment.event_item_refresh, this, &detail::onRefreshItem);
  listen(equipment.event_refresh, this, &detail::onRefreshAll);
  listen(equipment.event_item_unselect, this, &detail::onUnselect);
  return true;
}

// The indexes are cleared even if contents is missing. With inventory_index_ at -1, shown_item
// gives null and the item and refresh-all handlers do nothing until a new item is chosen.
bool detail::reset() {
  scene_index_ = hero_index_ = inventory_index_ = equipment_type_ = -1;
  if (!obj_contents_) return false;
  obj_contents_->set_active(false);
  return true;
}

// Looks the item up again on each call, so the panel keeps an index and no pointer that could
// outlive the item. Callers must check for null.
ns_equipment::equipment_info* detail::shown_item() const {
  if (inventory_index_ < 0) return nullptr;
  return ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory_index_).get();
}

// The indexes are stored before the lookup because shown_item and the setters read them from the
// members. An index of -1, such as an empty slot, finds no item and therefore ends in reset, which
// hides the panel.
bool detail::refresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
  if (!obj_contents_) return false;
  scene_index_ = in_scene;
  hero_index_ = in_hero;
  equipment_type_ = in_type;
  inventory_index_ = in_inventory_index;
  if (const ns_equipment::equipment_info* item = shown_item()) {
    if (item->is_hidden() ? refresh_hidden(*item) : refresh_normal(*item)) return true;
  }
  reset();
  return false;
}

void detail::onRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
  refresh(in_scene, in_hero, in_type, in_inventory_index);
}

// Other items' changes are ignored. The test against zero keeps an event carrying -1 from matching
// the -1 of an empty panel.
void detail::onRefreshItem(int32_t in_inventory_index) {
  if (in_inventory_index == inventory_index_ && inventory_index_ >= 0)
    refresh(scene_index_, hero_index_, equipment_type_, inventory_index_);
}

// Runs the full refresh with the stored indexes, so if the item has gone from the inventory in the
// meantime, the panel hides itself.
void detail::onRefreshAll() {
  if (inventory_index_ >= 0) refresh(scene_index_, hero_index_, equipment_type_, inventory_index_);
}

void detail::onUnselect() { reset(); }

// Fills the panel for an item whose stats and ability are not yet revealed: level 0, no
// comparison, and analyze and info in place of the normal actions. It returns true even if a
// single setter fails, so a missing widget does not hide the panel.
bool detail::refresh_hidden(const ns_equipment::equipment_info& in_item) {
  obj_contents_->set_active(true);
  set_name(in_item);
  set_pic(scene_index_, in_item, true);
  set_reinforcement_lv(0);
  // std::any remembers the exact type put in, so the casts store both entries as the const pointer
  // type that list::refresh asks for. A bare nullptr would be stored as std::nullptr_t instead.
  if (stat_) stat_->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{
      static_cast<const ns_equipment::equipment_info*>(&in_item), static_cast<const ns_equipment::equipment_info*>(nullptr),
      hero_index_}));
  set_ability_hidden();
  set_visible_btn_group(false);
  set_visible_obj_improper_type(false);
  // These are switched off one by one as well as with their group, so showing the group again does
  // not bring them back. refresh_normal has to set each of them itself.
  for (engine::component* btn : {static_cast<engine::component*>(btn_equip_.get()), static_cast<engine::component*>(btn_unequip_.get()),
                                 static_cast<engine::component*>(btn_lock_.get()), static_cast<engine::component*>(btn_set_effect_.get())})
    show(btn, false);
  set_visible_btn_analyze(true);
  set_visible_btn_info(true);
  return true;
}

// An item without data is refused before any widget changes, and refresh then resets the panel.
bool detail::refresh_normal(const ns_equipment::equipment_info& in_item) {
  if (!in_item.data()) return false;
  // The slot is taken from the item's own type, not from equipment_type_, so the comparison is
  // with what the hero wears in the slot this item belongs to.
  const int32_t worn = ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_inventory_index(
      scene_index_, hero_index_, static_cast<int32_t>(in_item.type()));
  obj_contents_->set_active(true);
  set_name(in_item);
  set_pic(scene_index_, in_item, false);
  refresh_equip(worn, in_item.inventory_index());
  set_reinforcement_lv(in_item.reinforcement_lv());
  set_stat(in_item, worn);
  set_ability(in_item);
  refresh_lock_text(in_item.is_lock());
  set_visible_btn_group(true);
  // Needed after a hidden item, since refresh_hidden turned this button off on its own. Equip and
  // unequip are restored by refresh_equip, and the set-effect button by the grade test below.
  show(btn_lock_.get(), true);
  set_visible_btn_analyze(false);
  set_visible_btn_info(false);
  show(btn_set_effect_.get(), in_item.grade() == ns_equipment::equipment_grade_enum::SET);
  refresh_proper_type(in_item.base_data().get());
  return true;
}

// The level is part of the name text and the grade follows in angle brackets, so name N and grade
// G give "N <G>". The colour is applied last and covers the whole line.
bool detail::set_name(const ns_equipment::equipment_info& in_item) {
  if (!txt_name_) return false;
  const auto& equipment = ns_equipment::equipment_mgr::instance();
  const int32_t grade = static_cast<int32_t>(in_item.grade());
  const std::string text = str_fill("{0} <{1}>", {equipment.str_name_with_reinforcement_lv(in_item.name(), in_item.reinforcement_lv(), false),
                                                   equipment.str_grade(grade, true)});
  txt_name_->set_text(util_mgr::instance().str_color(text, ns_pic::get_grade_color_str(grade)));
  return true;
}

bool detail::set_pic(int32_t in_scene, const ns_equipment::equipment_info& in_item, bool in_is_btn_enabled) {
  if (!pic_) return false;
  pic_->set_btn_enabled(in_is_btn_enabled);
  return pic_->set_info(in_item.inventory_index(), ns_team::team_enum::MY_TEAM, in_scene);
}

// Exactly one of the two buttons is shown. With item 12 on display, a worn index of 12 gives
// unequip, while 7 or -1 (empty slot) gives equip. The result speaks only for the equip button.
bool detail::refresh_equip(int32_t in_worn_index, int32_t in_shown_index) {
  const bool worn = in_worn_index == in_shown_index;
  show(btn_unequip_.get(), worn);
  return show(btn_equip_.get(), !worn);
}

bool detail::set_reinforcement_lv(int32_t in_lv) { return reinforcement_lv_ && reinforcement_lv_->set_lv(in_lv); }

// A negative worn index means an empty slot and is passed as null, so the differences equal the
// full values. If the shown item is itself the worn one, it is compared with itself and a stat of
// 50 gives 50 - 50 = 0.
bool detail::set_stat(const ns_equipment::equipment_info& in_item, int32_t in_worn_index) {
  if (!stat_) return false;
  const ns_equipment::equipment_info* worn =
      in_worn_index >= 0
          ? ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_worn_index).get()
          : nullptr;
  return stat_->refresh(util_mgr::instance().make_obj_list(
      std::vector<std::any>{static_cast<const ns_equipment::equipment_info*>(&in_item), worn, hero_index_}));
}

// The first ability decides whether the text is shown. Without one the old text stays in the
// widget but is hidden, so it must not be made visible without setting it anew.
bool detail::set_ability(const ns_equipment::equipment_info& in_item) {
  if (!txt_ability_) return false;
  const bool has = in_item.get_ability(0) != nullptr;
  if (has)
    txt_ability_->set_text(
        ns_equipment::equipment_mgr::instance().str_ability(&in_item, hero_index_, ns_team::team_enum::MY_TEAM));
  return show(txt_ability_.get(), has);
}

// Has to show the widget as well as set the text, because the item shown before may have had no
// ability and left it hidden.
bool detail::set_ability_hidden() {
  if (!txt_ability_) return false;
  txt_ability_->set_text(lang_mgr::instance().get_text("ABILITY_HIDDEN"));
  return show(txt_ability_.get(), true);
}

// The caption names what a click will do, not the present state: a locked item reads UNLOCK.
bool detail::refresh_lock_text(bool in_is_lock) {
  if (!txt_lock_) return false;
  txt_lock_->set_text(lang_mgr::instance().get_text(in_is_lock ? "UNLOCK" : "LOCK"));
  return true;
}

bool detail::refresh_proper_type(const ns_equipment::equipment_base_data* in_base) {
  return set_visible_obj_improper_type(!ns_equipment::equipment_mgr::instance().is_proper_type(in_base, hero_index_));
}

// Switches the widget's whole game object, not just the component. A null widget is skipped with
// false, which is why callers can pass references that init did not fill.
bool detail::show(engine::component* in_widget, bool in_is_visible) {
  if (!in_widget) return false;
  in_widget->owner()->set_active(in_is_visible);
  return true;
}

// Hiding the group also hides the reinforcement, sell and disassemble buttons, which have no
// switch of their own.
bool detail::set_visible_btn_group(bool in_is_visible) {
  if (!btn_group_) return false;
  btn_group_->set_active(in_is_visible);
  return true;
}

bool detail::set_visible_btn_analyze(bool in_is_visible) { return show(btn_analyze_.get(), in_is_visible); }

bool detail::set_visible_btn_info(bool in_is_visible) { return show(btn_info_.get(), in_is_visible); }

bool detail::set_visible_obj_improper_type(bool in_is_visible) {
  if (!obj_improper_type_) return false;
  obj_improper_type_->set_active(in_is_visible);
  return true;
}

void detail::onInfoClick() {
  const ns_equipment::equipment_info* item = shown_item();
  if (!item) return;
  play_click();
  ns_equipment::equipment_mgr::instance().show_overview_hidden(item->base_index_for_hidden(), inventory_index_);
}

// Only sends the request. The panel's buttons and stats stay as they are until a refresh event
// comes back.
void detail::onEquipClick() {
  play_click();
  ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_set(equipment_type_, inventory_index_);
}

// Uses the same call as equipping, with -1 as the inventory index to stand for an empty slot.
void detail::onUnequipClick() {
  play_click();
  ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_set(equipment_type_, -1);
}

// Changes the item directly, so it needs the item and not just its index. The caption is not
// rewritten here; that happens when refresh_normal next runs.
void detail::onLockToggleClick() {
  ns_equipment::equipment_info* item = shown_item();
  if (!item) return;
  play_click();
  item->toggle_lock();
}

// A negative index means the panel is empty, so neither sound nor popup follows. The sell,
// disassemble and analyze handlers use the same guard and also pass on the index without looking
// the item up.
void detail::onReinforcementClick() {
  if (inventory_index_ < 0) return;
  play_click();
  ns_equipment::equipment_mgr::instance().show_reinforcement(inventory_index_);
}

void detail::onSellClick() {
  if (inventory_index_ < 0) return;
  play_click();
  ns_equipment::equipment_mgr::instance().show_sell(inventory_index_);
}

void detail::onDisassembleClick() {
  if (inventory_index_ < 0) return;
  play_click();
  ns_equipment::equipment_mgr::instance().show_disassemble(inventory_index_);
}

void detail::onAnalyzeClick() {
  if (inventory_index_ < 0) return;
  play_click();
  ns_blacksmith::blacksmith_mgr::instance().analyze_confirm(inventory_index_);
}

// The overview wants the equipment index, which only the item knows, so this handler has to look
// the item up first.
void detail::onSetEffectClick() {
  const ns_equipment::equipment_info* item = shown_item();
  if (!item) return;
  play_click();
  ns_equipment::equipment_mgr::instance().show_set_effect_overview(scene_index_, hero_index_, item->equipment_index());
}

// Child names here must match the paths in detail::init, where a mismatch shows up only as a null
// widget. The detail component is added last, once the nodes it looks up exist.
void build_detail_panel(engine::game_object& io_obj) {
  engine::game_object* c = node(io_obj, "contents");
  engine::game_object* pic = node(*c, "pic", {100.0f, 100.0f});
  ns_pic::build_pic_equipment(*pic);
  const hero_screen_links& links = hero_screen_links::instance();
  build_with(links.build_reinforcement_lv, *node(*c, "reinforcement_lv"));
  text_of(*c, "txt_name");
  text_of(*c, "txt_ability");
  // The template name must be the one registered by register_equipment_stat_item_template, as the
  // list makes its rows from it.
  node(*c, "stat", {300.0f, 200.0f})->add_component<stat::list>()->templates = {std::string(stat::list::ITEM_TEMPLATE)};
  engine::game_object* improper = button_of(*c, "obj_improper_type");
  improper->add_component<obj_improper_type>();
  button_of(*c, "btn_info");
  build_with(links.build_btn_analyze, *ns_popup::build_captioned_button(*c, "btn_analyze", "ANALYZE"));
  engine::game_object* group = node(*c, "btn_group");
  // Pairs of node name and language key. The lock entry is only a starting caption, since
  // refresh_lock_text rewrites it for each normal item.
  constexpr std::pair<const char*, std::string_view> BUTTONS[] = {
      {"btn_equip", "EQUIP2"},      {"btn_unequip", "UNEQUIP2"},   {"btn_lock", "LOCK"},
      {"btn_set_effect", "SET_EFFECT"}, {"btn_reinforcement", "REINFORCEMENT"}, {"btn_sell", "SELL"},
      {"btn_disassemble", "DISASSEMBLE"}};
  for (const auto& [name, key] : BUTTONS) ns_popup::build_captioned_button(*group, name, key);
  io_obj.add_component<detail>();
}

// Must have run before the stat list creates rows. At 30 high, six whole rows fit the list's
// height of 200 if there is no spacing (6 x 30 = 180).
int register_equipment_stat_item_template() {
  return engine::register_template(stat::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({300.0f, 30.0f});
    stat_line_diff(in_root);
    in_root.add_component<stat::item>();
  });
}

}  // namespace ns_hero_ui::manage::equipment_ui::detail
