/*
 * Builds the items that a battle type offers and handles the opening, closing and choosing. A
 * press leaves the item through event_click, to which the list connects as it makes each item;
 * set_tactics stores a choice, closes the list and moves the tutorial on. The attack and movement
 * lists share the background click, the background's visibility and the slow flag, so the order of
 * calls in show and hide matters. init_items builds nothing until init has run.
 */
#include "battle/controls/tactics_sub.h"

#include "battle/controls/control_helpers.h"
#include "battle/controls/tactics_family.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_ingame {

namespace {

constexpr float ITEM_GAP = 4.0f;

// The items stand in a column upwards from the list's bottom edge, the first
// lowest, each at its template's size, so every choice takes its own tap.
void stack_item(engine::game_object& io_item, size_t in_position) {
  const auto* rect = io_item.get_component<engine::rect_transform>();
  if (rect == nullptr) return;
  const engine::vec2 size = rect->size_delta();
  // With items 40 high, the first three stand at 4, 48 and 92, leaving a gap of 4 below each.
  const float bottom = ITEM_GAP + static_cast<float>(in_position) * (size.y + ITEM_GAP);
  ns_ui::pin_in_parent(io_item, ns_ui::at::BOTTOM, {0.0f, bottom}, size);
}

}  // namespace

// --- an item ---------------------------------------------------------------------------------

template <class Family>
int tactics_sub_item_base<Family>::init() {
  // A second call must not add another click handler, or one press would count twice.
  if (did_init_) return 0;
  txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", TAG);
  if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  did_init_ = true;
  return 1;
}

template <class Family>
int tactics_sub_item_base<Family>::set_info(type_t in_type) {
  // The type is kept even if the label is missing, so the item still reports the right choice when
  // pressed.
  type_ = in_type;
  return set_text(Family::str_name(in_type));
}

template <class Family>
int tactics_sub_item_base<Family>::set_text(std::string_view in_text) {
  engine::text* txt = txt_.get();
  if (txt == nullptr) return 0;
  txt->set_text(in_text);
  return 1;
}

template <class Family>
void tactics_sub_item_base<Family>::onClick() {
  // Without a listener the press does nothing, and no sound suggests otherwise.
  if (event_click.empty()) return;
  controls::click_sound();
  event_click.dispatch(type_);
}

// --- the list --------------------------------------------------------------------------------

template <class Family>
void tactics_sub_base<Family>::awake() {
  init();
  add_event();
  // A list that wakes visible is closed at once, so the battle starts with it shut.
  hide();
}

template <class Family>
void tactics_sub_base<Family>::init() {
  controls::check_part(engine::has_template(Family::PATH_ITEM), TAG, Family::PATH_ITEM);
  controls::check_part(static_cast<bool>(contents_transform_), TAG, "contents_transform");
  // Marks that init has run, not that the parts were found; make_item checks the template and the
  // parent again for itself.
  has_items_ = true;
}

template <class Family>
bool tactics_sub_base<Family>::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_click_bg_click, this, &tactics_sub_base::onClickBgClick);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &tactics_sub_base::onTutoStateChange);
  return true;
}

template <class Family>
void tactics_sub_base<Family>::dispose() {
  ComponentCustomCallback::dispose();
  event_hide.clear();
  dispose_items();
  // From here on init_items refuses to build, so a late battle type event cannot fill a disposed
  // list.
  has_items_ = false;
}

template <class Family>
bool tactics_sub_base<Family>::show() {
  if (is_visible()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  // This must come first. It closes the other list, whose hide turns off slow motion and the
  // background that the next lines turn on. This list also hears the click, but is not yet active
  // and ignores it; sent after set_active, the click would close the list it opens.
  hub.dispatch_click_bg_click();
  hub.dispatch_click_bg_visible(true);
  game_info_mgr::instance().set_is_slow(true);
  owner()->set_active(true);
  return true;
}

template <class Family>
bool tactics_sub_base<Family>::hide() {
  // Stops the call that comes back from the selector during dispatch_hide, and spares the shared
  // slow flag when this list was not open.
  if (!is_visible()) return false;
  game_info_mgr::instance().set_is_slow(false);
  // The list must be inactive before dispatch_hide, because the selector answers by calling hide
  // again; otherwise the two would call each other without end.
  owner()->set_active(false);
  game_event_mgr::instance().dispatch_click_bg_visible(false);
  dispatch_hide();
  return true;
}

template <class Family>
void tactics_sub_base<Family>::dispose_items() {
  // The click subscriptions go before the items they belong to. An item that is already gone gives
  // null below and is skipped.
  item_clicks_.clear();
  for (const engine::ref<item_t>& entry : items_)
    if (item_t* made = entry.get()) engine::destroy(made->owner());
  items_.clear();
}

template <class Family>
bool tactics_sub_base<Family>::init_items(map::map_enum::battle_type in_battle_type) {
  if (!has_items_) return false;
  dispose_items();
  // Types are taken in rising order, so the lowest one offered stands at the bottom.
  for (int type = 0; type < Family::TYPE_END; ++type)
    if (is_enable_type(in_battle_type, type)) make_item(static_cast<type_t>(type));
  return true;
}

template <class Family>
typename tactics_sub_base<Family>::item_t* tactics_sub_base<Family>::make_item(type_t in_type) {
  engine::game_object* parent = contents_transform_.get();
  if (parent == nullptr || !engine::has_template(Family::PATH_ITEM)) return nullptr;
  engine::game_object* made = engine::instantiate(Family::PATH_ITEM, parent);
  item_t* entry = made != nullptr ? made->get_component<item_t>() : nullptr;
  if (entry == nullptr) {
    // An object without the item component is removed again, so it does not stay in the list
    // unseen by items_.
    if (made != nullptr) engine::destroy(made);
    return nullptr;
  }
  // The position counts the items made so far, not the type: if 0, 1 and 2 are offered and 3 is
  // not, type 4 takes position 3 and no gap is left.
  stack_item(*made, items_.size());
  // init finds the label that set_info writes to, so it has to run first.
  entry->init();
  entry->set_info(in_type);
  item_clicks_.push_back(entry->event_click.connect(this, &tactics_sub_base::onItemClick));
  items_.emplace_back(entry);
  return entry;
}

template <class Family>
typename tactics_sub_base<Family>::item_t* tactics_sub_base<Family>::get_item(type_t in_type) const {
  for (const engine::ref<item_t>& entry : items_)
    if (item_t* made = entry.get(); made != nullptr && made->type() == in_type) return made;
  return nullptr;
}

template <class Family>
void tactics_sub_base<Family>::set_tactics(type_t in_type) {
  // Storing comes first, so listeners to the select event run while the list is still open.
  // Choosing the current type again still closes it.
  Family::set_type(in_type);
  hide();
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({Family::TUTORIAL});
}

template <class Family>
bool tactics_sub_base<Family>::find_tuto_item(type_t in_type) {
  // A type that is not offered has no item, and point_at is then given null.
  const item_t* entry = get_item(in_type);
  return controls::point_at(entry != nullptr ? entry->owner() : nullptr);
}

namespace {

// The tutorial's extra names the type as a number or as the family's enumerator.
template <class Type>
Type type_of(const std::any& in_extra) {
  // any_cast matches the exact type, so the number must be an int. The pointer form gives null
  // instead of throwing, and an empty or other extra ends as NONE.
  if (const int* number = std::any_cast<int>(&in_extra)) return static_cast<Type>(*number);
  if (const Type* kind = std::any_cast<Type>(&in_extra)) return *kind;
  return Type::NONE;
}

}  // namespace

template <class Family>
void tactics_sub_base<Family>::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state,
                                                 const std::any& in_extra) {
  // A closed list ignores the step, as its items cannot be seen.
  if (in_state != Family::STATE_SUB_BTN || !is_visible()) return;
  find_tuto_item(type_of<type_t>(in_extra));
}

// Both classes are built here for both families, since their bodies are not in the header.
template class tactics_sub_item_base<tactics_attack_family>;
template class tactics_sub_item_base<tactics_move_family>;
template class tactics_sub_base<tactics_attack_family>;
template class tactics_sub_base<tactics_move_family>;

}  // namespace ns_scene_ingame
