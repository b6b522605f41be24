// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/AppDescription.h"
#include "host/AppScheme.h"
#include "host/EmbeddedDocuments.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include "tests/TestNames.h"

#include <fstream>
#include <iterator>
#include <vector>

using vantrel::DocumentEntry;
using vantrel::DocumentTable;

namespace {

// The key already starts with "/", so it is appended straight to VANTREL_WEB_DIR. If the file
// cannot be opened, the stream fails and the result is an empty string.
std::string readWebFile(std::string_view key) {
    std::ifstream in(std::string(VANTREL_WEB_DIR) + std::string(key), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses Brotli's one-shot encoder with a buffer of its worst-case size. size goes in as the
// buffer's room and comes back as the bytes written, which the resize then trims to.
std::vector<std::uint8_t> brotli(const std::string& text) {
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()));
    std::size_t size = out.size();
    EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                                      text.size(), reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                                      out.data()));
    out.resize(size);
    return out;
}

}  // namespace

// Each row must decode to exactly servedSize bytes, equal to its source file. The three listed
// keys must be present whatever else the table holds.
TEST(EmbeddedDocuments, EveryRowDecodesToItsSourceFileAndRecordedSize) {
    const DocumentTable& table = vantrel::embeddedDocuments();
    ASSERT_GE(table.rows().size(), 3u);
    for (const DocumentEntry& row : table.rows()) {
        SCOPED_TRACE(std::string(row.path));
        ASSERT_EQ(row.path.front(), '/');
        const auto bytes = table.lookupDocument(row.path);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(bytes->size(), row.servedSize);
        EXPECT_EQ(*bytes, readWebFile(row.path));
        EXPECT_LT(row.content.size(), row.servedSize);  // actually compressed
    }
    for (const char* key : {"/index.html", "/style.css", "/app.js"})
        EXPECT_TRUE(table.lookupDocument(key)) << key;
}

struct ServeCase {
    const char* requestPath;
    const char* expectedKey;
    const char* contentType;
};

class ServeDocument : public testing::TestWithParam<ServeCase> {};

// serveDocument gives bytes and a content type. The bytes are compared with a direct lookup of the
// key the path should resolve to.
TEST_P(ServeDocument, NormalisesThePathAndFallsBackToTheEntryDocument) {
    const ServeCase& c = GetParam();
    const DocumentTable& table = vantrel::embeddedDocuments();
    const auto served = table.serveDocument(c.requestPath);
    ASSERT_TRUE(served.has_value());
    EXPECT_EQ(served->bytes, *table.lookupDocument(c.expectedKey));
    EXPECT_EQ(served->contentType, c.contentType);
}

// The cases show that escapes are decoded before the leading slash is added: "%2Fapp.js" decodes
// to "/app.js" and matches, whereas adding the slash first would give "//app.js". Any path that
// resolves to no key, such as "/APP.JS", is answered with the entry document as HTML.
// "/../index.html" gets the entry document's bytes whether it is normalised or falls back.
INSTANTIATE_TEST_SUITE_P(
    Paths, ServeDocument,
    testing::Values(ServeCase{"", "/index.html", "text/html"}, ServeCase{"/", "/index.html", "text/html"},
                    ServeCase{"/index.html", "/index.html", "text/html"},
                    ServeCase{"/style.css", "/style.css", "text/css"},
                    ServeCase{"/style.css/", "/style.css", "text/css"},  // one trailing slash removed
                    ServeCase{"style.css", "/style.css", "text/css"},    // leading slash added
                    ServeCase{"/app.js", "/app.js", "text/javascript"},
                    ServeCase{"/%61pp.js", "/app.js", "text/javascript"},  // escapes decoded
                    ServeCase{"%2Fapp.js", "/app.js", "text/javascript"},
                    ServeCase{"/app.js%", "/index.html", "text/html"},      // a lone "%" stays literal
                    ServeCase{"/style.css//", "/index.html", "text/html"},  // only one slash removed
                    ServeCase{"/APP.JS", "/index.html", "text/html"},       // keys are case-sensitive
                    ServeCase{"/no/such/thing.js", "/index.html", "text/html"},
                    ServeCase{"/../index.html", "/index.html", "text/html"}),
    NAME_CASES_BY(c.requestPath));

// Hand-made rows break a stream in several ways: cut in half, followed by an extra zero byte, not
// Brotli at all, or recorded with a size one more or one less than the true one. Each must fail
// the lookup and then be served like an unknown path.
TEST(EmbeddedDocuments, CorruptStreamsBehaveAsMissingKeys) {
    const std::string page = "<!DOCTYPE html><title>entry</title>";
    const std::string script = "export const answer = 42;\n";
    const auto pageStream = brotli(page);
    const auto scriptStream = brotli(script);
    auto truncated = scriptStream;
    truncated.resize(truncated.size() / 2);
    auto trailing = scriptStream;
    trailing.push_back(0x00);
    const std::vector<std::uint8_t> garbage{0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

    const DocumentEntry rows[] = {
        {"/index.html", pageStream, page.size()},
        {"/good.js", scriptStream, script.size()},
        {"/truncated.js", truncated, script.size()},
        {"/trailing.js", trailing, script.size()},
        {"/garbage.js", garbage, script.size()},
        {"/short.js", scriptStream, script.size() + 1},  // recorded size disagrees
        {"/long.js", scriptStream, script.size() - 1},
    };
    // The table is built over the local array of rows, which lives until the end of the test.
    const DocumentTable table{rows};

    EXPECT_EQ(table.lookupDocument("/good.js"), script);
    for (const char* key : {"/truncated.js", "/trailing.js", "/garbage.js", "/short.js", "/long.js"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(table.lookupDocument(key).has_value());
        const auto served = table.serveDocument(key);  // answered like an unknown path
        ASSERT_TRUE(served.has_value());
        EXPECT_EQ(served->bytes, page);
        EXPECT_EQ(served->contentType, "text/html");
    }
}

// The entry document's recorded size is 5 bytes too large, so it never decodes. A good key is
// still served, but "/" and unknown paths, which need the entry document, get nothing.
TEST(EmbeddedDocuments, NothingIsServedWhenTheEntryDocumentIsBroken) {
    const std::string script = "console.log(1);";
    const auto stream = brotli(script);
    const DocumentEntry rows[] = {
        {"/index.html", stream, script.size() + 5},
        {"/app.js", stream, script.size()},
    };
    const DocumentTable table{rows};
    EXPECT_TRUE(table.serveDocument("/app.js").has_value());
    EXPECT_FALSE(table.serveDocument("/").has_value());
    EXPECT_FALSE(table.serveDocument("/missing.css").has_value());
}

// 100000 copies of ten digits make 1000000 bytes. The assert makes sure the stream is under 1 % of
// that, so the lookup must let the output grow past 100 times the input.
TEST(EmbeddedDocuments, DecodingGrowsFarBeyondTheCompressedLength) {
    std::string big;
    for (int i = 0; i < 100000; ++i) big += "0123456789";
    const auto stream = brotli(big);
    ASSERT_LT(stream.size() * 100, big.size());
    const DocumentEntry rows[] = {{"/index.html", stream, big.size()}};
    EXPECT_EQ(DocumentTable{rows}.lookupDocument("/index.html"), big);
}

// A query and a fragment must not change which document is found. A URL with no path must give the
// entry document. Each answer carries the description's policy and a nosniff header.
TEST(AppScheme, AnswersOnlyItsOwnHostWithThePolicyHeader) {
    const vantrel::AppDescription app = vantrel::buildAppDescription();
    const auto style = vantrel::answerSchemeRequest(app, "app://vantrel-calc/style.css?v=2#top");
    ASSERT_TRUE(style.found);
    EXPECT_EQ(style.contentType, "text/css");
    EXPECT_EQ(style.body, *app.documents->lookupDocument("/style.css"));
    EXPECT_EQ(style.headers.at("Content-Security-Policy"), app.security.contentSecurityPolicy);
    EXPECT_EQ(style.headers.at("Content-Type"), "text/css");
    EXPECT_EQ(style.headers.at("X-Content-Type-Options"), "nosniff");

    const auto root = vantrel::answerSchemeRequest(app, "app://vantrel-calc");
    ASSERT_TRUE(root.found);
    EXPECT_EQ(root.contentType, "text/html");
    EXPECT_EQ(root.headers.at("Content-Type"), "text/html");
    EXPECT_EQ(root.headers.at("X-Content-Type-Options"), "nosniff");

    // Another host or another scheme is not answered, even when the path names a real document.
    EXPECT_FALSE(vantrel::answerSchemeRequest(app, "app://elsewhere/style.css").found);
    EXPECT_FALSE(vantrel::answerSchemeRequest(app, "https://vantrel-calc/style.css").found);
}
