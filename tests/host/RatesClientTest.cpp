// The currency request against a local HTTPS server on 127.0.0.1 with a throw-away certificate made for
// the run; nothing leaves the machine.
#include "host/RatesClient.h"

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using vantrel::RatesClient;
using vantrel::RatesResponse;

namespace {

enum class Reply { rates, serviceDown, notJson, silence };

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
        GSList* uris = soup_server_get_uris(server_);
        port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }
    ~LocalRatesService() {
        soup_server_disconnect(server_);
        g_object_unref(server_);
    }

    std::string baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

    Reply reply = Reply::rates;
    SeenRequest seen;
    int requests = 0;

  private:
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
                soup_server_message_pause(message);  // never answers
                break;
        }
    }

    SoupServer* server_ = nullptr;
    guint port_ = 0;
};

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
        gint waitStatus = 0;
        char* errorText = nullptr;
        const gboolean ran =
            g_spawn_sync(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_STDOUT_TO_DEV_NULL, nullptr,
                         nullptr, nullptr, &errorText, &waitStatus, &error);
        ASSERT_TRUE(ran) << error->message;
        ASSERT_TRUE(g_spawn_check_wait_status(waitStatus, nullptr)) << errorText;
        g_free(errorText);
    }

    static void TearDownTestSuite() {
        std::remove(certificateFile_.c_str());
        std::remove(keyFile_.c_str());
        g_rmdir(directory_.c_str());
    }

    void SetUp() override {
        GError* error = nullptr;
        certificate_ = g_tls_certificate_new_from_files(certificateFile_.c_str(), keyFile_.c_str(), &error);
        ASSERT_NE(certificate_, nullptr) << error->message;
        service_ = std::make_unique<LocalRatesService>(certificate_);
    }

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

    static void spinMainLoop(int milliseconds) {
        const gint64 end = g_get_monotonic_time() + milliseconds * 1000;
        while (g_get_monotonic_time() < end) g_main_context_iteration(nullptr, FALSE);
    }

    static inline std::string directory_;
    static inline std::string certificateFile_;
    static inline std::string keyFile_;
    GTlsCertificate* certificate_ = nullptr;
    std::unique_ptr<LocalRatesService> service_;
};

TEST_F(RatesClientTest, OneGetOfLatestFromUsdWithNothingOfItsOwn) {
    RatesClient client(trustingOptions());
    const RatesResponse outcome = fetch(client);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(outcome.httpStatus, 200);
    EXPECT_EQ(outcome.body, LocalRatesService::kRatesBody);
    EXPECT_EQ(service_->requests, 1);
    EXPECT_EQ(service_->seen.method, "GET");
    EXPECT_EQ(service_->seen.path, "/latest");
    EXPECT_EQ(service_->seen.query, "from=USD");
    EXPECT_EQ(service_->seen.userAgent, "");
    EXPECT_EQ(service_->seen.contentType, "");
    EXPECT_EQ(service_->seen.bodyLength, 0);
}

TEST_F(RatesClientTest, AnyResponseIsHandedOnWithItsStatusAndBodyAsText) {
    struct Case {
        Reply reply;
        int status;
        const char* body;
    };
    for (const Case& c : {Case{Reply::serviceDown, 503, R"({"message":"service unavailable"})"},
                          Case{Reply::notJson, 200, "<html>not json</html>"}}) {
        service_->reply = c.reply;
        RatesClient client(trustingOptions());
        const RatesResponse outcome = fetch(client);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        EXPECT_EQ(outcome.httpStatus, c.status);
        EXPECT_EQ(outcome.body, c.body);
    }
}

TEST_F(RatesClientTest, ASilentServiceEndsInATimeOut) {
    service_->reply = Reply::silence;
    RatesClient::Options options = trustingOptions();
    options.timeLimit = std::chrono::milliseconds(300);
    RatesClient client(options);
    const RatesResponse outcome = fetch(client);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "the request timed out after 300 ms");
    EXPECT_EQ(service_->requests, 1);
}

TEST_F(RatesClientTest, AnUntrustedCertificateIsAFailureNotAResponse) {
    RatesClient::Options options = trustingOptions();
    options.trustedCertificatesFile.clear();  // the system's anchors, as the shipped program uses
    RatesClient client(options);
    const RatesResponse outcome = fetch(client);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(service_->requests, 0);
}

TEST_F(RatesClientTest, UnreachableOrUnusableAddressesAreFailures) {
    for (const char* base : {"https://127.0.0.1:1", "not a url", ""}) {
        RatesClient::Options options = trustingOptions();
        options.baseUrl = base;
        RatesClient client(options);
        const RatesResponse outcome = fetch(client);
        EXPECT_FALSE(outcome.ok) << base;
        EXPECT_FALSE(outcome.error.empty()) << base;
    }
    RatesClient::Options options = trustingOptions();
    options.trustedCertificatesFile = directory_ + "/missing.pem";
    RatesClient client(options);
    EXPECT_FALSE(fetch(client).ok);
}

TEST_F(RatesClientTest, AClientGoneBeforeTheAnswerNeverCallsBack) {
    service_->reply = Reply::silence;
    int callbacks = 0;
    {
        RatesClient client(trustingOptions());
        client.fetchLatest([&](RatesResponse) { ++callbacks; });
        spinMainLoop(200);  // the request reaches the service
        RatesClient::Options unusable;
        unusable.baseUrl = "not a url";
        RatesClient failing(unusable);
        failing.fetchLatest([&](RatesResponse) { ++callbacks; });  // its failure is still queued
    }
    spinMainLoop(200);
    EXPECT_EQ(service_->requests, 1);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(RatesClientTest, EvenAnImmediateFailureArrivesLaterThroughTheMainLoop) {
    RatesClient::Options options;
    options.baseUrl = "not a url";
    RatesClient client(options);
    std::optional<RatesResponse> outcome;
    client.fetchLatest([&](RatesResponse o) { outcome = std::move(o); });
    EXPECT_FALSE(outcome.has_value());
    spinMainLoop(50);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->error, "invalid service address: not a url/latest?from=USD");
}

TEST(RatesClientAddress, AppendsThePathToTheBaseAddress) {
    RatesClient::Options options;
    options.baseUrl = "https://rates.example/";
    EXPECT_EQ(RatesClient(options).requestUri(), "https://rates.example/latest?from=USD");
    EXPECT_EQ(RatesClient().requestUri(), RatesClient::defaultBaseUrl() + "/latest?from=USD");
    EXPECT_EQ(RatesClient::defaultBaseUrl().rfind("https://", 0), 0u);
}

}  // namespace
