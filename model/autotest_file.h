// The autotest document file (".tat"): the header, the comment, then - when
// the document revision admits its records - a summary of the sites (for
// the open dialog's preview only, never interpreted) and the sites as an
// array of tagged CSite objects.
//
// The functions take the site record as a parameter (CSite for the
// program; the tests use a smaller stand-in): Site needs kArchiveClass
// (ArchiveClass::Site), store, load and summaryEntry ("ROOM1" + "(" + its
// date + ")").
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "archive_reader.h"
#include "archive_writer.h"
#include "document_header.h"
#include "file_io.h"
#include "file_result.h"
#include "object_array.h"

namespace quillet::model {

template <class Site>
struct AutotestFile {
    std::string header;  // as read; storing always writes the program's own
    std::string comment;
    std::vector<Site> sites;
};

// What the open dialog shows of a file without loading its sites.
struct AutotestPreview {
    std::string header;
    std::string comment;
    std::string summary;                     // as stored; "" when absent
    std::optional<std::uint32_t> siteCount;  // none when the revision holds no sites
};

namespace detail {
// Reads and checks the header, reads the comment; recordsFollow tells
// whether the revision admits the summary and the sites.
std::optional<FileError> readAutotestStart(ArchiveReader &ar, const std::string &path, std::string &header,
                                           std::string &comment, bool &recordsFollow);
void skipAutotestSummary(ArchiveReader &ar);
void writeAutotestStart(ArchiveWriter &ar, const std::string &comment, const std::string &summary);

// The whole file, each site read by loadSite(site, index) (see loadObjectArray).
template <class Site, class LoadSite>
Result<AutotestFile<Site>> readAutotestSites(ArchiveReader &ar, const std::string &path, const LoadSite &loadSite) {
    AutotestFile<Site> file;
    bool recordsFollow = false;
    if (auto error = readAutotestStart(ar, path, file.header, file.comment, recordsFollow)) return *error;
    if (recordsFollow) {
        skipAutotestSummary(ar);
        loadObjectArray(ar, file.sites, "sites", loadSite);
    }
    if (!ar.ok()) return archiveFault(ar, path);
    return file;
}
}  // namespace detail

// The sites' entries joined by ", ".
template <class Site>
std::string autotestSummary(const std::vector<Site> &sites) {
    std::string summary;
    for (const Site &site : sites) {
        if (!summary.empty()) summary += ", ";
        summary += site.summaryEntry();
    }
    return summary;
}

// A file of revision "Z.00" up to "Z.06" gives its header and comment only.
template <class Site>
Result<AutotestFile<Site>> readAutotestFile(ArchiveReader &ar, const std::string &path) {
    return detail::readAutotestSites<Site>(ar, path, [&ar](Site &site, std::uint32_t) {
        site.load(ar);
        return true;
    });
}

template <class Site>
Result<AutotestFile<Site>> readAutotestFile(std::span<const std::uint8_t> bytes, const std::string &path) {
    ArchiveReader ar(bytes);
    return readAutotestFile<Site>(ar, path);
}

template <class Site>
void encodeAutotestFile(ArchiveWriter &ar, const AutotestFile<Site> &file) {
    detail::writeAutotestStart(ar, file.comment, autotestSummary(file.sites));
    storeObjectArray(ar, file.sites);
}

template <class Site>
std::vector<std::uint8_t> encodeAutotestFile(const AutotestFile<Site> &file) {
    ArchiveWriter ar;
    encodeAutotestFile(ar, file);
    return ar.release();
}

template <class Site>
Result<AutotestFile<Site>> loadAutotestFile(const std::string &path) {
    auto opened = openDocumentFile(path, DocumentKind::Autotest);
    if (!opened) return opened.error();
    return unlessOutOfMemory(path, "load the document", [&] {
        ArchiveReader ar(opened.value());
        return readAutotestFile<Site>(ar, path);
    });
}

// As above, every site with only the plugs keepPlug(site index from 0,
// plug) accepts: the others are read and checked as in a whole load, then
// dropped at once (their memory serves the next plug). Site needs
// load(ArchiveReader &, keep) with keep(const plug &).
template <class Site, class KeepPlug>
Result<AutotestFile<Site>> loadAutotestFile(const std::string &path, const KeepPlug &keepPlug) {
    auto opened = openDocumentFile(path, DocumentKind::Autotest);
    if (!opened) return opened.error();
    return unlessOutOfMemory(path, "load the document", [&] {
        ArchiveReader ar(opened.value());
        return detail::readAutotestSites<Site>(ar, path, [&](Site &site, std::uint32_t index) {
            site.load(ar, [&](const auto &plug) { return keepPlug(std::size_t{index}, plug); });
            return true;
        });
    });
}

template <class Site>
SaveResult saveAutotestFile(const std::string &path, const AutotestFile<Site> &file) {
    return unlessOutOfMemory(path, "save the document", [&] {
        return writeFileAtomically(path, [&](const ByteSink &sink) {
            ArchiveWriter ar(sink);
            encodeAutotestFile(ar, file);
            ar.flush();
        });
    });
}

// Header, comment, stored summary and number of sites, without the sites.
Result<AutotestPreview> readAutotestPreview(std::span<const std::uint8_t> bytes, const std::string &path);

}  // namespace quillet::model
