// Files in and out. A document is read in one piece into memory, or a
// piece at a time by the archive reader (which checks every count against
// the file's size); it is written through a temporary file in the same
// folder that replaces the target only once it is complete and on disk: a
// failed save leaves the previous file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "archive_reader.h"
#include "archive_writer.h"
#include "file_result.h"

namespace quillet::model {

// Files above this size are refused rather than read: no document of the
// tester comes near it.
inline constexpr std::uint64_t kMaxDocumentBytes = 1ull << 30;

// Only regular files are read (a FIFO or device is refused without
// blocking). Running out of memory is an error, never an exception.
Result<std::vector<std::uint8_t>> readWholeFile(const std::string &path);

// How many first bytes a start check sees (fewer when the file is shorter).
inline constexpr std::size_t kStartCheckBytes = 4096;
using StartCheck = std::function<std::optional<FileError>(std::span<const std::uint8_t> firstBytes)>;

// As above, but the file's first bytes are checked before the rest is read,
// so a large file that is not a document costs no memory.
Result<std::vector<std::uint8_t>> readWholeFile(const std::string &path, const StartCheck &checkStart);

// A regular file open for reading from its start, as the archive reader's
// source. The first bytes the start check saw are kept.
class InputFile : public ArchiveSource {
public:
    InputFile(InputFile &&other) noexcept;
    InputFile &operator=(InputFile &&other) noexcept;
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;
    ~InputFile() override;

    std::size_t size() const override { return size_; }
    std::size_t read(std::span<std::uint8_t> out, std::string &error) override;
    std::span<const std::uint8_t> firstBytes() const { return first_; }

private:
    friend Result<InputFile> openInputFile(const std::string &path, const StartCheck &checkStart);
    InputFile(int fd, std::size_t size, std::vector<std::uint8_t> first);

    int fd_ = -1;
    std::size_t size_ = 0;
    std::vector<std::uint8_t> first_;
};

// Opens a file as readWholeFile reads it, with the same checks and errors,
// but reads no more than its first bytes.
Result<InputFile> openInputFile(const std::string &path, const StartCheck &checkStart);

// Temporary file beside the target (same folder, so the rename stays on one
// file system), written, flushed to disk, renamed over the target, and the
// folder flushed. On any failure the temporary file is removed, also when
// SIGINT, SIGTERM or SIGHUP ends the program during the save (unless the
// program handles that signal itself: it then calls removeUnfinishedSave).
// The temporary file is named ".<target name>.<process id>.quillet-save",
// so that one left by a killed program is recognised, and replaced by the
// next save of the same target.
SaveResult writeFileAtomically(const std::string &path, std::span<const std::uint8_t> bytes);
// As above, the bytes made by `produce` and handed to its sink a piece at a
// time, so that no copy of the whole file is held. Should `produce` throw,
// the temporary file is removed before the exception goes on.
SaveResult writeFileAtomically(const std::string &path, const std::function<void(const ByteSink &)> &produce);

// Removes the temporary file of a save in progress, if any. Safe to call
// from a signal handler.
void removeUnfinishedSave();

// The temporary file a save of `path` by process `pid` writes.
std::string temporaryFileOf(const std::string &path, long pid);

}  // namespace quillet::model
