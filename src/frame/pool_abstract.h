#pragma once
// Base of the object pools (units, buffs, sub-weapons): hidden objects kept
// for reuse by kind. The owner hides a finished object and `push`es it; to
// show an object of a kind it first asks `pop(kind)` and only when that
// gives nothing makes a new one through its factory.
//
// The pool does not own its items: an item is a component (or lives exactly
// as long as its game object), and the engine owns both. An item whose
// object has been destroyed meanwhile (a scene switch, say) is never handed
// out: lookups drop such entries without touching them. `dispose` forgets the
// items without destroying them. No size limit. Main thread only.

#include <functional>
#include <optional>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/disposable_interface.h"

namespace ns_pool {

class pool_item {
public:
    virtual ~pool_item() = default;
    // Whether the item is of the given kind (a buff index, a unit index, ...).
    virtual bool is_same_index(int in_index) const = 0;
    // The engine object the item shows itself with.
    virtual engine::game_object* get_game_obj() const = 0;
    // The engine object the item lives exactly as long as: itself when it is
    // a component, else its game object; null when neither. Found by a cast
    // here; an item that knows it answers at once (it is pooled every use).
    virtual engine::object* life_object();
};

class pool_abstract : public disposable_interface {
public:
    ~pool_abstract() override = default;
    pool_abstract(const pool_abstract&) = delete;
    pool_abstract& operator=(const pool_abstract&) = delete;

    // Makes an empty list when there is none.
    void init();
    // Appends the item (newest last). 0 for a null item, or for an item that
    // is neither an engine object nor has a game object (its life could not
    // be followed); 1 otherwise.
    int push(pool_item* in_item);
    // The same for an item whose life object the caller already knows (itself
    // when it is a component): no cast to find it.
    int push(pool_item* in_item, engine::object* in_life);
    // Takes out the newest live item of the kind; null when there is none.
    pool_item* pop(int in_index);
    // Takes out the newest live item the test accepts; null when there is none.
    pool_item* pop_if(const std::function<bool(const pool_item&)>& in_accept);
    // Takes out the newest live item of any kind; null when there is none.
    pool_item* pop_last();
    // Forgets the list (the objects stay); a later push starts a new one.
    void dispose() override;
    // As dispose: 0 when there was no list, else 1.
    int dispose_items();

protected:
    pool_abstract() { init(); }

private:
    struct entry {
        pool_item* item = nullptr;
        engine::ref<engine::object> life;  // the item itself, or its game object
    };

    std::optional<std::vector<entry>> items_;
};

}  // namespace ns_pool
