/*
 * Reads a little-endian archive, either from a span in memory or from an ArchiveSource through a
 * sliding window that refill maintains. Each primitive read calls need() first; after the first
 * fault, every read returns zero or empty. failAt records only that first fault, together with the
 * scope path that Scope objects push and pop. Class definitions and objects take sequential
 * numbers in numbered_, so later tags can point back to a class, while a reference back to an
 * object is always refused. Lengths and counts are checked against the bytes left before anything
 * is allocated or copied.
 */
#include "archive_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quillet::model {
namespace {

// A new class definition follows this tag.
constexpr std::uint16_t kNewClassTag = 0xFFFF;
// The real number follows in a double word.
constexpr std::uint16_t kBigTag = 0x7FFF;
// In a word tag, this bit marks a class number.
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::size_t kShownNameLength = 64;  // of an unknown class name in a message
// Bytes a source is read by at a time: more than any item but strings and
// arrays, which are copied out in pieces of it.
constexpr std::size_t kWindowBytes = 256 * 1024;

// Floats are copied as they are stored.
static_assert(std::endian::native == std::endian::little);

// Names longer than 64 characters are cut and marked with "...".
std::string quoted(std::string_view name) {
    std::string text = "\"";
    text += name.substr(0, kShownNameLength);
    if (name.size() > kShownNameLength) text += "...";
    return text + "\"";
}

std::string bytesText(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

std::string aClass(ArchiveClass cls) { return std::string("a ") + std::string(className(cls)); }

}  // namespace

ArchiveReader::ArchiveReader(std::span<const std::uint8_t> bytes) : bytes_(bytes), size_(bytes.size()) {
    // Entry 0 stands for the null tag, so the first real class or object gets number 1; the Site
    // value here is never read, because number 0 is always tested first.
    numbered_.push_back({ArchiveClass::Site, false});  // number 0: no object
}

ArchiveReader::ArchiveReader(ArchiveSource &source) : size_(source.size()), source_(&source) {
    numbered_.push_back({ArchiveClass::Site, false});
}

void ArchiveReader::setRevision(std::string_view revision) {
    revision_ = normalRevision(revision);
    passed_.reset();
    // Each gate in the table is set or cleared by whether the normalized revision passes it, and
    // reset drops the results of any earlier revision.
    for (const GateEntry &entry : gateTable()) {
        passed_.set(static_cast<std::size_t>(entry.gate), model::passes(revision_, entry.gate));
    }
}

bool ArchiveReader::left(std::size_t size, const char *item) {
    // After a fault every check fails without a new message, so only the first fault is kept.
    if (fault_) return false;
    if (remaining() >= size) return true;
    failAt(pos_, std::string("the file ends inside ") + item + ": " + bytesText(size) + " needed, " +
                     std::to_string(remaining()) + " left");
    return false;
}

bool ArchiveReader::need(std::size_t size, const char *item) {
    if (!left(size, item)) return false;
    // First the file must hold size more bytes, then the window must hold them; only then is a
    // refill needed. A span's window is the whole file, so it never reaches refill.
    return pos_ - windowStart_ + size <= bytes_.size() || refill(size, item);
}

// Keeps the unread bytes of the window, then reads as many more as fit.
bool ArchiveReader::refill(std::size_t size, const char *item) {
    if (!source_) return false;  // a span is all in the window: left() has said
    // These are the unread bytes in the window; for example, a 256 KiB window starting at 1000
    // with pos_ at 263000 keeps 144.
    const std::size_t kept = windowStart_ + bytes_.size() - pos_;
    // The window grows when one item is larger than 256 KiB.
    const std::size_t capacity = std::max(kWindowBytes, size);
    if (window_.size() < capacity) {
        std::vector<std::uint8_t> larger(capacity);
        // A new buffer gets the unread bytes copied to its start; a reused buffer moves them with
        // memmove, because the ranges may overlap.
        if (kept > 0) std::copy_n(here(), kept, larger.begin());
        window_ = std::move(larger);
    } else if (kept > 0) {
        std::memmove(window_.data(), here(), kept);
    }
    // The read never asks for bytes past the end of the file.
    const std::size_t wanted = std::min(window_.size(), remaining());
    std::size_t have = kept;
    std::string error;
    while (have < wanted) {
        const std::size_t got = source_->read(std::span(window_).subspan(have, wanted - have), error);
        // A zero result ends the loop, whether from an error or from an early end of data.
        if (got == 0) break;
        have += got;
    }
    windowStart_ = pos_;
    bytes_ = std::span<const std::uint8_t>(window_.data(), have);
    if (have >= size) return true;
    // A read error wins; without one, the shortfall is reported as the file ending inside the
    // item.
    if (!error.empty()) {
        failAt(pos_, "cannot read the file: " + error);
    } else {
        size_ = pos_ + have;  // the file shrank while it was read
        left(size, item);
    }
    return false;
}

void ArchiveReader::copyOut(std::span<std::uint8_t> out, const char *item) {
    // Pieces of at most the window size let strings and arrays larger than the window pass through
    // several refills; a fault stops the copy part way.
    while (!out.empty() && need(std::min(out.size(), kWindowBytes), item)) {
        const std::size_t n = std::min(out.size(), windowStart_ + bytes_.size() - pos_);
        std::copy_n(here(), n, out.begin());
        pos_ += n;
        out = out.subspan(n);
    }
}

std::uint8_t ArchiveReader::readByte() {
    // After a fault the value 0 is returned, so callers can read on and check the fault once.
    if (!need(1, "a byte")) return 0;
    return bytes_[pos_++ - windowStart_];
}

std::uint16_t ArchiveReader::readWord() {
    if (!need(2, "a word")) return 0;
    const std::uint8_t *b = here();
    const auto value = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    pos_ += 2;
    return value;
}

std::int16_t ArchiveReader::readShort() { return static_cast<std::int16_t>(readWord()); }

std::uint32_t ArchiveReader::readDword() {
    if (!need(4, "a double word")) return 0;
    const std::uint8_t *b = here();
    std::uint32_t value = 0;
    // Built from the highest byte down; bytes 01 02 03 04 give 0x04030201.
    for (int i = 3; i >= 0; --i) value = value << 8 | b[i];
    pos_ += 4;
    return value;
}

std::int32_t ArchiveReader::readLong() { return static_cast<std::int32_t>(readDword()); }

float ArchiveReader::readFloat() {
    if (!need(4, "a float")) return 0.0f;
    // need() runs first so that a short read is reported as a float; the stored bits become the
    // float's bits unchanged.
    return std::bit_cast<float>(readDword());
}

std::string ArchiveReader::readString() {
    const std::size_t at = pos_;
    // One length byte; 0xFF escapes to a word, and the word 0xFFFF escapes to a double word. A
    // 300-character string starts FF 2C 01.
    std::uint32_t length = readByte();
    if (length == 0xFF) {
        length = readWord();
        if (length == 0xFFFE) {
            failAt(at, "string with the wide-character mark 0xFFFE (not a text of this program)");
            return {};
        }
        if (length == 0xFFFF) length = readDword();
    }
    if (fault_) return {};
    // The check comes before allocating, so a corrupt length cannot ask for more memory than the
    // file holds.
    if (length > remaining()) {
        failAt(at, "string of " + std::to_string(length) + " characters is longer than the " +
                       std::to_string(remaining()) + " bytes left in the file");
        return {};
    }
    // When the window already holds the whole string it is copied at once; otherwise copyOut reads
    // it in pieces.
    if (pos_ - windowStart_ + length <= bytes_.size()) {
        std::string text(reinterpret_cast<const char *>(here()), length);
        pos_ += length;
        return text;
    }
    std::string text(length, '\0');
    copyOut({reinterpret_cast<std::uint8_t *>(text.data()), text.size()}, "a string");
    // A partial copy yields an empty string.
    return fault_ ? std::string() : text;
}

std::uint32_t ArchiveReader::readCount(std::size_t minItemBytes) {
    const std::size_t at = pos_;
    std::uint32_t count = readWord();
    if (count == 0xFFFF) count = readDword();
    if (fault_) return 0;
    // The product is computed in 64 bits so it cannot wrap. A count of 1000 with at least 8 bytes
    // each needs 8000 bytes left, which rejects impossible counts before the caller allocates.
    const auto needed = static_cast<unsigned long long>(count) * minItemBytes;
    if (needed > remaining()) {
        failAt(at, "count of " + std::to_string(count) + " items needs at least " +
                       std::to_string(needed) + " bytes, " + std::to_string(remaining()) +
                       " left in the file");
        return 0;
    }
    return count;
}

void ArchiveReader::readRaw(std::span<std::uint8_t> out) {
    // left() runs first, so one message covers the whole block instead of the piece where it ran
    // out.
    if (left(out.size(), "a raw block")) copyOut(out, "a raw block");
}

void ArchiveReader::readFloats(std::span<float> out) {
    const auto bytes = std::as_writable_bytes(out);
    if (left(bytes.size(), "an array of floats")) {
        copyOut({reinterpret_cast<std::uint8_t *>(bytes.data()), bytes.size()}, "an array of floats");
    }
}

bool ArchiveReader::readNewObject(ArchiveClass expected) {
    const std::size_t at = pos_;
    // The tag 0xFFFF starts a class definition. 0x7FFF moves the number to a double word whose
    // high bit is the class flag. Any other tag uses its high bit as the flag and its low 15 bits
    // as the number.
    const std::uint16_t tag = readWord();
    if (fault_) return false;
    std::optional<ArchiveClass> cls;
    if (tag == kNewClassTag) {
        cls = readClassDefinition(at);
    } else {
        bool isClassTag = (tag & kClassTag) != 0;
        std::uint32_t number = tag & ~kClassTag;
        if (tag == kBigTag) {
            const std::uint32_t big = readDword();
            if (fault_) return false;
            isClassTag = (big & kBigClassTag) != 0;
            number = big & ~kBigClassTag;
        }
        // Without the class flag the tag points back to an object, which is never accepted here;
        // refuseObjectReference picks the message.
        if (!isClassTag) {
            refuseObjectReference(number, expected, at);
            return false;
        }
        cls = classOfNumber(number, at);
    }
    if (!cls) return false;
    if (*cls != expected) {
        failAt(at, "object of class " + std::string(className(*cls)) + " where " +
                       aClass(expected) + " was expected");
        return false;
    }
    // The object takes the next number, after any class it defined; with only entry 0 present, a
    // new class gets 1 and its object gets 2.
    numbered_.push_back({*cls, false});
    return true;
}

std::optional<ArchiveClass> ArchiveReader::readClassDefinition(std::size_t tagOffset) {
    const std::uint16_t schema = readWord();
    const std::uint16_t length = readWord();
    if (fault_) return std::nullopt;
    // Checked against the whole file first, so an overlong length is reported at the tag as a
    // too-long class name.
    if (length > remaining()) {
        failAt(tagOffset, "class name of " + std::to_string(length) +
                              " characters is longer than the " + std::to_string(remaining()) +
                              " bytes left in the file");
        return std::nullopt;
    }
    if (!need(length, "a class name")) return std::nullopt;
    // The view points into the window and is valid only until the next refill; it is used before
    // any further read.
    const std::string_view name(reinterpret_cast<const char *>(here()), length);
    pos_ += length;
    const std::optional<ArchiveClass> cls = classNamed(name);
    if (!cls) {
        failAt(tagOffset, "unknown class name " + quoted(name));
        return std::nullopt;
    }
    // The name is checked before the schema, so an unknown name is reported even when the schema
    // is also wrong.
    if (schema != kArchiveSchema) {
        failAt(tagOffset, "class " + std::string(name) + " has schema " + std::to_string(schema) +
                              ", only schema 0 is known");
        return std::nullopt;
    }
    numbered_.push_back({*cls, true});
    return cls;
}

std::optional<ArchiveClass> ArchiveReader::classOfNumber(std::uint32_t number,
                                                         std::size_t tagOffset) {
    // Numbers not yet given are reported with the count of real numbers, which leaves out entry 0.
    if (number == 0 || number >= numbered_.size()) {
        failAt(tagOffset, "class tag " + std::to_string(number) + " points to nothing (" +
                              std::to_string(numbered_.size() - 1) + " numbers given so far)");
        return std::nullopt;
    }
    if (!numbered_[number].isClass) {
        failAt(tagOffset, "class tag " + std::to_string(number) + " points to an object of class " +
                              std::string(className(numbered_[number].cls)) + ", not to a class");
        return std::nullopt;
    }
    return numbered_[number].cls;
}

void ArchiveReader::refuseObjectReference(std::uint32_t number, ArchiveClass expected,
                                          std::size_t tagOffset) {
    if (number == 0) {
        failAt(tagOffset, "no object (null tag) where " + aClass(expected) + " was expected");
    } else if (number >= numbered_.size()) {
        failAt(tagOffset, "object tag " + std::to_string(number) + " points to nothing (" +
                              std::to_string(numbered_.size() - 1) + " numbers given so far)");
    } else if (numbered_[number].isClass) {
        failAt(tagOffset, "object tag " + std::to_string(number) + " points to the class " +
                              std::string(className(numbered_[number].cls)) + ", not to an object");
    } else {
        failAt(tagOffset, "object tag " + std::to_string(number) + " points to " +
                              aClass(numbered_[number].cls) +
                              " already read; an owned record cannot appear twice");
    }
}

void ArchiveReader::failAt(std::size_t offset, std::string what) {
    // Later faults are usually consequences of the first one, so they are not recorded.
    if (fault_) return;
    fault_ = ArchiveFault{std::move(what), offset, contextText()};
}

std::string ArchiveReader::contextText() const {
    std::string text;
    // Scopes ("site", -1) and ("plug", 2) give "site > plug[2]"; a negative index gets no
    // brackets.
    for (const auto &[name, index] : scopes_) {
        if (!text.empty()) text += " > ";
        text += name;
        if (index >= 0) text += "[" + std::to_string(index) + "]";
    }
    return text;
}

ArchiveReader::Scope::Scope(ArchiveReader &reader, const char *name, std::int64_t index)
    : reader_(reader) {
    // The scope is pushed on construction and popped on destruction, so scopes must nest by
    // lifetime, and failAt sees the path active at the moment of the fault.
    reader_.scopes_.emplace_back(name, index);
}

ArchiveReader::Scope::~Scope() { reader_.scopes_.pop_back(); }

}  // namespace quillet::model
