#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace testing_support {

// A resources folder of the test's own, holding the given files (path relative to it, text)
// and the fonts list of the real resources.
inline std::filesystem::path MakeResources(const std::map<std::string, std::string>& files) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path root = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) /
                                       "resources" /
                                       (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Fonts");
    std::filesystem::copy_file(
        std::filesystem::path(HATCHVERSE_RESOURCES_DIR) / "Fonts" / "Fonts.json",
        root / "Fonts" / "Fonts.json");
    for (const auto& [path, text] : files) {
        const std::filesystem::path file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    return root;
}

}  // namespace testing_support
