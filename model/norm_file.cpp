/*
 * Reads and writes the standards document: the header, then, only past the DocumentRecords gate,
 * the comment and the CNorm array. Unlike the graph document, the comment itself sits behind the
 * gate. Loading reads from the source openDocumentFile opens, saving streams the encoding into
 * writeFileAtomically's sink, and both run inside unlessOutOfMemory.
 */
#include "norm_file.h"

#include "archive_reader.h"
#include "archive_writer.h"
#include "document_header.h"
#include "file_io.h"
#include "object_array.h"

namespace quillet::model {

Result<NormFile> readNormFile(std::span<const std::uint8_t> bytes, const std::string &path) {
    ArchiveReader ar(bytes);
    return readNormFile(ar, path);
}

Result<NormFile> readNormFile(ArchiveReader &ar, const std::string &path) {
    NormFile file;
    if (auto error = readDocumentHeader(ar, DocumentKind::Standards, path, file.header)) return *error;
    // An older revision returns here with the header only, the comment and standards left empty.
    if (!ar.passes(Gate::DocumentRecords)) return file;
    file.comment = ar.readString();
    loadObjectArray(ar, file.standards, "standards");
    // A fault in the comment or in any standard fails the whole read.
    if (!ar.ok()) return archiveFault(ar, path);
    return file;
}

std::vector<std::uint8_t> encodeNormFile(const NormFile &file) {
    ArchiveWriter ar;
    encodeNormFile(ar, file);
    return ar.release();
}

// The comment is written even though older revisions never hold one, and the order must match
// readNormFile.
void encodeNormFile(ArchiveWriter &ar, const NormFile &file) {
    ar.writeString(ownHeader(DocumentKind::Standards));
    ar.writeString(file.comment);
    storeObjectArray(ar, file.standards);
}

Result<NormFile> loadNormFile(const std::string &path) {
    auto opened = openDocumentFile(path, DocumentKind::Standards);
    if (!opened) return opened.error();
    return unlessOutOfMemory(path, "load the document", [&] {
        ArchiveReader ar(opened.value());
        return readNormFile(ar, path);
    });
}

SaveResult saveNormFile(const std::string &path, const NormFile &file) {
    return unlessOutOfMemory(path, "save the document", [&] {
        return writeFileAtomically(path, [&](const ByteSink &sink) {
            ArchiveWriter ar(sink);
            encodeNormFile(ar, file);
            // The flush hands the writer's last bytes to the sink before the temporary file is
            // completed.
            ar.flush();
        });
    });
}

}  // namespace quillet::model
