/*
 * Parses a saved JSON text into a tree of values and finds a value's place in that tree again.
 * Parse copies the text into the arena, runs JsonDocumentParser over the copy and stores the root
 * value in the same arena. The parse methods share one cursor, `position`, and leave it just past
 * what they read; a fault throws, so no half-built document is returned. Strings, numbers and
 * member names stay in the copy as views, while array elements and object members gather on two
 * stacks shared by all nesting levels. FindPath goes the other way, from a value's address to its
 * path.
 */
#include "game/states/JsonDocument.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/JsonPointer.h"
#include "game/states/JsonNode.h"
#include "game/states/StatesFormatError.h"

namespace game {

namespace {

using Value = JsonDocument::Value;
using Member = JsonDocument::Member;
using Kind = JsonDocument::Kind;

}  // namespace

// Recursive descent over the arena's copy of the text. Finished values wait on a stack until
// their container closes; then they move into one block of the arena.
class JsonDocumentParser final {
public:
    // The parser overwrites the characters from `begin` up to, not including, `end` while decoding
    // strings, so it must be given a private copy. It keeps a reference to `document`, which has
    // to outlive it.
    JsonDocumentParser(char* begin, char* end, JsonDocument& document)
        : position(begin), begin(begin), end(end), document(document) {
        // Deep enough for any saved root, so the waiting values rarely move.
        elementStack.reserve(256);
        memberStack.reserve(256);
    }

    // The root starts at depth 0, so the outermost container is level 1. An empty text fails in
    // ParseValue; in "1 2" the number is read, the blank skipped, and the leftover 2 is refused at
    // offset 2.
    Value ParseDocument() {
        SkipBlanks();
        Value root = ParseValue(0);
        SkipBlanks();
        if (position != end) Fail("unexpected characters after the value");
        return root;
    }

private:
    // The offset counts bytes of the written text. In-place decoding does not shift it, because
    // `position` follows the input and not the shorter output.
    [[noreturn]] void Fail(const char* problem) const {
        throw StatesFormatError("Not a JSON text: " + std::string(problem) + " at offset " +
                                std::to_string(position - begin));
    }

    void SkipBlanks() {
        while (position != end &&
               (*position == ' ' || *position == '\n' || *position == '\r' || *position == '\t'))
            ++position;
    }

    // Moves only on a match and answers false at the end of the text, so callers can try one
    // character after another without a bounds check of their own.
    bool Consume(char expected) {
        if (position == end || *position != expected) return false;
        ++position;
        return true;
    }

    // The length is compared first so that memcmp never reads beyond `end`: "tru" has three bytes
    // left and fails there. A longer word such as "truex" passes here and fails in the caller,
    // which finds the x where a separator or the end must be.
    void ExpectWord(std::string_view word) {
        if (static_cast<std::size_t>(end - position) < word.size() ||
            std::memcmp(position, word.data(), word.size()) != 0)
            Fail("unexpected character");
        position += word.size();
    }

    // `depth` is the number of containers already open around this value; only arrays and objects
    // raise it. The first character alone picks the kind, so callers skip blanks beforehand.
    Value ParseValue(int depth) {
        if (position == end) Fail("unexpected end of the text");
        Value value;
        switch (*position) {
            case '{':
                return ParseObject(depth + 1);
            case '[':
                return ParseArray(depth + 1);
            case '"': {
                value.kind = Kind::String;
                const std::string_view text = ParseString();
                value.characters = text.data();
                value.size = static_cast<std::uint32_t>(text.size());
                return value;
            }
            case 't':
                ExpectWord("true");
                value.kind = Kind::Boolean;
                value.boolean = true;
                return value;
            case 'f':
                ExpectWord("false");
                value.kind = Kind::Boolean;
                return value;
            // A fresh Value already has the kind Null, so only the word itself has to be checked.
            case 'n':
                ExpectWord("null");
                return value;
            // Everything else is tried as a number; a character that cannot start one is refused
            // by SkipDigits.
            default:
                return ParseNumber();
        }
    }

    static bool IsDigit(char character) { return character >= '0' && character <= '9'; }

    void SkipDigits() {
        if (position == end || !IsDigit(*position)) Fail("a number needs digits");
        while (position != end && IsDigit(*position)) ++position;
    }

    // Checks the grammar and records the span of digits without converting it, so a number too
    // large for its reader is not noticed here. "-12.5e3" becomes a Fraction of 7 characters;
    // "1e3" is a Fraction too, although its value is whole.
    Value ParseNumber() {
        const char* start = position;
        Value value;
        value.kind = Kind::Integer;
        Consume('-');
        // A leading zero ends the whole part at once. In "012" the number is just 0, and the
        // caller then fails on the 1.
        if (position != end && *position == '0') {
            ++position;
        } else {
            SkipDigits();
        }
        if (Consume('.')) {
            value.kind = Kind::Fraction;
            SkipDigits();
        }
        if (position != end && (*position == 'e' || *position == 'E')) {
            ++position;
            value.kind = Kind::Fraction;
            // Accepts at most one sign: the minus is tried only when there was no plus.
            if (!Consume('+')) Consume('-');
            SkipDigits();
        }
        value.characters = start;
        value.size = static_cast<std::uint32_t>(position - start);
        return value;
    }

    // Starts just after the u and shifts in four bits per digit, highest first: "00e9" gives 0xE9.
    // Both letter cases are accepted.
    unsigned ParseHex4() {
        if (end - position < 4) Fail("a \\u escape needs four hex digits");
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char digit = *position++;
            code <<= 4;
            if (IsDigit(digit)) {
                code |= static_cast<unsigned>(digit - '0');
            } else if (digit >= 'a' && digit <= 'f') {
                code |= static_cast<unsigned>(digit - 'a' + 10);
            } else if (digit >= 'A' && digit <= 'F') {
                code |= static_cast<unsigned>(digit - 'A' + 10);
            } else {
                Fail("a \\u escape needs four hex digits");
            }
        }
        return code;
    }

    // Writes one to four bytes, each byte after the first carrying six bits: 0xE9 becomes C3 A9.
    // The output cannot overtake the input, since a six-character escape yields at most three
    // bytes and a twelve-character surrogate pair yields four.
    static char* PutUtf8(char* out, unsigned code) {
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
        } else if (code < 0x800) {
            *out++ = static_cast<char>(0xC0 | (code >> 6));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (code >> 12));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        }
        return out;
    }

    // Escapes are decoded in place: the decoded form is never longer than the written one.
    char* DecodeEscape(char* out) {
        // The caller has consumed the backslash, so a text ending right after it is caught here
        // before the next byte is read.
        if (position == end) Fail("unexpected end of the text");
        const char escaped = *position++;
        switch (escaped) {
            case '"':
                *out++ = '"';
                return out;
            case '\\':
                *out++ = '\\';
                return out;
            case '/':
                *out++ = '/';
                return out;
            case 'b':
                *out++ = '\b';
                return out;
            case 'f':
                *out++ = '\f';
                return out;
            case 'n':
                *out++ = '\n';
                return out;
            case 'r':
                *out++ = '\r';
                return out;
            case 't':
                *out++ = '\t';
                return out;
            case 'u':
                break;
            default:
                Fail("an unknown escape");
        }
        unsigned code = ParseHex4();
        // A low surrogate is valid only as the second half of a pair, which the branch below reads
        // itself, so meeting one first is a fault.
        if (code >= 0xDC00 && code <= 0xDFFF) Fail("a lone low surrogate");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!Consume('\\') || !Consume('u')) Fail("a high surrogate without its pair");
            const unsigned low = ParseHex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its pair");
            // Each half carries ten bits above the base 0x10000. D83D and DE00 give 0x10000 +
            // 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        return PutUtf8(out, code);
    }

    static bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

    // Checks one UTF-8 sequence starting at a byte of 0x80 or above and copies it.
    char* CopyUtf8Sequence(char* out) {
        const auto lead = static_cast<unsigned char>(*position);
        int length = 0;
        // Bounds for the second byte, narrowed below for certain leads. E0 and F0 raise the lower
        // one to refuse overlong forms, so E0 80 80 fails because 80 is below A0; F4 lowers the
        // upper one to stay within U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // 80 to BF can only continue a sequence, C0 and C1 could only begin overlong forms,
            // and F5 to FF would lie above U+10FFFF.
            Fail("invalid UTF-8");
        }
        // Must come before the reads of position[1] and beyond, which would otherwise run past the
        // text when a sequence is cut short.
        if (end - position < length) Fail("invalid UTF-8");
        const auto second = static_cast<unsigned char>(position[1]);
        if (second < low || second > high) Fail("invalid UTF-8");
        for (int i = 2; i < length; ++i) {
            if (!IsContinuation(static_cast<unsigned char>(position[i]))) Fail("invalid UTF-8");
        }
        // Copies forward byte by byte because `out` may lie only a little behind `position`, so
        // the two ranges can overlap.
        for (int i = 0; i < length; ++i) *out++ = *position++;
        return out;
    }

    // Expects `position` on the opening quote, which it skips unchecked. The returned view lies in
    // the arena's copy and has no terminating zero, so its size must travel with it.
    std::string_view ParseString() {
        ++position;  // the opening quote
        char* const start = position;
        // The common case: no escape and plain ASCII, nothing to move.
        while (position != end && *position != '"' && *position != '\\' &&
               static_cast<unsigned char>(*position) >= 0x20 &&
               static_cast<unsigned char>(*position) < 0x80)
            ++position;
        // From here `out` writes while `position` reads. They are equal until the first escape and
        // then drift apart: a\nb takes four bytes as written and three once decoded.
        char* out = position;
        while (true) {
            if (position == end) Fail("a text without its closing quote");
            const auto character = static_cast<unsigned char>(*position);
            if (character == '"') break;
            if (character == '\\') {
                ++position;
                out = DecodeEscape(out);
            } else if (character < 0x20) {
                Fail("a control character inside a text");
            } else if (character >= 0x80) {
                out = CopyUtf8Sequence(out);
            } else {
                *out++ = *position++;
            }
        }
        ++position;  // the closing quote
        return {start, static_cast<std::size_t>(out - start)};
    }

    // Moves the entries from `first` upward into one contiguous arena block and cuts the stack
    // back to `first`, leaving the entries of the enclosing containers in place. An empty
    // container gets a null pointer and no block. The memcpy requires T to be trivially copyable,
    // so Value and Member must stay plain data.
    template <typename T>
    const T* Store(std::vector<T>& stack, std::size_t first) {
        const std::size_t count = stack.size() - first;
        if (count == 0) return nullptr;
        auto* block = static_cast<T*>(document.Allocate(count * sizeof(T), alignof(T)));
        std::memcpy(static_cast<void*>(block), stack.data() + first, count * sizeof(T));
        stack.resize(first);
        return block;
    }

    // Limits the recursion, and with it the use of the call stack: level 64 passes, level 65
    // throws.
    void CheckDepth(int depth) const {
        if (depth > JsonDocument::MaxDepth) Fail("nesting deeper than 64 levels");
    }

    Value ParseArray(int depth) {
        CheckDepth(depth);
        ++position;
        // Marks where this array's elements begin. In [1,[2,3]] the inner array starts at 1,
        // stores 2 and 3, cuts the stack back to one entry, and is then pushed as the outer
        // array's second element.
        const std::size_t first = elementStack.size();
        SkipBlanks();
        // The empty array is settled before the loop, so a comma must be followed by a value and
        // "[1,]" is refused.
        if (!Consume(']')) {
            while (true) {
                SkipBlanks();
                const Value element = ParseValue(depth);
                elementStack.push_back(element);
                SkipBlanks();
                if (Consume(']')) break;
                if (!Consume(',')) Fail("expected ',' or ']'");
            }
        }
        Value value;
        value.kind = Kind::Array;
        // The count has to be taken before Store, which removes the entries from the stack.
        value.size = static_cast<std::uint32_t>(elementStack.size() - first);
        value.elements = Store(elementStack, first);
        return value;
    }

    Value ParseObject(int depth) {
        CheckDepth(depth);
        ++position;
        const std::size_t first = memberStack.size();
        SkipBlanks();
        if (!Consume('}')) {
            while (true) {
                SkipBlanks();
                // ParseString skips its first byte without looking, so the quote must be verified
                // here.
                if (position == end || *position != '"') Fail("expected a member name");
                const std::string_view key = ParseString();
                SkipBlanks();
                if (!Consume(':')) Fail("expected ':'");
                SkipBlanks();
                const Value member = ParseValue(depth);
                // Repeated names are not merged; each is kept in written order, which lets a
                // reader choose the last.
                memberStack.push_back(
                    Member{key.data(), static_cast<std::uint32_t>(key.size()), member});
                SkipBlanks();
                if (Consume('}')) break;
                if (!Consume(',')) Fail("expected ',' or '}'");
            }
        }
        Value value;
        value.kind = Kind::Object;
        value.size = static_cast<std::uint32_t>(memberStack.size() - first);
        value.members = Store(memberStack, first);
        return value;
    }

    // Not const, unlike `begin` and `end`, because strings are decoded through it.
    char* position;
    const char* const begin;
    const char* const end;
    JsonDocument& document;
    std::vector<Value> elementStack;
    std::vector<Member> memberStack;
};

namespace {

// Searches depth first and compares addresses, not contents, so equal values in different places
// are told apart. On success `path` holds the way to the value, such as /a/2; after a failed
// branch it is cut back to its earlier length before the next child is tried.
bool FindPath(const Value& at, const Value& wanted, std::string& path) {
    if (&at == &wanted) return true;
    const std::size_t length = path.size();
    if (at.kind == Kind::Array) {
        for (std::uint32_t i = 0; i < at.size; ++i) {
            path += '/';
            path += std::to_string(i);
            if (FindPath(at.elements[i], wanted, path)) return true;
            path.resize(length);
        }
    } else if (at.kind == Kind::Object) {
        for (std::uint32_t i = 0; i < at.size; ++i) {
            path += '/';
            path += engine::JsonPointerToken(at.members[i].Key());
            if (FindPath(at.members[i].value, wanted, path)) return true;
            path.resize(length);
        }
    }
    return false;
}

}  // namespace

// Hands out the next aligned piece of the current block, or opens a new block when it does not
// fit; the rest of the old block is then left unused. Blocks are never resized or released while
// the document lives, so earlier pointers stay valid.
void* JsonDocument::Allocate(std::size_t size, std::size_t alignment) {
    // Bytes needed to reach the next multiple of `alignment`: address 13 with alignment 8 gives 3.
    // The outer modulo turns a full step of 8 into 0 for an address that is already aligned.
    const std::size_t padding =
        (alignment - reinterpret_cast<std::uintptr_t>(free) % alignment) % alignment;
    if (free == nullptr || padding + size > freeSize) {
        // A request larger than a block gets a block of its own.
        const std::size_t blockSize = std::max(ArenaBlockSize, size + alignment);
        // (new[] rather than make_unique_for_overwrite, which not every standard library has)
        blocks.push_back(std::unique_ptr<std::byte[]>(new std::byte[blockSize]));
        free = blocks.back().get();
        freeSize = blockSize;
        // Recurses only once, since the new block holds at least `size + alignment` bytes and so
        // has room for the worst padding.
        return Allocate(size, alignment);
    }
    std::byte* allocated = free + padding;
    free = allocated + size;
    freeSize -= padding + size;
    return allocated;
}

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument document;
    // The copy lets the parser write into the text and frees the document from the lifetime of the
    // caller's text.
    auto* copy = static_cast<char*>(document.Allocate(text.size() + 1, 1));
    std::memcpy(copy, text.data(), text.size());
    JsonDocumentParser parser(copy, copy + text.size(), document);
    // The root value gets its own place in the arena, and the document points to it only once
    // parsing has succeeded. If the parser throws, the local document releases its blocks.
    auto* root = static_cast<Value*>(document.Allocate(sizeof(Value), alignof(Value)));
    *root = parser.ParseDocument();
    document.root = root;
    return document;
}

JsonNode JsonDocument::Root() const { return JsonNode(*this, *root); }

// The value must be one inside this document, not a copy, because the search goes by address. A
// value that is not found also gives "", the same as the root.
std::string JsonDocument::PointerOf(const Value& value) const {
    std::string path;
    FindPath(*root, value, path);
    return path;
}

}  // namespace game
