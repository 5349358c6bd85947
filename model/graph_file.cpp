/*
 * Reads and writes the graph document. readGraphFile takes the header through readDocumentHeader
 * and then the comment; the site list, six identity texts, representation title, comment lines and
 * curves follow only when the reader passes the DocumentRecords gate. encodeGraphFile writes the
 * same fields in the same order, always under the program's own header, so the two must change
 * together. loadGraphFile reads from the source openDocumentFile opens, and saveGraphFile streams
 * the encoding into writeFileAtomically's sink, both inside unlessOutOfMemory; any fault left in
 * the reader becomes an error through archiveFault.
 */
#include "graph_file.h"

#include <array>

#include "archive_reader.h"
#include "archive_writer.h"
#include "document_header.h"
#include "file_io.h"
#include "object_array.h"

namespace quillet::model {
namespace {

// The six texts of the tester's identity and user, in stored order.
template <class File>
auto identityTexts(File &f) {
    // Reading and writing both take this order, so reordering these pointers changes the file
    // layout for both at once.
    return std::array{&f.testerMaker, &f.testerModel, &f.testerSerial, &f.testerRevision, &f.user, &f.company};
}

// The count goes first, as 32 bits, then each line as a string, which is the layout
// loadStringArray expects.
void storeStringArray(ArchiveWriter &ar, const std::vector<std::string> &lines) {
    ar.writeCount(static_cast<std::uint32_t>(lines.size()));
    for (const std::string &line : lines) ar.writeString(line);
}

// The lines shown under a plot are a handful. An empty line takes one byte
// in the file but a whole string in memory, so their number is bounded too.
constexpr std::uint32_t kMaxCommentLines = 0xFFFF;

// The lines are cleared first, so after a fault they hold only what was read before it. The offset
// is taken before the count so that the failure names the count's own position. The argument to
// readCount is the least each counted string takes.
void loadStringArray(ArchiveReader &ar, std::vector<std::string> &lines) {
    lines.clear();
    const std::size_t at = ar.offset();
    const std::uint32_t count = ar.readCount(1);  // a string takes at least its length byte
    if (count > kMaxCommentLines) {
        ar.failAt(at, "count of " + std::to_string(count) + " comment lines above the " +
                          std::to_string(kMaxCommentLines) + " a graph document holds");
        return;
    }
    // The loop stops at the first fault, leaving the reader's error for the caller to turn into an
    // error.
    for (std::uint32_t i = 0; i < count && ar.ok(); ++i) lines.push_back(ar.readString());
}

}  // namespace

Result<GraphFile> readGraphFile(std::span<const std::uint8_t> bytes, const std::string &path) {
    ArchiveReader ar(bytes);
    return readGraphFile(ar, path);
}

Result<GraphFile> readGraphFile(ArchiveReader &ar, const std::string &path) {
    GraphFile file;
    // A header error is returned as it is, and nothing after the header is read.
    if (auto error = readDocumentHeader(ar, DocumentKind::Graph, path, file.header)) return *error;
    file.comment = ar.readString();
    // An older revision stops after the comment; the other fields then stay empty.
    if (ar.ok() && ar.passes(Gate::DocumentRecords)) {
        file.siteList = ar.readString();
        for (std::string *text : identityTexts(file)) *text = ar.readString();
        file.representationTitle = ar.readString();
        {
            // The scope names the comment lines in any fault raised inside it, and it ends before
            // the curves are read.
            ArchiveReader::Scope scope(ar, "comment lines");
            loadStringArray(ar, file.commentLines);
        }
        loadObjectArray(ar, file.curves, "curves");
    }
    if (!ar.ok()) return archiveFault(ar, path);
    return file;
}

std::vector<std::uint8_t> encodeGraphFile(const GraphFile &file) {
    ArchiveWriter ar;
    encodeGraphFile(ar, file);
    return ar.release();
}

// Every field is written whichever revision the file was read from.
void encodeGraphFile(ArchiveWriter &ar, const GraphFile &file) {
    ar.writeString(ownHeader(DocumentKind::Graph));
    ar.writeString(file.comment);
    ar.writeString(file.siteList);
    for (const std::string *text : identityTexts(file)) ar.writeString(*text);
    ar.writeString(file.representationTitle);
    storeStringArray(ar, file.commentLines);
    storeObjectArray(ar, file.curves);
}

Result<GraphFile> loadGraphFile(const std::string &path) {
    auto opened = openDocumentFile(path, DocumentKind::Graph);
    if (!opened) return opened.error();
    return unlessOutOfMemory(path, "load the document", [&] {
        ArchiveReader ar(opened.value());
        return readGraphFile(ar, path);
    });
}

SaveResult saveGraphFile(const std::string &path, const GraphFile &file) {
    return unlessOutOfMemory(path, "save the document", [&] {
        // The flush hands the writer's last bytes to the sink before produce returns, so the
        // temporary file is complete before it replaces the target.
        return writeFileAtomically(path, [&](const ByteSink &sink) {
            ArchiveWriter ar(sink);
            encodeGraphFile(ar, file);
            ar.flush();
        });
    });
}

}  // namespace quillet::model
