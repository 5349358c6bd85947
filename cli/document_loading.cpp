/*
 * Opens a document file, decides its kind from the file's first bytes and its path, then reads it
 * with the matching reader into a LoadedDocument that holds the kind beside the read file. Saving
 * and header access both dispatch on which file type the document's variant holds. The whole load
 * runs through model::unlessOutOfMemory with the path and a task text.
 */
#include "document_loading.h"

#include "file_io.h"

namespace quillet::cli {
namespace {

template <class File>
model::Result<LoadedDocument> wrap(model::DocumentKind kind, model::Result<File> read) {
    // A reader's error is passed on unchanged as the load's error; otherwise the read file is
    // moved into the variant and tagged with the kind.
    if (!read) return read.error();
    return LoadedDocument{kind, std::move(read.value())};
}

model::Result<LoadedDocument> loadAnyDocument(const std::string &path) {
    using model::DocumentKind;
    auto opened = model::openDocumentFile(path);
    if (!opened) return opened.error();
    // A kind that can't be decided ends the load with its error before any reader is built.
    const auto kind = model::documentKindOf(opened.value().firstBytes(), path);
    if (!kind) return kind.error();
    model::ArchiveReader reader(opened.value());
    switch (kind.value()) {
    case DocumentKind::Standards: return wrap(kind.value(), model::readNormFile(reader, path));
    case DocumentKind::Graph: return wrap(kind.value(), model::readGraphFile(reader, path));
    // Autotest files are read with CSite as the site type, the same instantiation
    // describeAutotests uses.
    case DocumentKind::Autotest: return wrap(kind.value(), model::readAutotestFile<model::CSite>(reader, path));
    }
    // Reached only when the kind holds a value outside the three enumerators the switch handles.
    return model::FileError{path, "unknown document kind", std::nullopt, {}};
}

}  // namespace

model::Result<LoadedDocument> loadDocument(const std::string &path) {
    return model::unlessOutOfMemory(path, "load the document", [&] { return loadAnyDocument(path); });
}

model::SaveResult saveDocument(const std::string &path, const LoadedDocument &document) {
    // The save function is chosen by the alternative held in document.file; every alternative
    // other than NormFile and GraphFile goes to saveAutotestFile.
    return std::visit(
        [&path](const auto &file) -> model::SaveResult {
            using File = std::decay_t<decltype(file)>;
            if constexpr (std::is_same_v<File, model::NormFile>) {
                return model::saveNormFile(path, file);
            } else if constexpr (std::is_same_v<File, model::GraphFile>) {
                return model::saveGraphFile(path, file);
            } else {
                return model::saveAutotestFile(path, file);
            }
        },
        document.file);
}

const std::string &headerOf(const LoadedDocument &document) {
    // Every alternative has a header member; the returned reference points into document, so it is
    // valid only while document is.
    return std::visit([](const auto &file) -> const std::string & { return file.header; }, document.file);
}

}  // namespace quillet::cli
