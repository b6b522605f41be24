// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/AppScheme.h"

#include <algorithm>
#include <cctype>

namespace vantrel {

namespace {

// Sizes are compared first. Each byte goes through unsigned char so that bytes above 127 are never
// passed to tolower as negative values.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct UriParts {
    std::string_view scheme;
    std::string_view authority;
    std::string_view path;
    bool valid = false;
};

UriParts splitUri(std::string_view uri) {
    UriParts parts;
    const std::size_t colon = uri.find(':');
    // Without "//" after the first colon, the result stays invalid with all parts empty.
    if (colon == std::string_view::npos || uri.substr(colon + 1, 2) != "//") return parts;
    parts.scheme = uri.substr(0, colon);
    const std::string_view rest = uri.substr(colon + 3);
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    parts.authority = rest.substr(0, authorityEnd);
    if (authorityEnd != std::string_view::npos) {
        const std::string_view afterAuthority = rest.substr(authorityEnd);
        parts.path = afterAuthority.substr(0, afterAuthority.find_first_of("?#"));
    }
    parts.valid = true;
    return parts;
}

}  // namespace

// Plain concatenation; the path is neither checked nor escaped.
std::string appUri(std::string_view path) {
    std::string uri(kAppScheme);
    uri += "://";
    uri += kAppHost;
    uri += path;
    return uri;
}

// The whole authority is compared, so "user@vantrel-calc" or "vantrel-calc:80" never matches
// kAppHost.
bool isAppUri(std::string_view uri) {
    const UriParts parts = splitUri(uri);
    return parts.valid && equalsIgnoringCase(parts.scheme, kAppScheme) &&
           equalsIgnoringCase(parts.authority, kAppHost);
}

// A URI that does not split gives an empty path.
std::string_view uriPath(std::string_view uri) {
    return splitUri(uri).path;
}

SchemeAnswer answerSchemeRequest(const AppDescription& app, std::string_view uri) {
    SchemeAnswer answer;
    // A refusal is the default SchemeAnswer: not found, with an empty body and no headers.
    if (!isAppUri(uri) || app.documents == nullptr) return answer;
    auto served = app.documents->serveDocument(uriPath(uri));
    if (!served) return answer;
    answer.found = true;
    answer.body = std::move(served->bytes);
    answer.contentType = served->contentType;
    // The type is stated and must be believed: the web view never guesses one from the bytes.
    answer.headers["Content-Type"] = answer.contentType;
    answer.headers["X-Content-Type-Options"] = "nosniff";
    // An empty policy adds no Content-Security-Policy header at all.
    if (!app.security.contentSecurityPolicy.empty()) {
        answer.headers["Content-Security-Policy"] = app.security.contentSecurityPolicy;
    }
    return answer;
}

}  // namespace vantrel
