// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrel {

// What is kept between runs while "Keep History" is on.
struct KeptSession {
    std::vector<std::string> entries;  // the history's raw texts, newest first
    std::optional<double> memory;      // finite
    bool operator==(const KeptSession&) const = default;
};

// The file's text: a versioned JSON object a person can read,
//   {"format": "vantrel-calc history", "version": 1, "memory": 7, "entries": ["7*6 = 42", ...]}
// with "memory" null while the memory is empty.
namespace keptSessionFormat {

constexpr std::size_t kMaxEntries = 1000;

// The newest entries that fit in maxBytes (at most kMaxEntries); a non-finite memory is written as null.
std::string write(const KeptSession& session, std::size_t maxBytes);

// The session, or why the text is not one this version wrote: not JSON, another format or version, an
// entry that is not a history text, a memory that is not a finite number. Of more than kMaxEntries
// entries the newest are kept.
std::variant<KeptSession, std::string> read(std::string_view text);

// What a damaged file still holds: every entry that is a history text and the memory when it is a
// finite number. Of a file cut short (or with bytes that are no JSON after a point) the entries before
// the damage are kept; of valid JSON with bad elements, the other elements. why is empty only for a file
// read() takes whole.
struct Salvaged {
    KeptSession session;
    std::string why;
};
Salvaged salvage(std::string_view text);

}  // namespace keptSessionFormat

}  // namespace vantrel
