// SPDX-License-Identifier: GPL-3.0-or-later
// Bodies a hostile or broken rates service could send, built in a moment: compressed streams that inflate
// to a gibibyte, and bodies streamed chunk by chunk from a SoupServer.
#pragma once

#include <brotli/encode.h>
#include <libsoup/soup.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::test {

inline constexpr std::size_t kGiB = std::size_t(1) << 30;
inline constexpr std::size_t kMiB = std::size_t(1) << 20;

// A zlib (windowBits 15) or gzip (31) stream of 1 GiB of zeros. After a full flush deflate starts
// afresh, so every further mebibyte compresses to the same bytes: the stream is built from copies in
// a moment instead of compressing a gibibyte.
inline std::string zeroBomb(int windowBits) {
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
inline std::string brotliZeroBomb() {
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

}  // namespace vantrel::test
