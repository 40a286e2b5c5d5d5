/*
 * Tracks a unit's buffs in items_, the icons that have arrived, and pending_, the requests still
 * waiting for one. show_buff updates whichever entry exists; otherwise init_buff takes an icon
 * from the pool or asks the factory, whose callback onMakeComplete moves the request into items_.
 * Leaving runs through the icon's event_hide, which brings it to onHide and back to the pool.
 */
#include "units/buff_list.h"

#include <algorithm>

#include "engine/game_object.h"
#include "units/buff_pool.h"
#include "units/unit.h"

namespace ns_buff {

buff_list::~buff_list() { dispose(); }

void buff_list::init() {
  if (factory_) return;
  // A load can complete after the list is gone, so the callback reads the captured life state
  // before it touches the list.
  factory_ = std::make_unique<buff_factory>([this, alive = life_.state()](buff_abstract* in_icon) {
    if (*alive) onMakeComplete(in_icon);
  });
}

std::vector<buff_list::entry>::iterator buff_list::find(int32_t in_buff_index) {
  return std::find_if(items_.begin(), items_.end(), [&](const entry& e) { return e.first == in_buff_index; });
}

std::vector<buff_list::entry>::const_iterator buff_list::find(int32_t in_buff_index) const {
  return std::find_if(items_.begin(), items_.end(), [&](const entry& e) { return e.first == in_buff_index; });
}

std::vector<std::pair<int32_t, float>>::iterator buff_list::find_pending(int32_t in_buff_index) {
  return std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == in_buff_index; });
}

bool buff_list::show_buff(int32_t in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (in_buff_index < 0 || in_unit == nullptr) return false;
  if (buff_abstract* icon = get_buff(in_buff_index)) {
    icon->set_ratio(in_ratio);
    if (icon->is_visible())
      icon->show_if_hiding();
    else
      icon->show();
    return true;
  }
  if (auto p = find_pending(in_buff_index); p != pending_.end()) {
    p->second = in_ratio;
    return true;
  }
  return init_buff(in_buff_index, in_unit, in_ratio);
}

bool buff_list::init_buff(int32_t in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (!factory_ || in_unit == nullptr) return false;
  const auto& row_of = ns_unit::unit_view_links::instance().buff_row;
  const std::optional<buff_abstract::row> found = row_of ? row_of(in_buff_index) : std::nullopt;
  if (!found || found->show_pos < 0) return false;
  if (buff_abstract* icon = pop(in_buff_index)) {
    // A pooled icon may last have belonged to another unit, so it gets its new parent and place
    // before it is shown.
    icon->owner()->set_parent(in_unit->owner(), false);
    buff_factory::set_pos(icon, in_unit, found->show_pos);
    icon->show();
    icon->set_ratio(in_ratio);
    add_buff(icon);
    return true;
  }
  // The buff is recorded whether or not its icon comes: target finding reads
  // the record, and a missing asset, a headless run or another unit's load
  // of the same icon must not change a battle.
  factory_->make(in_buff_index, in_unit, in_ratio);
  // onMakeComplete looks the index up here, so the completion has to come after this entry exists.
  pending_.emplace_back(in_buff_index, in_ratio);
  return true;
}

bool buff_list::hide_buff(int32_t in_buff_index) {
  if (in_buff_index < 0) return false;
  // A request has no icon to animate; erasing it is what later makes onMakeComplete pool the icon
  // instead of adding it.
  if (auto p = find_pending(in_buff_index); p != pending_.end()) {
    pending_.erase(p);
    return true;
  }
  buff_abstract* icon = get_buff(in_buff_index);
  if (icon == nullptr) return false;
  // The icon stays in items_ until its event_hide reaches onHide, so get_buff still returns it
  // while "hide" plays.
  icon->hide(true, true);
  return true;
}

buff_abstract* buff_list::get_buff(int32_t in_buff_index) const {
  auto it = find(in_buff_index);
  return it != items_.end() ? it->second.get() : nullptr;
}

bool buff_list::has_buff(int32_t in_buff_index) const {
  if (get_buff(in_buff_index) != nullptr) return true;
  return std::any_of(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == in_buff_index; });
}

// Cancels requests too, but the result tells only whether there were icons to take off.
bool buff_list::reset() {
  pending_.clear();
  if (items_.empty()) return false;
  // Taken into a local first, so nothing called on an icon below can disturb the list being
  // walked.
  const std::vector<entry> taken = std::move(items_);
  items_.clear();
  for (const entry& e : taken)
    if (buff_abstract* icon = e.second.get()) {
      icon->hide_internal(false);
      push(icon);
    }
  return true;
}

void buff_list::add_buff(buff_abstract* in_icon) {
  if (in_icon == nullptr) return;
  in_icon->event_hide.subscribe(this, &buff_list::onHide);
  const int32_t index = in_icon->buff_index();
  if (auto it = find(index); it != items_.end())
    it->second = in_icon;
  else
    items_.emplace_back(index, in_icon);
}

void buff_list::remove_buff(int32_t in_buff_index) {
  if (auto it = find(in_buff_index); it != items_.end()) items_.erase(it);
}

bool buff_list::push(buff_abstract* in_icon) {
  if (in_icon == nullptr) return false;
  // The next list to take the icon subscribes itself; a subscription left here would bring this
  // list another unit's hides.
  in_icon->event_hide.unsubscribe(this, &buff_list::onHide);
  return buff_pool::instance().push(in_icon) == 1;
}

buff_abstract* buff_list::pop(int32_t in_buff_index) {
  return dynamic_cast<buff_abstract*>(buff_pool::instance().pop(in_buff_index));
}

void buff_list::onMakeComplete(buff_abstract* in_icon) {
  if (in_icon == nullptr) return;
  auto p = find_pending(in_icon->buff_index());
  if (p == pending_.end()) {
    // Hidden or reset while it loaded: it never joins the unit.
    in_icon->hide_internal(false);
    // Goes straight to the pool, as this list has not subscribed to the icon yet.
    buff_pool::instance().push(in_icon);
    return;
  }
  // The latest ratio wins: shows at 0.3 and then 0.5 during one load end at 0.5. It is copied
  // because the erase invalidates p.
  const float ratio = p->second;
  pending_.erase(p);
  in_icon->show();
  in_icon->set_ratio(ratio);
  add_buff(in_icon);
}

void buff_list::onHide(buff_abstract* in_icon) {
  if (in_icon == nullptr) return;
  remove_buff(in_icon->buff_index());
  push(in_icon);
}

// Life ends first, so a late load is ignored; the icons then lose their handlers into this list
// before it goes.
void buff_list::dispose() {
  life_.end();
  for (const entry& e : items_)
    if (buff_abstract* icon = e.second.get()) icon->event_hide.unsubscribe(this, &buff_list::onHide);
  if (factory_) factory_->dispose();
  factory_.reset();
}

}  // namespace ns_buff
