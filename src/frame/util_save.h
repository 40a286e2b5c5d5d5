#pragma once
// The file side of the save registry: where a type's file lives, and writing
// and reading one type's file through its provider.
//
// A file holds one serialised byte array whose bytes are the provider's own
// serialised record. Writes never leave a half-written file behind: the bytes
// go to a temporary file in the same folder (owner read/write only, since
// the record holds the uid), are flushed to disk, and the temporary file is
// renamed over the old one. Reads take at most MAX_FILE_SIZE bytes; anything
// missing, larger, truncated or unreadable loads as false, silently.
#include <cstddef>
#include <string>

#include "frame/save_data_enum.h"

namespace ns_save_data {

class util_save {
 public:
  static constexpr const char* TAG = "save_data.util_save";
  static constexpr const char* PATH_FORMAT = "{0}/save_data_{1}.dat";
  // Larger files are not ours (the settings file is well under a kilobyte).
  static constexpr size_t MAX_FILE_SIZE = 1u << 20;

  // The application's data folder (this client is not a phone build, which
  // would use the persistent data folder).
  std::string get_base_path() const;
  // The file of a type; "" when the type has no name or there is no base folder.
  std::string get_path(save_data_enum::type in_type) const;
  // Writes the type's file from its provider's record. False without a path,
  // provider or record, when the file would be larger than MAX_FILE_SIZE
  // (said in one log line), or when any step of the write fails (the old
  // file, if any, is then untouched; the first failure of a run of them is
  // said in one log line, the next success in another). A settings file
  // that holds another uid, or does not read, is first kept beside the new
  // one as "{path}.kept-N" (said in one line); when that fails, nothing is
  // written.
  bool save(save_data_enum::type in_type) const;
  // The last write failed (a full disk, a folder in the temporary file's place).
  bool is_failing() const { return failing_; }
  // Reads the type's file into its provider. False without provider or path,
  // for a missing or unreadable file, or when the provider refuses the record.
  bool load(save_data_enum::type in_type) const;
  // The last load found its file there but damaged (its values not used),
  // so that what follows from the defaults can name it.
  bool was_damaged() const { return damaged_; }
  // save of every registered type in order; true when one is registered.
  bool save_all() const;
  // load of every registered type but the given one, saving the ones whose
  // load failed; true when at least one load succeeded.
  bool load_all(save_data_enum::type in_except_type) const;

 private:
  mutable bool failing_ = false;
  mutable bool damaged_ = false;
};

}  // namespace ns_save_data
