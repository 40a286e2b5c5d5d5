#pragma once
// ns_tutorial::tutorial_info_mgr: the player's finished tutorials, one set of
// tutorial indexes in recording order. It lives in memory and on the game
// server: it is read again at every login and after a refused report, only
// grows in between, and is never written to the device (its save asks the
// save registry for the type TUTORIAL, which has no file).
//
// A single instance created on first use. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/data_struct.h"
#include "frame/save_data_interface.h"
#include "ui/tutorial_enum.h"

namespace ns_tutorial {

// Keys compare and hash by their number.
struct tutorial_index_comparer {
  std::size_t operator()(tutorial_enum::index in_index) const { return static_cast<std::size_t>(in_index); }
  bool operator()(tutorial_enum::index a, tutorial_enum::index b) const {
    return static_cast<int32_t>(a) == static_cast<int32_t>(b);
  }
};

class tutorial_info_mgr final : public ns_save_data::save_data_interface {
 public:
  using index = tutorial_enum::index;
  using item_map = data_struct<index, bool, tutorial_index_comparer>;

  // The stored record: the finished indexes in recording order, written as a
  // class "ns_tutorial.tutorial_info_mgr+saved_data" with one int32 array
  // member "items".
  struct saved_data {
    static constexpr const char* CLASS_NAME = "ns_tutorial.tutorial_info_mgr+saved_data";
    item_map items;

    // 1 and the stream; 0 when it cannot be written.
    int to_bytes(std::vector<uint8_t>& out_bytes) const;
    // 1 when the bytes hold a whole record; 0 otherwise (`out_why` says why,
    // `out_record` unchanged). Numbers outside the tutorials are refused.
    static int from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out_record, std::string& out_why);
  };

  static tutorial_info_mgr& instance();
  tutorial_info_mgr() = default;
  tutorial_info_mgr(const tutorial_info_mgr&) = delete;
  tutorial_info_mgr& operator=(const tutorial_info_mgr&) = delete;

  // Records a tutorial as finished. False, nothing done, for NONE, for a
  // number outside the tutorials, or when already recorded. Otherwise adds
  // it; `in_need_save` asks for a save, `in_is_send_server` reports it with
  // "tuto_add_req". True.
  bool push_data(index in_index, bool in_need_save, bool in_is_send_server);
  // Whether the tutorial is recorded; false for NONE.
  bool is_exist(index in_index) const;
  // Empties the set and asks for a save. True.
  bool reset() override;
  // The recorded indexes in recording order.
  const std::vector<index>& index_list() const { return items_.index_list(); }

  // save_data_interface: the record as bytes, a record applied, a save.
  std::vector<uint8_t> save_to_data() override;
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  // Asks the save registry to save TUTORIAL (which writes nothing).
  bool save() override;

 private:
  item_map items_;
};

}  // namespace ns_tutorial
