#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/purchases/InstallReceiptKey.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

using platform::InstallReceiptKey;

TEST(InstallReceiptKeyTest, EachInstallMakesItsOwnKeyOnceAndKeepsIt) {
    platform::InMemoryPreferenceStore first;
    platform::InMemoryPreferenceStore second;
    const std::string key = InstallReceiptKey::Obtain(first, std::nullopt);
    EXPECT_GE(key.size(), 64u);
    EXPECT_TRUE(first.IsSaved()) << "written at once, before any receipt is signed with it";
    EXPECT_EQ(InstallReceiptKey::Obtain(first, std::nullopt), key) << "the next start";
    EXPECT_NE(InstallReceiptKey::Obtain(second, std::nullopt), key) << "another install";
}

TEST(InstallReceiptKeyTest, TheEnvironmentWinsAndAKeptKeyCutShortIsReplaced) {
    platform::InMemoryPreferenceStore store;
    EXPECT_EQ(InstallReceiptKey::Obtain(store, "from the environment"), "from the environment");
    EXPECT_FALSE(store.HasKey(InstallReceiptKey::StoreKey)) << "nothing made when not needed";
    store.SetString(InstallReceiptKey::StoreKey, "short");
    const std::string key = InstallReceiptKey::Obtain(store, std::string());
    EXPECT_NE(key, "short");
    EXPECT_EQ(store.GetString(InstallReceiptKey::StoreKey), key);
}

TEST(InstallReceiptKeyTest, TheShippedSettingsHoldNoReceiptKey) {
    std::ifstream file(std::filesystem::path(HATCHVERSE_RESOURCES_DIR) / "Settings.json");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_FALSE(text.str().empty());
    EXPECT_EQ(text.str().find("ReceiptKey"), std::string::npos) << text.str();
}

}  // namespace
