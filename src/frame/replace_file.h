#pragma once
// Writing a file so that a failure never leaves a half-written one behind:
// the bytes go to a temporary file in the same folder (owner read/write
// only), are flushed to disk, and the temporary file is renamed over the
// old one. On any failure the old file, if any, is untouched.
#include <cstdint>
#include <string>
#include <vector>

namespace ns_save_data {

// `out_why`, when given, gets the failed step and the system's reason.
bool replace_file(const std::string& in_path, const std::vector<uint8_t>& in_bytes, std::string* out_why = nullptr);

}  // namespace ns_save_data
