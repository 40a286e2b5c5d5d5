#pragma once
// Small value pairs used by rewards, costs, inventories and selection lists.

#include <cstdint>

#include "frame/encrypt_obj.h"

// A minimum and a maximum; no check that min is not above max.
template <class T>
class minmax_data {
 public:
  minmax_data() = default;
  minmax_data(T in_min, T in_max) : min_(in_min), max_(in_max) {}

  T min() const { return min_; }
  void set_min(T in_value) { min_ = in_value; }
  T max() const { return max_; }
  void set_max(T in_value) { max_ = in_value; }

 private:
  T min_{};
  T max_{};
};

// A kind and a protected count (1 when made without arguments).
template <class T>
class type_count_data {
 public:
  type_count_data() = default;
  type_count_data(T in_type, int32_t in_count) : type_(in_type), count_e_(in_count) {}

  T type() const { return type_; }
  void set_type(T in_type) { type_ = in_type; }
  // 0 once the holder has been found tampered with.
  int32_t count() const { return count_e_.get_value(); }
  // Refused (the count keeps reading 0) while the holder reads as tampered.
  void set_count(int32_t in_count) { count_e_.set_value(in_count, true); }

 private:
  T type_{};
  encrypt_obj_int count_e_{1, encrypt_obj_enum::BASE64};
};

// A kind and an index, both -1 until set.
class type_index_data {
 public:
  type_index_data() = default;
  type_index_data(int32_t in_type, int32_t in_index) : type_(in_type), index_(in_index) {}

  int32_t type() const { return type_; }
  void set_type(int32_t in_type) { type_ = in_type; }
  int32_t index() const { return index_; }
  void set_index(int32_t in_index) { index_ = in_index; }

 private:
  int32_t type_ = -1;
  int32_t index_ = -1;
};
