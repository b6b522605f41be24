// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the readers of the files kept between runs (the history and the currency rates), fed
// whatever a damaged or hostile file may hold. Besides the sanitizers' checks: what a reader takes whole
// is written back and read again unchanged, and what the history's salvage keeps is only history texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engines/text/HistoryTexts.h"
#include "fuzz/FuzzCheck.h"
#include "store/KeptRatesFormat.h"
#include "store/KeptSession.h"

using namespace vantrel;

namespace {

constexpr std::size_t kRoomyFile = 1 << 20;  // the input is far shorter: nothing is left out on writing

void checkHistory(std::string_view text) {
    const auto whole = keptSessionFormat::read(text);
    const auto salvaged = keptSessionFormat::salvage(text);
    for (const auto& entry : salvaged.session.entries)
        fuzz::require(isHistoryText(entry), "salvage kept a text that is no history entry: " + entry);
    if (const auto* session = std::get_if<KeptSession>(&whole)) {
        fuzz::require(salvaged.why.empty() && salvaged.session == *session,
                      "salvage differs from reading a good file");
        const auto again = keptSessionFormat::read(keptSessionFormat::write(*session, kRoomyFile));
        const auto* reread = std::get_if<KeptSession>(&again);
        fuzz::require(reread && *reread == *session, "a history read whole does not survive writing");
    } else {
        fuzz::require(!salvaged.why.empty(), "salvage calls a refused file good");
    }
}

void checkRates(std::string_view text) {
    const auto whole = keptRatesFormat::read(text);
    const auto* rates = std::get_if<KeptRates>(&whole);
    if (!rates) return;
    const auto again = keptRatesFormat::read(keptRatesFormat::write(*rates));
    const auto* reread = std::get_if<KeptRates>(&again);
    fuzz::require(reread && reread->fetchedAt == rates->fetchedAt && reread->date == rates->date &&
                      reread->table.size() == rates->table.size(),
                  "rates read whole do not survive writing");
    for (std::size_t i = 0; i < rates->table.size(); ++i)
        fuzz::require(reread->table[i].code == rates->table[i].code &&
                          fuzz::sameValue(reread->table[i].factor, rates->table[i].factor),
                      "the rate of " + rates->table[i].code + " changed on writing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkHistory(text);
    checkRates(text);
    return 0;
}
