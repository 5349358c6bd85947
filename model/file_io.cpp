/*
 * Opens document files for reading and replaces them by saving through a temporary file.
 * openInputFile refuses what is not a regular file or is too large, can run a check on the first
 * bytes and then rewinds; InputFile hands the rest out a piece at a time, and readWholeFile
 * gathers it all. writeFileAtomically clears leftovers of dead saves, writes a hidden temporary
 * beside the target through a sink, flushes it and renames it over the target, while a signal
 * guard removes the temporary if the program is stopped.
 */
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace quillet::model {
namespace {

FileError systemError(const std::string &path, const std::string &doing, int error) {
    return FileError{path, doing + ": " + std::strerror(error), std::nullopt, {}};
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Gives up the descriptor so the destructor leaves it open for its new owner.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// "docs/plan.tat" gives "docs", "/plan.tat" gives "/" and "plan.tat" gives ".".
std::string folderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr const char *kTemporarySuffix = ".quillet-save";

std::string nameOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether process `pid` is gone (or is this one, which saves one file at a
// time): its temporary file is then a leftover.
bool ownerIsGone(long pid) {
    if (pid == static_cast<long>(::getpid())) return true;
    // A pid of 0 or less never reaches kill, where it would name process groups; signal 0 only
    // tests, and ESRCH means no such process, while any other failure, such as no permission,
    // counts as alive.
    return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// Removes the temporary files earlier saves of this target left behind when
// their program was killed.
void removeLeftovers(const std::string &path) {
    const std::string prefix = "." + nameOf(path) + ".";
    DIR *folder = ::opendir(folderOf(path).c_str());
    if (!folder) return;
    while (const dirent *entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        // For the target plan.tat a leftover is ".plan.tat.42.quillet-save"; the middle, here
        // "42", must parse whole as a number, so other names sharing the ends are skipped.
        if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) continue;
        const std::string_view middle =
            name.substr(prefix.size(), name.size() - prefix.size() - std::strlen(kTemporarySuffix));
        long pid = 0;
        const auto [end, ec] = std::from_chars(middle.data(), middle.data() + middle.size(), pid);
        if (ec != std::errc() || end != middle.data() + middle.size() || !ownerIsGone(pid)) continue;
        const std::string leftover = folderOf(path) + "/" + std::string(name);
        struct stat info {};
        // lstat rather than stat: only a regular file is removed, never a folder or what a
        // symbolic link points to.
        if (::lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(leftover.c_str());
    }
    ::closedir(folder);
}

// The save in progress, for the signal handlers.
char gUnfinished[4096];
// A fixed buffer and a sig_atomic_t flag, so the handler reads the path without allocating.
volatile std::sig_atomic_t gHasUnfinished = 0;

// After removing the temporary, the default action is put back and the signal raised again, so the
// program ends as the signal would have ended it.
extern "C" void removeAndStop(int signal) {
    removeUnfinishedSave();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// While a temporary file exists, the signals that end the program by
// default remove it first. Signals the program handles itself are left to it.
class StopSignalsRemoveTemporary {
public:
    explicit StopSignalsRemoveTemporary(const std::string &temporary) {
        // A path that does not fit the buffer registers nothing and installs no handler.
        if (temporary.size() >= sizeof gUnfinished) return;
        std::memcpy(gUnfinished, temporary.c_str(), temporary.size() + 1);
        // Path and flag are set before any handler is installed, so a handler that runs finds
        // them.
        gHasUnfinished = 1;
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            struct sigaction current {};
            installed_[i] = ::sigaction(kSignals[i], nullptr, &current) == 0 && current.sa_handler == SIG_DFL;
            if (!installed_[i]) continue;
            struct sigaction remove {};
            remove.sa_handler = removeAndStop;
            sigemptyset(&remove.sa_mask);
            ::sigaction(kSignals[i], &remove, &previous_[i]);
        }
    }
    ~StopSignalsRemoveTemporary() {
        // The flag is cleared first, so a signal arriving while the old handlers return removes
        // nothing.
        gHasUnfinished = 0;
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            if (installed_[i]) ::sigaction(kSignals[i], &previous_[i], nullptr);
        }
    }
    StopSignalsRemoveTemporary(const StopSignalsRemoveTemporary &) = delete;
    StopSignalsRemoveTemporary &operator=(const StopSignalsRemoveTemporary &) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    bool installed_[std::size(kSignals)] = {};
    struct sigaction previous_[std::size(kSignals)] = {};
};

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than asked; the loop goes on with the rest, retries an
        // interrupted call, and returns false with errno from the failing write.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads into bytes until full or the end of the file: how many were read,
// or none with errno set on a read error.
std::optional<std::size_t> readInto(int fd, std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// The rename is durable once the folder's entry is on disk; a folder that
// cannot be flushed (some file systems refuse) does not undo the save.
void flushFolder(const std::string &path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string temporaryFileOf(const std::string &path, long pid) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    // "docs/plan.tat" with pid 42 gives "docs/.plan.tat.42.quillet-save": hidden, and in the
    // target's own folder, which the rename needs.
    return folder + "." + nameOf(path) + "." + std::to_string(pid) + kTemporarySuffix;
}

void removeUnfinishedSave() {
    if (!gHasUnfinished) return;
    // Cleared before unlinking, so a second call, from a handler or from the program, does
    // nothing.
    gHasUnfinished = 0;
    ::unlink(gUnfinished);
}

// An empty StartCheck, which openInputFile skips.
Result<std::vector<std::uint8_t>> readWholeFile(const std::string &path) { return readWholeFile(path, nullptr); }

Result<std::vector<std::uint8_t>> readWholeFile(const std::string &path, const StartCheck &checkStart) {
    auto opened = openInputFile(path, checkStart);
    if (!opened) return opened.error();
    InputFile &file = opened.value();
    try {
        // Sized from the file's size when opened; a file that grows meanwhile is read only up to
        // that size.
        std::vector<std::uint8_t> bytes(file.size());
        std::string error;
        const std::size_t done = file.read(bytes, error);
        if (!error.empty()) return FileError{path, "cannot read the file: " + error, std::nullopt, {}};
        bytes.resize(done);  // a file that shrank while being read: take what is there
        return bytes;
    } catch (const std::bad_alloc &) {
        return FileError{path, "not enough memory to read the file", std::nullopt, {}};
    }
}

InputFile::InputFile(int fd, std::size_t size, std::vector<std::uint8_t> first)
    : fd_(fd), size_(size), first_(std::move(first)) {}

// The moved-from file is left with -1, so its destructor closes nothing.
InputFile::InputFile(InputFile &&other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), first_(std::move(other.first_)) {}

InputFile &InputFile::operator=(InputFile &&other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        first_ = std::move(other.first_);
    }
    return *this;
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t InputFile::read(std::span<std::uint8_t> out, std::string &error) {
    const auto got = readInto(fd_, out);
    if (!got) {
        // errno from the failed read becomes the message, and the count is 0.
        error = std::strerror(errno);
        return 0;
    }
    return *got;
}

Result<InputFile> openInputFile(const std::string &path, const StartCheck &checkStart) {
    // Not blocking: opening a FIFO must not wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return systemError(path, "cannot open the file", errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return systemError(path, "cannot read the file", errno);
    // FIFOs, devices and folders are refused here, before anything is read.
    if (!S_ISREG(info.st_mode)) return FileError{path, "not a regular file", std::nullopt, {}};
    if (static_cast<std::uint64_t>(info.st_size) > kMaxDocumentBytes) {
        return FileError{path, "file of " + std::to_string(info.st_size) + " bytes is too large for a document",
                         std::nullopt, {}};
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    std::vector<std::uint8_t> first;
    if (checkStart) {
        // A file shorter than the check's length gives a shorter slice, as does one that shrinks
        // meanwhile.
        first.resize(std::min(size, kStartCheckBytes));
        const auto done = readInto(fd.get(), first);
        if (!done) return systemError(path, "cannot read the file", errno);
        first.resize(*done);
        if (auto refused = checkStart(first)) return *refused;
        // Back to the start, so the archive reader reads the header again.
        if (::lseek(fd.get(), 0, SEEK_SET) != 0) return systemError(path, "cannot read the file", errno);
    }
    return InputFile(fd.release(), size, std::move(first));
}

SaveResult writeFileAtomically(const std::string &path, std::span<const std::uint8_t> bytes) {
    return writeFileAtomically(path, [bytes](const ByteSink &sink) { sink(bytes); });
}

SaveResult writeFileAtomically(const std::string &path, const std::function<void(const ByteSink &)> &produce) {
    removeLeftovers(path);
    const std::string temporary = temporaryFileOf(path, static_cast<long>(::getpid()));
    StopSignalsRemoveTemporary guard(temporary);
    // The process's umask gives the new file its usual permissions.
    const int opened = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (opened < 0) return systemError(path, "cannot create a temporary file beside it", errno);
    Descriptor fd(opened);
    // A file that exists keeps its permissions.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        ::fchmod(fd.get(), target.st_mode & 07777);
    }

    const auto abandon = [&](const char *doing) {
        // errno is saved first, as close and unlink may change it.
        const int error = errno;
        ::close(fd.release());
        ::unlink(temporary.c_str());
        return systemError(path, doing, error);
    };
    int writeError = 0;
    // The sink returns nothing, so the first write error is kept, later pieces are dropped, and
    // the error is checked once produce() returns.
    const ByteSink sink = [&](std::span<const std::uint8_t> piece) {
        if (writeError == 0 && !writeAll(fd.get(), piece)) writeError = errno;
    };
    try {
        produce(sink);
    } catch (...) {
        ::close(fd.release());
        ::unlink(temporary.c_str());
        // An exception from produce() removes the temporary and goes on to the caller, the target
        // untouched.
        throw;
    }
    if (writeError != 0) {
        errno = writeError;
        return abandon("cannot write the file");
    }
    // The contents reach the disk before the rename, so the target is never replaced by a file
    // still unwritten.
    if (::fsync(fd.get()) != 0) return abandon("cannot flush the file to disk");
    if (::close(fd.release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return systemError(path, "cannot close the file", error);
    }
    // rename replaces the target in one step: readers see either the old file or the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return systemError(path, "cannot replace the file", error);
    }
    flushFolder(path);
    return Saved{};
}

}  // namespace quillet::model
