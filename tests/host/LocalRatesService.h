// SPDX-License-Identifier: GPL-3.0-or-later
// A local HTTPS rates service on 127.0.0.1 (with a plain-HTTP door for redirects to reach) and the test
// fixture around it, with a throw-away certificate made for the run; nothing leaves the machine.
#pragma once

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "HostileBodies.h"
#include "host/RatesClient.h"

namespace vantrel::test {

// The answer the service gives to the requests that follow; a test sets reply before it fetches.
enum class Reply {
    rates,
    serviceDown,
    notJson,
    silence,
    gzipBomb,       // about 1 MB that inflates to 1 GiB
    deflateBomb,    // the same in the zlib format
    brotliBomb,     // 13 KB that decode to 1 GiB
    endlessBody,    // 1 GiB of plain text, streamed without a length
    tricklingBody,  // a few bytes every 100 ms, never ending
    redirectToHttp,
    redirectToOtherHost,
    redirectLoop,
};

// The last request as the service saw it; each request overwrites the previous one, and absent
// headers or query are stored as empty strings.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string userAgent;
    std::string contentType;
    goffset bodyLength = -1;
};

class LocalRatesService {
  public:
    // The answer for Reply::rates, and for a redirect target once it is reached.
    static constexpr const char* kRatesBody =
        R"({"amount":1.0,"base":"USD","rates":{"EUR":0.92,"JPY":156.1}})";

    explicit LocalRatesService(GTlsCertificate* certificate) {
        server_ = SOUP_SERVER(g_object_new(SOUP_TYPE_SERVER, "tls-certificate", certificate, nullptr));
        soup_server_add_handler(server_, nullptr, &LocalRatesService::handle, this, nullptr);
        GError* error = nullptr;
        const auto options =
            static_cast<SoupServerListenOptions>(SOUP_SERVER_LISTEN_HTTPS | SOUP_SERVER_LISTEN_IPV4_ONLY);
        if (!soup_server_listen_local(server_, 0, options, &error)) {
            ADD_FAILURE() << "cannot listen: " << error->message;
            g_error_free(error);
            return;
        }
        // A plain-HTTP door on the same server: what a redirect to http:// would reach.
        if (!soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
            ADD_FAILURE() << "cannot listen: " << error->message;
            g_error_free(error);
            return;
        }
        // The server reports one URI per listener, and the scheme tells which port belongs to
        // HTTPS and which to plain HTTP. The list and its URIs belong to the caller and are freed
        // just below.
        GSList* uris = soup_server_get_uris(server_);
        for (GSList* it = uris; it != nullptr; it = it->next) {
            auto* uri = static_cast<GUri*>(it->data);
            (std::strcmp(g_uri_get_scheme(uri), "https") == 0 ? port_ : plainPort_) = g_uri_get_port(uri);
        }
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }
    // The listeners are disconnected before the last reference is dropped, so the ports are closed
    // when the object goes.
    ~LocalRatesService() {
        soup_server_disconnect(server_);
        g_object_unref(server_);
    }

    // Uses the numeric address, which is the name the fixture's certificate is made for.
    std::string baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::string plainUrl() const { return "http://127.0.0.1:" + std::to_string(plainPort_); }

    // These public fields are shared between the test and handle. The handler runs from the main
    // loop, so the test reads them after a fetch has returned.
    Reply reply = Reply::rates;
    SeenRequest seen;
    int requests = 0;

  private:
    // Counts and records every request before choosing the answer, so a test can check the request
    // even when the reply is a failure or never comes.
    static void handle(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*,
                       gpointer data) {
        auto* self = static_cast<LocalRatesService*>(data);
        ++self->requests;
        SoupMessageHeaders* headers = soup_server_message_get_request_headers(message);
        const char* query = g_uri_get_query(soup_server_message_get_uri(message));
        const char* agent = soup_message_headers_get_one(headers, "User-Agent");
        const char* type = soup_message_headers_get_one(headers, "Content-Type");
        self->seen = {soup_server_message_get_method(message),
                      path,
                      query != nullptr ? query : "",
                      agent != nullptr ? agent : "",
                      type != nullptr ? type : "",
                      soup_server_message_get_request_body(message)->length};
        // The body is copied into the message, so passing a literal or a temporary string is fine.
        const auto respond = [&](guint status, const char* body) {
            soup_server_message_set_status(message, status, nullptr);
            soup_server_message_set_response(message, "application/json", SOUP_MEMORY_COPY, body,
                                             std::strlen(body));
        };
        switch (self->reply) {
            case Reply::rates:
                respond(200, kRatesBody);
                break;
            case Reply::serviceDown:
                respond(503, R"({"message":"service unavailable"})");
                break;
            case Reply::notJson:
                respond(200, "<html>not json</html>");
                break;
            case Reply::silence:
                // A paused message is never finished, so only the client's own timeout can end the
                // wait.
                soup_server_message_pause(message);  // never answers
                break;
            case Reply::gzipBomb:
            case Reply::deflateBomb:
            case Reply::brotliBomb: {
                // These are built once, on the first bomb request in the process, and live until
                // exit. That lets the response below use SOUP_MEMORY_STATIC and point at their
                // bytes without a copy.
                static const std::string gzip = zeroBomb(31), deflate = zeroBomb(15),
                                         brotli = brotliZeroBomb();
                const bool isGzip = self->reply == Reply::gzipBomb,
                           isDeflate = self->reply == Reply::deflateBomb;
                const std::string& body = isGzip ? gzip : isDeflate ? deflate : brotli;
                // The header makes the client decode the body, so the small body only grows on the
                // client's side.
                soup_message_headers_replace(soup_server_message_get_response_headers(message),
                                             "Content-Encoding",
                                             isGzip      ? "gzip"
                                             : isDeflate ? "deflate"
                                                         : "br");
                soup_server_message_set_status(message, 200, nullptr);
                soup_server_message_set_response(message, "application/json", SOUP_MEMORY_STATIC, body.data(),
                                                 body.size());
                break;
            }
            case Reply::endlessBody:
            case Reply::tricklingBody:
                // StreamedBody is given the message along with whether it should trickle.
                StreamedBody::start(message, self->reply == Reply::tricklingBody);
                break;
            case Reply::redirectToHttp:
            case Reply::redirectToOtherHost:
            case Reply::redirectLoop: {
                // Only the first request is redirected: the target answers with rates.
                const bool first = self->requests == 1 || self->reply == Reply::redirectLoop;
                if (!first) {
                    respond(200, kRatesBody);
                    break;
                }
                // The http target is the plain door on this server. The other-host target uses the
                // name localhost on the same HTTPS port, while the certificate names only
                // 127.0.0.1. The loop target points back at the base URL.
                const std::string target =
                    self->reply == Reply::redirectToHttp ? self->plainUrl() + "/latest?from=USD"
                    : self->reply == Reply::redirectToOtherHost
                        ? "https://localhost:" + std::to_string(self->port_) + "/latest?from=USD"
                        : self->baseUrl() + "/latest?from=USD";
                soup_server_message_set_redirect(message, 302, target.c_str());
                break;
            }
        }
    }

    SoupServer* server_ = nullptr;
    guint port_ = 0;
    guint plainPort_ = 0;
};

// The certificate is made once for the whole suite, while each test gets a new service with fresh
// ports, counters and reply.
class RatesClientTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        GError* error = nullptr;
        char* dir = g_dir_make_tmp("vantrel-rates-XXXXXX", &error);
        ASSERT_NE(dir, nullptr) << error->message;
        directory_ = dir;
        g_free(dir);
        certificateFile_ = directory_ + "/cert.pem";
        keyFile_ = directory_ + "/key.pem";
        const char* argv[] = {VANTREL_OPENSSL,
                              "req",
                              "-x509",
                              "-newkey",
                              "ec",
                              "-pkeyopt",
                              "ec_paramgen_curve:prime256v1",
                              "-nodes",
                              "-days",
                              "2",
                              "-subj",
                              "/CN=127.0.0.1",
                              "-addext",
                              "subjectAltName=IP:127.0.0.1",
                              "-keyout",
                              keyFile_.c_str(),
                              "-out",
                              certificateFile_.c_str(),
                              nullptr};
        // stderr is collected into errorText so a failing openssl run can show why; stdout is
        // discarded.
        gint waitStatus = 0;
        char* errorText = nullptr;
        const gboolean ran =
            g_spawn_sync(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_STDOUT_TO_DEV_NULL, nullptr,
                         nullptr, nullptr, &errorText, &waitStatus, &error);
        ASSERT_TRUE(ran) << error->message;
        // Passes only when openssl exited normally with status 0.
        ASSERT_TRUE(g_spawn_check_wait_status(waitStatus, nullptr)) << errorText;
        g_free(errorText);
    }

    // The files are removed first because g_rmdir removes only an empty directory.
    static void TearDownTestSuite() {
        std::remove(certificateFile_.c_str());
        std::remove(keyFile_.c_str());
        g_rmdir(directory_.c_str());
    }

    // If the certificate cannot be loaded, the ASSERT returns before a service is made.
    void SetUp() override {
        GError* error = nullptr;
        certificate_ = g_tls_certificate_new_from_files(certificateFile_.c_str(), keyFile_.c_str(), &error);
        ASSERT_NE(certificate_, nullptr) << error->message;
        service_ = std::make_unique<LocalRatesService>(certificate_);
    }

    // The service goes before the certificate reference is dropped. The null check covers a SetUp
    // that stopped early.
    void TearDown() override {
        service_.reset();
        if (certificate_ != nullptr) g_object_unref(certificate_);
    }

    // The client as the program uses it, but pointed at the local service and trusting its certificate.
    RatesClient::Options trustingOptions() const {
        RatesClient::Options options;
        options.baseUrl = service_->baseUrl();
        options.trustedCertificatesFile = certificateFile_;
        return options;
    }

    // Runs the main loop until the outcome arrives (or a generous guard ends the wait).
    static RatesResponse fetch(RatesClient& client) {
        std::optional<RatesResponse> outcome;
        GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
        client.fetchLatest([&](RatesResponse o) {
            outcome = std::move(o);
            g_main_loop_quit(loop);
        });
        const guint guard = g_timeout_add_seconds(
            20,
            [](gpointer l) -> gboolean {
                g_main_loop_quit(static_cast<GMainLoop*>(l));
                return G_SOURCE_REMOVE;
            },
            loop);
        g_main_loop_run(loop);
        if (outcome) g_source_remove(guard);
        g_main_loop_unref(loop);
        EXPECT_TRUE(outcome.has_value()) << "no outcome arrived";
        return outcome.value_or(RatesResponse{});
    }

    // What one fetch cost: the outcome, how long it took, how much the process's peak memory grew and
    // the longest the main loop went without running a 20 ms ticker.
    struct Measured {
        RatesResponse outcome;
        double seconds = 0;
        long peakGrowthMiB = 0;
        double longestStallSeconds = 0;
    };
    // On Linux ru_maxrss is in kilobytes, so 524288 gives 512 MiB. It is a peak and never falls,
    // so growth is 0 when the fetch stays under an earlier peak.
    static long peakMiB() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
    }
    // The ticker lives on this stack and its source is removed before returning, so the callback
    // never sees a dead pointer.
    static Measured measuredFetch(RatesClient& client) {
        struct Ticker {
            gint64 last = g_get_monotonic_time();
            gint64 longest = 0;
        } ticker;
        const guint tick = g_timeout_add(
            20,
            [](gpointer t) -> gboolean {
                auto* me = static_cast<Ticker*>(t);
                const gint64 now = g_get_monotonic_time();
                me->longest = std::max(me->longest, now - me->last);
                me->last = now;
                return G_SOURCE_CONTINUE;
            },
            &ticker);
        const long peakBefore = peakMiB();
        const gint64 start = g_get_monotonic_time();
        Measured measured;
        measured.outcome = fetch(client);
        measured.seconds = static_cast<double>(g_get_monotonic_time() - start) / 1e6;
        measured.peakGrowthMiB = peakMiB() - peakBefore;
        g_source_remove(tick);
        measured.longestStallSeconds = static_cast<double>(ticker.longest) / 1e6;
        return measured;
    }

    // Runs pending events without blocking until the deadline passes; this is a busy wait, not a
    // sleep.
    static void spinMainLoop(int milliseconds) {
        const gint64 end = g_get_monotonic_time() + milliseconds * 1000;
        while (g_get_monotonic_time() < end) g_main_context_iteration(nullptr, FALSE);
    }

    // Set by SetUpTestSuite and shared by every test in the suite.
    static inline std::string directory_;
    static inline std::string certificateFile_;
    static inline std::string keyFile_;
    GTlsCertificate* certificate_ = nullptr;
    std::unique_ptr<LocalRatesService> service_;
};

}  // namespace vantrel::test
