/*
 * Drives the game from start to finish without a window, photographing and checking one screen
 * after another. Run picks the languages and shapes, calls Walk once per pair and then
 * DrawContactSheet once per language. Walk builds a new app on a crafted save, fills the field,
 * then opens, shoots and leaves each stop by its index in TourStops. Two lists carry the results:
 * `failures` grows over the whole run and decides the exit code, while `shots` is handed from Walk
 * to the sheet and starts empty for each language. The helpers that use Main's result directly
 * need a game that has started, so WaitForStart must come before FillTheField.
 */
#include "autoplay/Tour.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

#include "autoplay/PointerGesture.h"
#include "autoplay/ScreenChecks.h"
#include "autoplay/ScreenReader.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/GameComponents.h"
#include "game/app/MainController.h"
#include "game/data/EraData.h"
#include "game/data/UnitData.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/foundation/Guid.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/LoaderWindow.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/tutorial/TutorialBranchStatus.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialProgress.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UnitController.h"
#include "game/world/UniverseController.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace autoplay {

namespace {

// Game time advances by this fixed step, so 60 frames are one second for the game however long
// they take to compute.
constexpr float FrameSeconds = 1.0f / 60;
constexpr int SettleFrames = 60;  // a window slides in within a second
// Even attempts tap a button and odd ones press back, so six tries give each way up to three
// chances.
constexpr int LeaveTries = 6;
// The contact sheet's sizes are in pixels; a cell is ThumbWidth wide and its height follows from
// the shape of the screen.
constexpr int ThumbWidth = 120;
constexpr int SheetColumns = 10;
constexpr int LabelHeight = 16;
constexpr int Gap = 6;

// Names of buttons that leave a window without spending anything, in the order they are tried.
// A window that must be played to the end first (the chest's strip) has one button that spins
// and then closes it.
constexpr std::array<std::string_view, 11> WayOutNames{"Close",  "Ok",    "No",      "Cancel",
                                                       "Later",  "Claim", "Collect", "Continue",
                                                       "Accept", "Spin",  "Button"};

// Walks depth first and lists a node before its descendants. It goes on below a match, since nodes
// of the same name may be nested, and it appends to `found` without clearing it.
void FindNamed(const engine::Node& root, std::string_view name,
               std::vector<const engine::Node*>& found) {
    if (root.Name() == name) found.push_back(&root);
    for (std::size_t index = 0; index < root.ChildCount(); ++index) {
        FindNamed(root.Child(index), name, found);
    }
}

// These panels belong to the main screen and stay open. OpenOverlays leaves them out; counted as
// overlays, they would keep CloseWithBackKey pressing and make Walk restart the game after each
// stop left like a player.
bool IsScreenPanel(const std::string& name) {
    return name == "TopPanel" || name == "EraPanel" || name == "MoneyIncomePanel";
}

// A player who has answered the privacy question and been through every lesson.
void CraftSave(platform::PreferenceStore& store) {
    // This must be in the store before the app starts, because the game reads its save while
    // loading.
    store.SetString("PrivacyPolicyStates", R"({"_accepted":true})");
    game::TutorialProgress progress;
    for (const char* id :
         {game::Constants::Tutorial::MergeTutorialId, game::Constants::Tutorial::BuyUnitTutorialId,
          game::Constants::Tutorial::RouletteTutorialId,
          game::Constants::Tutorial::BuyPlanetTutorialId,
          game::Constants::Tutorial::StartMissionTutorialId}) {
        progress.branches.push_back(
            {game::Guid::Parse(id), 1, game::TutorialBranchStatus::Finished});
    }
    // The lessons go through the game's own writer, so their stored format stays the one the game
    // reads.
    game::PrefsProgressReadWriter(store).SaveProgress(progress);
}

// A closed window can still be listed in the stack, hence the IsClosed check. Null means that the
// window is not open or that the scene has no window stack. Ask again after stepping frames
// instead of keeping the pointer.
game::Gui::Window* OpenWindow(engine::App& app, const std::string& name) {
    auto* stack = app.GetScene().FindComponent<game::Gui::GuiController>();
    if (stack == nullptr) return nullptr;
    for (game::Gui::Window* window : stack->ActiveWindows()) {
        if (!window->IsClosed() && window->GetNode().Name() == name) return window;
    }
    return nullptr;
}

// Returns a list of its own, so callers can close windows while looping over it without walking
// the stack's list at the same time.
std::vector<game::Gui::Window*> OpenOverlays(engine::App& app) {
    std::vector<game::Gui::Window*> open;
    auto* stack = app.GetScene().FindComponent<game::Gui::GuiController>();
    if (stack == nullptr) return open;
    for (game::Gui::Window* window : stack->ActiveWindows()) {
        if (!window->IsClosed() && !IsScreenPanel(window->GetNode().Name())) {
            open.push_back(window);
        }
    }
    return open;
}

// Null while the scene has no main controller, which Booted and the loader shot in Walk check for;
// later callers rely on a finished start.
game::MainController* Main(engine::App& app) {
    return app.GetScene().FindComponent<game::MainController>();
}

// The controller may already be done loading while the loader window is still up, so both must be
// over before the field can be used.
bool Booted(engine::App& app) {
    game::MainController* main = Main(app);
    return main != nullptr && !main->IsLoading() && main->Loader() == nullptr;
}

// Steps until the start-up is over; false when it never ends.
bool WaitForStart(engine::App& app) {
    // At most 3600 steps of 1/60 second, one minute of game time. A game that has already started
    // takes no step.
    for (int frame = 0; frame < 60 * 60 && !Booted(app); ++frame) app.StepFrames(1, FrameSeconds);
    return Booted(app);
}

// Closes what the game opened on its own (a new creature's announcement) as a player does, with
// the back key, so the window's controller hears of it (a few presses at most).
void CloseWithBackKey(engine::App& app) {
    // Checking for overlays before each press matters: back on the bare field opens the dialog
    // about leaving the game, which would be one more window to close. Each press gets 30 frames,
    // half a second, to act.
    for (int press = 0; press < 8 && !OpenOverlays(app).empty(); ++press) {
        app.GetInput().InjectBackKey();
        app.StepFrames(SettleFrames / 2, FrameSeconds);
    }
}

// The planet's highest creature reaches the last one of its first era through the game's own
// merges (two new creatures of the highest level at a time), each announcement closed. The era
// panel then shows the buttons a player meets on the first era, and the upgrades window lists
// the upgrades such a player can buy: at the first creature it lists none, as its button is not
// shown yet.
void OpenTheFirstEra(engine::App& app) {
    // Needs a started game, as nothing here checks for null.
    game::PlanetController& planet = Main(app)->Universe()->CurrentPlanet();
    const game::EraController& first = *planet.EraControllers().Item(0);
    const int last = static_cast<int>(first.Data().UnitDataIds().size());
    // The index counts from zero: with five creatures in the era, `last` is 5 and the loop stops
    // once index 4 is open. Only a merge that raises the highest index ends it, so each pass must
    // really produce the next creature.
    while (planet.MaxOpenedUnitIndex().Value() + 1 < last) {
        const int index = planet.MaxOpenedUnitIndex().Value();
        game::UnitController& a = planet.AddUnit(index);
        game::UnitController& b = planet.AddUnit(index);
        // The era is looked up from the creature itself, because the merge has to be offered to
        // the era that holds both.
        game::EraController& era = *planet.GetEraControllerContainsUnitData(a.Data().Id());
        // Both boxes are opened first, so that two creatures rather than two boxes are offered for
        // the merge.
        era.OpenBox(a);
        era.OpenBox(b);
        era.OfferCombine(a, b);
        // A second lets the merge finish and its announcement appear; closing that leaves a bare
        // field for the next pass.
        app.StepFrames(SettleFrames, FrameSeconds);
        CloseWithBackKey(app);
    }
}

// Coins and crystals to spend, the first era's creatures opened and a few creatures on the
// field, so that shops, the catalog and the creature windows show what a player some minutes in
// sees.
void FillTheField(engine::App& app) {
    game::MainController& main = *Main(app);
    OpenTheFirstEra(app);
    main.GetCurrencyController()->CurrencyDelta({game::CurrencyKeys::Soft, 250000});
    main.GetCurrencyController()->CurrencyDelta({game::CurrencyKeys::Hard, 500});
    // The current era is read after the merges, and creatures are added until it holds six.
    // BonusEvolutionWindow later takes the first of them.
    game::EraController& era = *main.Universe()->CurrentPlanet().CurrentEra().Value();
    while (era.Units().size() < 6) era.CrackEgg(era.SpawnEgg());
    app.StepFrames(SettleFrames, FrameSeconds);
    CloseWithBackKey(app);
}

}  // namespace

const std::vector<TourShape>& Tour::Shapes() {
    // The name serves as option value, folder name and label, and the sizes keep its proportions:
    // 540 is 9 times 60 and 1170 is 19.5 times 60.
    static const std::vector<TourShape> shapes{
        {"9x16", 540, 960}, {"9x19.5", 540, 1170}, {"3x4", 720, 960}};
    return shapes;
}

std::vector<std::string> Tour::ShippedLanguages(const std::filesystem::path& resources) {
    std::vector<std::string> languages;
    // The file stem is the language, so "en.json" gives "en". A missing folder throws.
    for (const auto& entry :
         std::filesystem::directory_iterator(resources / "Localization" / "Android")) {
        if (entry.path().extension() == ".json") languages.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting gives each run the same order.
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::vector<std::string> Tour::WindowsShown() {
    std::vector<std::string> windows;
    for (const TourStop& stop : TourStops()) {
        windows.insert(windows.end(), stop.windows.begin(), stop.windows.end());
    }
    // std::unique drops only neighbouring duplicates, so the names are sorted first.
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    return windows;
}

int Tour::Run() {
    std::vector<std::string> languages =
        options.languages.empty() ? ShippedLanguages(options.resources) : options.languages;
    std::vector<TourShape> shapes;
    // Looping over Shapes keeps their order whatever the order of the options; a name that matches
    // no shape selects nothing.
    for (const TourShape& shape : Shapes()) {
        if (options.shapes.empty() || std::find(options.shapes.begin(), options.shapes.end(),
                                                shape.name) != options.shapes.end()) {
            shapes.push_back(shape);
        }
    }
    std::filesystem::create_directories(options.folder);
    for (const std::string& language : languages) {
        // One list per language gathers the shapes one after another, and DrawContactSheet relies
        // on that grouping to start a row for each shape.
        std::vector<std::filesystem::path> shots;
        for (const TourShape& shape : shapes) Walk(language, shape, shots);
        DrawContactSheet(language, shots);
    }
    std::ofstream report(options.folder / "tour-report.txt");
    report << fmt::format("Screen tour: {} languages, {} shapes, {} screens each; {} failures\n",
                          languages.size(), shapes.size(), TourStops().size(), failures.size());
    for (const RefereeFailure& failure : failures) {
        report << failure.invariant << ": " << failure.detail << "\n";
    }
    spdlog::info("Tour: {} failures; the report is {}", failures.size(),
                 (options.folder / "tour-report.txt").string());
    return failures.empty() ? 0 : 4;
}

// Each call has its own app and store, so progress made in one shape does not reach the next. An
// early return keeps the pictures and failures gathered so far, and Run goes on with the next
// shape.
void Tour::Walk(const std::string& language, const TourShape& shape,
                std::vector<std::filesystem::path>& shots) {
    const std::filesystem::path folder = options.folder / language / shape.name;
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(options.folder / ".data");
    // Declared before the app and so destroyed after it, since the app is given a pointer to this
    // store.
    platform::InMemoryPreferenceStore store;
    CraftSave(store);
    game::LaunchOptions launch;
    launch.dataDirectory = options.folder / ".data";
    launch.language = language;
    // The same seed in each walk keeps random choices alike, which makes the languages and shapes
    // comparable.
    launch.randomSeed = 1;
    launch.preferenceStore = &store;
    engine::AppOptions appOptions;
    appOptions.headless = true;
    appOptions.audio = false;
    appOptions.development = true;
    appOptions.width = shape.width;
    appOptions.height = shape.height;
    appOptions.resources = options.resources;
    engine::App app(appOptions);
    // The game's components are registered before the scene loads, so that the scene can use them.
    game::RegisterGameComponents(app.Components(), launch);
    app.LoadScene("Scenes/Main");

    const std::vector<TourStop> stops = TourStops();
    const std::string where = language + " " + shape.name;
    // Runs the checks on the screen as it stands and then saves it, without stepping a frame in
    // between, so picture and findings show the same moment. The stop's index becomes the file
    // number: index 3 gives "03-CreaturesWindow.png".
    const auto shoot = [&](std::size_t index) {
        const TourStop& stop = stops[index];
        for (RefereeFailure& failure : ScreenChecks(app).Run()) {
            failure.detail = fmt::format("{} {}: {}", where, stop.name, failure.detail);
            failures.push_back(std::move(failure));
        }
        const std::filesystem::path file = folder / fmt::format("{:02}-{}.png", index, stop.name);
        app.SaveScreenshot(file);
        shots.push_back(file);
    };

    // A third of a second in, the loader is normally still up. If it is already gone, stop 0 gets
    // no picture and no failure.
    app.StepFrames(20, FrameSeconds);
    if (Main(app) != nullptr && Main(app)->Loader() != nullptr) shoot(0);
    if (!WaitForStart(app)) {
        failures.push_back({"tour.start", where + ": the game never finished starting"});
        return;
    }
    FillTheField(app);
    shoot(1);
    // Stops 0 and 1 are shot above and have no opener; calling their empty function would throw.
    // Their places at the front of TourStops are therefore fixed.
    for (std::size_t index = 2; index < stops.size(); ++index) {
        const TourStop& stop = stops[index];
        const std::string& window = stop.windows.front();
        // An opener that throws costs only its own stop: the error is recorded and the walk goes
        // on.
        try {
            stop.open(app, *Main(app));
        } catch (const std::exception& error) {
            failures.push_back(
                {"tour.open", fmt::format("{} {}: {}", where, stop.name, error.what())});
            continue;
        }
        app.StepFrames(SettleFrames, FrameSeconds);
        if (OpenWindow(app, window) == nullptr) {
            failures.push_back(
                {"tour.open", fmt::format("{} {}: the window did not open", where, stop.name)});
            continue;
        }
        shoot(index);
        if (stop.leftLikeAPlayer) {
            ScreenReader reader(app);
            for (int attempt = 0; attempt < LeaveTries && OpenWindow(app, window); ++attempt) {
                // The window is looked up again on each attempt, because the frames stepped in the
                // last one may have changed it.
                const engine::Node& root = OpenWindow(app, window)->GetNode();
                std::optional<engine::Vector2> wayOut;
                for (std::string_view name : WayOutNames) {
                    std::vector<const engine::Node*> buttons;
                    FindNamed(root, name, buttons);
                    for (const engine::Node* button : buttons) {
                        // The assignment is intended: it keeps the touch point of the first button
                        // that can be reached. The order of names decides before the order in the
                        // tree, so "Close" wins over "Ok".
                        if ((wayOut = reader.Reachable(*button))) break;
                    }
                    if (wayOut) break;
                }
                // Attempts 0, 2 and 4 tap when a button was found; 1, 3 and 5 press back, as does
                // any attempt without a reachable button. A button that does not close the window
                // thus cannot use up all the tries.
                if (wayOut && attempt % 2 == 0) {
                    PointerGesture tap = PointerGesture::Tap(*wayOut);
                    while (tap.PlayFrame(app.GetInput())) app.StepFrames(1, FrameSeconds);
                } else {
                    app.GetInput().InjectBackKey();
                }
                // Two seconds, twice the usual settling time, leave room for an animation before
                // the window is looked for again.
                app.StepFrames(SettleFrames * 2, FrameSeconds);
            }
            if (OpenWindow(app, window) != nullptr) {
                failures.push_back({"screen.cannotLeave",
                                    fmt::format("{} {}: neither its way-out buttons nor the back "
                                                "key close it",
                                                where, stop.name)});
            }
        }
        // What is left open (a window shown on its own, one that would not close) goes with a
        // fresh start of the same game.
        const std::vector<game::Gui::Window*> left = OpenOverlays(app);
        // Windows from a template are closed directly. After a stop that a player should have been
        // able to leave, leftovers lead to a restart instead, so they cannot cover the next stop.
        if (!left.empty() && !stop.leftLikeAPlayer) {
            for (game::Gui::Window* open : left) open->Close();
            app.StepFrames(2, FrameSeconds);
        } else if (!left.empty()) {
            // The store lives on through the reload, so the game starts from its own save;
            // FillTheField is not run again.
            app.ReloadScene();
            app.StepFrames(2, FrameSeconds);
            if (!WaitForStart(app)) {
                failures.push_back({"tour.start", where + ": the game never started again"});
                return;
            }
            for (game::Gui::Window* open : OpenOverlays(app)) open->Close();
            app.StepFrames(2, FrameSeconds);
        }
    }
}

void Tour::DrawContactSheet(const std::string& language,
                            const std::vector<std::filesystem::path>& shots) const {
    if (shots.empty()) return;
    if (TTF_WasInit() == 0) TTF_Init();
    // The game's own font comes first, then the system's copy. With neither, the sheet is drawn
    // without labels.
    TTF_Font* font = TTF_OpenFont((options.resources / "Fonts" / "DejaVuSans.ttf").c_str(), 11);
    if (font == nullptr) {
        font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11);
    }
    // Pictures are placed in a first pass and drawn in a second, because the sheet's height is
    // known only once the last row is laid out. A cell holds its picture until it has been drawn.
    struct Cell {
        SDL_Surface* picture;
        std::string label;
        int x, y, height;
    };
    std::vector<Cell> cells;
    int x = 0, y = 0, rowHeight = 0, column = 0;
    std::string lastShape;
    for (const std::filesystem::path& shot : shots) {
        SDL_Surface* picture = IMG_Load(shot.c_str());
        // A picture that cannot be loaded takes no cell, so the next one moves up.
        if (picture == nullptr) continue;
        // The whole folder name is used, since a stem would cut "9x19.5" to "9x19".
        const std::string shape = shot.parent_path().filename().string();
        // A row ends after ten pictures or when the shape changes, so heights of different shapes
        // never share a row.
        if (column == SheetColumns || (!lastShape.empty() && shape != lastShape)) {
            x = 0;
            y += rowHeight + LabelHeight + Gap;
            rowHeight = 0;
            column = 0;
        }
        lastShape = shape;
        // Keeps the proportions in whole pixels: 960 * 120 / 540 gives 213 for 9x16, and 3x4 gives
        // 160.
        const int height = picture->h * ThumbWidth / picture->w;
        // Dropping three characters removes the two digits and the dash, so "03-CreaturesWindow"
        // in 9x16 is labelled "9x16 CreaturesWindow". This needs fewer than a hundred stops.
        cells.push_back({picture, shape + " " + shot.stem().string().substr(3), x, y, height});
        rowHeight = std::max(rowHeight, height);
        x += ThumbWidth + Gap;
        ++column;
    }
    const int width = SheetColumns * (ThumbWidth + Gap);
    // `y` is the top of the last row, whose own height is still to be added.
    const int height = y + rowHeight + LabelHeight + Gap;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));
    for (Cell& cell : cells) {
        SDL_Rect place{cell.x, cell.y, ThumbWidth, cell.height};
        SDL_BlitScaled(cell.picture, nullptr, sheet, &place);
        if (font != nullptr) {
            SDL_Surface* label =
                TTF_RenderUTF8_Blended(font, cell.label.c_str(), SDL_Color{235, 235, 235, 255});
            if (label != nullptr) {
                // A long label is cut at the thumbnail's width, so it does not run into the next
                // cell.
                SDL_Rect at{cell.x, cell.y + cell.height + 1, std::min(label->w, ThumbWidth),
                            label->h};
                SDL_Rect from{0, 0, at.w, label->h};
                SDL_BlitSurface(label, &from, sheet, &at);
                SDL_FreeSurface(label);
            }
        }
        SDL_FreeSurface(cell.picture);
    }
    const std::filesystem::path file = options.folder / (language + ".png");
    // A sheet that cannot be written is only logged; it adds no failure and leaves the exit code
    // alone.
    if (IMG_SavePNG(sheet, file.c_str()) != 0) {
        spdlog::error("Tour: cannot write the contact sheet {}: {}", file.string(), IMG_GetError());
    } else {
        spdlog::info("Tour: contact sheet {}", file.string());
    }
    SDL_FreeSurface(sheet);
    if (font != nullptr) TTF_CloseFont(font);
}

}  // namespace autoplay
