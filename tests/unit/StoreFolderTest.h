// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vantrel::test {

// A fresh folder per test for the stores to keep their files in, removed afterwards: `folder` is where
// the store is told to write, under a parent it may have to create.
class StoreFolderTest : public testing::Test {
  protected:
    explicit StoreFolderTest(const char* kind) : kind_(kind) {}

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder = root / kind_ / "vantrel-calc";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path root;
    std::filesystem::path folder;

  private:
    const char* kind_;
};

}  // namespace vantrel::test
