// The JSON forms of the four saved collections. Writing gives the exact stored form (fixed
// member order, no white space, floats with a fractional part). Reading is lenient: missing
// members keep their defaults, unknown ones are ignored; nullopt only when the text is not a
// JSON object at all. A parsed record replaces the default whole (no merging of lists).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/DollDecoreData.h"
#include "core/ImageDecoreData.h"
#include "core/UserItemManager.h"

class JsonWriter;
class JsonValue;

std::string toJson(const UserDollData& data);
std::string toJson(const UserDecoreData& data);
std::string toJson(const UserBackgroundDecoreData& data);
std::string toJson(const UserItemManager& data);
// Single records, as they appear inside the documents.
std::string toJson(const DollDecoreData& doll);
std::string toJson(const ImageDecoreData& image);
std::string toJson(const ImageDecoreItemData& item);
// Single records read from parsed JSON, as leniently as the documents.
void recordFromJson(const JsonValue& j, DollDecoreData& doll);
void recordFromJson(const JsonValue& j, ImageDecoreData& image);

template <class T>
std::optional<T> collectionFromJson(std::string_view text);
template <>
std::optional<UserDollData> collectionFromJson<UserDollData>(std::string_view text);
template <>
std::optional<UserDecoreData> collectionFromJson<UserDecoreData>(std::string_view text);
template <>
std::optional<UserBackgroundDecoreData> collectionFromJson<UserBackgroundDecoreData>(std::string_view text);
template <>
std::optional<UserItemManager> collectionFromJson<UserItemManager>(std::string_view text);
