#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/states/StatesJson.h"

namespace game {

// A map saved as two parallel lists, `_keys` and `_values`, in insertion order. Values live in
// place for as long as their key is in the map, so controllers may hold references to them.
// The maps of saved states are small (a few currencies, boosters, upgrades, creature ids), so
// lookups walk the entries.
template <typename K, typename V>
class SerializableDictionary final {
public:
    struct Entry {
        K key;
        std::unique_ptr<V> value;
    };

    std::size_t Count() const { return entries.size(); }
    const std::vector<Entry>& Entries() const { return entries; }

    bool ContainsKey(const K& key) const { return Find(key) != entries.end(); }
    bool ContainsValue(const V& value) const {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const Entry& entry) { return *entry.value == value; });
    }
    V* TryGetValue(const K& key) {
        const auto found = Find(key);
        return found == entries.end() ? nullptr : found->value.get();
    }
    const V* TryGetValue(const K& key) const {
        return const_cast<SerializableDictionary*>(this)->TryGetValue(key);
    }
    // The value under the key; a key that is absent is a missing-key failure (std::out_of_range).
    V& At(const K& key) {
        if (V* value = TryGetValue(key)) return *value;
        throw std::out_of_range("The saved map holds no such key");
    }
    const V& At(const K& key) const { return const_cast<SerializableDictionary*>(this)->At(key); }
    // Replaces the value under the key, or adds the key at the end.
    V& Set(const K& key, V value) {
        if (V* existing = TryGetValue(key)) return *existing = std::move(value);
        return Add(key, std::move(value));
    }
    // A key that is already there is a failure (std::invalid_argument).
    V& Add(const K& key, V value) { return Add(key, std::make_unique<V>(std::move(value))); }
    V& Add(const K& key, std::unique_ptr<V> value) {
        if (ContainsKey(key)) throw std::invalid_argument("The saved map already holds this key");
        entries.push_back(Entry{key, std::move(value)});
        return *entries.back().value;
    }
    bool Remove(const K& key) {
        const auto found = Find(key);
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }
    void Clear() { entries.clear(); }
    // Removes every entry whose key fails the check; gives the removed keys in order.
    template <typename KeyCheck>
    std::vector<K> RemoveKeysUnless(KeyCheck keep) {
        std::vector<K> removed;
        std::erase_if(entries, [&](const Entry& entry) {
            if (keep(entry.key)) return false;
            removed.push_back(entry.key);
            return true;
        });
        return removed;
    }

    void Write(JsonWriter& writer) {
        writer.BeginObject();
        writer.Key("_keys");
        writer.BeginArray();
        for (Entry& entry : entries) WriteJson(writer, entry.key);
        writer.EndArray();
        writer.Key("_values");
        writer.BeginArray();
        for (Entry& entry : entries) WriteJson(writer, *entry.value);
        writer.EndArray();
        writer.EndObject();
    }

    // Fewer values than keys or a repeated key throw StatesFormatError; values beyond the last
    // key are ignored.
    void Read(const JsonNode& node) {
        std::vector<K> keys;
        ReadMember(node, "_keys", keys);
        const auto valuesNode = node.Member("_values");
        const std::size_t valueCount = valuesNode ? valuesNode->ArraySize() : 0;
        if (valueCount < keys.size()) {
            node.Fail("the map has " + std::to_string(keys.size()) + " keys but " +
                      std::to_string(valueCount) + " values");
        }
        SerializableDictionary read;
        read.entries.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (read.ContainsKey(keys[i]))
                node.Fail("the map repeats the key at position " + std::to_string(i));
            auto value = std::make_unique<V>();
            ReadJson(valuesNode->Element(i), *value);
            read.entries.push_back(Entry{std::move(keys[i]), std::move(value)});
        }
        entries = std::move(read.entries);
    }

private:
    auto Find(const K& key) const {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& entry) { return entry.key == key; });
    }
    auto Find(const K& key) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& entry) { return entry.key == key; });
    }

    std::vector<Entry> entries;
};

}  // namespace game
