// JsonDom: a small, strict JSON reader for the saved collections (several times faster than a
// general-purpose DOM on a large profile). Parses a whole document or nothing: any syntax error,
// truncation or trailing text gives nullopt. Object members keep their order; lookups are linear
// (records have a handful of members).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };

    static std::optional<JsonValue> parse(std::string_view text);

    Kind kind() const { return kind_; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isString() const { return kind_ == Kind::String; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isBool() const { return kind_ == Kind::Bool; }

    int64_t asInt() const { return kind_ == Kind::Int ? int_ : static_cast<int64_t>(num_); }
    double asDouble() const { return kind_ == Kind::Int ? static_cast<double>(int_) : num_; }
    bool asBool() const { return bool_; }
    // A number too large or too small for a double (it reads as 0).
    bool outOfRange() const { return outOfRange_; }
    const std::string& asString() const { return str_; }
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
    // The member named so, or nullptr (also when this is not an object).
    const JsonValue* find(std::string_view name) const;

private:
    friend class JsonParser;
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    bool outOfRange_ = false;
    int64_t int_ = 0;
    double num_ = 0;
    std::string str_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};
