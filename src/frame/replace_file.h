#pragma once
// Writing a file so that a failure never leaves a half-written one behind:
// the bytes go to a temporary file in the same folder (owner read/write
// only), are flushed to disk, and the temporary file is renamed over the
// old one. On any failure the old file, if any, is untouched.
#include <cstdint>
#include <string>
#include <vector>

namespace ns_save_data {

bool replace_file(const std::string& in_path, const std::vector<uint8_t>& in_bytes);

}  // namespace ns_save_data
