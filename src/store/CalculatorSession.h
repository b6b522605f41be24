// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/modes/HistoryList.h"
#include "engines/modes/state.h"
#include "store/KeptSession.h"

namespace vantrel {

// The part of a run that "Keep History" keeps: the history's raw texts, newest first, and the memory.
KeptSession keptSessionOf(const HistoryList& history, const State& state);

// At start: the kept entries become the history (newest at the top, none selected) and the kept memory
// the memory. Entries the history already holds stay below them.
void restoreKeptSession(const KeptSession& session, HistoryList& history, State& state);

}  // namespace vantrel
