// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: compresses the interface documents and writes them out as a C++ source file that defines
// the compiled-in document table. Usage: embed_documents OUTPUT.cpp KEY FILE [KEY FILE ...]
#include <brotli/encode.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Binary mode, so the document's bytes are read unchanged, with no newline translation.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> compress(const std::string& text) {
    // Sized to Brotli's worst-case bound; size goes in as the buffer's capacity and comes back as
    // the actual compressed length, which the resize below keeps.
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()));
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                               reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data())) {
        throw std::runtime_error("brotli compression failed");
    }
    out.resize(size);
    return out;
}

// Keys go into a C++ string literal: allow only the characters a document path needs.
void checkKey(const std::string& key) {
    // An empty key fails here too, before the character loop.
    if (key.empty() || key.front() != '/') throw std::runtime_error("key must begin with '/': " + key);
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '/' || c == '.' || c == '-' || c == '_';
        if (!ok) throw std::runtime_error("unsupported character in key: " + key);
    }
}

// Writes one byte array kDocument<i> per document in argument order, then the kRows table pairing
// each key with its array and the document's uncompressed length. Any unreadable file or
// compression failure throws, so no partial source is returned.
std::string generate(const std::vector<std::pair<std::string, std::string>>& documents) {
    std::ostringstream src;
    src << "// Generated at build time from web/; edit the documents there, not this file.\n"
        << "#include \"host/EmbeddedDocuments.h\"\n\n"
        << "namespace vantrel {\nnamespace {\n\n";
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const std::string text = readFile(documents[i].second);
        const std::vector<std::uint8_t> packed = compress(text);
        // The original length, not the compressed one, is what the table records.
        sizes.push_back(text.size());
        src << "constexpr std::uint8_t kDocument" << i << "[] = {";
        for (std::size_t b = 0; b < packed.size(); ++b) {
            // Twenty bytes per line, each with a trailing comma, which a C++ initializer list
            // accepts after the last element too.
            src << (b % 20 == 0 ? "\n   " : "") << ' ' << static_cast<unsigned>(packed[b]) << ',';
        }
        src << "\n};\n\n";
    }
    src << "constexpr DocumentEntry kRows[] = {\n";
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // The key is written between quotes without escaping, which is why checkKey admits only
        // path characters.
        src << "    {\"" << documents[i].first << "\", kDocument" << i << ", " << sizes[i] << "},\n";
    }
    src << "};\n\nconstexpr DocumentTable kTable{kRows};\n\n}  // namespace\n\n"
        << "const DocumentTable& embeddedDocuments() { return kTable; }\n\n}  // namespace vantrel\n";
    return src.str();
}

}  // namespace

int main(int argc, char** argv) {
    // The program name, the output path, then KEY FILE pairs: one pair gives argc 4, two give 6,
    // so any odd count or fewer than 4 is a usage error with status 2.
    if (argc < 4 || argc % 2 != 0) {
        std::cerr << "usage: embed_documents OUTPUT.cpp KEY FILE [KEY FILE ...]\n";
        return 2;
    }
    try {
        std::vector<std::pair<std::string, std::string>> documents;
        // Steps two at a time from argv[2]; the even argc ensures argv[i + 1] always exists.
        for (int i = 2; i + 1 < argc; i += 2) {
            // Every key is checked before any file is read, so one bad key stops the run without
            // touching the output.
            checkKey(argv[i]);
            documents.emplace_back(argv[i], argv[i + 1]);
        }
        const std::string source = generate(documents);
        const std::string output = argv[1];
        // Opened only after generation succeeded, so a failed read or compression leaves any
        // earlier output file as it was.
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        out << source;
        // Stream errors are checked once after the write; every thrown error ends with status 1.
        if (!out) throw std::runtime_error("cannot write " + output);
    } catch (const std::exception& e) {
        std::cerr << "embed_documents: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
