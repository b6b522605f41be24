// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engines/modes/RatesAddress.h"
#include "engines/modes/RatesParser.h"

namespace vantrel {

// What came back from the exchange-rate service. A response counts whatever its status: the body is
// handed on as it is and judged by whoever reads it.
struct RatesResponse {
    bool ok = false;  // a response arrived
    int httpStatus = 0;
    std::string body;
    std::string error;  // the failure's description when no response arrived
};

using RatesCallback = std::function<void(RatesResponse)>;

// Asks the exchange-rate service for the latest rates against the US dollar: one HTTPS GET of
// ratesRequestAddress(base) with no headers or body of our own. Runs on the GLib main context that is the
// thread's default when fetchLatest is called; the callback arrives there later, once per request.
// The body is read as a stream, a chunk per main-loop turn, and given up once its decoded size passes
// the limit, so neither a huge body nor a compressed one that inflates enormously can hold the loop or
// the memory. Redirects are not followed: a 3xx answer is a failure.
class RatesClient {
  public:
    struct Options {
        std::string baseUrl = defaultRatesBase();
        std::chrono::milliseconds timeLimit{10'000};  // for the whole exchange, body included
        // Tests only: a PEM file whose certificates are trusted instead of the system's.
        std::string trustedCertificatesFile;
        std::size_t maxBodyBytes = kMaxBodyBytes;  // decoded
    };

    // Larger bodies are refused by the rates reader anyway; reading stops there.
    static constexpr std::size_t kMaxBodyBytes = RatesParser::kMaxBodyBytes;
    static constexpr std::size_t kReadChunkBytes = 64 * 1024;

    RatesClient();
    explicit RatesClient(Options options);
    ~RatesClient();  // requests still in flight are cancelled and their callbacks never run
    RatesClient(const RatesClient&) = delete;
    RatesClient& operator=(const RatesClient&) = delete;

    std::string requestUri() const;
    void fetchLatest(RatesCallback done);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantrel
