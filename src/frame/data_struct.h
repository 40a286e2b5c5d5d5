#pragma once
// The program's map: a hash map that also keeps its keys in the order each was
// first added since it was last absent, so every walk over a map is stable.
//
// Values are plain values (numbers, bools, enumerations, texts) or objects held
// by reference (pointers, shared pointers: anything comparable with nullptr).
// With object values a null value is refused and removing an absent key
// answers 0; with plain values removing an absent key answers 1. An absent key
// reads as the value type's default. Main thread only.

#include <concepts>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

// The key type's own hash and equality (texts compare by content).
template <class K>
struct data_struct_default_comparer {
  std::size_t operator()(const K& in_key) const { return std::hash<K>{}(in_key); }
  bool operator()(const K& a, const K& b) const { return a == b; }
};

// Object values: the kind of value a map holds by reference and may be null.
template <class V>
concept data_struct_object_value = requires(const V& v) {
  { v == nullptr } -> std::convertible_to<bool>;
};

// `Comparer` gives both the hash (one argument) and the equality (two).
template <class K, class V, class Comparer = data_struct_default_comparer<K>>
class data_struct {
  struct hasher {
    Comparer c;
    std::size_t operator()(const K& k) const { return c(k); }
  };
  struct equal {
    Comparer c;
    bool operator()(const K& a, const K& b) const { return c(a, b); }
  };

 public:
  static constexpr bool holds_objects = data_struct_object_value<V>;

  data_struct() { init(Comparer{}); }
  explicit data_struct(const Comparer& in_comparer) { init(in_comparer); }

  // Stores the value, replacing an existing one in place (the key keeps its
  // position); a new key goes to the end. 1 when stored; 0 for a null object value.
  int add(const K& in_key, V in_item) {
    if constexpr (holds_objects) {
      if (in_item == nullptr) return 0;
    }
    auto [it, inserted] = items_.try_emplace(in_key, std::move(in_item));
    if (inserted)
      index_list_.push_back(in_key);
    else
      it->second = std::move(in_item);
    return 1;
  }

  // Takes the key out of the map and the key list; the keys behind it keep
  // their order. Object values: 0 when the key is absent. Plain values: always 1.
  int remove(const K& in_key) {
    auto it = items_.find(in_key);
    if (it == items_.end()) return holds_objects ? 0 : 1;
    items_.erase(it);
    const equal eq{comparer_};
    for (auto k = index_list_.begin(); k != index_list_.end(); ++k)
      if (eq(*k, in_key)) {
        index_list_.erase(k);
        break;
      }
    return 1;
  }

  // The value under the key; the value type's default when absent.
  V get_item(const K& in_key) const {
    auto it = items_.find(in_key);
    return it == items_.end() ? V{} : it->second;
  }

  // The stored value itself, without a copy; null when the key is absent.
  // For hot reads of object values, whose copies cost a reference count.
  const V* find_item(const K& in_key) const {
    auto it = items_.find(in_key);
    return it == items_.end() ? nullptr : &it->second;
  }

  // The value of the key at that position of the key list; the default for a
  // negative position or one at or beyond `count`.
  V get_item_using_list_index(int in_index) const {
    if (in_index < 0 || in_index >= count()) return V{};
    return get_item(index_list_[static_cast<std::size_t>(in_index)]);
  }

  bool has_item(const K& in_key) const { return items_.find(in_key) != items_.end(); }
  int count() const { return static_cast<int>(index_list_.size()); }
  // The live key list in order; walk it, never change it.
  const std::vector<K>& index_list() const { return index_list_; }

  // Removes every entry; the key list stays the same (now empty) list. Returns 1.
  int reset() {
    items_.clear();
    index_list_.clear();
    return 1;
  }

 private:
  void init(const Comparer& in_comparer) {
    comparer_ = in_comparer;
    items_ = std::unordered_map<K, V, hasher, equal>(0, hasher{in_comparer}, equal{in_comparer});
  }

  Comparer comparer_{};
  std::unordered_map<K, V, hasher, equal> items_;
  std::vector<K> index_list_;
};
