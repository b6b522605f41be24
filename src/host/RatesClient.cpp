// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/RatesClient.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <vector>

namespace vantrel {

namespace {

// Fetches the rates with libsoup on the GLib main loop, one heap-allocated PendingRequest per
// call. Ownership of that request travels as a unique_ptr through onHeaders, readNextChunk and
// onChunk: it is released to a raw pointer for each asynchronous call, retaken in the callback,
// and finally freed by finish. The client keeps only raw pointers in its pending list, and its
// destructor disowns each one, so a request whose callback still arrives frees itself without
// reporting. One timer per request cancels the shared GCancellable when the time limit strikes,
// and the failure text then names that limit.
struct PendingRequest;
using PendingList = std::vector<PendingRequest*>;

struct PendingRequest {
    PendingList* owner;  // the client's list of requests in flight; null once the client is gone
    RatesCallback done;
    // One cancellable serves the send, every body read, the timer and the destructor; cancelling
    // it makes whichever asynchronous step is pending finish with an error.
    GCancellable* cancellable = g_cancellable_new();
    GSource* timer = nullptr;
    bool timedOut = false;
    std::chrono::milliseconds timeLimit{};
    std::size_t maxBodyBytes = 0;
    SoupMessage* message = nullptr;
    GInputStream* body = nullptr;  // the decoded body, once the headers have arrived
    // The body read so far. Each chunk is checked against maxBodyBytes before it is appended, so
    // this never grows past that limit.
    std::string received{};

    ~PendingRequest() {
        stopTimer();
        g_cancellable_cancel(cancellable);  // a body still streaming stops here
        if (body != nullptr) g_object_unref(body);
        if (message != nullptr) g_object_unref(message);
        g_object_unref(cancellable);
    }
    // Destroying the source detaches it from the context, so onTimeLimit cannot run on a freed
    // request; a second call does nothing.
    void stopTimer() {
        if (timer == nullptr) return;
        g_source_destroy(timer);
        g_source_unref(timer);
        timer = nullptr;
    }
    void detach() {
        if (owner == nullptr) return;
        owner->erase(std::remove(owner->begin(), owner->end(), this), owner->end());
        owner = nullptr;
    }
};

RatesResponse failedOutcome(std::string description) {
    RatesResponse outcome;
    outcome.error = std::move(description);
    return outcome;
}

// Whole seconds read as seconds: 10000 ms gives "10 s", while 1500 ms gives "1500 ms".
std::string describeTimeLimit(std::chrono::milliseconds limit) {
    const auto ms = limit.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms) + " ms";
}

// Hands the outcome to the request's callback unless the client has gone meanwhile.
void finish(std::unique_ptr<PendingRequest> request, RatesResponse outcome) {
    // Read before detach, which clears owner; the request itself is freed once finish returns,
    // after the callback has run.
    const bool abandoned = request->owner == nullptr;
    request->detach();
    if (!abandoned && request->done) request->done(std::move(outcome));
}

// Only marks and cancels: the pending send or read then fails, and failureText sees timedOut.
gboolean onTimeLimit(gpointer data) {
    auto* request = static_cast<PendingRequest*>(data);
    request->timedOut = true;
    g_cancellable_cancel(request->cancellable);
    return G_SOURCE_CONTINUE;  // the request's completion destroys the source
}

// The failure's description: the time limit when it struck, otherwise what went wrong.
std::string failureText(const PendingRequest& request, const GError* error) {
    if (request.timedOut) return "the request timed out after " + describeTimeLimit(request.timeLimit);
    return error != nullptr ? error->message : "the request failed";
}

void readNextChunk(std::unique_ptr<PendingRequest> request);

void onChunk(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<PendingRequest> request(static_cast<PendingRequest*>(data));
    GError* error = nullptr;
    GBytes* chunk = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
    if (chunk == nullptr) {
        RatesResponse outcome = failedOutcome(failureText(*request, error));
        if (error != nullptr) g_error_free(error);
        finish(std::move(request), std::move(outcome));
        return;
    }
    gsize size = 0;
    const auto* bytes = static_cast<const char*>(g_bytes_get_data(chunk, &size));
    if (size == 0) {  // the end of the body
        g_bytes_unref(chunk);
        RatesResponse outcome;
        outcome.ok = true;
        // Any status counts as a response here, a 404 included; whoever reads the body judges it.
        outcome.httpStatus = static_cast<int>(soup_message_get_status(request->message));
        outcome.body = std::move(request->received);
        finish(std::move(request), std::move(outcome));
        return;
    }
    // Written as a subtraction so it cannot overflow, since received never exceeds the limit. With
    // a limit of 100 and 90 bytes held, a 20-byte chunk exceeds the 10 left and fails the request.
    if (size > request->maxBodyBytes - request->received.size()) {
        g_bytes_unref(chunk);
        finish(std::move(request), failedOutcome("the response is too large"));
        return;
    }
    request->received.append(bytes, size);
    g_bytes_unref(chunk);
    readNextChunk(std::move(request));
}

void readNextChunk(std::unique_ptr<PendingRequest> request) {
    // Released before the call because onChunk retakes the pointer; the request must stay alive
    // while the read is pending.
    PendingRequest* raw = request.release();
    g_input_stream_read_bytes_async(raw->body, RatesClient::kReadChunkBytes, G_PRIORITY_DEFAULT,
                                    raw->cancellable, &onChunk, raw);
}

void onHeaders(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<PendingRequest> request(static_cast<PendingRequest*>(data));
    GError* error = nullptr;
    // The stream is stored in the request so that its destructor releases it on every later path.
    request->body = soup_session_send_finish(SOUP_SESSION(source), result, &error);
    if (request->body == nullptr) {
        RatesResponse outcome = failedOutcome(failureText(*request, error));
        if (error != nullptr) g_error_free(error);
        finish(std::move(request), std::move(outcome));
        return;
    }
    const guint status = soup_message_get_status(request->message);
    if (SOUP_STATUS_IS_REDIRECTION(status)) {
        // Followed, a redirect could hand the table to plain HTTP or to another host.
        finish(std::move(request), failedOutcome("the service redirected the request (status " +
                                                 std::to_string(status) + "); redirects are not followed"));
        return;
    }
    readNextChunk(std::move(request));
}

// Even an immediate failure arrives through the main loop, never inside fetchLatest itself.
void failLater(PendingRequest* request, std::string description) {
    using Payload = std::pair<PendingRequest*, std::string>;
    GSource* source = g_idle_source_new();
    g_source_set_callback(
        source,
        [](gpointer data) -> gboolean {
            std::unique_ptr<Payload> payload(static_cast<Payload*>(data));
            // owner may already be null here if the client has gone meanwhile; finish then frees
            // the request without calling back.
            finish(std::unique_ptr<PendingRequest>(payload->first),
                   failedOutcome(std::move(payload->second)));
            return G_SOURCE_REMOVE;
        },
        new Payload(request, std::move(description)), nullptr);
    g_source_attach(source, g_main_context_get_thread_default());
    g_source_unref(source);
}

}  // namespace

struct RatesClient::Impl {
    Options options;
    SoupSession* session = nullptr;
    std::string setupError;  // set when the trusted certificates could not be loaded
    PendingList pending;
};

RatesClient::RatesClient() : RatesClient(Options{}) {}

// A certificate file that cannot be loaded does not stop construction: setupError is kept, and
// each later fetchLatest fails with it.
RatesClient::RatesClient(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->session = soup_session_new();
    if (!impl_->options.trustedCertificatesFile.empty()) {
        GError* error = nullptr;
        GTlsDatabase* database =
            g_tls_file_database_new(impl_->options.trustedCertificatesFile.c_str(), &error);
        if (database != nullptr) {
            soup_session_set_tls_database(impl_->session, database);
            g_object_unref(database);
        } else {
            impl_->setupError = error != nullptr ? error->message : "cannot load the trusted certificates";
            if (error != nullptr) g_error_free(error);
        }
    }
}

RatesClient::~RatesClient() {
    // Each request is disowned rather than freed. Its pending send, read or idle callback still
    // runs, reaches finish with a null owner, and frees it there.
    for (PendingRequest* request : impl_->pending) {
        request->owner = nullptr;
        request->done = nullptr;
        request->stopTimer();
        g_cancellable_cancel(request->cancellable);
    }
    impl_->pending.clear();
    g_object_unref(impl_->session);  // requests in flight hold their own reference until they finish
}

std::string RatesClient::requestUri() const {
    return ratesRequestAddress(impl_->options.baseUrl);
}

void RatesClient::fetchLatest(RatesCallback done) {
    // Listed before any failure path, so the destructor can disown the request even while a
    // failLater is pending.
    auto* request = new PendingRequest{&impl_->pending, std::move(done)};
    request->timeLimit = impl_->options.timeLimit;
    request->maxBodyBytes = impl_->options.maxBodyBytes;
    impl_->pending.push_back(request);

    if (!impl_->setupError.empty()) {
        failLater(request, impl_->setupError);
        return;
    }
    SoupMessage* message = soup_message_new("GET", requestUri().c_str());
    if (message == nullptr) {
        failLater(request, "invalid service address: " + requestUri());
        return;
    }

    // With this flag a 3xx comes back as the response itself, which onHeaders then refuses.
    soup_message_add_flags(message, SOUP_MESSAGE_NO_REDIRECT);
    request->message = message;

    // One limit for the whole exchange: connecting, the headers and every chunk of the body.
    request->timer =
        g_timeout_source_new(static_cast<guint>(std::max<long long>(request->timeLimit.count(), 1)));
    // The timer built just above waits at least 1 ms, so a zero or negative limit still fires. It
    // holds the request as plain data with no destroy notify, and stopTimer destroys it before the
    // request goes.
    g_source_set_callback(request->timer, &onTimeLimit, request, nullptr);
    g_source_attach(request->timer, g_main_context_get_thread_default());

    // From here the request belongs to whichever callback runs next; fetchLatest keeps no handle
    // to it but the pending list.
    soup_session_send_async(impl_->session, message, G_PRIORITY_DEFAULT, request->cancellable, &onHeaders,
                            request);
}

}  // namespace vantrel
