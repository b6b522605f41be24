// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/HostRequests.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engines/json/JsonDepth.h"

namespace vantrel {

namespace {

// The successful reply for operations with nothing to report: the JSON text null.
const HostReply kDone{true, "null"};

HostReply failure(std::string text) {
    return {false, std::move(text)};
}

// A size member: a finite number from 1 to the limit, rounded to whole logical pixels.
std::optional<int> sizeMember(const nlohmann::ordered_json& args, const char* name, int limit) {
    // A missing member or one that is not a number fails. Rounding comes before the range check,
    // so 0.4 rounds to 0 and is refused, while 1.5 becomes 2. The limit itself is accepted.
    const auto it = args.find(name);
    if (it == args.end() || !it->is_number()) return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::round(value);
    if (rounded < 1 || rounded > limit) return std::nullopt;
    return static_cast<int>(rounded);
}

}  // namespace

HostReply HostRequestRouter::handle(const HostRequestOrigin& origin, std::string_view message) {
    // The size is checked before the nesting scan and the parse, so oversized text is never
    // parsed.
    if (message.size() > kMaxRequestBytes) return failure("request too large");
    if (jsonNestingExceeds(message, kMaxRequestNesting)) return failure("request nested too deeply");
    // With exceptions off, bad JSON yields a discarded value instead of throwing. ordered_json
    // keeps members in their sent order.
    const nlohmann::ordered_json request = nlohmann::ordered_json::parse(message, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return failure("malformed request");
    const auto op = request.find("op");
    if (op == request.end() || !op->is_string()) return failure("malformed request");
    const std::string name = op->get<std::string>();
    // No operation has a long name; the refusal does not echo one back.
    if (name.size() > kMaxOperationNameBytes) return failure("operation not found");

    // Permission is decided before the arguments are read, so a refused operation never touches
    // them.
    const PermissionDecision decision = decideHostRequest(permissions_, name, origin);
    if (!decision.allowed) return failure(decision.refusal);

    static const nlohmann::ordered_json kNoArgs = nlohmann::ordered_json::object();
    const auto argsIt = request.find("args");
    // A missing or null args becomes an empty object. Any other non-object value passes through,
    // which is why setLogicalSize checks is_object.
    const nlohmann::ordered_json& args = argsIt == request.end() || argsIt->is_null() ? kNoArgs : *argsIt;

    switch (*hostOperationFromName(name)) {
        case HostOperation::closeWindow:
            window_.closeWindow();
            return kDone;
        case HostOperation::minimizeWindow:
            window_.minimizeWindow();
            return kDone;
        case HostOperation::setLogicalSize: {
            if (!args.is_object()) return failure("setLogicalSize needs a width and a height");
            const auto width = sizeMember(args, "width", kMaxLogicalWidth);
            const auto height = sizeMember(args, "height", kMaxLogicalHeight);
            // Both members must be valid; the window is left unchanged if either one fails.
            if (!width || !height) return failure("setLogicalSize needs a width and a height");
            window_.setLogicalSize(*width, *height);
            return kDone;
        }
        case HostOperation::startWindowDrag:
            // A false result from the window means there is no pointer press to start a drag from.
            if (!window_.startWindowDrag()) return failure("no pointer press to move the window with");
            return kDone;
        case HostOperation::toggleWindowMaximize:
            window_.toggleWindowMaximize();
            return kDone;
        case HostOperation::interfaceEvent:
            if (!eventHandler_) return failure("the interface model is not available");
            // The handler's reply is returned unchanged to the page.
            return eventHandler_(args);
    }
    // Reached only if the switch returns nothing. The name is echoed here, and it is at most
    // kMaxOperationNameBytes long.
    return failure("operation " + name + " not found");
}

}  // namespace vantrel
