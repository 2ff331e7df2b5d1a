#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Writes the compact JSON of a saved root straight into a text, in the order the members are
// given: no blanks, keys as written, floats in the shortest form that reads back to the same
// 32-bit value. Built for the save of every income tick, so it never builds a document tree.
class JsonWriter final {
public:
    explicit JsonWriter(std::string& out) : out(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // A member name; saved member names are plain ASCII and are written as they are.
    void Key(std::string_view key);
    // Escaped as JSON needs; bytes that are not UTF-8 become U+FFFD so the text always reads back.
    void String(std::string_view value);
    void Int(std::int64_t value);
    void Bool(bool value);
    // A value that is not finite is written as 0: JSON has no form for it.
    void Float(float value);

private:
    void BeforeValue();
    void AppendEscaped(std::string_view value);

    std::string& out;
    bool needsComma = false;
};

}  // namespace game
