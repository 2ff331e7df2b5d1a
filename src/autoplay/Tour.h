#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "autoplay/RefereeFailure.h"
#include "autoplay/TourStop.h"

namespace autoplay {

// One screen shape the tour draws every screen at: a phone's portrait proportions.
struct TourShape {
    std::string name;  // "9x16"
    int width;
    int height;
};

// What `--tour DIR` walks: the languages (all shipped ones when empty) and the shapes (all three
// when empty), on which resources, into which folder.
struct TourOptions {
    std::filesystem::path folder;
    std::filesystem::path resources;
    std::vector<std::string> languages;
    std::vector<std::string> shapes;
};

// The screen tour: boots the game on a crafted save (privacy answered, tutorial done, coins,
// crystals, the first era's creatures opened and creatures on the field) once per language and
// shape, opens every window and dialog the game has (TourStops) with the models it needs, lets each
// settle, runs the screen checks on it, writes one PNG per screen
// (DIR/<language>/<shape>/<NN>-<screen>.png) and leaves it as a player would (its way-out button or
// the back key). At the end of each language it draws a contact sheet of all its screens
// (DIR/<language>.png) and the tour writes what the checks found to DIR/tour-report.txt.
class Tour final {
public:
    static const std::vector<TourShape>& Shapes();
    // The languages of resources/Localization/Android/, sorted.
    static std::vector<std::string> ShippedLanguages(const std::filesystem::path& resources);
    // Every window the tour shows, once.
    static std::vector<std::string> WindowsShown();

    explicit Tour(TourOptions options) : options(std::move(options)) {}
    // Returns the process exit code: 0 when every check held on every screen, 4 otherwise.
    int Run();
    const std::vector<RefereeFailure>& Failures() const { return failures; }

private:
    void Walk(const std::string& language, const TourShape& shape,
              std::vector<std::filesystem::path>& shots);
    void DrawContactSheet(const std::string& language,
                          const std::vector<std::filesystem::path>& shots) const;

    TourOptions options;
    std::vector<RefereeFailure> failures;
};

}  // namespace autoplay
