#pragma once
// Protected value holders: a value kept twice, each copy with its encoded
// text, so a read costs a compare instead of a decode. When the two copies
// disagree (or a stored text is not base64) the holder counts as tampered with
// ("invalid"): it reads as the zero of its type and refuses changes made with
// the check on, and add and sub, until a set with the check off. The texts
// stay what files hold; a set only marks them stale and the first look at
// them writes them, since most values are set many times and never saved.

#include <cstdint>
#include <string>
#include <variant>
#include <string_view>
#include <type_traits>

class encrypt_obj_enum {
 public:
  enum encrypt_type : int32_t { BASE64 = 0, STRONG = 1 };
};

class encrypt_helper_interface {
 public:
  virtual ~encrypt_helper_interface() = default;
  virtual std::string encrypt(const std::string& in_str) const = 0;
  virtual std::string decrypt(const std::string& in_str) const = 0;
  // `encrypt` into `io_out`, reusing its storage.
  virtual void encrypt_into(std::string_view in_str, std::string& io_out) const = 0;
};

// Appends a fixed 8-character suffix before encoding, so the stored text is not
// the plain encoding of the value; cuts 8 characters off after decoding.
class encrypt_helper_base64 final : public encrypt_helper_interface {
 public:
  static constexpr const char* STR_ADD = "q7Vx#2mK";
  static constexpr size_t STR_ADD_LENGTH = 8;

  std::string encrypt(const std::string& in_str) const override;
  // Empty when the decoded text is empty or not longer than the suffix.
  std::string decrypt(const std::string& in_str) const override;
  void encrypt_into(std::string_view in_str, std::string& io_out) const override;
};

// Plain base64 both ways.
class encrypt_helper_strong final : public encrypt_helper_interface {
 public:
  std::string encrypt(const std::string& in_str) const override;
  std::string decrypt(const std::string& in_str) const override;
  void encrypt_into(std::string_view in_str, std::string& io_out) const override;
};

// The text form of each holder's value type (what is encoded); defined below.
template <class T>
struct encrypt_text;

template <class T>
class encrypt_obj_abstract {
 public:
  virtual ~encrypt_obj_abstract() = default;

  // The value, or the zero of the type while invalid.
  virtual T get_value() const = 0;
  // Value to stored text.
  virtual std::string encode(const T& in_value) const = 0;
  // Stored text to value; the zero of the type for text that does not parse.
  virtual T decode(const std::string& in_str) const = 0;

  // Stores the value in both copies and returns 1; returns 0 and changes
  // nothing when `in_need_check_invalid` is set and the holder is invalid.
  int set_value(const T& in_value, bool in_need_check_invalid) {
    if (in_need_check_invalid && is_invalid()) return 0;
    // The binary form is what the text reads back as (floats keep 7 digits).
    value_ = encrypt_text<T>::canonical(in_value);
    backup_value_ = value_;
    if constexpr (std::is_floating_point_v<T>) text_source_ = in_value;
    text_unreadable_ = false;
    text_stale_ = true;
    return 1;
  }

  // True when the two copies hold different values, or a stored text is not
  // readable at all (not base64).
  bool is_invalid() const { return text_unreadable_ || !(value_ == backup_value_); }

  // The two stored texts (the form files hold).
  const std::string& stored_text() const {
    refresh_texts();
    return str_encrypt_;
  }
  const std::string& stored_backup_text() const {
    refresh_texts();
    return str_backup_encrypt_;
  }
  // Puts stored texts back (as read from a file): each binary copy is decoded
  // from its own text, so texts that disagree read as tampered.
  void set_stored_text(const std::string& in_text, const std::string& in_backup_text);
  // Puts one stored text back into both copies (a file that keeps one),
  // decoding it once: the holder never reads as tampered with. False when
  // the text is not base64 or its decoded form is not wholly a value (the
  // holder then reads as it would after set_stored_text).
  bool set_stored_text_once(std::string in_text);

  // Makes the encoder when there is none: 1; 0 when there already is one.
  int init_helper();
  // Pass the text through the encoder, making it first when needed.
  std::string encode_internal(const std::string& in_str) const;
  std::string decode_internal(const std::string& in_str) const;

  encrypt_obj_enum::encrypt_type helper_type() const { return helper_type_; }

 protected:
  explicit encrypt_obj_abstract(encrypt_obj_enum::encrypt_type in_helper_type)
      : helper_type_(in_helper_type) {
    init_helper();
  }
  encrypt_obj_abstract(const encrypt_obj_abstract&) = default;
  encrypt_obj_abstract& operator=(const encrypt_obj_abstract&) = default;
  // Moves take the texts instead of copying them (holders are passed by value).
  encrypt_obj_abstract(encrypt_obj_abstract&&) noexcept = default;
  encrypt_obj_abstract& operator=(encrypt_obj_abstract&&) noexcept = default;

  // The value, unchecked: only for a caller that checked is_invalid.
  const T& binary_value() const { return value_; }

 private:
  // Writes the texts of the last set value when a set left them stale. A
  // float's text is made from the value as given, so it is the same text an
  // eager write would have made.
  void refresh_texts() const {
    if (!text_stale_) return;
    if constexpr (std::is_floating_point_v<T>) {
      write_text(text_source_);
    } else {
      write_text(value_);
    }
    str_backup_encrypt_ = str_encrypt_;
    text_stale_ = false;
  }

  // The stored text of a value, written into the text's own storage: a
  // number's text goes through a stack buffer.
  void write_text(const T& in_value) const {
    if constexpr (std::is_arithmetic_v<T>) {
      char buffer[encrypt_text<T>::MAX_TEXT];
      const std::string_view text = encrypt_text<T>::write(in_value, buffer);
      if (enc_helper_ == nullptr) enc_helper_ = helper_for_type();
      enc_helper_->encrypt_into(text, str_encrypt_);
    } else {
      str_encrypt_ = encode(in_value);
    }
  }
  const encrypt_helper_interface* helper_for_type() const;

  // What a read compares first, before the texts: a unit's frame reads the
  // hp of the units about it, and the value then shares a cache line with
  // the holder's start.
  T value_{};
  T backup_value_{};
  [[no_unique_address]] std::conditional_t<std::is_floating_point_v<T>, T, std::monostate> text_source_{};
  bool text_unreadable_ = false;
  mutable bool text_stale_ = false;
  mutable std::string str_encrypt_;
  encrypt_obj_enum::encrypt_type helper_type_;
  mutable std::string str_backup_encrypt_;
  mutable const encrypt_helper_interface* enc_helper_ = nullptr;  // stateless, shared
};

// `canonical` is the value the text form reads back as.
template <>
struct encrypt_text<int32_t> {
  static constexpr size_t MAX_TEXT = 24;
  static std::string_view write(int32_t in_value, char* out_buffer);
  static std::string to_text(int32_t in_value);
  static int32_t from_text(const std::string& in_str);
  static int32_t canonical(int32_t in_value) { return in_value; }
  // True when the text is wholly a value; out is the value read (the zero otherwise).
  static bool parse(const std::string& in_str, int32_t& out_value);
};
template <>
struct encrypt_text<int64_t> {
  static constexpr size_t MAX_TEXT = 24;
  static std::string_view write(int64_t in_value, char* out_buffer);
  static std::string to_text(int64_t in_value);
  static int64_t from_text(const std::string& in_str);
  static int64_t canonical(int64_t in_value) { return in_value; }
  // True when the text is wholly a value; out is the value read (the zero otherwise).
  static bool parse(const std::string& in_str, int64_t& out_value);
};
template <>
struct encrypt_text<float> {
  static constexpr size_t MAX_TEXT = 32;
  static std::string_view write(float in_value, char* out_buffer);
  static std::string to_text(float in_value);
  static float from_text(const std::string& in_str);
  static float canonical(float in_value);
  // True when the text is wholly a value; out is the value read (the zero otherwise).
  static bool parse(const std::string& in_str, float& out_value);
};
template <>
struct encrypt_text<bool> {
  static constexpr size_t MAX_TEXT = 2;
  static std::string_view write(bool in_value, char* out_buffer);
  static std::string to_text(bool in_value);
  static bool from_text(const std::string& in_str);
  static bool canonical(bool in_value) { return in_value; }
  // True when the text is wholly a value; out is the value read (the zero otherwise).
  static bool parse(const std::string& in_str, bool& out_value);
};
template <>
struct encrypt_text<std::string> {
  static std::string to_text(const std::string& in_value) { return in_value; }
  static std::string from_text(const std::string& in_str) { return in_str; }
  static std::string canonical(const std::string& in_value) { return in_value; }
  static bool parse(const std::string& in_str, std::string& out_value) {
    out_value = in_str;
    return true;
  }
};

// A holder over one value type; built with its default value already set.
template <class T>
class encrypt_obj_typed : public encrypt_obj_abstract<T> {
 public:
  // Final: a read through any holder is a direct call (units read their hp every frame).
  T get_value() const final { return this->is_invalid() ? T{} : this->binary_value(); }
  std::string encode(const T& in_value) const override {
    return this->encode_internal(encrypt_text<T>::to_text(in_value));
  }
  T decode(const std::string& in_str) const override {
    return encrypt_text<T>::from_text(this->decode_internal(in_str));
  }

 protected:
  encrypt_obj_typed(const T& in_default_value, encrypt_obj_enum::encrypt_type in_helper_type)
      : encrypt_obj_abstract<T>(in_helper_type) {
    this->set_value(in_default_value, false);
  }
};

// A number holder: add and sub refuse (0) while invalid; integers wrap around.
template <class T>
class encrypt_obj_number : public encrypt_obj_typed<T> {
 public:
  int add_value(T in_value) {
    if (this->is_invalid()) return 0;
    this->set_value(wrap_add(this->get_value(), in_value), false);
    return 1;
  }
  int sub_value(T in_value) {
    if (this->is_invalid()) return 0;
    this->set_value(wrap_sub(this->get_value(), in_value), false);
    return 1;
  }

 protected:
  using encrypt_obj_typed<T>::encrypt_obj_typed;

 private:
  // Integers wrap around in two's complement instead of overflowing.
  static T wrap_add(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      using u = std::make_unsigned_t<T>;
      return static_cast<T>(static_cast<u>(a) + static_cast<u>(b));
    } else {
      return a + b;
    }
  }
  static T wrap_sub(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      using u = std::make_unsigned_t<T>;
      return static_cast<T>(static_cast<u>(a) - static_cast<u>(b));
    } else {
      return a - b;
    }
  }
};

class encrypt_obj_int : public encrypt_obj_number<int32_t> {
 public:
  explicit encrypt_obj_int(int32_t in_default_value = 1,
                           encrypt_obj_enum::encrypt_type in_helper_type = encrypt_obj_enum::BASE64)
      : encrypt_obj_number(in_default_value, in_helper_type) {}
};

class encrypt_obj_long : public encrypt_obj_number<int64_t> {
 public:
  explicit encrypt_obj_long(int64_t in_default_value = 1,
                            encrypt_obj_enum::encrypt_type in_helper_type = encrypt_obj_enum::BASE64)
      : encrypt_obj_number(in_default_value, in_helper_type) {}
};

class encrypt_obj_num : public encrypt_obj_number<float> {
 public:
  explicit encrypt_obj_num(float in_default_value = 1.0f,
                           encrypt_obj_enum::encrypt_type in_helper_type = encrypt_obj_enum::BASE64)
      : encrypt_obj_number(in_default_value, in_helper_type) {}
};

class encrypt_obj_bool : public encrypt_obj_typed<bool> {
 public:
  explicit encrypt_obj_bool(bool in_default_value = false,
                            encrypt_obj_enum::encrypt_type in_helper_type = encrypt_obj_enum::BASE64)
      : encrypt_obj_typed(in_default_value, in_helper_type) {}
};

class encrypt_obj_string : public encrypt_obj_typed<std::string> {
 public:
  explicit encrypt_obj_string(const std::string& in_default_value = std::string(),
                              encrypt_obj_enum::encrypt_type in_helper_type = encrypt_obj_enum::BASE64)
      : encrypt_obj_typed(in_default_value, in_helper_type) {}
};

extern template class encrypt_obj_abstract<int32_t>;
extern template class encrypt_obj_abstract<int64_t>;
extern template class encrypt_obj_abstract<float>;
extern template class encrypt_obj_abstract<bool>;
extern template class encrypt_obj_abstract<std::string>;
