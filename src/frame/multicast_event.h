#pragma once
// A multicast event: an ordered list of handlers called in subscription order.
//
// - A handler is either a (listener object, member function) pair, which
//   `subscribe` appends and `unsubscribe` removes by equality of that pair, or a
//   callable owned by the list, which only its `subscription` handle removes.
// - The list is copy-on-write: subscribing or unsubscribing builds a new list and
//   swaps it in whole, so a dispatch walks the list it read first to the end.
//   Handlers added during a dispatch are first called by the next one; handlers
//   removed during a dispatch are still called by that dispatch while their
//   listener lives.
// - A listener that exposes `listener_life()` (a `life_token`, as the listener bases do)
//   is never called once its token has ended, not even by a dispatch already
//   under way when the listener was destroyed. Entries of ended listeners are
//   dropped from the list at its next rebuild.
// - Copying an event copies its current handlers (like a delegate value); the
//   copy has its own list, and subscription handles keep referring to the
//   original. Main thread only.

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Marks whether its owner is still alive. Owners hold one as a member; handlers
// of that owner keep a shared view of the flag and check it before each call.
class life_token {
 public:
  life_token() : alive_(std::make_shared<bool>(true)) {}
  ~life_token() { end(); }
  life_token(const life_token&) = delete;
  life_token& operator=(const life_token&) = delete;

  // Ends the owner's life early (for example when the engine starts
  // destroying a component); later calls are no-ops.
  void end() noexcept { *alive_ = false; }
  bool alive() const noexcept { return *alive_; }
  std::shared_ptr<const bool> state() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

namespace detail_event {

// Implemented by an event's shared list holder so a handle can remove its entry
// without knowing the event's signature.
class event_core_base {
 public:
  virtual ~event_core_base() = default;
  virtual void remove_id(std::uint64_t in_id) = 0;
};

template <class T>
concept has_life = requires(const T& t) {
  { t.listener_life().state() } -> std::convertible_to<std::shared_ptr<const bool>>;
};

}  // namespace detail_event

// Undoes one subscription when it is reset or destroyed. Move-only; outliving
// the event is harmless.
class subscription {
 public:
  subscription() = default;
  subscription(std::weak_ptr<detail_event::event_core_base> in_core, std::uint64_t in_id)
      : core_(std::move(in_core)), id_(in_id) {}
  ~subscription() { reset(); }
  subscription(subscription&& other) noexcept
      : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
  subscription& operator=(subscription&& other) noexcept {
    if (this != &other) {
      reset();
      core_ = std::move(other.core_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  subscription(const subscription&) = delete;
  subscription& operator=(const subscription&) = delete;

  // Removes the entry from its event, if both still exist.
  void reset() {
    if (auto core = core_.lock()) core->remove_id(id_);
    core_.reset();
    id_ = 0;
  }
  bool connected() const { return id_ != 0 && !core_.expired(); }

 private:
  std::weak_ptr<detail_event::event_core_base> core_;
  std::uint64_t id_ = 0;
};

template <class Signature>
class multicast_event;

template <class R, class... Args>
class multicast_event<R(Args...)> {
  // Room for any member function pointer of the Itanium ABI (pointer + adjustment).
  struct method_storage {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
  };
  using thunk_fn = R (*)(void*, const method_storage&, Args...);

  struct entry {
    void* target = nullptr;
    thunk_fn thunk = nullptr;
    method_storage method;
    std::shared_ptr<const bool> alive;  // null: no life check
    std::shared_ptr<void> owned;        // keeps an owned callable alive
    std::uint64_t id = 0;

    bool callable() const { return !alive || *alive; }
    bool same_handler(const entry& o) const {
      return target == o.target && thunk == o.thunk &&
             std::memcmp(method.bytes, o.method.bytes, sizeof method.bytes) == 0;
    }
  };
  using list = std::vector<entry>;

  struct core final : detail_event::event_core_base {
    std::shared_ptr<const list> handlers;
    std::uint64_t next_id = 1;

    // Copy-on-write: a new list without ended listeners, edited by `edit`.
    template <class Edit>
    void rebuild(Edit&& edit) {
      auto next = std::make_shared<list>();
      if (handlers) {
        next->reserve(handlers->size() + 1);
        for (const entry& e : *handlers)
          if (e.callable()) next->push_back(e);
      }
      edit(*next);
      handlers = std::move(next);
    }
    void remove_id(std::uint64_t in_id) override {
      rebuild([in_id](list& l) {
        for (auto it = l.begin(); it != l.end(); ++it)
          if (it->id == in_id) {
            l.erase(it);
            return;
          }
      });
    }
  };

 public:
  multicast_event() = default;
  multicast_event(const multicast_event& other) { copy_from(other); }
  multicast_event& operator=(const multicast_event& other) {
    if (this != &other) copy_from(other);
    return *this;
  }
  multicast_event(multicast_event&&) noexcept = default;
  multicast_event& operator=(multicast_event&&) noexcept = default;

  // Appends the handler (in_obj, in_method); the same pair twice is called twice.
  // A null object is ignored.
  template <class T, class M>
  void subscribe(T* in_obj, M in_method) {
    if (in_obj == nullptr) return;
    add(make_entry(in_obj, in_method));  // no handle: only unsubscribe removes it
  }

  // Removes the last entry equal to (in_obj, in_method); nothing when none is.
  template <class T, class M>
  void unsubscribe(T* in_obj, M in_method) {
    if (in_obj == nullptr || !core_) return;
    const entry key = make_entry(in_obj, in_method);
    core_->rebuild([&key](list& l) {
      for (auto it = l.rbegin(); it != l.rend(); ++it)
        if (it->same_handler(key)) {
          l.erase(std::next(it).base());
          return;
        }
    });
  }

  // Appends (in_obj, in_method) and returns a handle that removes exactly this
  // entry. An empty handle for a null object.
  template <class T, class M>
  [[nodiscard]] subscription connect(T* in_obj, M in_method) {
    if (in_obj == nullptr) return {};
    return handle_of(add(make_entry(in_obj, in_method)));
  }

  // Appends a callable the list owns; only the returned handle removes it.
  template <class F>
  requires std::is_invocable_v<F&, Args...>
  [[nodiscard]] subscription connect(F&& in_fn) {
    using fn_type = std::decay_t<F>;
    auto owned = std::make_shared<fn_type>(std::forward<F>(in_fn));
    entry e;
    e.target = owned.get();
    e.thunk = [](void* t, const method_storage&, Args... a) -> R {
      return static_cast<R>((*static_cast<fn_type*>(t))(static_cast<Args>(a)...));
    };
    e.owned = std::move(owned);
    return handle_of(add(std::move(e)));
  }

  // Calls every handler of the current list in order with the same arguments,
  // ignoring their results. Whether a handler was called: false for an empty
  // list and for one whose listeners have all been destroyed, since callers
  // (the back key, the select screens) decide on whether somebody answered.
  bool dispatch(Args... in_args) const {
    if (!core_ || !core_->handlers || core_->handlers->empty()) return false;
    // Holding the list keeps it (and owned callables) alive even if a handler
    // destroys this event.
    const std::shared_ptr<const list> snapshot = core_->handlers;
    bool called = false;
    for (const entry& e : *snapshot) {
      if (!e.callable()) continue;
      e.thunk(e.target, e.method, in_args...);
      called = true;
    }
    return called;
  }

  // Number of entries whose listener still lives.
  int count() const {
    if (!core_ || !core_->handlers) return 0;
    int n = 0;
    for (const entry& e : *core_->handlers) n += e.callable() ? 1 : 0;
    return n;
  }
  bool empty() const { return count() == 0; }

  // Whether (in_obj, in_method) is subscribed at least once.
  template <class T, class M>
  bool contains(T* in_obj, M in_method) const {
    if (in_obj == nullptr || !core_ || !core_->handlers) return false;
    const entry key = make_entry(in_obj, in_method);
    for (const entry& e : *core_->handlers)
      if (e.callable() && e.same_handler(key)) return true;
    return false;
  }

  void clear() {
    if (core_) core_->handlers.reset();
  }

 private:
  template <class T, class M>
  static entry make_entry(T* in_obj, M in_method) {
    static_assert(std::is_member_function_pointer_v<M>, "handlers are member functions");
    static_assert(sizeof(M) <= sizeof(method_storage::bytes), "unsupported member pointer size");
    static_assert(std::is_invocable_v<M, T*, Args...>, "handler does not take the event's arguments");
    entry e;
    e.target = static_cast<void*>(in_obj);
    std::memcpy(e.method.bytes, &in_method, sizeof(M));
    e.thunk = [](void* t, const method_storage& s, Args... a) -> R {
      M m;
      std::memcpy(&m, s.bytes, sizeof(M));
      return static_cast<R>((static_cast<T*>(t)->*m)(static_cast<Args>(a)...));
    };
    if constexpr (detail_event::has_life<T>) e.alive = in_obj->listener_life().state();
    return e;
  }

  // Appends the entry under a new id and returns the id.
  std::uint64_t add(entry in_entry) {
    if (!core_) core_ = std::make_shared<core>();
    const std::uint64_t id = core_->next_id++;
    in_entry.id = id;
    core_->rebuild([&in_entry](list& l) { l.push_back(std::move(in_entry)); });
    return id;
  }
  subscription handle_of(std::uint64_t in_id) {
    return subscription(std::weak_ptr<detail_event::event_core_base>(core_), in_id);
  }

  void copy_from(const multicast_event& other) {
    core_.reset();
    if (!other.core_ || !other.core_->handlers) return;
    core_ = std::make_shared<core>();
    core_->handlers = other.core_->handlers;
    core_->next_id = other.core_->next_id;
  }

  std::shared_ptr<core> core_;  // created on first subscription
};
