#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonNode;

// A parsed saved text: an immutable tree of values laid out in one arena, so that parsing
// costs a handful of allocations whatever the size of the text. Texts and numbers are views
// into the arena's copy of the text (escapes are decoded in place); numbers are converted only
// when read, from their digits, so a 32-bit float reads back exactly as it was written.
// Nesting deeper than MaxDepth, invalid UTF-8 and anything after the value are refused.
class JsonDocument final {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Fraction, String, Array, Object };
    struct Member;
    struct Value {
        Kind kind = Kind::Null;
        bool boolean = false;
        std::uint32_t size = 0;  // characters of a text or a number, elements, members
        union {
            const char* characters = nullptr;
            const Value* elements;
            const Member* members;
        };
        std::string_view Text() const { return {characters, size}; }
    };
    struct Member {
        const char* key;
        std::uint32_t keySize;
        Value value;
        std::string_view Key() const { return {key, keySize}; }
    };

    static constexpr int MaxDepth = 64;

    // Throws StatesFormatError naming the offset of the first fault.
    static JsonDocument Parse(std::string_view text);

    JsonNode Root() const;
    // The JSON pointer of a value of this document, "" for the root. Walks the tree, so it is
    // meant for error messages only.
    std::string PointerOf(const Value& value) const;

private:
    friend class JsonDocumentParser;
    JsonDocument() = default;

    // Bump allocation from blocks of ArenaBlockSize, kept below the size at which the C
    // library maps fresh pages for every block, so a document costs no page faults.
    static constexpr std::size_t ArenaBlockSize = 64 * 1024;
    void* Allocate(std::size_t size, std::size_t alignment);

    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::byte* free = nullptr;
    std::size_t freeSize = 0;
    const Value* root = nullptr;  // in the arena, so that moving the document keeps nodes valid
};

}  // namespace game
