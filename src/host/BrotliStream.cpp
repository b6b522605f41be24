// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/BrotliStream.h"

#include <brotli/decode.h>

#include <memory>

namespace vantrel {

std::optional<std::string> decompressBrotli(std::span<const std::uint8_t> stream, std::size_t expectedSize) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!decoder) return std::nullopt;

    // Starts at the compressed length and doubles whenever the decoder asks for more room.
    std::string out(stream.size() < 64 ? 64 : stream.size(), '\0');
    std::size_t written = 0;
    const std::uint8_t* next_in = stream.data();
    std::size_t avail_in = stream.size();

    for (;;) {
        std::size_t avail_out = out.size() - written;
        auto* next_out = reinterpret_cast<std::uint8_t*>(out.data()) + written;
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(decoder.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
        written = out.size() - avail_out;
        if (result == BROTLI_DECODER_RESULT_SUCCESS) break;
        if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
            if (written > expectedSize) return std::nullopt;  // already longer than recorded: stop early
            out.resize(out.size() * 2);
            continue;
        }
        return std::nullopt;  // error, or input ended before the stream did
    }
    if (avail_in != 0 || written != expectedSize) return std::nullopt;
    out.resize(written);
    return out;
}

}  // namespace vantrel
