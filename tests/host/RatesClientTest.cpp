// The currency request against a local HTTPS server on 127.0.0.1 with a throw-away certificate made for
// the run; nothing leaves the machine.
#include "host/RatesClient.h"

#include <brotli/encode.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/InterfaceBridge.h"

using vantrel::RatesClient;
using vantrel::RatesResponse;

namespace {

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

constexpr std::size_t kGiB = std::size_t(1) << 30;
constexpr std::size_t kMiB = std::size_t(1) << 20;

// A zlib (windowBits 15) or gzip (31) stream of 1 GiB of zeros. After a full flush deflate starts
// afresh, so every further mebibyte compresses to the same bytes: the stream is built from copies in
// a moment instead of compressing a gibibyte.
std::string zeroBomb(int windowBits) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    const std::vector<Bytef> zeros(kMiB, 0);
    const auto deflated = [&](int flush, bool withInput) {
        std::string out(2 * kMiB, '\0');
        z.next_in = withInput ? const_cast<Bytef*>(zeros.data()) : nullptr;
        z.avail_in = withInput ? static_cast<uInt>(zeros.size()) : 0;
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, flush);
        out.resize(out.size() - z.avail_out);
        return out;
    };
    std::string stream = deflated(Z_FULL_FLUSH, true);
    const std::string repeated = deflated(Z_FULL_FLUSH, true);
    for (std::size_t i = 2; i < kGiB / kMiB; ++i) stream += repeated;
    std::string end = deflated(Z_FINISH, false);
    deflateEnd(&z);
    const bool gzip = windowBits > 15;
    end.resize(end.size() - (gzip ? 8 : 4));  // the trailer was for 2 MiB; write the one for 1 GiB
    stream += end;
    uLong check = gzip ? crc32(0, nullptr, 0) : adler32(0, nullptr, 0);
    const uLong mebibyte =
        gzip ? crc32(check, zeros.data(), zeros.size()) : adler32(check, zeros.data(), zeros.size());
    for (std::size_t i = 0; i < kGiB / kMiB; ++i)
        check = gzip ? crc32_combine(check, mebibyte, kMiB) : adler32_combine(check, mebibyte, kMiB);
    if (gzip) {
        for (int shift = 0; shift < 32; shift += 8) stream += static_cast<char>((check >> shift) & 0xff);
        for (int i = 0; i < 4; ++i) stream += '\0';  // the length modulo 2^32
    } else {
        for (int shift = 24; shift >= 0; shift -= 8) stream += static_cast<char>((check >> shift) & 0xff);
    }
    return stream;
}

// The same for Brotli: once the encoder has flushed a mebibyte of zeros, each further one comes out
// as the same few bytes.
std::string brotliZeroBomb() {
    BrotliEncoderState* encoder = BrotliEncoderCreateInstance(nullptr, nullptr, nullptr);
    BrotliEncoderSetParameter(encoder, BROTLI_PARAM_QUALITY, 5);
    const std::vector<std::uint8_t> zeros(kMiB, 0);
    const auto encoded = [&](BrotliEncoderOperation operation, bool withInput) {
        std::size_t available = withInput ? zeros.size() : 0;
        const std::uint8_t* next = zeros.data();
        std::string out;
        do {
            std::uint8_t buffer[65536];
            std::size_t room = sizeof buffer;
            std::uint8_t* at = buffer;
            BrotliEncoderCompressStream(encoder, operation, &available, &next, &room, &at, nullptr);
            out.append(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(at - buffer));
        } while (available > 0 || BrotliEncoderHasMoreOutput(encoder));
        return out;
    };
    std::string stream = encoded(BROTLI_OPERATION_FLUSH, true);
    stream += encoded(BROTLI_OPERATION_FLUSH, true);
    const std::string repeated = encoded(BROTLI_OPERATION_FLUSH, true);
    for (std::size_t i = 3; i < kGiB / kMiB; ++i) stream += repeated;
    stream += encoded(BROTLI_OPERATION_FINISH, false);
    BrotliEncoderDestroyInstance(encoder);
    return stream;
}

// A body written chunk by chunk as the connection takes it: 1 GiB at once, or a little every 100 ms.
struct StreamedBody {
    SoupServerMessage* message;
    bool trickle;
    std::size_t written = 0;
    guint timer = 0;

    static void start(SoupServerMessage* message, bool trickle) {
        auto* body = new StreamedBody{SOUP_SERVER_MESSAGE(g_object_ref(message)), trickle};
        soup_server_message_set_status(message, 200, nullptr);
        SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
        soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
        soup_message_headers_set_content_type(headers, "application/json", nullptr);
        soup_message_body_set_accumulate(soup_server_message_get_response_body(message), FALSE);
        g_signal_connect(message, "wrote-chunk", G_CALLBACK(&StreamedBody::onWroteChunk), body);
        // A client that gives up closes the connection without the message ever finishing.
        g_signal_connect_swapped(message, "finished", G_CALLBACK(&StreamedBody::end), body);
        g_signal_connect_swapped(message, "disconnected", G_CALLBACK(&StreamedBody::end), body);
        body->append();
    }
    void append() {
        static const std::string chunk = "{\"rates\":{" + std::string(64 * 1024, ' ');
        const std::string& piece = trickle ? std::string("          ") : chunk;
        SoupMessageBody* body = soup_server_message_get_response_body(message);
        soup_message_body_append(body, SOUP_MEMORY_COPY, piece.data(), piece.size());
        written += piece.size();
        if (!trickle && written >= kGiB) soup_message_body_complete(body);
    }
    static void onWroteChunk(SoupServerMessage*, gpointer data) {
        auto* self = static_cast<StreamedBody*>(data);
        if (!self->trickle) {
            if (self->written < kGiB) self->append();
            return;
        }
        soup_server_message_pause(self->message);
        self->timer = g_timeout_add(
            100,
            [](gpointer d) -> gboolean {
                auto* me = static_cast<StreamedBody*>(d);
                me->timer = 0;
                me->append();
                soup_server_message_unpause(me->message);
                return G_SOURCE_REMOVE;
            },
            self);
    }
    static void end(gpointer data) {
        auto* self = static_cast<StreamedBody*>(data);
        if (self->timer != 0) g_source_remove(self->timer);
        g_signal_handlers_disconnect_by_data(self->message, self);
        g_object_unref(self->message);
        delete self;
    }
};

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
        // A plain-HTTP door on the same server: what a redirect to http:// would reach.
        if (!soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
            ADD_FAILURE() << "cannot listen: " << error->message;
            g_error_free(error);
            return;
        }
        GSList* uris = soup_server_get_uris(server_);
        for (GSList* it = uris; it != nullptr; it = it->next) {
            auto* uri = static_cast<GUri*>(it->data);
            (std::strcmp(g_uri_get_scheme(uri), "https") == 0 ? port_ : plainPort_) = g_uri_get_port(uri);
        }
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }
    ~LocalRatesService() {
        soup_server_disconnect(server_);
        g_object_unref(server_);
    }

    std::string baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::string plainUrl() const { return "http://127.0.0.1:" + std::to_string(plainPort_); }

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
            case Reply::gzipBomb:
            case Reply::deflateBomb:
            case Reply::brotliBomb: {
                static const std::string gzip = zeroBomb(31), deflate = zeroBomb(15),
                                         brotli = brotliZeroBomb();
                const bool isGzip = self->reply == Reply::gzipBomb,
                           isDeflate = self->reply == Reply::deflateBomb;
                const std::string& body = isGzip ? gzip : isDeflate ? deflate : brotli;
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

    // What one fetch cost: the outcome, how long it took, how much the process's peak memory grew and
    // the longest the main loop went without running a 20 ms ticker.
    struct Measured {
        RatesResponse outcome;
        double seconds = 0;
        long peakGrowthMiB = 0;
        double longestStallSeconds = 0;
    };
    static long peakMiB() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
    }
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

// Generous bounds: a fault check on a loaded machine, not a benchmark. Read whole, each of these takes
// the process past a gibibyte and the answer well past the time limit.
TEST_F(RatesClientTest, HugeOrInflatingBodiesAreCutOffAtTheLimitWhileTheLoopRuns) {
    for (const Reply reply : {Reply::gzipBomb, Reply::deflateBomb, Reply::brotliBomb, Reply::endlessBody}) {
        service_->reply = reply;
        service_->requests = 0;
        fetch(*std::make_unique<RatesClient>(trustingOptions()));  // builds the service's body first
        RatesClient client(trustingOptions());
        const Measured measured = measuredFetch(client);
        const int which = static_cast<int>(reply);
        EXPECT_FALSE(measured.outcome.ok) << which;
        EXPECT_EQ(measured.outcome.error, "the response is too large") << which;
        EXPECT_LT(measured.seconds, 10.0) << which;
        EXPECT_LT(measured.peakGrowthMiB, 200) << which;
        EXPECT_LT(measured.longestStallSeconds, 2.0) << which;
    }
}

TEST_F(RatesClientTest, TheTimeLimitCoversTheWholeBody) {
    service_->reply = Reply::tricklingBody;
    RatesClient::Options options = trustingOptions();
    options.timeLimit = std::chrono::milliseconds(1000);
    RatesClient client(options);
    const RatesResponse outcome = fetch(client);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "the request timed out after 1 s");
}

TEST_F(RatesClientTest, RedirectsAreFailuresNeverFollowed) {
    for (const Reply reply : {Reply::redirectToHttp, Reply::redirectToOtherHost, Reply::redirectLoop}) {
        service_->reply = reply;
        service_->requests = 0;
        RatesClient client(trustingOptions());
        const RatesResponse outcome = fetch(client);
        EXPECT_FALSE(outcome.ok) << static_cast<int>(reply);
        EXPECT_EQ(outcome.error,
                  "the service redirected the request (status 302); redirects are not followed");
        EXPECT_EQ(service_->requests, 1);
    }
}

// The bridge as the program runs it, against a service that never answers: quick choices of the currency
// category put one request on the service, and the choice after its outcome asks again.
TEST_F(RatesClientTest, QuickCurrencyChoicesShareOneRequest) {
    struct NoWindow : vantrel::WindowControls {
        void closeWindow() override {}
        void minimizeWindow() override {}
        void setLogicalSize(int, int) override {}
        bool startWindowDrag() override { return false; }
        void toggleWindowMaximize() override {}
    } window;
    service_->reply = Reply::silence;
    RatesClient::Options options = trustingOptions();
    options.timeLimit = std::chrono::milliseconds(1500);
    std::vector<std::string> pushed;
    vantrel::InterfaceBridge bridge(
        window, [&](std::string_view json) { pushed.emplace_back(json); }, options);
    bridge.handleEvent(R"({"start": {}})");
    bridge.handleEvent(R"({"click": {"action": "setMode", "value": "convert"}})");
    for (int i = 0; i < 500; ++i) {
        bridge.handleEvent(R"({"select": {"box": "category", "item": "currency"}})");
        bridge.handleEvent(R"({"select": {"box": "category", "item": "length"}})");
        if (i % 50 == 0) spinMainLoop(10);
    }
    spinMainLoop(3000);  // the request reaches the service and times out
    EXPECT_EQ(service_->requests, 1);
    EXPECT_NE(pushed.back().find("Failed to fetch currency rates: the request timed out"), std::string::npos);
    bridge.handleEvent(R"({"select": {"box": "category", "item": "currency"}})");
    spinMainLoop(300);
    EXPECT_EQ(service_->requests, 2);
}

TEST(RatesClientAddress, AppendsThePathToTheBaseAddress) {
    RatesClient::Options options;
    options.baseUrl = "https://rates.example/";
    EXPECT_EQ(RatesClient(options).requestUri(), "https://rates.example/latest?from=USD");
    EXPECT_EQ(RatesClient().requestUri(), RatesClient::defaultBaseUrl() + "/latest?from=USD");
    EXPECT_EQ(RatesClient::defaultBaseUrl().rfind("https://", 0), 0u);
}

}  // namespace
