/*
 * Shows the chosen hero on the left of the management popup: picture, name, model, arrows to the
 * neighbouring heroes and four worn equipment slots. The overview receives scene and hero and
 * passes them to the slot row, which reads the wear record for that pair. A tap goes from a slot
 * to the row and on to equipment_mgr; the row marks a slot only when select_item is called, and
 * rereads a changed slot when the equip event arrives. The builders at the end create the child
 * objects that the init methods find by name, so the names on both sides must agree and init must
 * run before set_info.
 */
#include "hero_screens/hero_manage/manage_overview.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_manage/unit_model.h"
#include "hero_screens/hero_screen_texts.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "ui/popup_widgets.h"
#include "units/unit_ui.h"

namespace ns_hero_ui::manage::overview::equipment {

namespace {

using ns_equipment::equipment_mgr;

// Ties a slot's equipment type, which is also its key in items_, to the name of its child object.
struct slot_row {
  int32_t type;
  const char* name;
};

// build_overview uses the same four names. A name changed on one side only makes init skip that
// slot, and its equipment is then never shown.
constexpr slot_row SLOTS[] = {{0, "item_weapon"}, {1, "item_shield"}, {2, "item_ring"}, {3, "item_necklace"}};
// The one type whose empty symbol depends on the hero; the other slots are given -1 as weapon
// kind.
constexpr int32_t WEAPON = 0;

template <class Widget>
bool set_shown(Widget* in_widget, bool in_is_shown) {
  return util_mgr::instance().set_visible_obj(in_widget, in_is_shown) != 0;
}

// Asked again at every tap, so a change of the setting takes effect without rebuilding the slots.
bool is_double_click() { return game_info_mgr::instance().use_double_click(); }

}  // namespace

// --- one slot ------------------------------------------------------------------------------

void equipment_item::init() {
  // A second run would add a second click handler, and one tap would then count as two.
  if (did_init_) return;
  did_init_ = true;
  img_symbol_ = ns_popup::find_widget<engine::image>(owner(), "img_symbol", TAG);
  pic_ = ns_popup::find_widget<ns_pic::pic_equipment>(owner(), "pic", TAG);
  symbol_new_ = owner()->find_child("symbol_new");
  img_select_ = owner()->find_child("img_select");
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void equipment_item::on_destroy() {
  // Listeners are dropped before the base class tears the component down, so nothing can be called
  // through a slot that is going away.
  event_click.clear();
  event_double_click.clear();
  engine::component::on_destroy();
}

// Answers -1 whenever no item is held, so callers can test for an empty slot with this one value.
int32_t equipment_item::inventory_index() const { return equipment_info_ ? inventory_index_ : -1; }

bool equipment_item::set_info(int32_t in_scene_index, int32_t in_inventory_index) {
  // A negative index stands for an empty slot and skips the lookup. An index the store does not
  // know ends the same way: the overload below gets null, empties the slot and returns false.
  const auto info = in_inventory_index < 0
                        ? nullptr
                        : ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  inventory_index_ = in_inventory_index;
  return set_info(in_scene_index, info.get());
}

bool equipment_item::set_info(int32_t in_scene_index, const ns_equipment::equipment_info* in_info) {
  if (!in_info) {
    reset();
    return false;
  }
  equipment_info_ = in_info;
  inventory_index_ = in_info->inventory_index();
  if (ns_pic::pic_equipment* pic = pic_.get()) {
    // reset() switches the picture object off, so a slot that is filled again has to switch it
    // back on.
    pic->owner()->set_active(true);
    pic->set_info(inventory_index_, ns_team::team_enum::MY_TEAM, in_scene_index);
  }
  set_shown(symbol_new_.get(), in_info->is_new());
  return true;
}

// Leaves the slot's background symbol alone, which is why callers follow it with reset_symbol. The
// result tells only about the selection frame, not whether an item was held.
bool equipment_item::reset() {
  equipment_info_ = nullptr;
  inventory_index_ = -1;
  if (ns_pic::pic_equipment* pic = pic_.get()) {
    pic->reset();
    pic->owner()->set_active(false);
  }
  set_shown(symbol_new_.get(), false);
  return set_visible_select(false);
}

bool equipment_item::reset_symbol(int32_t in_weapon_sub_type) {
  if (!img_symbol_) return false;
  // Depends on equipment_type_, so set_equipment_type has to come first. For example, type 0 with
  // weapon kind 1 gives the bow symbol.
  img_symbol_->set_sprite(equipment_mgr::get_pic_slot_symbol(equipment_type_, in_weapon_sub_type));
  return true;
}

bool equipment_item::set_visible_select(bool in_is_visible) { return set_shown(img_select_.get(), in_is_visible); }

bool equipment_item::set_new() {
  // The mark is hidden whatever the store answers; the result is true only when the item was found
  // and the manager reports a change.
  set_shown(symbol_new_.get(), false);
  auto info = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(inventory_index());
  return info && equipment_mgr::instance().set_new_false(info.get()) != 0;
}

// Selecting an item counts as having seen it, so its new mark goes at the same time.
bool equipment_item::select() {
  set_visible_select(true);
  set_new();
  return true;
}

bool equipment_item::unselect() { return set_visible_select(false); }

void equipment_item::onClick() {
  // Both signals need a listener, even in single tap mode. Otherwise the tap is dropped and not
  // counted.
  if (event_click.empty() || event_double_click.empty()) return;
  if (!is_double_click()) {
    event_click.dispatch(this);
    return;
  }
  ++click_count_;
  if (ns_timer::timer* timers = ns_timer::timer::instance()) {
    // The timer may fire after the slot is gone, so the callback holds a ref and checks it instead
    // of using a bare this.
    engine::ref<equipment_item> self(this);
    timers->start_using_sec(
        ns_timer::timer_enum::CLICK_COUNT_RESET, CLICK_COUNT_RESET_SEC, true,
        [self](const ns_timer::timer_obj_list&) {
          if (equipment_item* slot = self.get()) slot->onClickCountReset();
        },
        nullptr, false);
  }
  // In double tap mode the first tap sends a click and the second a double click. A third before
  // the count resets sends nothing, so fast tapping cannot take off twice.
  if (click_count_ == 2)
    event_double_click.dispatch(this);
  else if (click_count_ == 1)
    event_click.dispatch(this);
}

// --- the slot row --------------------------------------------------------------------------

void equipment::awake() {
  // The slots are collected before the manager events are listened to, so a handler finds items_
  // filled.
  init();
  add_event();
}

void equipment::init() {
  // Both awake and overview::init call this, in whichever order they come. Without the guard each
  // slot would be connected twice and the auto button would act twice.
  if (did_init_) return;
  did_init_ = true;
  for (const slot_row& row : SLOTS) {
    engine::game_object* obj = owner()->find_child(row.name);
    equipment_item* slot = obj ? obj->get_component<equipment_item>() : nullptr;
    if (!slot) continue;
    // The order matters: the slot first finds its widgets, then learns its type, and only then can
    // reset_symbol pick the right picture.
    slot->init();
    slot->set_equipment_type(row.type);
    slot->reset();
    slot->reset_symbol(-1);
    // equipment_item::onClick ignores taps until both signals are connected, so these two lines
    // belong together. The links are kept so that dispose can cut them.
    slot_links_.push_back(slot->event_click.connect(this, &equipment::onItemClick));
    slot_links_.push_back(slot->event_double_click.connect(this, &equipment::onItemDoubleClick));
    items_.add(row.type, engine::ref<equipment_item>(slot));
  }
  if (engine::game_object* obj = owner()->find_child("btn_auto"))
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onEquipAutoClick(); });
}

bool equipment::add_event() {
  // When the base class refuses, nothing below is listened to, which keeps the handlers from being
  // added without its consent.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_equipment_equip::equipment_equip_mgr::instance().event_equip_item_refresh, this, &equipment::onItemRefresh);
  auto& items = equipment_mgr::instance();
  listen(items.event_refresh, this, &equipment::onRefresh);
  listen(items.event_item_unselect, this, &equipment::onUnselect);
  return true;
}

void equipment::dispose() {
  // The links go before the slots, so no tap can reach the row while it is being taken apart.
  slot_links_.clear();
  items_.reset();
  ComponentCustomCallback::dispose();
}

// Refuses a missing scene or hero, and a row whose slots were not collected yet. It also returns
// false for a hero without a wear record, but by then the slots have been emptied and show that
// hero's symbols, so false does not mean that nothing changed.
bool equipment::set_info(int32_t in_scene_index, int32_t in_hero_index) {
  if (in_scene_index == -1 || in_hero_index == -1 || items_.count() == 0) return false;
  // Compared before hero_index_ is overwritten. A refresh for the same hero does not drop the
  // selection here; a change of hero does.
  if (in_hero_index != hero_index_) unselect_current_item();
  scene_index_ = in_scene_index;
  hero_index_ = in_hero_index;
  weapon_sub_type_ = equipment_mgr::instance().get_weapon_sub_type(in_hero_index);
  const auto* worn = ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equip_info(in_scene_index,
                                                                                                  in_hero_index, false);
  for (int32_t type : items_.index_list()) {
    equipment_item* slot = items_.get_item(type).get();
    if (!slot) continue;
    // Without a record the first test already decides, so worn is not read through a null pointer.
    if (!worn || !slot->set_info(in_scene_index, worn->get_inventory_index(type))) slot->reset();
    slot->reset_symbol(type == WEAPON ? weapon_sub_type_ : -1);
  }
  return worn != nullptr;
}

equipment_item* equipment::get_item(int32_t in_type) const { return items_.get_item(in_type).get(); }

// Selects only when the slot really holds that item. If it holds 5 and 7 is asked for, the result
// is false and the current selection stays; a negative index is refused, so an empty slot is not
// selected this way.
bool equipment::select_item(int32_t in_type, int32_t in_inventory_index) {
  equipment_item* slot = get_item(in_type);
  if (!slot || in_inventory_index < 0 || slot->inventory_index() != in_inventory_index) return false;
  return select_item(slot);
}

bool equipment::select_item(equipment_item* in_item) {
  if (!in_item) return false;
  // The old frame goes first, so at most one slot is marked. Selecting the same slot again
  // switches its frame off and on.
  unselect_current_item();
  select_item_ = in_item;
  return in_item->select();
}

bool equipment::unselect_current_item() {
  equipment_item* slot = select_item_.get();
  select_item_ = nullptr;
  return slot && slot->unselect();
}

// Rereads a single slot from the wear record of the shown hero. An item that is gone empties the
// slot and still counts as success; false means only that there is no such slot.
bool equipment::refresh_item(int32_t in_scene_index, int32_t in_type) {
  equipment_item* slot = get_item(in_type);
  if (!slot) return false;
  const int32_t index = ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_inventory_index(
      in_scene_index, hero_index_, in_type);
  if (!slot->set_info(in_scene_index, index)) slot->reset();
  slot->reset_symbol(in_type == WEAPON ? weapon_sub_type_ : -1);
  return true;
}

bool equipment::reset_items() {
  for (int32_t type : items_.index_list())
    if (equipment_item* slot = items_.get_item(type).get()) slot->reset();
  // Each slot's reset has already hidden its frame, so it is enough to forget the selection.
  select_item_ = nullptr;
  return true;
}

// Passing -1 as the inventory index asks for an empty slot. The slot's picture is not touched
// here; it follows when the equip event reaches onItemRefresh.
bool equipment::take_off(const equipment_item& in_item) const {
  return equipment_mgr::instance().equip_set_after_check(in_item.equipment_type(), hero_index_, -1, scene_index_) > 0;
}

void equipment::onItemClick(equipment_item* in_item) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (!in_item) return;
  // A tap on the selected slot takes the item off in single tap mode and does nothing in double
  // tap mode, where onItemDoubleClick does that. A tap on another filled slot drops the old
  // selection first, while a tap on an empty slot leaves it and reports index -1.
  if (in_item->inventory_index() >= 0) {
    if (in_item == select_item_.get()) {
      if (!is_double_click()) take_off(*in_item);
      return;
    }
    unselect_current_item();
  }
  equipment_mgr::instance().dispatch_select(in_item->equipment_type(), in_item->inventory_index());
}

void equipment::onItemDoubleClick(equipment_item* in_item) {
  if (!is_double_click() || !in_item) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The first tap of the pair went through onItemClick and should have led to this slot being
  // selected. If it did not, the second tap takes nothing off.
  if (in_item == select_item_.get()) take_off(*in_item);
}

void equipment::onItemRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index) {
  // The event is sent for every scene and hero, and only the pair on show concerns this row.
  if (in_scene != scene_index_ || in_hero != hero_index_) return;
  unselect_current_item();
  // The slot must be reread before select_item, which compares the new index with what the slot
  // holds. After a take off the index is -1, so the slot ends up empty and nothing is selected.
  refresh_item(in_scene, in_type);
  select_item(in_type, in_inventory_index);
}

void equipment::onRefresh() { set_info(scene_index_, hero_index_); }

void equipment::onUnselect() { unselect_current_item(); }

void equipment::onEquipAutoClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  equipment_mgr::instance().show_equip_auto_confirm(scene_index_, hero_index_);
}

}  // namespace ns_hero_ui::manage::overview::equipment

namespace ns_hero_ui::manage::overview {

void hero_select::onLeft() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The arrow sends only an offset. It does not know the hero list, so wrapping at the ends is
  // left to whoever handles the event.
  ns_unit::hero::hero_mgr::instance().dispatch_select_change(-1);
}

void hero_select::onRight() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::hero::hero_mgr::instance().dispatch_select_change(1);
}

void overview::init() {
  if (did_init_) return;
  did_init_ = true;
  img_pic_ = ns_popup::find_widget<engine::image>(owner(), "img_pic", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  equipment_ = ns_popup::find_widget<equipment::equipment>(owner(), "equipment", TAG);
  // Called directly so that the slots can be filled even if the row's own awake has not run yet.
  if (equipment_) equipment_->init();
  unit_obj_transform_ = feet_of(owner()->find_child("unit_obj"));
  select_ = ns_popup::find_widget<hero_select>(owner(), "select", TAG);
}

bool overview::set_info(int32_t in_scene_index, const ns_unit::hero::hero_info* in_info) {
  if (!in_info) return false;
  const int32_t hero = static_cast<int32_t>(in_info->index());
  // The hero is checked before any piece is changed, so a refusal leaves the previous hero on
  // show. After this the results of the pieces are ignored, as a hero without a wear record makes
  // set_equipment return false in normal use.
  if (!ns_unit::hero::hero_mgr::instance().get_data(hero)) return false;
  set_pic(hero);
  set_name(hero);
  set_unit(hero);
  set_equipment(in_scene_index, hero);
  // The arrows' line shows the plain name, while txt_name carries the name with the job.
  set_text_select(ns_unit::hero::hero_mgr::instance().str_name(hero));
  return true;
}

bool overview::set_pic(int32_t in_hero_index) {
  if (!img_pic_) return false;
  if (auto pic = ns_unit::hero::hero_mgr::instance().get_pic_big(in_hero_index)) img_pic_->set_sprite(std::move(pic));
  return true;
}

bool overview::set_name(int32_t in_hero_index) {
  return ns_popup::set_text_if(txt_name_.get(), ns_unit::hero::hero_mgr::instance().str_name_with_job(in_hero_index));
}

bool overview::set_unit(int32_t in_hero_index) {
  // The old model goes first, even if there is no place for a new one; otherwise each change of
  // hero would leave another figure behind.
  dispose_unit();
  if (!unit_obj_transform_) return false;
  unit_ = make_model(ns_unit::unit_enum::HERO, in_hero_index, unit_obj_transform_.get(), UNIT_SCALE,
                     logic::enums::ANCHOR_PRESET::LEFT_TOP, true);
  return unit_ != nullptr;
}

bool overview::set_equipment(int32_t in_scene_index, int32_t in_hero_index) {
  return equipment_ && equipment_->set_info(in_scene_index, in_hero_index);
}

bool overview::set_text_select(std::string_view in_text) {
  if (!select_) return false;
  select_->set_text(in_text);
  return true;
}

bool overview::dispose_unit() {
  ns_unit::unit_ui* model = unit_.get();
  // The member is cleared before the model is disposed of, so unit_ does not point at a model that
  // is being destroyed.
  unit_ = nullptr;
  dispose_model(model);
  return model != nullptr;
}

// --- the template --------------------------------------------------------------------------

namespace {

using namespace ns_ui::at;
constexpr float GAP = 8.0f;
// Exactly four slots and the three gaps between them: 4 * 80 + 3 * 8 = 344. A change to SLOT_SIZE
// or GAP has to be carried over here.
constexpr float WIDTH = 344.0f;
constexpr engine::vec2 SLOT_SIZE{80.0f, 80.0f};
constexpr engine::vec2 ARROW_SIZE{44.0f, 44.0f};

engine::game_object* stretched(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = ns_ui::add_part(in_parent, in_name);
  ns_ui::stretch_over_parent(*obj);
  return obj;
}

// The slot's symbol, picture and frame cover it; the new mark sits in its corner.
void build_slot(engine::game_object& io_row, const char* in_name, int in_column) {
  engine::game_object* slot = ns_popup::build_picture_button(io_row, in_name);
  // Columns 0 to 3 start at 0, 88, 176 and 264, and the last one ends at 344, the full WIDTH.
  ns_ui::pin_in_parent(*slot, TOP_LEFT, {in_column * (SLOT_SIZE.x + GAP), 0.0f}, SLOT_SIZE);
  stretched(*slot, "img_symbol")->add_component<engine::image>();
  engine::game_object* pic = stretched(*slot, "pic");
  // The slot is its wearer's own: no wearer's face over it.
  ns_pic::build_pic_equipment(*pic, nullptr, false);
  engine::game_object* mark = ns_ui::add_pinned(*slot, "symbol_new", TOP_RIGHT, {0.0f, 0.0f}, {24.0f, 24.0f});
  ns_ui::make_badge(*mark->add_component<engine::image>());
  mark->set_active(false);
  engine::game_object* frame = stretched(*slot, "img_select");
  ns_ui::make_selection_frame(*frame->add_component<engine::image>());
  frame->set_active(false);
  // Added after the children it looks up. equipment_item::init runs only once, so a child missing
  // at that moment would stay unknown to the slot.
  slot->add_component<equipment::equipment_item>();
}

// The previous and next arrows at the ends of the name line.
void build_select(engine::game_object& io_obj) {
  // The picture and figure reach down to 52 + 240 = 292, so starting at 308 leaves 16 between them
  // and the arrows.
  engine::game_object* select = ns_ui::add_pinned(io_obj, "select", TOP, {0.0f, -308.0f}, {WIDTH, ARROW_SIZE.y});
  auto* chooser = select->add_component<hero_select>();
  engine::game_object* txt = ns_popup::build_text(*select, "txt");
  // Keeps the text clear of both arrows and a gap beside each: 344 - 2 * (44 + 8) = 240.
  ns_ui::pin_in_parent(*txt, MIDDLE, {0.0f, 0.0f}, {WIDTH - 2.0f * (ARROW_SIZE.x + GAP), ARROW_SIZE.y});
  chooser->set_txt(txt->get_component<engine::text>());
  engine::game_object* left = ns_popup::build_button(*select, "btn_left");
  ns_ui::pin_in_parent(*left, LEFT, {0.0f, 0.0f}, ARROW_SIZE);
  left->get_component<engine::button>()->add_on_click([chooser] { chooser->onLeft(); });
  engine::game_object* right = ns_popup::build_button(*select, "btn_right");
  ns_ui::pin_in_parent(*right, RIGHT, {0.0f, 0.0f}, ARROW_SIZE);
  right->get_component<engine::button>()->add_on_click([chooser] { chooser->onRight(); });
}

}  // namespace

void build_overview(engine::game_object& io_obj) {
  ns_ui::pin_in_parent(*ns_popup::build_text(io_obj, "txt_name"), TOP, {0.0f, -GAP}, {WIDTH, 36.0f});
  ns_ui::add_pinned(io_obj, "img_pic", TOP_LEFT, {GAP, -52.0f}, {160.0f, 240.0f})->add_component<engine::image>();
  add_figure_box(io_obj, "unit_obj", TOP_RIGHT, {-GAP, -52.0f}, {176.0f, 240.0f});
  build_select(io_obj);
  // The 148 of height hold the 80 of the slots at the top and the 48 of the auto button at the
  // bottom, with 20 between them.
  engine::game_object* row = ns_ui::add_pinned(io_obj, "equipment", BOTTOM, {0.0f, GAP}, {WIDTH, 148.0f});
  int column = 0;
  // The order here decides only the place on screen, since equipment::init finds each slot by
  // name.
  for (const char* name : {"item_weapon", "item_shield", "item_ring", "item_necklace"}) build_slot(*row, name, column++);
  ns_ui::pin_in_parent(*ns_popup::build_captioned_button(*row, "btn_auto", "EQUIP_AUTO"), BOTTOM, {0.0f, 0.0f}, {180.0f, 48.0f});
  // The row component comes after its slots and button, and the overview after the row, so that
  // each init finds its children already built.
  row->add_component<equipment::equipment>();
  io_obj.add_component<overview>();
}

}  // namespace ns_hero_ui::manage::overview
