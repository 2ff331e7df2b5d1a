/*
 * Turns parsed command-line options into one export, import or undo on the preference store of a
 * data folder. The folder is prepared and locked first, then the signing key and the receipt
 * signer are obtained, and a ProgressTransfer built on the store does the work. Small helpers read
 * and write whole files and phrase the results. Exceptions not handled closer by end in the outer
 * handler, which prints them to `err` before exit code 1.
 */
#include "game/app/ProgressCommand.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <system_error>

#include "game/states/ProgressPackage.h"
#include "game/states/ProgressTransfer.h"
#include "platform/purchases/HmacReceiptSigner.h"
#include "platform/purchases/InstallReceiptKey.h"
#include "platform/settings/BuildSettings.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace game {

namespace {

// The pattern gives 20 characters for a four-digit year, so 32 bytes also hold the terminating
// null.
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string Described(const ProgressSummary& summary) {
    std::ostringstream text;
    text << summary.planets << (summary.planets == 1 ? " planet, " : " planets, ") << summary.eras
         << (summary.eras == 1 ? " era, " : " eras, ") << summary.coins << " coins, "
         << summary.crystals << " crystals, saved " << summary.savedAt;
    return text.str();
}

// Written beside the target first and then moved over it, so a failed write leaves no half file.
void WriteWhole(const std::filesystem::path& file, const std::string& text) {
    // The suffix follows the full name, so "save.dat" is first written as "save.dat.partial" in
    // the same folder and the rename need not cross file systems.
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream << text;
        // Brings a late write error, such as a full disk, into the stream state before the check;
        // the destructor would close the file without reporting it.
        stream.flush();
        if (!stream) throw std::runtime_error("Cannot write " + partial.string());
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        throw std::runtime_error("Cannot write " + file.string());
    }
}

// None means the file could not be opened; an empty file gives an empty string, which goes on to
// ProgressPackage::Read like any other text.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace

int RunProgressCommand(const ProgressCommandOptions& options, std::ostream& out,
                       std::ostream& err) {
    try {
        const std::filesystem::path folder =
            platform::DataDirectory::Prepare(options.dataDirectory);
        // Declared before the store, so it is released only after the store has been destroyed.
        const platform::DataFolderLock lock(folder);
        const std::string signingKey =
            platform::BuildSettings::Load(options.resources / "Settings.json")
                .Get(ProgressPackage::SigningKeySetting);
        platform::SqlitePreferenceStore store(folder);
        const platform::HmacReceiptSigner receipts(platform::InstallReceiptKey::Obtain(
            store, platform::BuildSettings::ProcessEnvironment(
                       platform::InstallReceiptKey::EnvironmentVariable)));
        ProgressTransfer transfer(store, receipts);
        switch (options.action) {
            case ProgressCommandOptions::Action::Export: {
                const std::string text = transfer.Export(signingKey, UtcNow());
                WriteWhole(options.file, text);
                // The summary is read back from the exported text with the same key, so it tells
                // what the package holds.
                out << "Exported the progress in " << folder.string() << " to "
                    << options.file.string() << ": "
                    << Described(ProgressPackage::Read(text, signingKey).Summary()) << "\n";
                return 0;
            }
            case ProgressCommandOptions::Action::Import: {
                const std::optional<std::string> text = ReadWhole(options.file);
                if (!text) {
                    err << "Cannot read " << options.file.string() << "; nothing was replaced\n";
                    return 1;
                }
                try {
                    // Reading comes before Import, so a package that Read refuses never reaches
                    // the stored progress.
                    const ProgressPackage package = ProgressPackage::Read(*text, signingKey);
                    transfer.Import(package);
                    // Flushed before the success message, so an exception here prints an error
                    // instead.
                    store.Flush();
                    out << "Imported " << options.file.string() << " into " << folder.string()
                        << ": " << Described(package.Summary())
                        << ". The progress it replaced is kept: --undo-import puts it back\n";
                    return 0;
                } catch (const ProgressPackageError& refused) {
                    err << "Refused " << options.file.string() << ": " << refused.what()
                        << "; nothing was replaced\n";
                    return 1;
                }
            }
            case ProgressCommandOptions::Action::UndoImport:
                if (!transfer.Undo()) {
                    err << "No import to undo in " << folder.string() << "\n";
                    return 1;
                }
                store.Flush();
                out << "Put back the progress the last import replaced in " << folder.string()
                    << "\n";
                return 0;
        }
    } catch (const std::exception& error) {
        err << error.what() << "\n";
    }
    // Reached after an exception caught above; each finished action has already returned its own
    // code.
    return 1;
}

}  // namespace game
