// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CalculatorSession.h"

#include <algorithm>

namespace vantrel {

// Copies the first kMaxEntries raw texts in the history's own order, entries()[0] first, together
// with the memory, and leaves both the history and the state as they were.
KeptSession keptSessionOf(const HistoryList& history, const State& state) {
    KeptSession session;
    const std::size_t kept = std::min(history.size(), keptSessionFormat::kMaxEntries);
    session.entries.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) session.entries.push_back(history.entries()[i].raw);
    session.memory = state.memory;
    return session;
}

void restoreKeptSession(const KeptSession& session, HistoryList& history, State& state) {
    // The texts are logged from the last to the first, so the session's first text is logged last:
    // {"3", "2", "1"} is logged as "1", "2", "3".
    for (auto entry = session.entries.rbegin(); entry != session.entries.rend(); ++entry) history.log(*entry);
    state.memory = session.memory;
}

}  // namespace vantrel
