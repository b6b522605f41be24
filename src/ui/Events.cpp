// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Events.h"

#include "ui/Overloaded.h"

namespace vantrel {

// Each alternative maps to a fixed literal, so the returned view points at static storage and
// stays valid after the request itself is gone.
std::string_view windowOperationName(const WindowRequest& request) {
    return std::visit(Overloaded{
                          [](const SetLogicalSize&) { return std::string_view("setLogicalSize"); },
                          [](const CloseWindow&) { return std::string_view("closeWindow"); },
                          [](const MinimizeWindow&) { return std::string_view("minimizeWindow"); },
                      },
                      request);
}

}  // namespace vantrel
