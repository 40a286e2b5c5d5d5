/*
 * Runs two hero popups over the same body: one for a single hero with offers to buy, pick again,
 * deploy and review, and one that pages through a list of heroes with arrows. In the first,
 * set_info decides from the team, ownership and the caller's flags which buttons appear. A buy or
 * pick then passes through a confirmation, unless it is free, and a short delay with flash and
 * sound before the request goes to the hero manager. The delay timer and buy_guard_ hold back
 * further clicks meanwhile. The builders at the end lay out both popups and register them.
 */
#include "hero_screens/overview/hero_overview.h"

#include <algorithm>

#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "guild/core/guild_mgr.h"
#include "hero_screens/hero_pick_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_pick.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/btn_common.h"
#include "ui/btn_goods.h"
#include "ui/btn_labels.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tutorial_mgr.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/ui_place.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_select.h"

namespace ns_hero_ui::overview {

namespace {

using ns_tutorial::tutorial_enum;
using popup_index = ns_popup::popup_enum::index;
using hero_enum = ns_unit::hero::hero_enum;

// Reads a team given either as the enum or as a plain number. std::any_cast matches only the exact
// stored type, so the enum is tried first and the number is the fallback, with MY_TEAM as its
// default.
team_type team_at(const logic::enums::obj_list& in_obj_list, int in_at) {
  if (in_obj_list && static_cast<size_t>(in_at) < in_obj_list->size()) {
    const std::any& value = (*in_obj_list)[static_cast<size_t>(in_at)];
    if (const auto* team = std::any_cast<team_type>(&value)) return *team;
  }
  return static_cast<team_type>(int_at(in_obj_list, in_at, ns_team::team_enum::MY_TEAM));
}

bool bool_at(const logic::enums::obj_list& in_obj_list, int in_at) {
  return util_mgr::instance().convert_to_type<bool>(in_obj_list, in_at, false);
}

// A missing child and a child without the component both come out as null and are reported by
// check_null in the same way. Callers therefore test the stored widget before they use it.
template <class T>
T* component_at(const engine::game_object* in_root, const char* in_name, std::string_view in_tag) {
  engine::game_object* obj = in_root->find_child(in_name);
  T* found = obj ? obj->get_component<T>() : nullptr;
  util_mgr::instance().check_null(in_tag, found, in_name);
  return found;
}

// Returns the child even when it has no button component, so the caller can still show, hide or
// point at it.
engine::game_object* bind(ns_popup::popup* in_popup, const char* in_name, std::function<void()> in_action) {
  engine::game_object* obj = in_popup->owner()->find_child(in_name);
  util_mgr::instance().check_null(hero_overview::TAG, obj, in_name);
  if (auto* btn = obj ? obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_action));
  return obj;
}

void set_visible(engine::component* in_widget, bool in_visible) {
  if (in_widget) in_widget->owner()->set_active(in_visible);
}

// The shop row's price on the button, shown; hidden without the row.
bool show_price(btn_type2* in_button, int32_t in_row) {
  if (!in_button) return false;
  int32_t goods_type = -1;
  int32_t cost = -1;
  const auto& shop_row = ns_unit::hero::hero_links::instance().shop_row;
  // The link is tested first, because calling an empty std::function throws. Without a row the
  // goods type and cost are not used.
  const bool has_row = shop_row && shop_row(in_row, goods_type, cost);
  if (has_row) in_button->set_info(static_cast<ns_goods::goods_enum::goods_type>(goods_type), cost);
  set_visible(in_button, has_row);
  return has_row;
}

// Asks for the timer by its kind and not by its popup, so a delay started by another popup counts
// as well.
bool is_pick_delay() {
  const ns_timer::timer* timers = ns_timer::timer::instance();
  return timers && timers->is_exist(ns_timer::timer_enum::PICK_DELAY);
}

}  // namespace

// --- HERO_OVERVIEW ------------------------------------------------------------------

void hero_overview::init() {
  // Several buttons are looked up twice: component_at keeps the typed widget for its price or
  // text, and bind attaches the click to the same object. The close and deploy buttons are kept as
  // plain objects, since they are only pointed at or switched on and off.
  contents_ = component_at<contents>(owner(), "contents", TAG);
  btn_review_ = component_at<obj_review::review>(owner(), "btn_review", TAG);
  btn_buy_ = component_at<btn_type2>(owner(), "btn_buy", TAG);
  btn_pick_ = component_at<btn_type2>(owner(), "btn_pick", TAG);
  btn_pick_again_ = component_at<btn_common>(owner(), "btn_pick_again", TAG);
  bright_ = component_at<ns_scene_ingame::blink>(owner(), "bright", TAG);
  btn_close_ = bind(this, "btn_close", [this] { onCloseClick(); });
  bind(this, "btn_buy", [this] { onBuyClick(); });
  bind(this, "btn_pick", [this] { onPickClick(); });
  bind(this, "btn_pick_again", [this] { onPickClick(); });
  btn_deploy_ = bind(this, "btn_deploy", [this] { onDeployClick(); });
  if (btn_review_) btn_review_->set_on_click([this] { onReviewClick(); });
}

bool hero_overview::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &hero_overview::onTutoStateChange);
  return true;
}

bool hero_overview::set_info(const obj_list& in_obj_list) {
  // The six entries are the hero, the level, the team, whether this shows a pick's result, whether
  // a free pick may be offered, and whether deploying may be offered.
  if (!in_obj_list || in_obj_list->size() < 6) return false;
  const int32_t hero = hero_at(in_obj_list, 0);
  // Checked before anything is stored, so a refused call leaves the popup on its former hero with
  // its buttons unchanged.
  if (!ns_unit::hero::hero_mgr::instance().get_data(hero)) return false;
  const int32_t lv = int_at(in_obj_list, 1, 0);
  const team_type team = team_at(in_obj_list, 2);
  hero_index_ = hero;
  // A new showing releases the guard that onBuyComplete holds after a buy was accepted.
  buy_guard_ = false;
  // set_pick_buttons does not clear every offer itself, so all three are hidden here; otherwise an
  // offer for the previous hero could stay on screen.
  set_visible(btn_buy_.get(), false);
  set_visible(btn_pick_.get(), false);
  set_visible(btn_pick_again_.get(), false);
  bool is_owned = false;
  is_free_ = false;
  if (team != ns_team::team_enum::NONE) {
    auto& store = ns_unit::hero::hero_info_mgr::get_info_mgr(team);
    is_owned = store.get_item(static_cast<hero_enum::index>(hero)) != nullptr;
    // Offers to buy or pick are made only for the player's own team, while ownership is looked up
    // for any team but NONE, as deploying needs it too.
    if (team == ns_team::team_enum::MY_TEAM) set_pick_buttons(is_owned, bool_at(in_obj_list, 3), bool_at(in_obj_list, 4));
  }
  if (contents_) contents_->set_info(hero, lv, team, 0);
  if (btn_review_) btn_review_->set_info(hero, true);
  // is_deploy_enable reads hero_index_, so the member has to be set before this line. The caller's
  // flag comes first and can rule the button out alone.
  if (btn_deploy_) btn_deploy_->set_active(bool_at(in_obj_list, 5) && is_deploy_enable(team, is_owned));
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::HERO_PICK, tutorial_enum::HERO_FREE});
  return true;
}

// Buying depends only on ownership, picking again only on the caller's flags and the free count.
// With free picks allowed and 2 left, the free button reads 2 and the paid one stays hidden; with
// 0 left, or when they are not allowed, the paid price is tried instead.
void hero_overview::set_pick_buttons(bool in_is_owned, bool in_is_pick_result, bool in_is_free_allowed) {
  const int32_t free_count =
      in_is_free_allowed ? ns_unit::hero::hero_free_info_mgr::instance().get_count(
                               static_cast<int32_t>(hero_enum::pick_type::NORMAL))
                         : 0;
  is_free_ = free_count > 0;
  if (!in_is_owned) show_price(btn_buy_.get(), ns_unit::hero::util_pick::HERO_PICK_SELECT_NOT_HAVE);
  if (!in_is_pick_result) return;
  if (is_free_) {
    if (btn_pick_again_) {
      btn_pick_again_->set_text(str_key("FREE_USE_AGAIN", {util_mgr::instance().str_num(free_count)}));
      set_visible(btn_pick_again_.get(), true);
    }
    // Leaving here keeps the free and the paid button from standing side by side.
    return;
  }
  // Without the pick shop's confirmation a paid pick cannot be asked for.
  if (hero_pick_links::instance().pick_confirm) show_price(btn_pick_.get(), ns_unit::hero::util_pick::HERO_PICK_NORMAL);
}

// A hero already standing in the current set, as a member or as its joker, cannot be deployed
// again. Other sets of the scene are not asked about.
bool hero_overview::is_deploy_enable(team_type in_team, bool in_is_owned) const {
  if (!in_is_owned || in_team == ns_team::team_enum::NONE) return false;
  const auto& parties = ns_party::party_info_mgr::get_info_mgr(in_team);
  const int32_t scene = party_scene();
  const int32_t set = parties.get_current_set_index(scene);
  return !parties.is_party(scene, set, hero_index_) && !parties.is_joker(scene, set, hero_index_);
}

// Guards every button of this popup, the close button included. Clicks are refused after the popup
// has taken its click, while a buy waits for its answer and while the pick delay runs.
bool hero_overview::is_enable_action() const { return !did_click() && !buy_guard_ && !is_pick_delay(); }

// Starts the delay, the flash and the sound together. in_done is run by the timer alone, so the
// request is sent at the end of the delay and not at the click.
void hero_overview::start_pick_ani(std::function<void()> in_done) {
  // The callback keeps the popup's listener state, not the popup, and skips in_done once that
  // state says the popup's listening life is over.
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(
        ns_timer::timer_enum::PICK_DELAY, PICK_DELAY_SEC, true,
        [alive = listener_life().state(), done = std::move(in_done)](const ns_timer::timer_obj_list&) {
          if (*alive) done();
        },
        nullptr, true);
  if (ns_scene_ingame::blink* light = bright_.get()) light->set_info(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, true);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::PICK, 1.0f, true);
}

void hero_overview::hide_flash() {
  if (ns_scene_ingame::blink* light = bright_.get()) light->hide();
}

void hero_overview::onBuyClick() {
  if (!is_enable_action()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::ref<hero_overview> self(this);
  // The confirmation may be answered much later, so its callback holds a reference to the popup
  // and checks again that it exists and has not taken a click.
  ns_unit::hero::hero_mgr::instance().pick_select_not_have_confirm(static_cast<hero_enum::index>(hero_index_), [self] {
    hero_overview* popup = self.get();
    if (!popup || popup->did_click()) return;
    popup->start_pick_ani([self] {
      if (hero_overview* shown = self.get()) shown->onBuyComplete();
    });
  });
}

void hero_overview::onBuyComplete() {
  hide_flash();
  // Tested again because the delay lies between the click and this call, and a second request must
  // not go out while one is pending.
  if (did_click() || buy_guard_) return;
  // Held until the pick's answer shows the popup again.
  buy_guard_ = true;
  // A request that was refused brings no answer to show the popup again. The guard is dropped at
  // once, or all buttons, closing included, would stay blocked.
  if (!ns_unit::hero::hero_mgr::instance().pick_select_not_have(static_cast<hero_enum::index>(hero_index_), true))
    buy_guard_ = false;
}

// A free pick goes straight to the delay, while a paid one first needs the shop's confirmation.
// Both end in onPickComplete through the same callback, which does nothing once the popup is gone.
void hero_overview::onPickClick() {
  if (!is_enable_action()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::ref<hero_overview> self(this);
  auto complete = [self] {
    if (hero_overview* popup = self.get()) popup->onPickComplete();
  };
  if (is_free_) {
    start_pick_ani(complete);
    // The tutorial moves on only for a free pick, and only after the delay has been started.
    const tutorial_enum::index pick_tutorial[] = {tutorial_enum::HERO_PICK};
    ns_tutorial::tutorial_mgr::instance().next_step_if_playing(0.0f, pick_tutorial);
    return;
  }
  const auto& confirm = hero_pick_links::instance().pick_confirm;
  // The button was shown only with this link set, but it is tested again since calling an empty
  // std::function throws.
  if (!confirm) return;
  confirm(ns_unit::hero::util_pick::HERO_PICK_NORMAL, -1, [self, complete] {
    hero_overview* popup = self.get();
    if (!popup || popup->did_click()) return;
    popup->start_pick_ani(complete);
  });
}

void hero_overview::onPickComplete() {
  hide_flash();
  ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  // is_free_ still holds what the latest set_info found, so the request is of the same kind as the
  // offer on the button.
  if (is_free_) heroes.pick_normal_free();
  else heroes.pick_normal();
}

void hero_overview::onDeployClick() {
  if (!is_enable_action()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The target screen is opened before the other popups are closed, and this one goes last, since
  // both deploy paths still read its hero index.
  if (game_info_mgr::instance().is_guild_mode()) deploy_to_guild();
  else deploy_to_stage();
  auto& popups = ns_popup::popup_mgr::instance();
  for (popup_index shown : {popup_index::HERO_ALL, popup_index::HERO_PICK_MULTI_RESULT, popup_index::PICK_SHOP,
                            popup_index::ALBUM})
    popups.hide(shown, true);
  hide(true);
}

void hero_overview::deploy_to_guild() {
  ns_guild::guild_mgr& guild = ns_guild::guild_mgr::instance();
  // When the guild's selection is already open it is only switched to its PARTY tab. Otherwise it
  // is opened on that tab, at the most recently played stage and with this hero.
  if (ns_popup::popup_mgr::instance().is_show(popup_index::GUILD_SELECT)) {
    guild.dispatch_guild_select_tab_select(map::stage_select::stage_select::PARTY);
    return;
  }
  guild.show_select_popup(map::map_mgr::instance().recent_play_stage_index(),
                          static_cast<int32_t>(ns_popup::popup_enum::layer::POPUP_BTM),
                          map::stage_select::stage_select::PARTY, hero_index_);
}

void hero_overview::deploy_to_stage() {
  map::map_mgr& maps = map::map_mgr::instance();
  if (ns_popup::popup_mgr::instance().is_show(popup_index::STAGE_SELECT)) {
    // The hero is handed to the party tab only when the tab change was taken up; a newly opened
    // selection gets the hero as an argument instead.
    if (maps.dispatch_stage_select_tab_select(map::stage_select::stage_select::PARTY))
      ns_party::party_mgr::instance().dispatch_party_equip_select(hero_index_,
                                                                  ns_party::party_enum::equip_type::FROM_INVEN);
    return;
  }
  maps.show_stage_select(maps.recent_play_stage_index(), map::stage_select::stage_select::PARTY, hero_index_, false);
}

void hero_overview::onReviewClick() {
  if (!is_enable_action()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::hero::hero_mgr::instance().show_review(hero_to_show(hero_index_));
}

void hero_overview::onCloseClick() {
  // Closing is refused during the delay as well: the pick is sent by the delay's callback, which
  // would do nothing without this popup.
  if (!is_enable_action()) return;
  // The tutorial steps on before the base class closes the popup.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::HERO_PICK, tutorial_enum::HERO_FREE});
  popup::onCloseClick();
}

void hero_overview::onTutoStateChange(tutorial_enum::state::value in_state, const std::any&) {
  // The event also reaches a popup that is not showing, which must neither point at its buttons
  // nor end the tutorial.
  if (!is_active_and_enabled()) return;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  const engine::game_object* target = nullptr;
  float offset = 0.0f;
  if (in_state == tutorial_enum::state::FIND_PICK_RESULT_CLOSE_BTN) {
    target = btn_close_.get();
    offset = 10.0f;
  } else if (in_state == tutorial_enum::state::FIND_HERO_PICK_AGAIN_BTN) {
    // The widget is tested before owner() is called on it; a null target is dealt with at the end
    // of the method.
    target = btn_pick_again_ ? btn_pick_again_->owner() : nullptr;
  } else {
    return;
  }
  // When the button is missing or the tutorial does not accept it, the tutorial is ended instead
  // of waiting for a button that nobody can press.
  if (!target || !tutorial.next_step_using_obj(target, offset)) tutorial.end(false);
}

// --- HERO_OVERVIEW_LIST ---------------------------------------------------------------

void hero_overview_list::init() {
  contents_ = component_at<contents>(owner(), "contents", TAG);
  btn_review_ = component_at<obj_review::review>(owner(), "btn_review", TAG);
  btn_arrow_left_ = component_at<btn_arrow>(owner(), "btn_arrow_left", TAG);
  btn_arrow_right_ = component_at<btn_arrow>(owner(), "btn_arrow_right", TAG);
  bind(this, "btn_close", [this] { onCloseClick(); });
  bind(this, "btn_arrow_left", [this] { onArrowLeftClick(); });
  bind(this, "btn_arrow_right", [this] { onArrowRightClick(); });
}

bool hero_overview_list::set_info(const obj_list& in_obj_list) {
  // The contents are required here, unlike in the single overview, and two entries are expected:
  // the rows and the position to start at.
  if (!contents_ || !in_obj_list || in_obj_list->size() < 2) return false;
  const row_list rows = util_mgr::instance().convert_to_type<row_list>(in_obj_list, 0, row_list{});
  if (rows.empty()) return false;
  hero_data_list_ = rows;
  // A single hero has nowhere to page to, so both arrows disappear.
  const bool has_more = hero_data_list_.size() > 1;
  set_visible(btn_arrow_left_.get(), has_more);
  set_visible(btn_arrow_right_.get(), has_more);
  // The rows are known not to be empty, so the upper bound is at least 0, as std::clamp needs.
  // With 5 rows a start of 9 becomes 4 and a start of -1 becomes 0.
  current_index_ = std::clamp(int_at(in_obj_list, 1, 0), 0, max_count() - 1);
  return refresh();
}

int32_t hero_overview_list::wrapped(int32_t in_index) const {
  const int32_t count = max_count();
  if (count == 0) return 0;
  // In C++ the remainder of a negative number is not positive, so the count is added before the
  // second remainder. With 5 rows, -1 gives -1, then 4, then 4, and 5 gives 0, then 5, then 0.
  return ((in_index % count) + count) % count;
}

// The arrows carry the place they lead to, counted from 1. On the first of 5 heroes the left one
// reads 5 and the right one 2.
std::string hero_overview_list::str_arrow_left() const { return std::to_string(wrapped(current_index_ - 1) + 1); }
std::string hero_overview_list::str_arrow_right() const { return std::to_string(wrapped(current_index_ + 1) + 1); }

bool hero_overview_list::refresh() {
  if (hero_data_list_.empty()) return false;
  if (btn_arrow_left_) btn_arrow_left_->set_text(str_arrow_left());
  if (btn_arrow_right_) btn_arrow_right_->set_text(str_arrow_right());
  const auto& row = hero_data_list_[static_cast<size_t>(current_index_)];
  // An empty row is passed on as hero -1. The level is 1 and the team NONE, so the body shows the
  // hero from its table data, without an owned hero's stats.
  const int32_t hero = row ? row->hero_index() : -1;
  const bool shown = contents_ && contents_->set_info(hero, 1, ns_team::team_enum::NONE, 0);
  // The review is set whatever the contents answered, but the result reports the contents alone.
  if (btn_review_) btn_review_->set_info(hero, true);
  return shown;
}

void hero_overview_list::onArrowLeftClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The position is wrapped before it is stored, which keeps it a valid index for refresh.
  current_index_ = wrapped(current_index_ - 1);
  refresh();
}

void hero_overview_list::onArrowRightClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  current_index_ = wrapped(current_index_ + 1);
  refresh();
}

// --- templates -------------------------------------------------------------------------

namespace {

using namespace ns_ui::at;
// The overview's panel: the contents at its top, the close button in its
// corner, the review and the offer buttons along its bottom.
constexpr engine::vec2 PANEL{1000.0f, 600.0f};
constexpr engine::vec2 BOTTOM_BUTTON{160.0f, 44.0f};
constexpr float PAD = 20.0f;

// in_place counts button widths from the right edge. Each place takes 160 + 8 = 168, so place 1
// lies 188 from the edge and place 2 lies 356; place 0 belongs to the deploy button.
void build_goods_button(engine::game_object& in_root, const char* in_name, int in_place) {
  engine::game_object* button = ns_popup::build_picture_button(in_root, in_name);
  pin_in_box(*button, PANEL, BOTTOM_RIGHT, {-PAD - in_place * (BOTTOM_BUTTON.x + 8.0f), 10.0f}, BOTTOM_BUTTON);
  ns_ui::make_goods_button<btn_type2>(*button);
}

void build_body(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  // This leaves the contents 1000 - 40 = 960 wide and 600 - 60 - 44 - 20 = 476 high.
  // build_contents measures that rectangle, so it has to be pinned before the call below.
  pin_in_box(*contents, PANEL, TOP, {0.0f, -60.0f}, {PANEL.x - 2.0f * PAD, PANEL.y - 60.0f - BOTTOM_BUTTON.y - PAD});
  build_contents(*contents);
  engine::game_object* review = ns_ui::add_part(in_root, "btn_review");
  pin_in_box(*review, PANEL, BOTTOM_LEFT, {PAD, 10.0f}, {180.0f, BOTTOM_BUTTON.y});
  obj_review::build_review(*review);
  pin_in_box(*ns_popup::build_button(in_root, "btn_close"), PANEL, TOP_RIGHT, {-8.0f, -8.0f}, {60.0f, 44.0f});
}

void build_hero_overview(engine::game_object& in_root) {
  build_body(in_root);
  build_goods_button(in_root, "btn_buy", 1);
  build_goods_button(in_root, "btn_pick", 2);
  engine::game_object* again = ns_popup::build_label_button(in_root, "btn_pick_again");
  // The fourth place from the right, 20 + 3 * 168 = 524 from the edge, next to the paid pick
  // button.
  pin_in_box(*again, PANEL, BOTTOM_RIGHT, {-PAD - 3.0f * (BOTTOM_BUTTON.x + 8.0f), 10.0f}, BOTTOM_BUTTON);
  again->add_component<btn_common>()->set_txt(again->find_child("txt")->get_component<engine::text>());
  pin_in_box(*ns_popup::build_button(in_root, "btn_deploy"), PANEL, BOTTOM_RIGHT, {-PAD, 10.0f}, BOTTOM_BUTTON);
  ns_scene_ingame::build_bright(in_root);
  // The popup component comes after every child, since its init finds them by name.
  in_root.add_component<hero_overview>();
}

// The arrows beside the panel's sides.
void build_arrow(engine::game_object& in_root, const char* in_name, float in_side) {
  engine::game_object* arrow = ns_popup::build_button(in_root, in_name);
  // in_side is 0 for the left edge and 1 for the right. It serves as the horizontal anchor and
  // also picks the sign of the offset, so each arrow is moved 70 outwards.
  pin_in_box(*arrow, PANEL, {in_side, 0.5f}, {in_side > 0.5f ? 70.0f : -70.0f, 0.0f}, {60.0f, 80.0f});
  auto* label = engine::create_object("txt_index", arrow)->add_component<engine::text_mesh>();
  arrow->add_component<btn_arrow>()->set_txt(label);
}

void build_hero_overview_list(engine::game_object& in_root) {
  build_body(in_root);
  // The list's panel is wider by the room of its arrows, which stand on it beside the overview.
  constexpr float ARROW_ROOM = 80.0f;
  // Pins the panel that build_body has just made a second time, now 1000 + 2 * 80 = 1160 wide. The
  // contents and buttons were placed in the 1000 wide box and keep that layout, which leaves 80 on
  // each side for an arrow.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f},
                       {PANEL.x + 2.0f * ARROW_ROOM, PANEL.y});
  build_arrow(in_root, "btn_arrow_left", 0.0f);
  build_arrow(in_root, "btn_arrow_right", 1.0f);
  in_root.add_component<hero_overview_list>();
}

}  // namespace

// Ties each popup index to the builder that makes its object tree; a popup added to this group
// needs its own row here.
int register_hero_overview_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {popup_index::HERO_OVERVIEW, build_hero_overview},
      {popup_index::HERO_OVERVIEW_LIST, build_hero_overview_list}};
  return ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui::overview
