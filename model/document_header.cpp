/*
 * Builds the program's header line, tests a header for its product name and kind, and reads it as
 * the first string of an archive, passing the revision it names to the reader. The same tests, run
 * on a file's first bytes, let opening refuse a file before its body is read.
 */
#include "document_header.h"

#include "file_io.h"

#include "archive_reader.h"
#include "revision.h"

namespace quillet::model {
namespace {

constexpr std::size_t kQuotedHeaderLength = 80;

std::string_view afterTab(std::string_view text) {
    const std::size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

// "Application Quillet\tvD.06\tDocument AutoTest" gives "Document AutoTest"; with a single tab, as
// in "Application Quillet\tDocument AutoTest", the text after it is taken whole.
std::string_view autotestKindPart(std::string_view header) {
    std::string_view rest = afterTab(header);
    const std::size_t tab = rest.find('\t');
    return tab == std::string_view::npos ? rest : rest.substr(tab + 1);
}

std::string readHeaderString(ArchiveReader &ar) {
    ArchiveReader::Scope scope(ar, "header");
    return ar.readString();
}

}  // namespace

std::string_view kindText(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::Autotest: return "Document AutoTest";
    case DocumentKind::Graph: return "Document Graphique";
    case DocumentKind::Standards: return "Document Norme";
    }
    return "";
}

std::string_view kindWord(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::Autotest: return "autotest";
    case DocumentKind::Graph: return "graph";
    case DocumentKind::Standards: return "standards";
    }
    return "";
}

std::string ownHeader(DocumentKind kind) {
    std::string header(kDocumentProductName);
    header += "\tv";
    header += kDocumentRevision;
    header += "\t";
    header += kindText(kind);
    return header;
}

bool headerNamesKind(std::string_view header, DocumentKind kind) {
    if (!header.starts_with(kDocumentProductName)) return false;
    if (kind == DocumentKind::Autotest) return autotestKindPart(header) == kindText(kind);
    // Other kinds need two tabs, and the whole rest after the second one must equal the kind text,
    // so a third tab makes the test fail.
    const std::size_t first = header.find('\t');
    if (first == std::string_view::npos) return false;
    const std::size_t second = header.find('\t', first + 1);
    return second != std::string_view::npos && header.substr(second + 1) == kindText(kind);
}

std::optional<DocumentKind> kindOfHeader(std::string_view header) {
    // The kinds are tried in this order and the first that matches is taken.
    for (DocumentKind kind : {DocumentKind::Autotest, DocumentKind::Graph, DocumentKind::Standards}) {
        if (headerNamesKind(header, kind)) return kind;
    }
    return std::nullopt;
}

std::string quotedHeader(std::string_view header) {
    std::string out = "\"";
    // Only the first 80 bytes are looked at; since a tab becomes two characters, the quote can be
    // longer than 80.
    for (unsigned char c : header.substr(0, kQuotedHeaderLength)) {
        if (c == '\t') {
            out += "\\t";
        } else {
            out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
        }
    }
    if (header.size() > kQuotedHeaderLength) out += "...";
    return out + "\"";
}

std::optional<FileError> readDocumentHeader(ArchiveReader &ar, DocumentKind kind, const std::string &path,
                                            std::string &header) {
    header = readHeaderString(ar);
    if (!ar.ok()) return archiveFault(ar, path);
    if (!headerNamesKind(header, kind)) {
        std::string what = "not ";
        what += kind == DocumentKind::Autotest ? "an " : "a ";
        what += std::string(kindWord(kind)) + " document: its header " + quotedHeader(header) +
                " does not name \"" + std::string(kDocumentProductName) + "\" and \"" +
                std::string(kindText(kind)) + "\"";
        // A refused header is handed back empty and setRevision is not called, so the reader's
        // gates stay as they were.
        header.clear();
        return FileError{path, what, std::nullopt, {}};
    }
    ar.setRevision(revisionOfHeader(header));
    return std::nullopt;
}

Result<DocumentKind> documentKindOf(std::span<const std::uint8_t> bytes, const std::string &path) {
    ArchiveReader ar(bytes);
    const std::string header = readHeaderString(ar);
    // Unlike readDocumentHeader, no revision is given to the reader: only the kind is wanted.
    if (!ar.ok()) return archiveFault(ar, path);
    if (const auto kind = kindOfHeader(header)) return *kind;
    return FileError{path, "not a document of this program: its header is " + quotedHeader(header), std::nullopt, {}};
}

namespace {

// Refuses a file whose first bytes hold no header of the program (of `kind`, when given).
StartCheck documentStartCheck(const std::string &path, std::optional<DocumentKind> kind) {
    // The path is captured by value so the check holds its own copy. With a kind the whole header
    // test runs; without one any of the three kinds is accepted.
    return [path, kind](std::span<const std::uint8_t> first) -> std::optional<FileError> {
        // Only reader faults carry an offset; a header that was read but names the wrong kind has
        // none and keeps its own message.
        std::optional<FileError> refused;
        if (kind) {
            ArchiveReader ar(first);
            std::string header;
            refused = readDocumentHeader(ar, *kind, path, header);
        } else if (auto found = documentKindOf(first, path); !found) {
            refused = found.error();
        }
        // A header running past the first bytes is no header of ours.
        if (refused && first.size() == kStartCheckBytes && refused->offset)
            refused = FileError{path, "not a document of this program: no header in its first bytes", std::nullopt, {}};
        return refused;
    };
}

}  // namespace

Result<std::vector<std::uint8_t>> readDocumentFile(const std::string &path, std::optional<DocumentKind> kind) {
    return readWholeFile(path, documentStartCheck(path, kind));
}

Result<InputFile> openDocumentFile(const std::string &path, std::optional<DocumentKind> kind) {
    return openInputFile(path, documentStartCheck(path, kind));
}

// Call only after a fault: fault() reads the reader's stored fault, which exists only once ok() is
// false.
FileError archiveFault(const ArchiveReader &ar, const std::string &path) {
    return FileError{path, ar.fault().what, ar.fault().offset, ar.fault().context};
}

}  // namespace quillet::model
