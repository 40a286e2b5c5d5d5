/*
 * Runs one battle card through its loop of cooldown, use and after-use delay. Once built, the card
 * is driven by its timers: update advances them, and their end events either try an automatic use
 * or start the next cooldown. cooltime_type_ names the timer the card waits for and is NONE while
 * the card is passive or inert. A successful use starts only the delay; the end of that delay
 * starts the full cooldown.
 */
#include "items/battle_card.h"

#include <cmath>
#include <utility>

#include "combat/converter_tables.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "items/card_links.h"
#include "items/card_mgr.h"

namespace ns_card::obj {

namespace {
using ns_unit::cooltime_enum;
}  // namespace

// The order matters: add_event needs the timers from init, and refresh needs the ability from
// set_ability. Listening starts before refresh begins the first cooldown.
std::unique_ptr<card> card::make(team_type in_team, card_ptr in_card_info) {
  auto made = std::make_unique<card>(in_team, std::move(in_card_info));
  made->init();
  made->set_ability();
  made->add_event();
  made->refresh();
  return made;
}

card::card(team_type in_team, card_ptr in_card_info) : card_info_(std::move(in_card_info)), team_(in_team) {}

card::~card() {
  if (cooltime_) cooltime_->dispose();
}

void card::init() {
  cooltime_ = std::make_unique<ns_unit::cooltime>();
  cooltime_->init();
}

bool card::add_event() {
  if (!cooltime_ || !CustomCallback::add_event()) return false;
  listen(cooltime_->event_cooltime_end, this, &card::onCooltimeEnd);
  // The opponent's countdown is not shown.
  if (team_ == ns_team::team_enum::MY_TEAM)
    listen(cooltime_->event_cooltime_1sec_passed, this, &card::onCooltime1SecPassed);
  return true;
}

bool card::remove_event() { return CustomCallback::remove_event(); }

bool card::set_ability() {
  if (!card_info_) return false;
  ability_ = card_info_->ability_using_level();
  return true;
}

// With a minimum of 1 s, a 0.5 s ability leaves the card passive but still holding its card and
// ability. A 12 s ability makes it active, unless no cooldown type is found for it; then the card
// turns inert and lets go of both.
bool card::refresh() {
  if (!is_active_type()) {
    is_active_card_ = false;
    cooltime_reset();
    return true;
  }
  is_active_card_ = true;
  if (cooltime_add()) return true;
  make_inert();
  return false;
}

// With the held card gone, card_index and inventory_index answer -1 from here on.
void card::make_inert() {
  is_active_card_ = false;
  card_info_.reset();
  ability_.reset();
  use_count_ = 0;
  cooltime_reset();
}

bool card::reset() {
  make_inert();
  return true;
}

void card::cooltime_reset() {
  cooltime_type_ = cooltime_enum::NONE;
  if (cooltime_) cooltime_->reset();
}

bool card::cooltime_add() { return ability_ && cooltime_add(ability_->cooltime()); }

bool card::cooltime_add(float in_seconds) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(in_seconds >= cooltime_enum::ACTIVE_COOLTIME_MIN) || !ability_ || !cooltime_) return false;
  const int32_t type = converter_cooltime_ability_mgr::instance().get_cooltime_type(ability_->index());
  if (type < 0) return false;
  const auto typed = static_cast<cooltime_type>(type);
  if (cooltime_->add_item(typed, in_seconds, false, true, true, true) < 0) return false;
  // Set only after the timer was accepted, so a failed start keeps the earlier type.
  cooltime_type_ = typed;
  dispatch_cooltime_set(in_seconds);
  return true;
}

// Runs under its own type and leaves cooltime_type_ alone, so the card still knows which cooldown
// to wait for.
bool card::add_delay_cooltime() {
  return cooltime_ &&
         cooltime_->add_item(cooltime_enum::DELAY_AFTER_USE, DELAY_AFTER_USE, false, true, false, true) >= 0;
}

std::vector<int32_t> card::remove_cooltime(cooltime_type in_type) {
  return cooltime_ ? cooltime_->remove_item(in_type) : std::vector<int32_t>{};
}

bool card::update(float) {
  if (!card_info_ || !cooltime_ || !is_active_card_) return false;
  return cooltime_->update(game_mgr::instance().time_elapsed(), false);
}

// A type that is set but has no timer means the cooldown was started and has run out.
bool card::is_ready_to_use() const {
  return card_info_ && ability_ && cooltime_ && cooltime_type_ != cooltime_enum::NONE &&
         !cooltime_->is_exist(cooltime_type_) && !is_delay_ing();
}

// With in_is_check_auto the use goes ahead only for an automatic card; without it that test is
// skipped. After a failed use the short retry runs under the card's normal cooldown type, so its
// end comes back here through onCooltimeEnd. The retry time must not fall below
// ACTIVE_COOLTIME_MIN, or cooltime_add refuses it.
bool card::check_use_skill(bool in_is_check_auto) {
  if (!is_active_card_ || !ability_ || ability_->index() == ns_ability::ability_enum::NONE) return false;
  if (in_is_check_auto && !is_skill_auto()) return false;
  if (!is_ready_to_use()) return false;
  if (use_skill()) return true;
  // The hand shows one second and an automatic card tries again when it ends.
  cooltime_add(RETRY_AFTER_FAIL);
  return false;
}

bool card::use_skill() {
  if (!is_ready_to_use()) return false;
  const auto& use = card_links::instance().use_ability_using_card;
  // A missing link or a refused ability leaves the count and the timers untouched.
  if (!use || !use(*ability_, static_cast<int32_t>(team_))) return false;
  ++use_count_;
  if (inventory_index() >= 0) card_mgr::instance().dispatch_skill_use(inventory_index());
  add_delay_cooltime();
  return true;
}

bool card::dispatch_cooltime_set(float in_seconds) const {
  if (team_ == ns_team::team_enum::ENEMY_TEAM || !(in_seconds >= 0.0f)) return false;
  // Rounded up, so 2.3 s left shows as 3 and 0 appears only at the end.
  const auto whole = static_cast<int32_t>(std::ceil(in_seconds));
  if (inventory_index() >= 0) card_mgr::instance().dispatch_cooltime_set(inventory_index(), whole);
  return true;
}

void card::onCooltimeEnd(cooltime_type in_type, int32_t, const logic::enums::obj_list&) {
  // An inert or passive card has the type NONE as well, so without this test such an event would
  // match it below.
  if (in_type == cooltime_enum::NONE) return;
  if (in_type == cooltime_type_) {
    // Sent before the use is tried: if the use fails, the retry's one second replaces this zero
    // instead of being overwritten by it.
    dispatch_cooltime_set(0.0f);
    check_use_skill(true);
  } else if (in_type == cooltime_enum::DELAY_AFTER_USE) {
    cooltime_add();
  }
}

void card::onCooltime1SecPassed(cooltime_type in_type, float in_remaining, int32_t) {
  // Ticks of the after-use delay have another type and are not shown as cooldown.
  if (in_type == cooltime_type_) dispatch_cooltime_set(in_remaining);
}

int32_t card::card_index() const { return card_info_ ? static_cast<int32_t>(card_info_->card_index()) : -1; }
int32_t card::inventory_index() const { return card_info_ ? card_info_->inventory_index() : -1; }

// Looks at the cooldown alone; unlike is_ready_to_use it can be true during the after-use delay.
bool card::is_cooltime_ok() const {
  return cooltime_type_ != cooltime_enum::NONE && cooltime_ && !cooltime_->is_exist(cooltime_type_);
}

bool card::is_delay_ing() const { return cooltime_ && cooltime_->is_exist(cooltime_enum::DELAY_AFTER_USE); }

float card::remain_cooltime() const {
  if (cooltime_type_ == cooltime_enum::NONE) return -1.0f;
  return cooltime_ ? cooltime_->remain_time(cooltime_type_) : 0.0f;
}

float card::default_cooltime() const { return ability_ ? ability_->cooltime() : -1.0f; }

bool card::is_active_type() const { return ability_ && ability_->cooltime() >= cooltime_enum::ACTIVE_COOLTIME_MIN; }

// The opponent's cards are always automatic, whatever the player's control setting.
bool card::is_skill_auto() const {
  return team_ == ns_team::team_enum::ENEMY_TEAM || game_info_mgr::instance().is_skill_control_auto();
}

}  // namespace ns_card::obj
