#pragma once
// The store both story sets are: the seen comics and the owned notes. It
// lives in memory and on the game server: replaced by the server's list at
// every login and after a refused add, growing by push_data in between.
// Its save asks the save registry for the store's record type, which
// writes nothing to the device; its record is the fixed-schema list of the
// held indexes in arrival order.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/int32_list_record.h"
#include "frame/save_data_enum.h"
#include "frame/save_data_interface.h"
#include "frame/save_data_mgr.h"
#include "stories/owned_set.h"

namespace ns_story {

template <class Index>
class owned_store : public ns_save_data::save_data_interface {
 public:
  using index = Index;

  owned_store(const owned_store&) = delete;
  owned_store& operator=(const owned_store&) = delete;

  bool is_exist(Index in_index) const { return items_.is_exist(in_index); }
  // Holds one more index. False, nothing done, for a negative index or one
  // already held. Otherwise adds it, saves when asked and reports it to the
  // server when asked (a player without a uid reports nothing). True.
  bool push_data(Index in_index, bool in_need_save, bool in_is_send_server) {
    if (!items_.add(in_index)) return false;
    if (in_need_save) save();
    if (in_is_send_server) send_add(in_index);
    return true;
  }
  // Empties the set and asks for a save. True.
  bool reset() override {
    items_.clear();
    save();
    return true;
  }
  const std::vector<Index>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }

  std::vector<uint8_t> save_to_data() override {
    std::vector<uint8_t> bytes;
    if (ns_save_data::int32_list_record::to_bytes(record_class_, items_.numbers(), bytes) != 1) return {};
    return bytes;
  }
  // False, nothing changed, for bytes that do not hold a whole record of
  // this store (negative numbers refused).
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override {
    std::vector<int32_t> numbers;
    std::string why;
    if (ns_save_data::int32_list_record::from_bytes(record_class_, is_held_number, in_bytes, numbers, why) != 1)
      return false;
    items_.assign(numbers);
    return true;
  }
  bool save() override { return ns_save_data::save_data_mgr::instance().save(save_type_); }

 protected:
  owned_store(std::string_view in_record_class, ns_save_data::save_data_enum::type in_save_type)
      : record_class_(in_record_class), save_type_(in_save_type) {}
  ~owned_store() override = default;

  // Reports a newly held index to the server.
  virtual void send_add(Index in_index) = 0;

 private:
  static bool is_held_number(int32_t in_number) { return in_number >= 0; }

  std::string_view record_class_;
  ns_save_data::save_data_enum::type save_type_;
  owned_set<Index> items_;
};

}  // namespace ns_story
