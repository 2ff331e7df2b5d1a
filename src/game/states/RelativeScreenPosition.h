#pragma once

namespace game {

class JsonNode;
class JsonWriter;

// A point on an era field as fractions of the screen's width and height; (0.5, 0.5) is the
// centre. Saved positions of creatures and eggs use it, so they fit any screen.
struct RelativeScreenPosition {
    float x = 0;
    float y = 0;

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("x", x);
        visit("y", y);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

    friend bool operator==(const RelativeScreenPosition&, const RelativeScreenPosition&) = default;
};

}  // namespace game
