#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/states/JsonNode.h"
#include "game/states/JsonWriter.h"

// How the members of saved states are read and written. A state class has
// `void Write(JsonWriter&)` (its before-save step, then its members in stored order) and
// `void Read(const JsonNode&)` (its members, then its after-load step); members that are plain
// values, lists of states and lists of owned states are handled here.
namespace game {

template <typename T>
concept WritableState = requires(T& state, JsonWriter& writer) {
    state.Write(writer);
};
template <typename T>
concept ReadableState = requires(T& state, const JsonNode& node) {
    state.Read(node);
};

inline void WriteJson(JsonWriter& writer, const std::string& value) { writer.String(value); }
inline void WriteJson(JsonWriter& writer, int value) { writer.Int(value); }
inline void WriteJson(JsonWriter& writer, bool value) { writer.Bool(value); }
inline void WriteJson(JsonWriter& writer, float value) { writer.Float(value); }

template <typename T>
requires std::is_enum_v<T>
void WriteJson(JsonWriter& writer, T value) { writer.Int(static_cast<std::int64_t>(value)); }

template <WritableState T>
void WriteJson(JsonWriter& writer, T& state) {
    state.Write(writer);
}

template <typename T>
void WriteJson(JsonWriter& writer, std::vector<T>& values) {
    writer.BeginArray();
    for (auto& value : values) WriteJson(writer, value);
    writer.EndArray();
}

template <typename T>
void WriteJson(JsonWriter& writer, std::vector<std::unique_ptr<T>>& values) {
    writer.BeginArray();
    for (auto& value : values) WriteJson(writer, *value);
    writer.EndArray();
}

template <typename T>
void WriteMember(JsonWriter& writer, std::string_view key, T& value) {
    writer.Key(key);
    WriteJson(writer, value);
}

inline void ReadJson(const JsonNode& node, std::string& value) { value = node.AsString(); }
inline void ReadJson(const JsonNode& node, int& value) { value = node.AsInt(); }
inline void ReadJson(const JsonNode& node, bool& value) { value = node.AsBool(); }
inline void ReadJson(const JsonNode& node, float& value) { value = node.AsFloat(); }

// An enumeration is saved as its integer value.
template <typename T>
requires std::is_enum_v<T>
void ReadJson(const JsonNode& node, T& value) { value = static_cast<T>(node.AsInt()); }

template <ReadableState T>
void ReadJson(const JsonNode& node, T& state) {
    state.Read(node);
}

// A stored list replaces the list; each element starts as a freshly created one.
// No saved list comes near this length; a longer one is damage, refused before it is read.
inline constexpr std::size_t MaxSavedListLength = 100'000;

inline std::size_t SavedListSize(const JsonNode& node) {
    const std::size_t size = node.ArraySize();
    if (size > MaxSavedListLength)
        node.Fail("the list holds " + std::to_string(size) + " entries, more than the " +
                  std::to_string(MaxSavedListLength) + " a saved list may hold");
    return size;
}

template <typename T>
void ReadJson(const JsonNode& node, std::vector<T>& values) {
    const std::size_t size = SavedListSize(node);
    std::vector<T> read(size);
    for (std::size_t i = 0; i < size; ++i) ReadJson(node.Element(i), read[i]);
    values = std::move(read);
}

template <typename T>
void ReadJson(const JsonNode& node, std::vector<std::unique_ptr<T>>& values) {
    const std::size_t size = SavedListSize(node);
    std::vector<std::unique_ptr<T>> read;
    read.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        auto element = std::make_unique<T>();
        ReadJson(node.Element(i), *element);
        read.push_back(std::move(element));
    }
    values = std::move(read);
}

// A member missing from the text keeps the value it has in a freshly created object.
template <typename T>
void ReadMember(const JsonNode& object, std::string_view key, T& value) {
    if (const auto member = object.Member(key)) ReadJson(*member, value);
}

// A state that lists its saved members once, in stored order, as
// `template <typename Visit> void Members(Visit&& visit)` calling `visit(key, member)` for each;
// the same list writes and reads, so no member can be written and then lost on reading.
template <typename T>
void WriteMembers(JsonWriter& writer, T& state) {
    writer.BeginObject();
    state.Members([&](std::string_view key, auto& value) { WriteMember(writer, key, value); });
    writer.EndObject();
}

template <typename T>
void ReadMembers(const JsonNode& node, T& state) {
    node.ExpectObject();
    state.Members([&](std::string_view key, auto& value) { ReadMember(node, key, value); });
}

}  // namespace game
