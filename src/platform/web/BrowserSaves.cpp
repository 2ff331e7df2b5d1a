/*
 * Copies the in-memory file system to IndexedDB with FS.syncfs, keeping its progress in one object
 * on Module.
 */
#include "platform/web/BrowserSaves.h"

#include <emscripten.h>

namespace platform {

namespace {

// clang-format off
EM_JS(void, PersistSavesToIndexedDb, (), {
    const saves = Module.hatchverseSaves || (Module.hatchverseSaves = {copying: false, again: false, copies: 0});
    if (saves.copying) {
        // Three calls during one copy set the same flag and lead to one more copy, which runs even
        // if the current one fails.
        saves.again = true;
        return;
    }
    const copy = () => {
        saves.copying = true;
        saves.again = false;
        FS.syncfs(false, (error) => {
            saves.copying = false;
            if (error) {
                console.error("Saves could not be kept in the browser: " + error);
            } else {
                saves.copies++;
            }
            if (saves.again) copy();
        });
    };
    copy();
});
// clang-format on

}  // namespace

void BrowserSaves::PersistSoon() { PersistSavesToIndexedDb(); }

}  // namespace platform
