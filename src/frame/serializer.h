#pragma once
// Records to bytes and back with the binary object format. C++ has no
// reflection, so a record passes as its object-model value; the outer layer
// of a save file (a serialised byte array) has its own pair.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf.h"

class serializer {
 public:
  // The object's stream; nullopt for a null object, or when it cannot be
  // written (then logs "Serialize error : " and the reason).
  static std::optional<std::vector<uint8_t>> ObjectToByteArraySerialize(const engine::nrbf::value& obj);
  // The byte array serialised as one object (the outer layer of a save file).
  static std::optional<std::vector<uint8_t>> ObjectToByteArraySerialize(const std::vector<uint8_t>& obj);

  // The byte array one stream holds; nullopt when the bytes are not a stream
  // whose root is a byte array (nothing logged: the outer layer is silent).
  static std::optional<std::vector<uint8_t>> DeserializeByteArray(const std::vector<uint8_t>& byteData);
  // A record of type T (T::from_bytes) from its stream; nullopt for bytes
  // that are not one, logging "Deserialize error : " and the reason.
  template <class T>
  static std::optional<T> Deserialize(const std::vector<uint8_t>& byteData) {
    T record;
    std::string why;
    if (T::from_bytes(byteData, record, why) == 1) return record;
    log_deserialize_error(why);
    return std::nullopt;
  }

  // A record (T::to_bytes) in the settings service's byte form: its bytes
  // inside one serialised byte array; empty when it cannot be made.
  template <class T>
  static std::vector<uint8_t> SerializeRecord(const T& in_record) {
    return ObjectToByteArraySerialize(in_record.to_bytes()).value_or(std::vector<uint8_t>{});
  }
  // A record from that form; nullopt for missing or unreadable bytes.
  template <class T>
  static std::optional<T> DeserializeRecord(const std::vector<uint8_t>& byteData) {
    if (byteData.empty()) return std::nullopt;
    const std::optional<std::vector<uint8_t>> inner = DeserializeByteArray(byteData);
    if (!inner) return std::nullopt;
    return Deserialize<T>(*inner);
  }

  // The last error message logged, for the log service and tests.
  static const std::string& last_error();

 private:
  static void log_deserialize_error(const std::string& in_why);
};
