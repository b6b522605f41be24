// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace vantrel::stateFiles {

// A file's text, read with a bound so that a huge file, a named pipe or a device cannot hold the
// calculator up: only regular files are read, never more than maxBytes.
struct ReadOutcome {
    enum class Kind {
        Missing,     // no such file (or no such folder): nothing was ever stored
        Read,        // text holds the whole file
        Unreadable,  // why says what is wrong: not a regular file, too large, a read error
    };
    Kind kind = Kind::Missing;
    std::string text;
    std::string why;
};
ReadOutcome readBounded(const std::filesystem::path& file, std::size_t maxBytes);

// Replaces folder/name with content so that a crash at any moment leaves either the old or the new
// file whole: a temporary file beside it ("name.tmp-XXXXXX", private to the user) is written, flushed
// to disk and renamed over the old one, and the folder is flushed so the rename itself survives.
// Creates the folder (private to the user) when it is missing. Returns what went wrong, or nothing.
std::optional<std::string> writeAtomically(const std::filesystem::path& folder, const std::string& name,
                                           const std::string& content);

// The temporary files of writes that a crash interrupted; the file they were to replace is whole.
void removeLeftoverTemporaries(const std::filesystem::path& folder, const std::string& name);

// The program's folder under an XDG base directory: `xdgHome` when it is absolute (the rules ignore a
// relative one), else `home`/`homeDefault`; none when neither is an absolute path.
std::optional<std::filesystem::path> programFolder(const char* xdgHome, const char* home,
                                                   const std::filesystem::path& homeDefault);

// The names a damaged file is set aside under: file.corrupt, file.corrupt.1, file.corrupt.2, ...
std::filesystem::path setAsideName(const std::filesystem::path& file, int number);

// Renames file to the first set-aside name that is free, so that it is kept for a person to look at but
// no longer read, and an earlier copy is never overwritten. Returns the new name, or what went wrong.
std::variant<std::filesystem::path, std::string> setAside(const std::filesystem::path& file);

// Removes file; a file (or folder) that is not there is no failure. Returns what went wrong, or nothing.
std::optional<std::string> remove(const std::filesystem::path& file);

}  // namespace vantrel::stateFiles
