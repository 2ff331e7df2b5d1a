#pragma once

namespace platform {

// The saves folder of the web build lives in the browser's IndexedDB: the page mounts it and
// reads it back before the game starts (web/shell.html), and the game copies it out after each
// durable write, so that a reload of the page keeps the progress. Copies never overlap: one
// asked during a copy runs once that copy is done.
class BrowserSaves final {
public:
    static void PersistSoon();
};

}  // namespace platform
