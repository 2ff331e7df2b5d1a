/*
 * Carries changed resource files into the running game by rebuilding its scene. The end of each
 * frame drives a timed check: the watcher's changes are tried out on separate copies, then either
 * refused with a message or applied by saving, dropping the cached documents and asking for a
 * scene reload. The scene-loaded event ends that phase and shows the waiting message; later frames
 * reopen the remembered windows once the new main controller has finished loading.
 */
#include "game/authoring/LiveReload.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/data/DatabaseAssetCheck.h"
#include "game/data/DatabaseFactory.h"
#include "game/data/PathDatabaseContainerProvider.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/GuiController.h"
#include "game/store/MarketWindowSection.h"

namespace game {

namespace {

constexpr double CheckInterval = 0.5;   // real seconds between looks at the folder
constexpr double OverlaySeconds = 6.0;  // how long the overlay stays
constexpr const char* OverlayTemplate = "GUI/LiveReloadOverlay";

// The windows that open with no model from outside, by the name of their template's root, and
// how the era panel opens them.
const std::map<std::string, std::function<void(GuiController&)>, std::less<>>& Reopeners() {
    // Built once, on the first call; Apply and ReopenWindows both use it, so a window missing here
    // is not reopened after a reload.
    static const std::map<std::string, std::function<void(GuiController&)>, std::less<>> table{
        {"CreaturesWindow", [](GuiController& gui) { gui.ShowCreaturesShop(); }},
        {"CreaturesCatalogWindow", [](GuiController& gui) { gui.ShowCreaturesCatalog(); }},
        {"UniverseWindow", [](GuiController& gui) { gui.ShowUniverseMap(); }},
        {"UpgradesWindow", [](GuiController& gui) { gui.ShowUpgrades(); }},
        {"SelectMissionWindow", [](GuiController& gui) { gui.ShowMissions(); }},
        {"SettingsWindow", [](GuiController& gui) { gui.ShowSettingsWindow(); }},
        {"VipWindow", [](GuiController& gui) { gui.ShowVipWindow(); }},
        {"MoreGoldWindow", [](GuiController& gui) { gui.ShowMoreGoldWindow(); }},
        {"MarketWindow",
         [](GuiController& gui) { gui.ShowMarket(MarketWindowSection::SOFT_CURRENCY); }},
    };
    return table;
}

std::string Joined(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) text += (text.empty() ? "" : ", ") + path;
    return text;
}

// Paths outside these folders get no template check in Refusal; the JSON and database checks still
// cover them.
bool IsTemplate(const std::string& path) {
    return path.starts_with("GUI/") || path.starts_with("Level/") || path.starts_with("Scenes/");
}

}  // namespace

// Creating the watcher takes the first scan, so only changes made after this point are reported.
LiveReload::LiveReload(engine::App& liveApp)
    : app(liveApp), watcher(liveApp.GetResources().Root()) {
    frameEnded = app.FrameEnded.Subscribe([this] {
        Check();
        if (overlay != nullptr && app.GetTime().RealTimeSinceStartup() >= overlayUntil) {
            overlay->Destroy();
            overlay = nullptr;
        }
    });
    sceneLoaded = app.SceneLoaded.Subscribe([this] {
        overlay = nullptr;  // went with the old scene
        reloading = false;
        // The message is taken out as it is shown, so a later scene load that did not come from a
        // reload shows nothing.
        if (!pendingMessage.empty()) Show(std::exchange(pendingMessage, {}));
    });
    spdlog::info("Live reload: watching {}", app.GetResources().Root().string());
}

void LiveReload::Check() {
    // Tried at every frame end, outside the half-second limit, until the new game is ready and the
    // list is emptied.
    if (!reopening.empty() && !reloading) ReopenWindows();
    const double now = app.GetTime().RealTimeSinceStartup();
    if (now < nextCheck) return;
    // Counted from the current time, so a long frame is followed by one check, not by several to
    // catch up.
    nextCheck = now + CheckInterval;
    CheckNow();
}

void LiveReload::CheckNow() {
    const std::vector<std::string> changed = watcher.Changes();
    if (changed.empty() || reloading) return;
    if (const std::optional<std::string> refusal = Refusal(changed)) {
        // The watcher has already taken these files as known, so the refusal is not repeated every
        // half second; the next edit brings a new check.
        spdlog::error("Live reload refused {}: {}", Joined(changed), *refusal);
        Show("Refused " + Joined(changed) + ": " + *refusal);
        return;
    }
    Apply(changed);
}

std::optional<std::string> LiveReload::Refusal(const std::vector<std::string>& changed) const {
    const std::filesystem::path root = app.GetResources().Root();
    try {
        for (const std::string& path : changed) {
            std::ifstream in(root / path, std::ios::binary);
            if (!in) continue;  // removed: the checks below find what misses it
            // Parsed one by one first, so a syntax error is reported as such before the database
            // check can fail on the same file.
            try {
                [[maybe_unused]] const nlohmann::json document = nlohmann::json::parse(in);
            } catch (const nlohmann::json::parse_error& error) {
                return std::string("not JSON: ") + error.what();
            }
        }
        // The files as the next start would read them, apart from what the game holds now.
        engine::Resources fresh(root, nullptr, nullptr);
        const std::unique_ptr<Database> database = DatabaseFactory(root).Construct();
        DatabaseAssetCheck::Check(*database, fresh,
                                  PathDatabaseContainerProvider(root).FilePath().string());
        for (const std::string& path : changed) {
            // The watcher reports only names ending in ".json", so cutting 5 characters is valid:
            // "GUI/MarketWindow.json" is looked up as "GUI/MarketWindow".
            if (!IsTemplate(path) || !fresh.Exists(path.substr(0, path.size() - 5))) continue;
            (void)fresh.LoadTemplate(path.substr(0, path.size() - 5));
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

void LiveReload::Apply(const std::vector<std::string>& changed) {
    MainController* main = app.GetScene().FindComponent<MainController>();
    if (main != nullptr) {
        // Must come before the reload, because the new scene starts from the saved progress and
        // would lose whatever was not yet written.
        main->FlushSaves();
        if (GuiController* gui = main->GetGuiController()) {
            for (const Gui::Window* window : gui->WindowStack().ActiveWindows()) {
                // Only names found in the table are kept, which lets ReopenWindows use the result
                // of its lookup unchecked.
                if (Reopeners().contains(window->GetNode().Name()))
                    reopening.push_back(window->GetNode().Name());
            }
        }
    }
    // Dropped before the reload, so the new scene reads the files again instead of the remembered
    // documents.
    app.GetResources().ForgetDocuments();
    app.ReloadScene();
    // The scene-loaded handler clears this, so that event has to come after Apply returns; until
    // then CheckNow applies nothing further.
    reloading = true;
    spdlog::info("Live reload: {} reloaded; the game starts again on the saved progress",
                 Joined(changed));
    pendingMessage = "Reloaded " + Joined(changed);
}

void LiveReload::ReopenWindows() {
    const MainController* main = app.GetScene().FindComponent<MainController>();
    if (main == nullptr || main->IsLoading() || main->GetGuiController() == nullptr) return;
    // The list is emptied before any window opens, so the next frame does not open them a second
    // time.
    for (const std::string& name : std::exchange(reopening, {})) {
        Reopeners().find(name)->second(*main->GetGuiController());
    }
}

// At most one overlay exists: a new message replaces the old one and starts its own 6 seconds, so
// one shown at 100.0 goes at the first frame end from 106.0 on.
void LiveReload::Show(const std::string& message) {
    lastMessage = message;
    if (overlay != nullptr) overlay->Destroy();
    overlay = &app.GetScene().Instantiate(app.GetResources().LoadTemplate(OverlayTemplate));
    // If the template lacks this node or its text component, the overlay appears without the
    // message; LastMessage still returns it.
    if (engine::Node* text = overlay->Find("Panel/Message")) {
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText(message);
    }
    overlayUntil = app.GetTime().RealTimeSinceStartup() + OverlaySeconds;
}

}  // namespace game
