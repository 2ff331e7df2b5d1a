#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace game {

// What the command line asked to do with the saved progress instead of playing.
struct ProgressCommandOptions {
    enum class Action { Export, Import, UndoImport } action = Action::Export;
    std::optional<std::filesystem::path> dataDirectory;  // the default data folder when none
    std::filesystem::path file;                          // the progress file (export, import)
    std::filesystem::path resources;                     // for the build's settings
};

// Exports the progress of a data folder to a file, imports one into it (keeping the replaced
// progress for one undo) or undoes the last import, printing what it did to `out` and what
// went wrong to `err`. Holds the data folder's lock while it works, so it never runs beside the
// game. Returns the exit code: 0 when done, 1 when refused (a damaged, edited or foreign file
// replaces nothing) or when the folder or file cannot be used.
int RunProgressCommand(const ProgressCommandOptions& options, std::ostream& out, std::ostream& err);

}  // namespace game
