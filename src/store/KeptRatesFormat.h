// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "engines/modes/KeptRates.h"

// The rates file's text: a versioned JSON object a person can read,
//   {"format": "vantrel-calc rates", "version": 1, "fetchedAt": 1797408000, "date": "2026-12-15",
//    "dollarsPerUnit": {"USD": 1, "EUR": 1.1, ...}}
// with "date" null when the service named no day and a rate the service gave unusable written as null.
namespace vantrel::keptRatesFormat {

std::string write(const KeptRates& rates);

// The rates, or why the text is not a file this version wrote whole: not JSON, another format or
// version, a date that is no day, a code or factor a rates answer could not have given. The same bounds
// hold as for an answer, so a file cannot make more of the menus than the service could.
std::variant<KeptRates, std::string> read(std::string_view text);

}  // namespace vantrel::keptRatesFormat
