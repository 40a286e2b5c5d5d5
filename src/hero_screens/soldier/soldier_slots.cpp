/*
 * Shows a hero's soldier slots side by side and lets the player select, deploy, replace, buy and
 * move soldiers. party_list makes the slots from a template and redraws them from the equipment
 * and soldier stores when one of the events it listens to fires. A slot passes its clicks up to
 * the list, which knows the current scene and hero and opens the matching popup through
 * soldier_mgr; position changes by arrow go from the slot straight to the store. The list alone
 * remembers which slot is chosen and applies that again after each redraw.
 */
#include "hero_screens/soldier/soldier_slots.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "frame/util_lang.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_manage/unit_model.h"
#include "hero_screens/hero_screen_texts.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "ui/popup_templates.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"

namespace ns_hero_ui::manage::soldier::party {

namespace {

constexpr engine::vec2 SLOT_SIZE{240.0f, 200.0f};
// The slot width plus a gap of 10, so slots start at x 0, 250, 500 and so on.
constexpr float SLOT_STEP = SLOT_SIZE.x + 10.0f;
using ns_soldier_equip::soldier_equip_enum;
using ns_tutorial::tutorial_enum;
using ns_unit::soldier::soldier_mgr;

// Indexed by the position value, so the order must follow the position enum and there must be a
// key for each value below END. The keys read row by row through a 3 by 3 square without its
// centre.
constexpr const char* POS_KEYS[] = {"POS_LEFT_TOP", "POS_TOP",      "POS_RIGHT_TOP", "POS_LEFT",
                                    "POS_RIGHT",    "POS_LEFT_BTM", "POS_BTM",       "POS_RIGHT_BTM"};
constexpr float TUTORIAL_INSET = 10.0f;
// Replace-popup tabs: the owned list, the normal and the special shop.
constexpr int32_t REPLACE = 0;
constexpr int32_t SHOP_NORMAL = 1;
constexpr int32_t SHOP_SPECIAL = 2;

// Both store helpers are tied to MY_TEAM, so these widgets show and change only the player's own
// soldiers.
ns_soldier_equip::soldier_equip_info_mgr& slot_store() {
  return ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
}

ns_unit::soldier::soldier_info_mgr& soldier_store() {
  return ns_unit::soldier::soldier_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
}

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

bool set_shown(engine::component* in_widget, bool in_is_shown) {
  return util_mgr::instance().set_visible_obj(in_widget, in_is_shown) != 0;
}

template <class T>
T* widget(engine::component* in_self, const char* in_name) {
  return ns_popup::find_widget<T>(in_self->owner(), in_name, party_item::TAG);
}

}  // namespace

std::string str_pos(int32_t in_pos) {
  // Covers -1, used for no position, as well as values past the key table, which would otherwise
  // be read out of bounds.
  if (in_pos < 0 || in_pos >= soldier_equip_enum::END) return {};
  return lang_mgr::instance().get_text(POS_KEYS[in_pos]);
}

// --- the position chooser ------------------------------------------------------------------

bool select_pos::set_info(int32_t in_scene_index, int32_t in_hero_index, int32_t in_pos) {
  // A -1 in any place refuses the call and keeps the previous position and text.
  if (in_scene_index == -1 || in_hero_index == -1 || in_pos == -1) return false;
  scene_index_ = in_scene_index;
  hero_index_ = in_hero_index;
  current_pos_ = in_pos;
  return refresh_text();
}

bool select_pos::refresh_text() {
  set_text(str_pos(current_pos_));
  return true;
}

// A cell is taken only if its slot holds an inventory index of 0 or more; a missing entry or slot
// counts as free.
bool select_pos::is_equipped(int32_t in_pos) const {
  const auto* entry = slot_store().get_equip_info(scene_index_, hero_index_, false);
  const auto* slot = entry ? entry->get_item_using_pos_type(static_cast<pos_type>(in_pos)) : nullptr;
  return slot && slot->inventory_index() >= 0;
}

void select_pos::onLeft() {
  play_click();
  step(-1);
}

void select_pos::onRight() {
  play_click();
  step(1);
}

void select_pos::step(int32_t in_direction) {
  // Without a valid position there is no cell to start from, so the arrows do nothing.
  if (current_pos_ < 0) return;
  constexpr int32_t cells = soldier_equip_enum::END;
  int32_t pos = current_pos_;
  // A hero has three soldiers at most, so two cells are skipped at most.
  for (int tries = 0; tries < cells; ++tries) {
    // Adding the cell count before the remainder keeps a left step from going negative: with eight
    // cells, left from 0 gives (0 - 1 + 8) % 8 = 7, and right from 7 gives 16 % 8 = 0. If every
    // cell were taken, the loop would end back on the starting cell.
    pos = (pos + in_direction + cells) % cells;
    if (!is_equipped(pos)) break;
  }
  // The field and text are updated before the event goes out, so a listener that redraws this
  // chooser has the last word.
  current_pos_ = pos;
  refresh_text();
  event_select.dispatch(pos);
}

// --- one slot ------------------------------------------------------------------------------

void party_item::init() {
  // A second pass would connect every click again and make each tap act twice.
  if (did_init_) return;
  did_init_ = true;
  txt_name_ = widget<engine::text>(this, "txt_name");
  txt_help_ = widget<engine::text>(this, "txt_help");
  btn_ = owner()->get_component<engine::button>();
  // The replace button is the child named "btn_unequip". It serves both filled and empty slots,
  // with its caption switched between REPLACE2 and DEPLOY2.
  btn_replace_ = widget<btn_common>(this, "btn_unequip");
  btn_pos_set_ = widget<engine::button>(this, "btn_pos_set");
  btn_buy_ = widget<engine::button>(this, "btn_buy");
  btn_info_ = widget<engine::button>(this, "btn_info");
  unit_obj_ = owner()->find_child("unit_obj");
  select_pos_ = widget<select_pos>(this, "select_pos");
  if (btn_replace_) links_.push_back(btn_replace_->event_click.connect(this, &party_item::onReplaceClick));
  if (btn_buy_) btn_buy_->add_on_click([this] { onBuyClick(); });
  if (btn_info_) btn_info_->add_on_click([this] { onInfoClick(); });
  if (select_pos_) links_.push_back(select_pos_->event_select.connect(this, &party_item::onPosSelect));
}

// The model goes first, while the slot is still whole. Clearing the events and links then cuts the
// slot off from its listeners and its own widgets before the base class finishes.
void party_item::on_destroy() {
  dispose_unit();
  event_replace_click.clear();
  event_buy_click.clear();
  links_.clear();
  engine::component::on_destroy();
}


// A slot ends up in one of three states: locked (returns false), empty, or filled. The lock is
// tested before the soldier, so a soldier passed for a locked slot is not drawn.
bool party_item::set_info(int32_t in_scene_index, const ns_unit::hero::hero_info* in_hero,
                          const ns_unit::soldier::soldier_info* in_soldier) {
  if (!in_hero) return false;
  scene_index_ = in_scene_index;
  hero_index_ = static_cast<int32_t>(in_hero->index());
  if (!ns_unit::hero::hero_mgr::instance().is_soldier_slot_unlock(in_hero, slot_index_)) {
    // reset hides the help text and set_lock shows it, so the reverse order would lose the unlock
    // condition.
    reset();
    set_lock();
    return false;
  }
  if (!in_soldier) {
    set_empty(in_scene_index, in_hero);
    return true;
  }
  // reset sets the inventory index to -1, so the new index has to be stored after it.
  reset();
  inventory_index_ = in_soldier->inventory_index();
  const int32_t kind = static_cast<int32_t>(in_soldier->soldier_index());
  set_name(str_fill("{0} {1}", {soldier_mgr::instance().str_name(kind), ns_unit::unit_mgr::str_lv(in_soldier->lv())}));
  set_unit(kind);
  set_shown(select_pos_.get(), true);
  set_shown(btn_info_.get(), true);
  // The slot is left with neither the help nor the move and replace buttons; party_list::refresh
  // follows with select or unselect, which shows one or the other.
  set_shown(txt_help_.get(), false);
  set_shown(btn_buy_.get(), false);
  set_text_replace("REPLACE2");
  // The position is read from the store on each redraw, so the chooser follows changes made
  // elsewhere. Without an entry it is passed -1, which it refuses.
  if (select_pos_) {
    const auto* entry = slot_store().get_equip_info(in_scene_index, hero_index_, false);
    select_pos_->set_info(in_scene_index, hero_index_, entry ? entry->get_pos_type(slot_index_) : -1);
  }
  return true;
}

// Clears everything an earlier hero or soldier left behind and is the starting point for each of
// the three states. The slot's own tap button is not touched, so an empty slot can still be
// chosen.
bool party_item::reset() {
  inventory_index_ = -1;
  dispose_unit();
  set_shown(btn_pos_set_.get(), false);
  set_shown(btn_replace_.get(), false);
  set_shown(btn_buy_.get(), false);
  set_shown(btn_info_.get(), false);
  set_shown(select_pos_.get(), false);
  set_shown(txt_help_.get(), false);
  set_name("");
  set_text_replace("DEPLOY2");
  return unselect();
}

bool party_item::set_lock() {
  const std::string type = util_mgr::instance().str_color(soldier_mgr::instance().str_type_using_slot(slot_index_), "#00FFFF");
  set_text_help(str_key("SOLDIER_SLOT_UNLOCK_HELP",
                        {ns_unit::hero::hero_mgr::instance().str_soldier_slot_unlock_condition(slot_index_), type}));
  return set_shown(txt_help_.get(), true);
}

// Offers deploying when at least one owned soldier could go into this slot, otherwise buying. The
// test below 1 takes in both 0 and the -1 given when there is nothing to count.
bool party_item::set_empty(int32_t in_scene_index, const ns_unit::hero::hero_info* in_hero) {
  reset();
  if (get_equip_enable_count(in_scene_index, in_hero) < 1) {
    refresh_btn_buy_sprite();
    return set_shown(btn_buy_.get(), true);
  }
  set_text_replace("DEPLOY2");
  return set_shown(btn_replace_.get(), true);
}

// Gives -1 without a hero, its data row or any owned soldier, and 0 when soldiers exist but none
// can go in. With five soldiers, two of them placed in this scene and one refused by
// is_enable_equip, the result is 2. Placement is asked for this scene only, so a soldier used in
// another scene still counts.
int32_t party_item::get_equip_enable_count(int32_t in_scene_index, const ns_unit::hero::hero_info* in_hero) const {
  if (!in_hero) return -1;
  const auto hero_row = ns_unit::hero::hero_mgr::instance().get_data(static_cast<int32_t>(in_hero->index()));
  const auto& soldiers = soldier_store();
  if (!hero_row || soldiers.count() == 0) return -1;
  int32_t count = 0;
  for (int32_t index : soldiers.index_list()) {
    const auto info = soldiers.get_item(index);
    if (!info || slot_store().is_equipped(in_scene_index, index)) continue;
    const auto row = soldier_mgr::instance().get_data(static_cast<int32_t>(info->soldier_index()));
    if (ns_soldier_equip::soldier_equip_mgr::is_enable_equip(hero_row.get(), row.get(), slot_index_) ==
        soldier_equip_enum::SUCC)
      ++count;
  }
  return count;
}

// Uses the same special-slot test as party_list::onItemBuyClick, so the picture matches the shop
// that opens. Change the two together.
bool party_item::refresh_btn_buy_sprite() {
  auto* img = btn_buy_ ? btn_buy_->owner()->get_component<engine::image>() : nullptr;
  if (!img) return false;
  img->set_sprite(slot_index_ == soldier_equip_enum::SPECIAL_SLOT ? sprite_buy_special_ : sprite_buy_normal_);
  return true;
}

// An empty slot is refused because set_empty has already chosen its button, and the move button
// needs a placed soldier.
bool party_item::select() {
  if (is_empty()) return false;
  set_shown(btn_pos_set_.get(), true);
  set_shown(btn_replace_.get(), true);
  return set_shown(txt_help_.get(), false);
}

bool party_item::unselect() {
  // The list calls this on slots of every state. Returning here keeps the deploy button of an
  // empty slot and the unlock text of a locked one, which the tap hint would otherwise replace.
  if (is_empty()) return false;
  set_shown(btn_pos_set_.get(), false);
  set_shown(btn_replace_.get(), false);
  set_text_help(str_key("SOLDIER_SLOT_HELP", {util_lang::instance().str_click()}));
  return set_shown(txt_help_.get(), true);
}

bool party_item::ani_attack() { return unit_ && unit_->ani_attack(); }

bool party_item::set_name(std::string_view in_text) { return ns_popup::set_text_if(txt_name_.get(), in_text); }

bool party_item::set_unit(int32_t in_soldier_index) {
  // The old figure goes before the new one is made, so the slot never holds two, and a failed load
  // leaves it without a figure instead of with the wrong one.
  dispose_unit();
  unit_ = make_model(ns_unit::unit_enum::SOLDIER, in_soldier_index, unit_obj_.get(), UNIT_SCALE,
                     logic::enums::ANCHOR_PRESET::CENTER_BOTTOM, false);
  return unit_ != nullptr;
}

bool party_item::dispose_unit() {
  ns_unit::unit_ui* model = unit_.get();
  // The field is cleared before the model is disposed, so nothing running during the disposal can
  // reach the dying model through this slot.
  unit_ = nullptr;
  dispose_model(model);
  return model != nullptr;
}

bool party_item::set_text_help(std::string_view in_text) { return ns_popup::set_text_if(txt_help_.get(), in_text); }

bool party_item::set_text_replace(std::string_view in_key) {
  if (!btn_replace_) return false;
  btn_replace_->set_text(lang_mgr::instance().get_text(in_key));
  return true;
}

void party_item::set_buy_sprites(engine::sprite_ptr in_normal, engine::sprite_ptr in_special) {
  sprite_buy_normal_ = std::move(in_normal);
  sprite_buy_special_ = std::move(in_special);
}

bool party_item::add_click_listener(std::function<void()> in_action) {
  if (!btn_) return false;
  btn_->add_on_click(std::move(in_action));
  return true;
}

bool party_item::add_pos_click_listener(std::function<void()> in_action) {
  if (!btn_pos_set_) return false;
  btn_pos_set_->add_on_click(std::move(in_action));
  return true;
}

void party_item::onReplaceClick() { event_replace_click.dispatch(this); }

void party_item::onBuyClick() { event_buy_click.dispatch(this); }

void party_item::onInfoClick() {
  play_click();
  soldier_mgr::instance().show_overview_have(inventory_index_);
}

// An arrow tap is stored at once, without a question, under the scene and hero of the last
// set_info.
void party_item::onPosSelect(int32_t in_pos) {
  play_click();
  slot_store().pos_set(scene_index_, hero_index_, slot_index_, static_cast<pos_type>(in_pos), true);
}

// --- the slot list -------------------------------------------------------------------------

void party_list::awake() {
  // The slots are made before the listeners go on, so the first refresh event finds slots to fill.
  init();
  add_event();
}

void party_list::init() {
  if (did_init_) return;
  did_init_ = true;
  init_items(soldier_equip_enum::MAX_SLOT_COUNT);
}

// Slots are added in slot order because get_item uses the slot index as the place in items_.
// Without the template no slot is made and the result is false.
bool party_list::init_items(int32_t in_count) {
  if (!engine::has_template(SLOT_TEMPLATE)) return false;
  for (int32_t slot = 0; slot < in_count; ++slot) {
    engine::game_object* obj = engine::instantiate(SLOT_TEMPLATE, owner());
    party_item* item = obj ? obj->get_component<party_item>() : nullptr;
    if (!item) continue;
    obj->set_name(str_fill("item{0}", {std::to_string(slot)}));
    // Side by side from the left, so no slot covers another's buttons.
    ns_ui::pin_in_parent(*obj, ns_ui::at::TOP_LEFT, {SLOT_STEP * static_cast<float>(slot), 0.0f}, SLOT_SIZE);
    // init looks up the widgets that reset then hides, so it has to come first.
    item->init();
    item->set_slot_index(slot);
    item->reset();
    // The click handlers take the pointer from the ref at the moment of the tap, and both test it
    // for null.
    engine::ref<party_item> self(item);
    item->add_click_listener([this, self] { onItemClick(self.get()); });
    item->add_pos_click_listener([this, self] { onItemPosClick(self.get()); });
    item_links_.push_back(item->event_replace_click.connect(this, &party_list::onItemReplaceClick));
    item_links_.push_back(item->event_buy_click.connect(this, &party_list::onItemBuyClick));
    items_.emplace_back(item);
  }
  return !items_.empty();
}

bool party_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_soldier_equip::soldier_equip_mgr::instance().event_equip_refresh, this, &party_list::onRefresh);
  soldier_mgr& soldiers = soldier_mgr::instance();
  listen(soldiers.event_refresh_item, this, &party_list::onRefreshItem);
  listen(soldiers.event_refresh, this, &party_list::onRefreshAll);
  listen(soldiers.event_buy_complete, this, &party_list::onBuy);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &party_list::onTutoStateChange);
  return true;
}

void party_list::dispose() {
  // The links are cut before the slots are destroyed, so no slot event can reach the list during
  // the teardown. The whole game object of each slot is destroyed, not just its component.
  item_links_.clear();
  for (const auto& item : items_)
    if (party_item* slot = item.get()) engine::destroy(slot->owner());
  items_.clear();
  ComponentCustomCallback::dispose();
}

// A new scene or hero drops the choice, since it belonged to another hero's slots; the same pair
// keeps it through the redraw. Without an owned hero or an entry the result is false and the slots
// keep their old content, though the new pair is already remembered.
bool party_list::refresh(int32_t in_scene_index, int32_t in_hero_index) {
  bool unselect_all = false;
  if (in_scene_index != scene_index_ || in_hero_index != hero_index_) {
    scene_index_ = in_scene_index;
    hero_index_ = in_hero_index;
    select_item_ = nullptr;
    unselect_all = true;
  }
  const ns_unit::hero::hero_info* hero = owned_hero(hero_index_);
  auto* entry = hero ? slot_store().get_equip_info(scene_index_, hero_index_, true) : nullptr;
  if (!entry) return false;
  for (int32_t slot : entry->index_list()) {
    party_item* item = get_item(slot);
    if (!item) continue;
    // The local keeps the soldier alive while set_info reads it through a plain pointer. A null
    // soldier draws the slot as empty.
    const auto soldier = soldier_store().get_item(entry->get_inventory_index(slot));
    item->set_info(scene_index_, hero, soldier.get());
    // A redraw hides the help; every slot but the chosen one shows it again.
    if (unselect_all || item != select_item_.get()) item->unselect();
  }
  // set_info has hidden the chosen slot's buttons along with everything else, so they are shown
  // again once the loop is done.
  if (party_item* selected = select_item_.get()) selected->select();
  return true;
}

party_item* party_list::get_item(int32_t in_slot_index) const {
  if (in_slot_index < 0 || in_slot_index >= static_cast<int32_t>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(in_slot_index)].get();
}

party_item* party_list::get_item_using_inventory_index(int32_t in_inventory_index) const {
  // Empty slots hold -1, so a search for -1 would otherwise return the first empty slot as if it
  // were a match.
  if (in_inventory_index < 0) return nullptr;
  for (const auto& item : items_)
    if (item && item->inventory_index() == in_inventory_index) return item.get();
  return nullptr;
}

bool party_list::unselect_current_item() {
  party_item* selected = select_item_.get();
  // The choice is forgotten even when the slot is empty and unselect refuses, so the result tells
  // only whether a filled slot was put back to its hint.
  select_item_ = nullptr;
  return selected && selected->unselect();
}

bool party_list::tuto_find_replace_btn(int32_t in_slot_index) {
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  party_item* item = get_item(in_slot_index);
  // A missing slot, a missing button or a refused step ends the tutorial, so the player is not
  // left in a step with nothing to tap. A slot index of -1 takes this path too.
  if (!item || !item->btn_replace() || !tutorial.next_step_using_obj(item->btn_replace(), TUTORIAL_INSET)) {
    tutorial.end(false);
    return false;
  }
  return true;
}

void party_list::onItemClick(party_item* in_item) {
  play_click();
  if (!in_item) return;
  // A second tap on the chosen slot plays the attack animation and keeps the choice, without
  // announcing it again.
  if (in_item == select_item_.get()) {
    in_item->ani_attack();
    return;
  }
  // The old slot returns to its hint before the new one is marked, so only one filled slot shows
  // its buttons. An empty slot can become the choice too; the event then carries -1.
  unselect_current_item();
  in_item->select();
  select_item_ = in_item;
  soldier_mgr::instance().dispatch_select(in_item->inventory_index());
}

void party_list::onItemPosClick(party_item* in_item) {
  play_click();
  if (in_item) soldier_mgr::instance().show_pos_popup(scene_index_, hero_index_, in_item->slot_index());
}

void party_list::onItemReplaceClick(party_item* in_item) {
  play_click();
  if (!in_item) return;
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::SOLDIER_BUY});
  soldier_mgr::instance().show_replace(scene_index_, hero_index_, in_item->slot_index(), -1, REPLACE);
}

void party_list::onItemBuyClick(party_item* in_item) {
  play_click();
  if (!in_item) return;
  const int32_t shop = in_item->slot_index() == soldier_equip_enum::SPECIAL_SLOT ? SHOP_SPECIAL : SHOP_NORMAL;
  soldier_mgr::instance().show_replace(scene_index_, hero_index_, in_item->slot_index(), -1, shop);
}

// This event brings its own scene and hero, and refresh takes them over, so the list switches to
// that pair. The three handlers below redraw the current pair and ignore which soldier changed.
void party_list::onRefresh(int32_t in_scene_index, int32_t in_hero_index) { refresh(in_scene_index, in_hero_index); }

void party_list::onRefreshItem(int32_t) { refresh(scene_index_, hero_index_); }

void party_list::onRefreshAll() { refresh(scene_index_, hero_index_); }

void party_list::onBuy(int32_t) { refresh(scene_index_, hero_index_); }

void party_list::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data) {
  // An inactive list hears the event as well and must not answer it, or it would end a tutorial
  // meant for the visible one. Data that is not an int32_t becomes -1 below.
  if (in_state != tutorial_enum::state::FIND_SOLDIER_REPLACE_BTN || !is_active_and_enabled()) return;
  const int32_t* slot = std::any_cast<int32_t>(&in_data);
  tuto_find_replace_btn(slot ? *slot : -1);
}

// --- the templates -------------------------------------------------------------------------

namespace {

constexpr engine::color SLOT_COLOR{0.13f, 0.16f, 0.22f, 1.0f};

engine::sprite_ptr named_sprite(const char* in_name) {
  return std::make_shared<const engine::sprite>(engine::sprite{in_name, "atlas/contents/hero_manage/hero_manage"});
}

// The soldier's figure stands in the slot's left column under the name
// row; the position chooser and the buttons fill the right column; the help
// (the unlock condition or the tap hint, never shown with the buttons) runs
// along the slot's foot. The slot's face between them takes the tap that
// selects it.
void build_slot(engine::game_object& in_root) {
  using namespace ns_ui::at;
  constexpr float PAD = 6.0f;
  constexpr float ROW = 28.0f;
  constexpr float HELP_HEIGHT = 24.0f;
  // 6 + 28 + 6 = 40, the height where both columns start, just under the name row.
  constexpr float COLUMN_TOP = PAD + ROW + PAD;
  // A figure at the slot's scale is about 80 wide and 130 tall; its feet stand on the box's foot.
  constexpr engine::vec2 FIGURE_SIZE{80.0f, SLOT_SIZE.y - COLUMN_TOP - HELP_HEIGHT - 2.0f * PAD};
  // 240 - 80 - 18 = 142. The three pads are the left edge, the gap between the columns and the
  // right edge.
  constexpr float RIGHT_WIDTH = SLOT_SIZE.x - FIGURE_SIZE.x - 3.0f * PAD;
  constexpr engine::vec2 BUTTON_SIZE{RIGHT_WIDTH, 40.0f};
  constexpr engine::vec2 ARROW_SIZE{30.0f, 36.0f};
  ns_ui::pin_in_parent(in_root, MIDDLE, {0.0f, 0.0f}, SLOT_SIZE);
  // A dark face, so the slot's light texts read on it.
  auto* face = in_root.add_component<engine::image>();
  // The image has to accept taps for the button on the same object to receive them.
  face->set_raycast_target(true);
  face->set_color(SLOT_COLOR);
  in_root.add_component<engine::button>();
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_name"), TOP_LEFT, {PAD, -PAD},
                       {SLOT_SIZE.x - 3.0f * PAD - 48.0f, ROW});
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_info"), TOP_RIGHT, {-PAD, -PAD}, {48.0f, ROW});
  ns_ui::add_pinned(in_root, "unit_obj", TOP_LEFT, {PAD, -COLUMN_TOP}, FIGURE_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_help"), BOTTOM, {0.0f, PAD},
                       {SLOT_SIZE.x - 2.0f * PAD, HELP_HEIGHT});
  // Moving needs a placed soldier and buying an empty slot, so they share a place.
  const float upper = COLUMN_TOP + ARROW_SIZE.y + PAD;
  ns_ui::pin_in_parent(*ns_popup::build_captioned_button(in_root, "btn_pos_set", "PARTY_SET2"), TOP_RIGHT,
                       {-PAD, -upper}, BUTTON_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_captioned_button(in_root, "btn_buy", "SOLDIER_BUY"), TOP_RIGHT, {-PAD, -upper},
                       BUTTON_SIZE);
  engine::game_object* replace = ns_popup::build_button(in_root, "btn_unequip");
  // The upper buttons start at 40 + 36 + 6 = 82 and end at 122, so this one runs from 128 to 168.
  // The help row starts at 200 - 6 - 24 = 170, which leaves 2 to spare; a taller button would run
  // into it.
  ns_ui::pin_in_parent(*replace, TOP_RIGHT, {-PAD, -(upper + BUTTON_SIZE.y + PAD)}, BUTTON_SIZE);
  // The template binds the button to the widget's click, which raises its event.
  btn_common::add_bound(*replace)->set_txt(replace->find_child("txt")->get_component<engine::text>());
  engine::game_object* chooser_obj =
      ns_ui::add_pinned(in_root, "select_pos", TOP_RIGHT, {-PAD, -COLUMN_TOP}, {RIGHT_WIDTH, ARROW_SIZE.y});
  auto* chooser = chooser_obj->add_component<select_pos>();
  engine::game_object* txt = ns_popup::build_text(*chooser_obj, "txt");
  // 142 less two arrows of 30 leaves 82 for the position name.
  ns_ui::pin_in_parent(*txt, MIDDLE, {0.0f, 0.0f}, {RIGHT_WIDTH - 2.0f * ARROW_SIZE.x, ARROW_SIZE.y});
  // A long position name shrinks to stay between the arrows.
  txt->get_component<engine::text>()->set_best_fit(true);
  chooser->set_txt(txt->get_component<engine::text>());
  engine::ref<select_pos> self(chooser);
  engine::game_object* left = ns_popup::build_button(*chooser_obj, "btn_left");
  ns_ui::pin_in_parent(*left, LEFT, {0.0f, 0.0f}, ARROW_SIZE);
  left->get_component<engine::button>()->add_on_click([self] {
    if (self) self->onLeft();
  });
  engine::game_object* right = ns_popup::build_button(*chooser_obj, "btn_right");
  ns_ui::pin_in_parent(*right, RIGHT, {0.0f, 0.0f}, ARROW_SIZE);
  right->get_component<engine::button>()->add_on_click([self] {
    if (self) self->onRight();
  });
  // The root takes the slot's taps, so its decoration is quieted part by part.
  for (engine::game_object* each : in_root.children()) ns_ui::make_decoration(*each);
  // The slot component goes on last, after the parts its init looks up by name and after the loop
  // that quiets the decoration.
  in_root.add_component<party_item>()->set_buy_sprites(named_sprite("btn_soldier_buy-normal"),
                                                       named_sprite("btn_soldier_buy-special"));
}

}  // namespace

void build_party_list(engine::game_object& io_obj) { io_obj.add_component<party_list>(); }

// Safe to call again, as a second call returns 0 and registers nothing. It has to run before a
// party_list wakes: the list tries to make its slots only once, so one that woke without the
// template stays empty.
int register_soldier_slot_template() {
  if (engine::has_template(party_list::SLOT_TEMPLATE)) return 0;
  return engine::register_template(party_list::SLOT_TEMPLATE, build_slot);
}

}  // namespace ns_hero_ui::manage::soldier::party
