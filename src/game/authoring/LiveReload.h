#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/authoring/ResourceWatcher.h"

namespace engine {
class App;
class Node;
}  // namespace engine

namespace game {

// A development run's live reload of the authored data (--dev --watch, docs/LiveReload.md):
// twice a second it looks for changed files under resources/; a change is checked from disk
// exactly as at start (the data file with its sprites, sounds and texts, every changed file's
// JSON, every changed template) and, when it passes, the saves are written, the read documents
// forgotten and the scene built again on the same saved progress, so prices, incomes,
// intervals, texts, templates and the field all follow; the windows that were open are opened
// again. A change that fails leaves the running game as it was. An overlay at the top says
// what was reloaded or why it was refused.
class LiveReload final {
public:
    explicit LiveReload(engine::App& app);

    // Looks for changes now instead of at the next half second (tests).
    void CheckNow();
    // The last overlay message, empty before any change.
    const std::string& LastMessage() const { return lastMessage; }

private:
    void Check();
    // Why the files on disk cannot be played, naming the file and the place; none when they can.
    std::optional<std::string> Refusal(const std::vector<std::string>& changed) const;
    void Apply(const std::vector<std::string>& changed);
    void Show(const std::string& message);
    void ReopenWindows();

    engine::App& app;
    ResourceWatcher watcher;
    double nextCheck = 0;
    std::string lastMessage;
    std::string pendingMessage;          // shown once the scene is built again
    std::vector<std::string> reopening;  // windows to open again after the reload
    bool reloading = false;              // asked; the scene is not built again yet
    engine::Node* overlay = nullptr;
    double overlayUntil = 0;
    engine::Subscription frameEnded;
    engine::Subscription sceneLoaded;
};

}  // namespace game
