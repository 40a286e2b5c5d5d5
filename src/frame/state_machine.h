#pragma once
// The generic state machine every scene brain and the unit brain run on.
//
// `state<O>` is one state of an owner of type O; `state_machine<O>` holds the
// current, previous and global state and performs the enter/exit protocol;
// `state_helper<O>` owns the state objects, registered by a non-negative int
// type, and changes state by type with an optional check of the expected type.
// A new state is already current while its `enter` runs, so an `enter` may
// change state again at once. Main thread only; `update` and `change_state`
// by type allocate nothing.

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "frame/disposable_interface.h"

template <class O>
class state {
 public:
  virtual ~state() = default;
  // Called once when the state becomes current.
  virtual void enter(O* s) = 0;
  // Called on every update while the state is current.
  virtual void execute(O* s, float in_time_elapsed) = 0;
  // Called once when another state replaces it.
  virtual void exit(O* s) = 0;
  // Releases what the state holds; called when its helper is disposed.
  virtual void dispose() = 0;
};

template <class O>
class state_machine {
 public:
  explicit state_machine(O* owner) : owner_(owner) {}

  // Plain fields: writing one calls no `enter` or `exit`.
  state<O>* current_state() const { return current_state_; }
  void set_current_state(state<O>* in_state) { current_state_ = in_state; }
  state<O>* prev_state() const { return prev_state_; }
  void set_prev_state(state<O>* in_state) { prev_state_ = in_state; }
  state<O>* global_state() const { return global_state_; }
  void set_global_state(state<O>* in_state) { global_state_ = in_state; }
  O* owner() const { return owner_; }

  // Executes the global state, then the current one; nothing before the first change.
  void update(float in_time_elapsed) {
    if (global_state_ != nullptr) global_state_->execute(owner_, in_time_elapsed);
    if (current_state_ != nullptr) current_state_->execute(owner_, in_time_elapsed);
  }

  // 1 when changed; 0 when `new_state` is already current. The previous state
  // is only replaced when there was a current one.
  int change_state(state<O>* new_state) {
    if (new_state == current_state_) return 0;
    if (current_state_ != nullptr) {
      prev_state_ = current_state_;
      current_state_->exit(owner_);
    }
    current_state_ = new_state;
    if (new_state != nullptr) new_state->enter(owner_);
    return 1;
  }

  // Changes back to the previous state; nothing when there is none.
  void revert_to_prev_state() {
    if (prev_state_ != nullptr) change_state(prev_state_);
  }

  bool is_in_state(const state<O>* s) const { return s != nullptr && s == current_state_; }

  // Forgets all three states; no `exit` is called.
  int reset() {
    current_state_ = nullptr;
    prev_state_ = nullptr;
    global_state_ = nullptr;
    return 1;
  }

 private:
  O* owner_;
  state<O>* current_state_ = nullptr;
  state<O>* prev_state_ = nullptr;
  state<O>* global_state_ = nullptr;
};

template <class O>
class state_helper : public disposable_interface {
  // The registry, with its keys in registration order (the enumeration order
  // the brains register in) for `get_state_type`'s scan.
  struct registry {
    std::unordered_map<int, std::unique_ptr<state<O>>> by_type;
    std::vector<int> order;
  };

 public:
  explicit state_helper(O* in_obj) { init(in_obj); }

  // A new machine for the owner and an empty registry.
  void init(O* in_obj) {
    state_machine_.emplace(in_obj);
    items_ = std::make_unique<registry>();
  }

  // Registers (and takes) the state under the type. 0 for a negative type, a
  // null state, a missing registry or a type already registered; else 1.
  int add_state(int in_type, std::unique_ptr<state<O>> in_state) {
    if (in_type < 0 || !in_state || !items_) return 0;
    if (items_->by_type.count(in_type) != 0) return 0;
    for (const auto& [type, registered] : items_->by_type)
      if (registered.get() == in_state.get()) return 0;
    items_->by_type.emplace(in_type, std::move(in_state));
    items_->order.push_back(in_type);
    return 1;
  }

  // The registered object; null for an unknown type or a missing registry.
  state<O>* get_state(int in_type) const {
    if (!items_) return nullptr;
    auto it = items_->by_type.find(in_type);
    return it == items_->by_type.end() ? nullptr : it->second.get();
  }

  // The type the object is registered under; -1 for null, unregistered or no registry.
  int get_state_type(const state<O>* in_state) const {
    if (in_state == nullptr || !items_) return -1;
    for (int type : items_->order)
      if (items_->by_type.at(type).get() == in_state) return type;
    return -1;
  }

  // Changes to the state of that type. Refused (0, nothing changes) when the
  // type is negative or the machine gone; when it is already current; when
  // `in_check_current_type` is 1 or more and is not the current type; when no
  // state is registered under it. Otherwise the machine's result.
  int change_state(int in_type, int in_check_current_type = -1) {
    if (in_type < 0 || !state_machine_) return 0;
    if (in_type == current_type_) return 0;
    if (in_check_current_type > 0 && in_check_current_type != current_type_) return 0;
    state<O>* next = get_state(in_type);
    if (next == nullptr) return 0;
    current_type_ = in_type;
    if (enter_listener_) enter_listener_(in_type);
    return state_machine_->change_state(next);
  }

  // Changes to a registered object; no expected-type check.
  int change_state_using_state(state<O>* in_state) {
    if (!state_machine_) return 0;
    const int type = get_state_type(in_state);
    if (type == -1) return 0;
    current_type_ = type;
    // The current state given again only names its type: nothing is entered.
    if (enter_listener_ && in_state != state_machine_->current_state()) enter_listener_(type);
    return state_machine_->change_state(in_state);
  }

  // Told the type of every state about to be entered, before its `enter`
  // (so entries nested in an `enter` follow it); an observer, such as the
  // battle trace. Empty: none.
  void set_enter_listener(std::function<void(int)> in_listener) { enter_listener_ = std::move(in_listener); }

  // 0 when the machine is gone, else one frame of the machine and 1.
  int update(float in_time_elapsed) {
    if (!state_machine_) return 0;
    state_machine_->update(in_time_elapsed);
    return 1;
  }

  // Disposes every state, then the machine; the current state's `exit` is not called.
  void dispose() override {
    dispose_items();
    dispose_state_machine();
  }
  int dispose_items() {
    if (!items_) return 0;
    for (int type : items_->order) items_->by_type.at(type)->dispose();
    items_.reset();
    // The registry owned the states: a machine left pointing at them would
    // run freed objects on its next update.
    if (state_machine_) state_machine_->reset();
    return 1;
  }
  int dispose_state_machine() {
    if (!state_machine_) return 0;
    state_machine_->reset();
    state_machine_.reset();
    return 1;
  }

  ::state_machine<O>* state_machine() const { return state_machine_ ? &*state_machine_ : nullptr; }
  int current_type() const { return current_type_; }
  // The type of the machine's previous state; -1 when there is none.
  int prev_type() const { return get_state_type(prev_state()); }
  state<O>* prev_state() const { return state_machine_ ? state_machine_->prev_state() : nullptr; }
  state<O>* current_state() const { return state_machine_ ? state_machine_->current_state() : nullptr; }

 private:
  // Kept in the helper, not beside it: every frame of its owner runs it.
  // Handed out through const as the pointer it replaced was.
  mutable std::optional<::state_machine<O>> state_machine_;
  std::unique_ptr<registry> items_;
  int current_type_ = -1;
  std::function<void(int)> enter_listener_;
};
