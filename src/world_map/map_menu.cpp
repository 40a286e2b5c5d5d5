/*
 * Runs the world map's menu buttons and the marks on them. A click passes through check_show,
 * which raises a screen already showing, or through open, which shows it by a link or the popup
 * manager. Either way the screen becomes current_type_, and one polling routine closes the other
 * menu screens once it is visible. Marks work apart from this: an event makes them count again,
 * and the count shows or hides the badge. The calls into other features go through
 * scene_map_links, where an unset link is skipped or read as a default.
 */
#include "world_map/map_menu.h"

#include <array>
#include <cstdio>

#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/log_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/reward_box_data.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {

namespace {

using popup_index = ns_popup::popup_enum::index;
using tuto = ns_tutorial::tutorial_enum;

// The menu screens, in the order they are closed.
constexpr std::array<popup_index, 8> MENU_SCREENS{popup_index::HERO_ALL,     popup_index::EQUIPMENT_MANAGE,
                                                  popup_index::CARD_MANAGE,  popup_index::CARD_MANAGE_GUILD,
                                                  popup_index::SOLDIER_MANAGE, popup_index::TROPHY_MANAGE,
                                                  popup_index::PICK_SHOP,    popup_index::SHOP};

scene_map_links& links() { return scene_map_links::instance(); }
ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }

// Lets a click go through quietly when its link is not set.
template <class F, class... Args>
void call(const F& in_link, Args... in_args) {
  if (in_link) in_link(in_args...);
}

int32_t battle_scene_for_party() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

// A missing child is logged and returned as null, so callers must test the result or keep it in a
// ref they test later.
engine::game_object* find_ref(const engine::game_object* in_root, std::string_view in_name, std::string_view in_tag) {
  engine::game_object* found = in_root->find_child(in_name);
  if (!found) log_mgr::instance().log_error(in_tag, in_name);
  return found;
}

}  // namespace

// --- the menu ----------------------------------------------------------------------------------

void menu::awake() {
  btn_hero_ = find_ref(owner(), "btn_hero", TAG);
  btn_soldier_ = find_ref(owner(), "btn_soldier", TAG);
  add_event();
}

bool menu::add_event() {
  // Nothing is listened to when the base class refuses.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &menu::onTutoStateChange);
  return true;
}

// More than a query: for a screen already showing it also changes the current type and the popup
// order. False therefore means there is nothing left for the caller to show.
bool menu::check_show(popup_index in_index) {
  if (in_index == popup_index::NONE) return false;
  if (!popups().is_show(in_index)) return true;
  set_current_type(in_index);
  popups().move_to_top(in_index);
  return false;
}

void menu::set_current_type(popup_index in_index) {
  current_type_ = in_index;
  // One routine serves any number of quick clicks. It reads current_type_ anew on each poll, so a
  // second choice made while it waits simply redirects it.
  if (!coroutine_hide_.running()) coroutine_hide_ = start_routine(hide_others_after_current_type_show());
}

// Waits for the chosen screen to be visible before closing the rest, so the map does not flash
// through between two screens. It makes one closing pass and ends; if the current type becomes
// NONE while it waits, it ends without closing anything.
engine::routine menu::hide_others_after_current_type_show() {
  while (current_type_ != popup_index::NONE) {
    if (popups().is_show(current_type_)) {
      hide_all(true);
      break;
    }
    co_await engine::wait_seconds(HIDE_POLL);
  }
}

int menu::hide_all(bool in_except_current) {
  for (popup_index index : MENU_SCREENS) hide_menu(index, in_except_current);
  return 1;
}

int menu::hide_menu(popup_index in_index, bool in_except_current) {
  // The current screen is spared only on request; hide_all(false) closes it as well.
  if (in_except_current && in_index == current_type_) return 0;
  return popups().hide(in_index, true) ? 1 : 0;
}

// Runs in_show only when the screen is not yet showing, so whatever a handler puts there, tutorial
// steps included, is skipped when the screen is merely raised. The click sound is skipped then
// too. The type is set after in_show, so the routine starts once the screen has been asked for.
void menu::open(popup_index in_index, const std::function<void()>& in_show) {
  if (!check_show(in_index)) return;
  in_show();
  set_current_type(in_index);
  ns_sound::sound_helper::instance().play_effect_btn_click();
}

void menu::onHeroClick() {
  open(popup_index::HERO_ALL, [] {
    // The tutorial moves on before the screen is shown, and only if one of these two is playing.
    ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::HERO_PICK, tuto::EQUIPMENT_FREE});
    if (links().hero_show_all)
      links().hero_show_all();
    else
      popups().show(popup_index::HERO_ALL, nullptr);
  });
}

void menu::onEquipmentClick() { open(popup_index::EQUIPMENT_MANAGE, [] { call(links().equipment_show_manage); }); }

void menu::onCardClick() {
  if (game_info_mgr::instance().is_guild_mode()) {
    open(popup_index::CARD_MANAGE_GUILD, [] {
      // Without the link the guild card screen is given -1 as its stage.
      call(links().card_show_manage_guild, links().guild_viewing_stage_index ? links().guild_viewing_stage_index() : -1);
    });
    return;
  }
  open(popup_index::CARD_MANAGE, [] { call(links().card_show_manage, battle_scene_for_party()); });
}

void menu::onSoldierClick() {
  open(popup_index::SOLDIER_MANAGE, [] {
    ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::SOLDIER_BUY});
    call(links().soldier_show_manage, battle_scene_for_party());
  });
}

void menu::onTrophyClick() {
  open(popup_index::TROPHY_MANAGE, [] { popups().show(popup_index::TROPHY_MANAGE, nullptr); });
}

void menu::onPickClick() { open(popup_index::PICK_SHOP, [] { call(links().pick_shop_show_manage); }); }

void menu::onShopClick() { open(popup_index::SHOP, [] { call(links().shop_show_package); }); }

// Hands the button inside the menu entry to the tutorial as its next target. If the entry or its
// "btn" child is missing, or the tutorial does not accept it, the tutorial is ended rather than
// left waiting for a tap that cannot come.
bool menu::tuto_find_menu(const engine::game_object* in_entry) {
  const engine::game_object* btn = in_entry ? in_entry->find_child("btn") : nullptr;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  if (btn && tutorials.next_step_using_obj(btn, 0.0f)) return true;
  tutorials.end(false);
  return false;
}

void menu::onTutoStateChange(tuto::state::value in_state, const std::any&) {
  // An inactive menu ignores the state, so it neither offers its buttons nor ends the tutorial.
  if (!is_active_and_enabled()) return;
  if (in_state == tuto::state::FIND_SOLDIER_MENU) tuto_find_menu(btn_soldier_.get());
  if (in_state == tuto::state::FIND_HERO_MENU) tuto_find_menu(btn_hero_.get());
}

// --- the guild map's menu --------------------------------------------------------------------------

namespace {

// Its own screen already open: nothing; otherwise the two others close.
void open_guild_screen(popup_index in_own, popup_index in_other_a, popup_index in_other_b,
                       const std::function<void()>& in_show) {
  // Unlike menu::open, the other screens close before the new one is asked for, with no polling.
  // The sound plays even when no link is set to show the screen.
  if (popups().is_show(in_own)) return;
  popups().hide(in_other_a, true);
  popups().hide(in_other_b, true);
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (in_show) in_show();
}

}  // namespace

void menu_guild::onGuildOverviewClick() {
  open_guild_screen(popup_index::GUILD_OVERVIEW, popup_index::GUILD_MY_REGION, popup_index::GUILD_RANKING,
                    links().guild_show_overview);
}

void menu_guild::onGuildMyRegionClick() {
  open_guild_screen(popup_index::GUILD_MY_REGION, popup_index::GUILD_OVERVIEW, popup_index::GUILD_RANKING,
                    links().guild_show_my_region);
}

void menu_guild::onGuildRankingClick() {
  open_guild_screen(popup_index::GUILD_RANKING, popup_index::GUILD_OVERVIEW, popup_index::GUILD_MY_REGION,
                    links().guild_show_ranking);
}

// --- the marks ------------------------------------------------------------------------------------------

void menu_alarm::awake() {
  // The badge is looked up once, so the "alarm" child must be in place before this component
  // wakes. Without it the mark stays silent: set_alarm returns 0 and refresh has nothing to hide.
  engine::game_object* mark = find_ref(owner(), "alarm", TAG);
  alarm_ = mark ? mark->get_component<::alarm_count>() : nullptr;
  add_event();
  refresh();
}

bool menu_alarm::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(scene_map_events::instance().event_menu_alarm_refresh, this, &menu_alarm::onRefresh);
  // Box changes raise their own event, so the warehouse mark listens to it besides the shared one.
  if (kind_ == menu_alarm_kind::WAREHOUSE)
    listen(ns_reward_box::reward_box_mgr::instance().event_refresh, this, &menu_alarm::onWarehouseRefresh);
  return true;
}

void menu_alarm::onRefresh(int32_t in_kind) {
  // The event is shared by the marks of every kind; each answers only to its own number.
  if (in_kind == static_cast<int32_t>(kind_)) refresh();
}

bool menu_alarm::use_new_symbol() const {
  return kind_ == menu_alarm_kind::CARD || kind_ == menu_alarm_kind::EQUIPMENT || kind_ == menu_alarm_kind::HERO;
}

// An unset link counts as 0, which hides the mark. Being virtual, it lets a derived mark supply
// its own count while refresh stays the same.
int32_t menu_alarm::alarm_count() const {
  const scene_map_links& l = links();
  auto count_of = [](const std::function<int32_t()>& in_link) { return in_link ? in_link() : 0; };
  switch (kind_) {
    case menu_alarm_kind::MESSAGE_BOX: return count_of(l.message_box_alarm_count);
    case menu_alarm_kind::MISSION: return count_of(l.mission_take_enable_count);
    case menu_alarm_kind::OBJ_MAKE: return count_of(l.obj_make_new_count);
    case menu_alarm_kind::PICK: return count_of(l.free_pick_count);
    case menu_alarm_kind::WAREHOUSE: return warehouse_alarm_count();
    default: return 0;  // the card, equipment and hero marks count nothing
  }
}

int menu_alarm::refresh() {
  const int32_t count = alarm_count();
  // Only a positive count lights the mark; zero and below hide it.
  if (count > 0) return set_alarm(count);
  if (::alarm_count* mark = alarm_.get()) mark->owner()->set_active(false);
  return 0;
}

int menu_alarm::set_alarm(int32_t in_count) {
  ::alarm_count* mark = alarm_.get();
  if (!mark) return 0;
  mark->owner()->set_active(true);
  // These kinds show the letter "N" in place of a number, whatever count was passed in.
  if (use_new_symbol()) return mark->set_text("N") ? 1 : 0;
  return mark->set_count(in_count) ? 1 : 0;
}

void menu_alarm_shop::awake() {
  add_event();
  refresh();
}

bool menu_alarm_shop::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  // The link returns a pointer to the shop's event and is asked at this moment, so it has to be
  // set before the mark wakes. A missing link or a null event leaves the mark without a listener,
  // yet add_event still succeeds.
  if (multicast_event<void()>* shop = links().shop_event_refresh ? links().shop_event_refresh() : nullptr)
    listen(*shop, this, &menu_alarm_shop::onShopRefresh);
  return true;
}

int menu_alarm_shop::refresh() {
  engine::game_object* mark = owner()->find_child("obj_free");
  if (!mark) {
    log_mgr::instance().log_error(TAG, "obj_free");
    return 0;
  }
  mark->set_active(false);
  return 1;
}

menu_alarm* add_menu_alarm(engine::game_object& in_button, menu_alarm_kind in_kind) {
  // A round mark on the button's top right corner, never in the way of the button's own tap.
  constexpr engine::vec2 MARK_SIZE{26.0f, 26.0f};
  constexpr engine::color MARK_COLOR{0.85f, 0.15f, 0.15f, 1.0f};
  // The offset is half the mark's size, 13 by 13.
  engine::game_object* mark = ns_ui::add_pinned(in_button, "alarm", ns_ui::at::TOP_RIGHT,
                                                {MARK_SIZE.x / 2.0f, MARK_SIZE.y / 2.0f}, MARK_SIZE);
  mark->add_component<engine::image>()->set_color(MARK_COLOR);
  engine::game_object* count = ns_ui::add_part(*mark, "txt");
  ns_ui::stretch_over_parent(*count);
  auto* badge = mark->add_component<::alarm_count>();
  badge->set_txt_count(count->add_component<engine::text>());
  ns_ui::make_decoration(*mark);
  // Added last: its awake runs during this call and looks for the "alarm" child and the badge
  // built above.
  return in_button.add_component<menu_alarm>(in_kind);
}

int32_t warehouse_alarm_count() {
  const ns_reward_box::reward_box_info_mgr& boxes = ns_reward_box::reward_box_info_mgr::instance();
  if (boxes.index_list().empty()) return 0;
  using key = ns_reward_box_key::reward_box_key_enum;
  // A working copy of the held keys. Spending below touches only this array, so counting never
  // uses up the player's keys.
  std::array<int32_t, key::END> keys{};
  for (int i = 0; i < key::END; ++i)
    keys[static_cast<size_t>(i)] = ns_reward_box_key::reward_box_key_info_mgr::instance().get_count(static_cast<key::index>(i));
  int32_t count = 0;
  for (int32_t slot : boxes.index_list()) {
    // A negative slot is an empty place and is passed over, as is an index without a box.
    const auto box = slot < 0 ? nullptr : boxes.get_item(slot);
    if (!box) continue;
    // A complete box is counted before the key check and takes no key from the boxes after it.
    if (box->state() == ns_reward_box::reward_box_enum::COMPLETE) {
      ++count;
      continue;
    }
    const auto data = ns_reward_box::reward_box_mgr::instance().get_data(box->reward_box_index());
    // The key index comes from data and is used as an array position, so it is checked against
    // both ends first.
    if (!data || data->key_index() < 0 || data->key_index() >= key::END) continue;
    int32_t& held = keys[static_cast<size_t>(data->key_index())];
    // A box that cannot be paid for is skipped, not the end of the count: a later one with another
    // key or a lower price may still fit. With one key and two boxes costing one each, the first
    // lowers held from 1 to 0 and the second fails 0 < 1.
    if (held < data->key_count()) continue;
    held -= data->key_count();
    ++count;
  }
  return count;
}

std::string str_guild_buff(const std::map<int32_t, float>& in_buffs,
                           const std::function<std::string(int32_t)>& in_stat_name) {
  std::string out;
  int appended = 0;
  for (const auto& [stat, value] : in_buffs) {
    // Skipped entries do not advance appended, so the line break follows the third buff written,
    // not the third in the map.
    if (stat == -1 || value <= 0.0f) continue;
    char percent[32];
    // Converted to percent and cut to one decimal: 0.1 is written as 10.0.
    std::snprintf(percent, sizeof percent, "%.1f", static_cast<double>(util_mgr::instance().convert_percent(value)));
    out += (in_stat_name ? in_stat_name(stat) : std::string()) + "+" + percent + "% ";
    // True once per call, so there is a single break however many buffs follow; with exactly
    // three, the text ends in it.
    if (++appended == 3) out += "\n";
  }
  return out;
}

}  // namespace ns_scene_map
