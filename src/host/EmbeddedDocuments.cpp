// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/EmbeddedDocuments.h"

#include "host/BrotliStream.h"

#include <algorithm>

namespace vantrel {

namespace {

// Returns -1 for any character that is not a hex digit, which percentDecode uses to leave the
// escape untouched.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" not followed by two hex digits stays as it is.
std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The check i + 2 < size ensures both digits exist. "%41" becomes "A"; a trailing "%4" is
        // copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // For example, "%2F" gives 2*16+15 = 47, a "/". Decoded bytes may include slashes
                // or NUL.
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string normaliseRequestPath(std::string_view requestPath) {
    // The trailing slash is removed before decoding, so a final "%2F" survives as "/". "/a/"
    // becomes "/a", "/" becomes "" and then "/", and "a.css" becomes "/a.css".
    if (!requestPath.empty() && requestPath.back() == '/') requestPath.remove_suffix(1);
    std::string decoded = percentDecode(requestPath);
    if (decoded.empty() || decoded.front() != '/') decoded.insert(decoded.begin(), '/');
    return decoded;
}

std::string_view contentTypeFor(std::string_view key) {
    // Case-sensitive suffix match, so "page.HTML" gets application/octet-stream.
    if (endsWith(key, ".html")) return "text/html";
    if (endsWith(key, ".css")) return "text/css";
    if (endsWith(key, ".js") || endsWith(key, ".mjs")) return "text/javascript";
    return "application/octet-stream";
}

std::optional<std::string> DocumentTable::lookupDocument(std::string_view key) const {
    // Linear search on every call, with no index over rows_.
    const auto row =
        std::find_if(rows_.begin(), rows_.end(), [&](const DocumentEntry& e) { return e.path == key; });
    if (row == rows_.end()) return std::nullopt;
    return decompressBrotli(row->content, row->servedSize);
}

std::optional<ServedDocument> DocumentTable::serveDocument(std::string_view requestPath) const {
    std::string key = normaliseRequestPath(requestPath);
    // The bare root maps to the entry document.
    if (key == "/") key = kEntryPath;
    if (auto bytes = lookupDocument(key)) return ServedDocument{std::move(*bytes), contentTypeFor(key)};
    // Any unknown or undecodable key falls back to the entry document, served with the entry
    // document's content type.
    if (auto entry = lookupDocument(kEntryPath))
        return ServedDocument{std::move(*entry), contentTypeFor(kEntryPath)};
    return std::nullopt;
}

}  // namespace vantrel
