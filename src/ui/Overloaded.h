// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantrel {

// A visitor built from one lambda per alternative. Written without a catch-all, std::visit over it
// stops compiling when a variant gains an alternative that no lambda takes.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace vantrel
