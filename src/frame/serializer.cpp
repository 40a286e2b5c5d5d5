/*
 * Turns object-model values and byte arrays into binary object streams and reads byte arrays back,
 * with nullopt standing for failure. Write failures and unreadable records pass through one helper
 * that logs the message and keeps it for last_error.
 */
#include "frame/serializer.h"

#include "frame/log_mgr.h"

namespace {

std::string& last_error_text() {
  static std::string text;
  return text;
}

void log_error(std::string in_text) {
  log_mgr::instance().log_error("serializer", in_text);
  // The text is moved only after the log call has used it. A later success does not clear it, so
  // last_error may describe an older call.
  last_error_text() = std::move(in_text);
}

}  // namespace

std::optional<std::vector<uint8_t>> serializer::ObjectToByteArraySerialize(const engine::nrbf::value& obj) {
  if (obj.is_null()) return std::nullopt;
  std::vector<uint8_t> bytes;
  if (engine::nrbf::write(obj, bytes) != 1) {
    log_error("Serialize error : the object cannot be written as a binary object stream");
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::vector<uint8_t>> serializer::ObjectToByteArraySerialize(const std::vector<uint8_t>& obj) {
  std::vector<uint8_t> stream;
  if (engine::nrbf::write_byte_array(obj, stream) != 1) {
    log_error("Serialize error : the byte array cannot be written");
    return std::nullopt;
  }
  return stream;
}

std::optional<std::vector<uint8_t>> serializer::DeserializeByteArray(const std::vector<uint8_t>& byteData) {
  std::vector<uint8_t> bytes;
  // No message is kept here, so last_error still shows the previous failure.
  if (engine::nrbf::read_byte_array(byteData.data(), byteData.size(), bytes) != 1) return std::nullopt;
  return bytes;
}

const std::string& serializer::last_error() { return last_error_text(); }

void serializer::log_deserialize_error(const std::string& in_why) { log_error("Deserialize error : " + in_why); }
