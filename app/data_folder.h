#pragma once
// The folder a client keeps its settings file in (--data-dir): made when
// missing, checked writable before anything starts, and held by one client
// at a time, so a second client on it cannot silently overwrite the first
// one's settings. The hold is a lock on a file in the folder, which the
// system drops when the process ends, however it ends.
#include <string>

namespace client {

class data_folder {
 public:
  data_folder() = default;
  data_folder(const data_folder&) = delete;
  data_folder& operator=(const data_folder&) = delete;
  ~data_folder();

  // Empty when the folder is made (if needed), writable and now held by
  // this object; else one line saying why it cannot be used.
  std::string claim(const std::string& in_dir);

  static constexpr const char* LOCK_NAME = ".client.lock";

 private:
  int fd_ = -1;
};

}  // namespace client
