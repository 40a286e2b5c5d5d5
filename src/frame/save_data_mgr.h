#pragma once
// ns_save_data::save_data_mgr: the save registry, the one entry point for
// saving and loading by save type. Created on first use with the settings
// and session state registered as the provider of GAME; every other type has
// no provider and no file, so its save and load answer false and touch nothing.
// Main thread only.
#include <vector>

#include "frame/data_struct.h"
#include "frame/save_data_enum.h"
#include "frame/save_data_interface.h"
#include "frame/util_save.h"

namespace ns_save_data {

class save_data_mgr {
 public:
  static save_data_mgr& instance();

  save_data_mgr(const save_data_mgr&) = delete;
  save_data_mgr& operator=(const save_data_mgr&) = delete;

  // Registers a provider (not owned; it must outlive the registry). False
  // for a null provider; an existing type's provider is replaced in place.
  bool init_item(save_data_enum::type in_type, save_data_interface* in_item);
  // GAME: the file utility's save / load of GAME; any other type: false.
  bool save(save_data_enum::type in_type);
  bool save_client(save_data_enum::type in_type);
  // Writes GAME now when a delayed write of it is pending (the settings
  // state waits 0.5 s after the last change), so that quitting loses nothing;
  // the pending write is then dropped. False when none was pending or the
  // write failed.
  bool complete_pending_save();
  bool load_client(save_data_enum::type in_type);
  // Kept for the callers that name them; they do nothing.
  bool save_all_client() { return false; }
  bool load_all_client(save_data_enum::type /*in_except_type*/) { return false; }

  // The provider of a type; null for NONE or an unregistered type.
  save_data_interface* get_item(save_data_enum::type in_type) const;
  // The provider at a position of the registration order; null outside it.
  save_data_interface* get_item_using_index(int in_index) const;
  const std::vector<save_data_enum::type>& index_list() const { return items_.index_list(); }
  const util_save& file_utility() const { return util_save_; }

 private:
  save_data_mgr();

  data_struct<save_data_enum::type, save_data_interface*> items_;
  util_save util_save_;
};

}  // namespace ns_save_data
