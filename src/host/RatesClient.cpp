#include "host/RatesClient.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <vector>

#include "ui/BuildSettings.h"

namespace vantrel {

namespace {

struct PendingRequest;
using PendingList = std::vector<PendingRequest*>;

struct PendingRequest {
    PendingList* owner;  // the client's list of requests in flight; null once the client is gone
    RatesCallback done;
    GCancellable* cancellable = g_cancellable_new();
    GSource* timer = nullptr;
    bool timedOut = false;
    std::chrono::milliseconds timeLimit{};

    ~PendingRequest() {
        stopTimer();
        g_object_unref(cancellable);
    }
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

std::string describeTimeLimit(std::chrono::milliseconds limit) {
    const auto ms = limit.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms) + " ms";
}

// Hands the outcome to the request's callback unless the client has gone meanwhile.
void finish(std::unique_ptr<PendingRequest> request, RatesResponse outcome) {
    const bool abandoned = request->owner == nullptr;
    request->detach();
    if (!abandoned && request->done) request->done(std::move(outcome));
}

gboolean onTimeLimit(gpointer data) {
    auto* request = static_cast<PendingRequest*>(data);
    request->timedOut = true;
    g_cancellable_cancel(request->cancellable);
    return G_SOURCE_CONTINUE;  // the request's completion destroys the source
}

void onResponse(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<PendingRequest> request(static_cast<PendingRequest*>(data));
    request->stopTimer();
    GError* error = nullptr;
    GBytes* bytes = soup_session_send_and_read_finish(SOUP_SESSION(source), result, &error);
    SoupMessage* message = soup_session_get_async_result_message(SOUP_SESSION(source), result);

    RatesResponse outcome;
    if (bytes != nullptr) {
        gsize size = 0;
        const auto* text = static_cast<const char*>(g_bytes_get_data(bytes, &size));
        outcome.ok = true;
        outcome.body.assign(text != nullptr ? text : "", size);
        outcome.httpStatus = message != nullptr ? static_cast<int>(soup_message_get_status(message)) : 0;
        g_bytes_unref(bytes);
    } else if (request->timedOut) {
        outcome.error = "the request timed out after " + describeTimeLimit(request->timeLimit);
    } else {
        outcome.error = error != nullptr ? error->message : "the request failed";
    }
    if (error != nullptr) g_error_free(error);
    finish(std::move(request), std::move(outcome));
}

// Even an immediate failure arrives through the main loop, never inside fetchLatest itself.
void failLater(PendingRequest* request, std::string description) {
    using Payload = std::pair<PendingRequest*, std::string>;
    GSource* source = g_idle_source_new();
    g_source_set_callback(
        source,
        [](gpointer data) -> gboolean {
            std::unique_ptr<Payload> payload(static_cast<Payload*>(data));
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

std::string RatesClient::defaultBaseUrl() {
    return kRatesBaseAddress;
}

RatesClient::RatesClient() : RatesClient(Options{}) {}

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
    std::string base = impl_->options.baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/latest?from=USD";
}

void RatesClient::fetchLatest(RatesCallback done) {
    auto* request = new PendingRequest{&impl_->pending, std::move(done)};
    request->timeLimit = impl_->options.timeLimit;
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

    request->timer =
        g_timeout_source_new(static_cast<guint>(std::max<long long>(request->timeLimit.count(), 1)));
    g_source_set_callback(request->timer, &onTimeLimit, request, nullptr);
    g_source_attach(request->timer, g_main_context_get_thread_default());

    soup_session_send_and_read_async(impl_->session, message, G_PRIORITY_DEFAULT, request->cancellable,
                                     &onResponse, request);
    g_object_unref(message);
}

}  // namespace vantrel
