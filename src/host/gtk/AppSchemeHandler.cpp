// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gtk/AppSchemeHandler.h"

#include <string>

#include "host/AppScheme.h"

namespace vantrel::gtk {

namespace {

// Called by WebKit for each request on the scheme; data is the description given at registration.
void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
    const auto& app = *static_cast<const AppDescription*>(data);
    SchemeAnswer answer = answerSchemeRequest(app, webkit_uri_scheme_request_get_uri(request));
    // A missing document finishes the request with a not-found I/O error instead of a response.
    if (!answer.found) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }

    // The body moves onto the heap so the bytes can point at it without a copy; the free function
    // deletes the string when the last reference to the bytes goes.
    auto* body = new std::string(std::move(answer.body));
    GBytes* bytes = g_bytes_new_with_free_func(
        body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
    webkit_uri_scheme_response_set_content_type(response, answer.contentType.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [name, value] : answer.headers)
        soup_message_headers_append(headers, name.c_str(), value.c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response);

    // Releases this function's own references; the string is freed only when no holder of the
    // bytes remains.
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

}  // namespace

void registerAppScheme(WebKitWebContext* context, const AppDescription& app) {
    const std::string scheme(kAppScheme);
    // The description is passed as user data with no destroy notify; the const_cast only fits it
    // into gpointer, and answerRequest reads it back as const.
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), &answerRequest,
                                           const_cast<AppDescription*>(&app), nullptr);
}

}  // namespace vantrel::gtk
