// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StateFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vantrel::stateFiles {

namespace {

// Reads errno, so it must be called right after the failing call, before anything else may change
// it.
std::string lastError() {
    return std::strerror(errno);
}

// Closes the descriptor on every path out.
class Descriptor {
  public:
    // A negative fd stands for none; the destructor then closes nothing.
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // close() can report a write that failed late (NFS, full disk), so the writer checks it.
    bool close() {
        // fd_ is cleared before closing so the destructor never closes the number a second time,
        // whether or not close succeeds.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Loops over short writes and retries a write interrupted by a signal; a write of zero bytes or an
// error stops it with false.
bool writeAll(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the folder, private to the user, and its parents as needed.
std::optional<std::string> makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The parents are made with the default mode; only the last folder is made private by the
    // mkdir below, and EEXIST lets an existing one stand as it is.
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
    if (error) return "cannot create " + folder.parent_path().string() + ": " + error.message();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "cannot create " + folder.string() + ": " + lastError();
    return std::nullopt;
}

void flushFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());  // best effort: some file systems refuse it on folders
}

}  // namespace

ReadOutcome readBounded(const std::filesystem::path& file, std::size_t maxBytes) {
    ReadOutcome outcome;
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // ENOTDIR means a part of the path is a file, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) return outcome;  // Missing
        outcome.kind = ReadOutcome::Kind::Unreadable;
        outcome.why = lastError();
        return outcome;
    }
    // From here every early return reports Unreadable with its why.
    outcome.kind = ReadOutcome::Kind::Unreadable;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        outcome.why = lastError();
        return outcome;
    }
    if (!S_ISREG(info.st_mode)) {
        outcome.why = "it is not a regular file";
        return outcome;
    }
    // The stat size refuses a too-large file before any byte is read.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        outcome.why = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return outcome;
    }
    // The size can change under us; read at most one byte past the bound to tell.
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        // A full buffer means the file grew. With st_size 100 the buffer holds 101; a 300-byte
        // file fills it, the buffer doubles to 202 and then 404, and the read of zero ends the
        // loop. Once the buffer is maxBytes + 1 and full, the file is refused.
        if (used == text.size()) {
            if (text.size() > maxBytes) {
                outcome.why = "it is larger than " + std::to_string(maxBytes) + " bytes";
                return outcome;
            }
            text.resize(std::min(text.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            outcome.why = lastError();
            return outcome;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    text.resize(used);
    outcome.kind = ReadOutcome::Kind::Read;
    outcome.text = std::move(text);
    return outcome;
}

// The order matters: the text is written and fsynced before the rename, so a crash never leaves
// the name on a file whose data never reached the disk.
std::optional<std::string> writeAtomically(const std::filesystem::path& folder, const std::string& name,
                                           const std::string& content) {
    if (auto error = makeFolder(folder)) return error;
    // mkstemp replaces the six X in place, so temporary ends up naming the created file.
    std::string temporary = (folder / (name + ".tmp-XXXXXX")).string();
    Descriptor fd(::mkstemp(temporary.data()));  // created with mode 0600
    if (fd.get() < 0) return "cannot write in " + folder.string() + ": " + lastError();

    std::optional<std::string> failure;
    if (!writeAll(fd.get(), content) || ::fsync(fd.get()) != 0)
        failure = "cannot write " + temporary + ": " + lastError();
    // A failed close is reported only when nothing failed before, so the first error's message is
    // kept.
    if (!fd.close() && !failure) failure = "cannot write " + temporary + ": " + lastError();
    if (!failure && ::rename(temporary.c_str(), (folder / name).c_str()) != 0)
        failure = "cannot replace " + (folder / name).string() + ": " + lastError();
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    flushFolder(folder);
    return std::nullopt;
}

// Every error is ignored: an unreadable folder or a failed unlink leaves the temporaries for a
// later start.
void removeLeftoverTemporaries(const std::filesystem::path& folder, const std::string& name) {
    const std::string prefix = name + ".tmp-";
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // A folder stuffed with files is looked through only so far.
    for (int looked = 0; !error && entries != std::filesystem::directory_iterator() && looked < 10'000;
         entries.increment(error), ++looked) {
        if (entries->path().filename().string().starts_with(prefix)) ::unlink(entries->path().c_str());
    }
}

// Number 0 gives file.corrupt, number 2 gives file.corrupt.2.
std::filesystem::path setAsideName(const std::filesystem::path& file, int number) {
    return file.string() + ".corrupt" + (number == 0 ? "" : "." + std::to_string(number));
}

// The rename itself refuses to replace a file, so an earlier copy is never overwritten, even by another
// run doing the same at the same moment.
std::variant<std::filesystem::path, std::string> setAside(const std::filesystem::path& file) {
    for (int number = 0; number < 10'000; ++number) {
        const auto name = setAsideName(file, number);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return name;
        if (errno == EEXIST) continue;
        // EINVAL or ENOSYS are taken as a missing no-replace rename; any other error ends the
        // search.
        if (errno != EINVAL && errno != ENOSYS) return "cannot rename it: " + lastError();
        // A file system without the no-replace rename: look first, then rename.
        std::error_code error;
        // symlink_status makes a dangling link count as a taken name.
        if (std::filesystem::exists(std::filesystem::symlink_status(name, error))) continue;
        if (::rename(file.c_str(), name.c_str()) == 0) return name;
        return "cannot rename it: " + lastError();
    }
    return std::string("cannot rename it: too many set-aside copies");
}

std::optional<std::string> remove(const std::filesystem::path& file) {
    // ENOENT and ENOTDIR mean the file is not there, which is no failure.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        return "cannot delete " + file.string() + ": " + lastError();
    return std::nullopt;
}

// With xdgHome "relative", home "/home/u" and homeDefault ".cache" it gives
// /home/u/.cache/vantrel-calc; with xdgHome "/x" it gives /x/vantrel-calc whatever home is.
std::optional<std::filesystem::path> programFolder(const char* xdgHome, const char* home,
                                                   const std::filesystem::path& homeDefault) {
    if (xdgHome && std::filesystem::path(xdgHome).is_absolute())
        return std::filesystem::path(xdgHome) / "vantrel-calc";
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / homeDefault / "vantrel-calc";
    return std::nullopt;
}

}  // namespace vantrel::stateFiles
