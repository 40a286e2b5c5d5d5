#include "frame/pool_abstract.h"

#include <cstddef>

namespace ns_pool {

void pool_abstract::init() {
    if (!items_) items_.emplace();
}

// A component item dies with its component; a plain item with its object.
engine::object* pool_item::life_object() {
    if (auto* self = dynamic_cast<engine::object*>(this)) return self;
    return get_game_obj();
}

int pool_abstract::push(pool_item* in_item) {
    return in_item != nullptr ? push(in_item, in_item->life_object()) : 0;
}

int pool_abstract::push(pool_item* in_item, engine::object* in_life) {
    if (in_item == nullptr || in_life == nullptr) return 0;
    init();
    items_->push_back(entry{in_item, engine::ref<engine::object>(in_life)});
    return 1;
}

pool_item* pool_abstract::pop(int in_index) {
    return pop_if([in_index](const pool_item& in_item) { return in_item.is_same_index(in_index); });
}

// Walks from the newest back; dead entries met on the way are dropped, so a
// lookup costs the distance to what it finds, not the pool's size.
pool_item* pool_abstract::pop_if(const std::function<bool(const pool_item&)>& in_accept) {
    if (!items_) return nullptr;
    for (size_t i = items_->size(); i-- > 0;) {
        entry& e = (*items_)[i];
        if (!e.life) {
            items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!in_accept(*e.item)) continue;
        pool_item* found = e.item;
        items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(i));
        return found;
    }
    return nullptr;
}

pool_item* pool_abstract::pop_last() {
    if (!items_) return nullptr;
    while (!items_->empty() && !items_->back().life) items_->pop_back();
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

}  // namespace ns_pool
