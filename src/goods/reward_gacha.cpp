/*
 * Runs the card pick as an exchange of events between the cards and the popup. A tap reaches
 * onCardClick, which starts the first half turn; at 90 degrees the card raises event_reward_take,
 * and onRewardTake fills in the prize and starts the second half. Back at 0 degrees,
 * onRotateComplete either invites another pick or starts the closing. set_info must succeed before
 * any of this, as it opens the pick for the stage and clears the flags of the previous showing.
 */
#include "goods/reward_gacha.h"

#include <string>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/popup_params.h"
#include "goods/reward_gacha_one_more.h"
#include "goods/reward_pic.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "ui/tutorial_mgr.h"

namespace ns_reward {
namespace {

// Null when the child or its text is missing; callers check this, so a prefab may leave a label
// out.
engine::text* child_text(const engine::component* in_c, const char* in_name) {
  engine::game_object* obj = in_c->owner()->find_child(in_name);
  return obj ? obj->get_component<engine::text>() : nullptr;
}

void set_child_active(const engine::component* in_c, const char* in_name, bool in_active) {
  if (engine::game_object* obj = in_c->owner()->find_child(in_name)) obj->set_active(in_active);
}

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

bool is_in_battle() { return battle_mgr::instance().in_battle_scene(); }

}  // namespace

// --- reward_item ---------------------------------------------------------------------

void reward_item::awake() {
  if (engine::game_object* graphic = owner()->find_child("obj_graphic"))
    if (auto* btn = graphic->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  // Passes its own index_, so a position given before awake is kept.
  reset(index_);
}

void reward_item::set_taps(bool in_enabled) {
  if (engine::game_object* graphic = owner()->find_child("obj_graphic"))
    if (auto* btn = graphic->get_component<engine::button>()) btn->set_interactable(in_enabled);
}

// Puts the card face down and tappable again. This is the only place that clears did_click_, so a
// card can be turned once per reset.
void reward_item::reset(int in_index) {
  index_ = in_index;
  pic_.clear();
  set_child_active(this, "img_question", true);
  set_child_active(this, "txt_title", false);
  set_taps(true);
  did_click_ = false;
  need_take_reward_ = false;
  ani_state_ = ani_state::IDLE;
  angle_ = 0.0f;
}

// Moves angle_ from one value to the other over HALF_TURN_TIME, then calls in_done. The two halves
// are separate turns so that the face can change at 90 degrees, when the card is seen edge-on.
void reward_item::turn(float in_from, float in_to, std::function<void()> in_done) {
  engine::tween_params params;
  params.duration = HALF_TURN_TIME;
  params.listener = this;
  params.on_complete = std::move(in_done);
  engine::tween_value(owner(), in_from, in_to, params, [this](float in_angle) { angle_ = in_angle; });
}

// Returns false without effect when the card was already turned, which lets the caller skip its
// title change. The take is raised only when the half turn ends, not on the tap.
bool reward_item::set_rotate_first_half(bool in_need_take_reward) {
  if (did_click_) return false;
  did_click_ = true;
  need_take_reward_ = in_need_take_reward;
  ani_state_ = ani_state::FIRST_HALF;
  set_taps(false);
  turn(0.0f, 90.0f, [this] { event_reward_take.dispatch(this, need_take_reward_); });
  return true;
}

// Turns back from 90 to 0 instead of on to 180, so the face is not mirrored.
void reward_item::set_rotate_second_half() {
  ani_state_ = ani_state::SECOND_HALF;
  turn(90.0f, 0.0f, [this] {
    // Set before the event, so listeners find the card at rest.
    ani_state_ = ani_state::IDLE;
    event_rotate_complete.dispatch(this);
  });
}

void reward_item::set_reward(const std::shared_ptr<reward_full_data>& in_result) {
  if (!in_result) return;
  if (engine::text* title = child_text(this, "txt_title")) {
    title->set_text(util_str().str_reward(in_result->get_reward_data().get(), true));
    title->owner()->set_active(true);
  }
  // The prize picture is made non-interactive, so it is for display only.
  pic_.show(this, "pic_obj_transform", in_result->get_reward_data(), true, true,
            [](pic_reward_abstract& in_pic) { in_pic.set_interactable(false); });
  set_child_active(this, "img_question", false);
}

void reward_item::onClick() {
  if (!did_click_) event_click.dispatch(this);
}

// --- reward_gacha --------------------------------------------------------------------

void reward_gacha::init() {
  engine::game_object* parent = owner()->find_child("card_transform");
  // A card that cannot be made leaves its slot in items_ null, which is why users of card() check
  // the result.
  for (int i = 0; i < REWARD_COUNT && parent; ++i) {
    engine::game_object* made = engine::instantiate(reward_item::TEMPLATE, parent);
    reward_item* item = made ? made->get_component<reward_item>() : nullptr;
    if (!item) continue;
    made->set_name("item_" + std::to_string(i));
    item->reset(i);
    items_[static_cast<size_t>(i)] = item;
    listen(item->event_click, this, &reward_gacha::onCardClick);
    listen(item->event_reward_take, this, &reward_gacha::onRewardTake);
    listen(item->event_rotate_complete, this, &reward_gacha::onRotateComplete);
  }
}

bool reward_gacha::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_reward_gacha_one_more::reward_gacha_one_more_mgr::instance().event_refresh, this,
         &reward_gacha::refresh_pick_count);
  return true;
}

bool reward_gacha::set_info(const obj_list& in_obj_list) {
  // Needs one parameter, a stage index of 0 or more. Returning false here or when the pick does
  // not open leaves the cards and flags as they were.
  int32_t stage = -1;
  if (!has_params(in_obj_list, 1) || !read_param(in_obj_list, 0, stage) || stage < 0) return false;
  if (!pick_.open(stage)) return false;
  set_desc("");
  did_show_all_ = false;
  did_raise_hide_ = false;
  remain_close_time_ = -1.0f;
  for (int i = 0; i < REWARD_COUNT; ++i)
    if (reward_item* item = card(i)) item->reset(i);
  // Comes after pick_.open, because the title and the ticket line are built from the pick's
  // counts.
  refresh_pick_count();
  return true;
}

void reward_gacha::set_title(const std::string& in_text) {
  if (engine::text* title = child_text(this, "txt_title")) title->set_text(in_text);
}

void reward_gacha::set_desc(const std::string& in_text) {
  engine::text* desc = child_text(this, "txt_desc");
  if (!desc) return;
  desc->set_text(in_text);
  // An empty text hides the label as well.
  desc->owner()->set_active(!in_text.empty());
}

void reward_gacha::refresh_pick_count() {
  // Once a card has been taken the allowance is left alone, so a ticket refresh in the middle of a
  // pick changes neither the count nor the texts.
  if (pick_.pick_count() != 0) return;
  pick_.refresh_pick_enable_count();
  std::string title = text("REWARD_GACHA_TITLE");
  ns_goods::fill_text(title, "{1}", std::to_string(pick_.pick_enable_count()));
  ns_goods::fill_text(title, "{0}", std::to_string(REWARD_COUNT));
  set_title(title);
  const int32_t tickets = ns_reward_gacha_one_more::reward_gacha_one_more_info_mgr::instance().get_count();
  // The remaining tickets are named only when a second card may be turned.
  set_desc(pick_.pick_enable_count() < 2 ? std::string()
                                         : ns_goods::filled_text(text("REWARD_GACHA_ONE_MORE_REMAIN"),
                                                                 util_mgr::instance().str_num(tickets)));
}

void reward_gacha::onCardClick(reward_item* in_card) {
  // After the last card, a tap on any card that still reports taps closes the popup.
  if (did_show_all_) return onCloseClick();
  int turning = 0;
  for (const auto& item : items_)
    if (item && item->current_ani_state() == reward_item::ani_state::FIRST_HALF) ++turning;
  // Cards in their first half have not reached pick_.take yet, so they are counted on top of the
  // pick count. With 2 allowed, 1 taken and 1 turning, 1 + 1 reaches the limit and a third tap
  // does nothing. Without this, quick taps could start more turns than allowed.
  if (pick_.pick_count() + turning >= pick_.pick_enable_count()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_desc("");
  // Cards count from 0 inside and from 1 on screen: index 0 is shown as 1.
  if (in_card->set_rotate_first_half(true))
    set_title(ns_goods::filled_text(text("REWARD_GACHA_SELECT"), std::to_string(in_card->index() + 1)));
}

void reward_gacha::onRewardTake(reward_item* in_card, bool in_need_take_reward) {
  // The prize is decided here, at the middle of the turn, not by which card was tapped; the card
  // only shows what the pick returns.
  const reward_gacha_pick::result taken = pick_.take(in_need_take_reward);
  switch (taken.state) {
    case reward_gacha_pick::outcome::IGNORED: return;
    // A failed take closes the popup at once, with the card left half turned.
    case reward_gacha_pick::outcome::FAILED: hide(true); return;
    case reward_gacha_pick::outcome::TAKEN:
      in_card->set_reward(taken.taken);
      set_desc(ns_goods::filled_text(text("REWARD_GACHA_DESC"),
                                     "'" + util_str().str_reward(taken.taken->get_reward_data().get(), true) + "'"));
      break;
    // The card turns back without a prize on it.
    case reward_gacha_pick::outcome::TURNED: break;
  }
  in_card->set_rotate_second_half();
}

void reward_gacha::onRotateComplete(reward_item*) {
  // A turn that took nothing neither invites another pick nor starts the closing.
  if (pick_.pick_count() == 0) return;
  if (engine::text* desc = child_text(this, "txt_desc")) desc->owner()->set_active(true);
  if (pick_.pick_count() < pick_.pick_enable_count())
    set_title(text("REWARD_GACHA_TITLE_ONE_MORE"));
  else
    start_closing();
}

void reward_gacha::start_closing() {
  remain_close_time_ = CLOSE_TIME;
  // From here on update may count down, and taps and pointer clicks may close the popup.
  did_show_all_ = true;
}

void reward_gacha::update() {
  // In a battle scene the popup closes a second of game time after the last card.
  if (!did_show_all_ || remain_close_time_ < 0.0f || !is_in_battle()) return;
  remain_close_time_ -= engine::delta_time();
  if (remain_close_time_ <= 0.0f) {
    // A negative time stops the countdown, so later frames do not ask to hide again.
    remain_close_time_ = -1.0f;
    hide(true);
  }
}

void reward_gacha::on_pointer_click(const engine::game_object* in_press_obj, const engine::game_object* in_release_obj) {
  // Clicks reach the base popup only after the last card, so the popup cannot be clicked away
  // before the pick is done.
  if (did_show_all_) popup::on_pointer_click(in_press_obj, in_release_obj);
}

void reward_gacha::show_complete() {
  popup::show_complete();
  if (ns_timer::timer* timers = ns_timer::timer::instance()) {
    // The timer gets a ref instead of the bare pointer, and the cast yields null when the ref is
    // empty; the callback then does nothing.
    const engine::ref<engine::component> self = this;
    timers->start_using_sec(
        ns_timer::timer_enum::AUTO_CHECK_DELAY, AUTO_CHECK_DELAY, true,
        [self](const ns_timer::timer_obj_list&) {
          if (auto* gacha = dynamic_cast<reward_gacha*>(self.get())) gacha->onAutoCheck();
        },
        nullptr, true);
  }
}

// Picks cards for the player when auto battle is on. It goes through onCardClick, so the same
// limit and the same turn apply as for a tap.
void reward_gacha::onAutoCheck() {
  battle_mgr& battle = battle_mgr::instance();
  if (!battle.is_auto_enabled()) return;
  if (ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::NONE})) {
    // During a tutorial auto is set to NEXT_NONE and the choice of card is left to the player.
    battle.set_auto_type(game_enum::NEXT_NONE);
    return;
  }
  engine::random_source& random = engine::logic_random();
  const int first = random.range(0, REWARD_COUNT);
  if (reward_item* item = card(first)) onCardClick(item);
  if (pick_.pick_enable_count() < 2) return;
  // Draws a second card other than the first with no retry: one number fewer is drawn, and results
  // from first upward move up by one. With first 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
  int second = random.range(0, REWARD_COUNT - 1);
  if (second >= first) ++second;
  if (reward_item* item = card(second)) onCardClick(item);
}

bool reward_gacha::hide(bool in_use_tween) {
  // The base result is returned as it is; the event below is sent even when the base returns
  // false.
  const bool hidden = popup::hide(in_use_tween);
  // The battle continues once, however often the popup is asked to hide.
  if (!did_raise_hide_) game_event_mgr::instance().dispatch_reward_card_hide();
  did_raise_hide_ = true;
  return hidden;
}

}  // namespace ns_reward
