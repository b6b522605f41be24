// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// One interface document compiled into the program as a single Brotli stream.
struct DocumentEntry {
    std::string_view path;                  // key, begins with "/", case-sensitive
    std::span<const std::uint8_t> content;  // one complete Brotli stream
    std::size_t servedSize;                 // length of the decoded document
};

struct ServedDocument {
    std::string bytes;
    std::string_view contentType;
};

// Read-only table of documents answered on the application's own scheme.
class DocumentTable {
  public:
    static constexpr std::string_view kEntryPath = "/index.html";

    constexpr explicit DocumentTable(std::span<const DocumentEntry> rows) : rows_(rows) {}

    std::span<const DocumentEntry> rows() const { return rows_; }

    // Exact match on the key; decoded on every call, nothing cached. A stream that does not decode to its
    // recorded size is reported exactly like a missing key.
    std::optional<std::string> lookupDocument(std::string_view key) const;

    // The answer to a request path: unknown paths get the entry document; nothing only when even the
    // entry document cannot be produced.
    std::optional<ServedDocument> serveDocument(std::string_view requestPath) const;

  private:
    std::span<const DocumentEntry> rows_;
};

// Removes one trailing "/", decodes percent escapes and makes the result begin with "/".
std::string normaliseRequestPath(std::string_view requestPath);

// Media type by the key's extension: page, style sheet or script.
std::string_view contentTypeFor(std::string_view key);

// The documents built from web/ at compile time.
const DocumentTable& embeddedDocuments();

}  // namespace vantrel
