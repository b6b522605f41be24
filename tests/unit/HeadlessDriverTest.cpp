// vantrel-headless itself: a script of JSON lines in, one snapshot or error line out for each.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

std::vector<nlohmann::json> runHeadless(const std::string& script) {
    const std::string path = ::testing::TempDir() + "headless_script.jsonl";
    std::ofstream(path, std::ios::binary) << script;
    const std::string command = std::string(VANTREL_HEADLESS) + " < " + path;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0);

    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(nlohmann::json::parse(output.substr(start, end - start)));
    return lines;
}

}  // namespace

TEST(HeadlessDriver, AnswersEveryLineAndSurvivesMalformedInput) {
    const std::string script = R"({"click": {"action": "append", "value": "7"}})"
                               "\n"
                               "not json\n"
                               R"({"click": {"action": "append", "value": "*"}})"
                               "\n"
                               R"({"teleport": true})"
                               "\n"
                               R"([1, 2])"
                               "\n" +
                               std::string(100000, '[') +
                               "\n"
                               R"({"key": "6"})"
                               "\n"
                               R"({"key": 6})"
                               "\n"
                               R"({"focus": "nowhere"})"
                               "\n"
                               R"({"click": {"action": "append", "value": "\u00ff"}})"
                               "\n"
                               R"({"click": {"action": "backspace"}})"
                               "\n"
                               "\xff\xfe\n"
                               R"({"key": "Enter", "focus": null})"
                               "\n"
                               R"({"history": 0})"
                               "\n"
                               R"({"click": null})"
                               "\n";
    const auto lines = runHeadless(script);
    ASSERT_EQ(lines.size(), 16u);  // start-up plus one per line

    EXPECT_EQ(lines[0]["display"], "0");
    EXPECT_EQ(lines[0]["windowSize"], nlohmann::json::array({300, 520}));
    for (int errorLine : {2, 4, 5, 6, 8, 9, 12}) EXPECT_TRUE(lines[errorLine].contains("error")) << errorLine;
    EXPECT_EQ(lines[3]["display"], "7\u00D7");
    EXPECT_EQ(lines[7]["display"], "7\u00D76");
    EXPECT_EQ(lines[11]["display"], "7\u00D76");
    EXPECT_EQ(lines[13]["display"], "42");
    EXPECT_EQ(lines[13]["withheld"], true);
    EXPECT_EQ(lines[14]["history"][0]["raw"], "7*6 = 42");
    EXPECT_EQ(lines[14]["history"][0]["selected"], true);
    EXPECT_EQ(lines[15]["effects"]["window"], nlohmann::json::array());
}
