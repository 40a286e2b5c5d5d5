#include "frame/pool_abstract.h"

#include <iterator>

namespace ns_pool {

void pool_abstract::init() {
    if (!items_) items_.emplace();
}

int pool_abstract::push(pool_item* in_item) {
    if (in_item == nullptr) return 0;
    // A component item dies with its component; a plain item with its object.
    engine::object* life = dynamic_cast<engine::object*>(in_item);
    if (life == nullptr) life = in_item->get_game_obj();
    if (life == nullptr) return 0;
    init();
    items_->push_back(entry{in_item, engine::ref<engine::object>(life)});
    return 1;
}

pool_item* pool_abstract::pop(int in_index) {
    return pop_if([in_index](const pool_item& in_item) { return in_item.is_same_index(in_index); });
}

pool_item* pool_abstract::pop_if(const std::function<bool(const pool_item&)>& in_accept) {
    if (!items_) return nullptr;
    drop_dead();
    for (auto it = items_->rbegin(); it != items_->rend(); ++it) {
        if (!in_accept(*it->item)) continue;
        pool_item* found = it->item;
        items_->erase(std::next(it).base());
        return found;
    }
    return nullptr;
}

pool_item* pool_abstract::pop_last() {
    if (!items_) return nullptr;
    drop_dead();
    if (items_->empty()) return nullptr;
    pool_item* last = items_->back().item;
    items_->pop_back();
    return last;
}

void pool_abstract::dispose() { dispose_items(); }

int pool_abstract::dispose_items() {
    if (!items_) return 0;
    items_.reset();
    return 1;
}

void pool_abstract::drop_dead() {
    std::erase_if(*items_, [](const entry& e) { return !e.life; });
}

}  // namespace ns_pool
