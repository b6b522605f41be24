// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Name under which the page posts its requests (window.webkit.messageHandlers.<name>).
inline constexpr std::string_view kHostMessageHandler = "vantrelHost";

// Attribute that marks an element as a drag region for the window.
inline constexpr std::string_view kDragRegionAttribute = "data-drag-region";

// The script the host places into every page before the page's own: the global host object
// window.vantrelHost and the drag-region behaviour of the title bar. The host object offers
// invoke(op, args) and a shorthand per window operation, each returning a Promise of the host's JSON
// answer; sendEvent(event) for the interface model; onMessage(listener) for what the host sends back
// (delivered through deliver(jsonText)); and windowLabel.
std::string hostPageScript(std::string_view windowLabel);

}  // namespace vantrel
