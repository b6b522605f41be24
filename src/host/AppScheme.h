// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/AppDescription.h"
#include "host/EmbeddedDocuments.h"

namespace vantrel {

// The application's own URI scheme: the web view asks for every interface document on it, and only pages
// served on it may talk to the host.
inline constexpr std::string_view kAppScheme = "app";
inline constexpr std::string_view kAppHost = "vantrel-calc";

// "app://vantrel-calc" followed by the path, which should begin with "/".
std::string appUri(std::string_view path);

// True when the URI's scheme and host are the application's own, compared without regard to case. A URI
// with user information or a port is never the application's own.
bool isAppUri(std::string_view uri);

// The path of a URI: what follows the authority, up to a query or a fragment.
std::string_view uriPath(std::string_view uri);

struct SchemeAnswer {
    bool found = false;
    std::string body;
    std::string contentType;
    std::map<std::string, std::string> headers;
};

// The answer to a request on the application's scheme. Requests for another host are not found.
SchemeAnswer answerSchemeRequest(const AppDescription& app, std::string_view uri);

}  // namespace vantrel
