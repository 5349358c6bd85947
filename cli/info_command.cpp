/*
 * Implements the "info" subcommand: it opens a document, detects its kind the same way loading
 * does, reads it with the matching reader and prints labelled lines to standard output. Each
 * describe function prints a shared heading of path, kind and revision taken from the read file's
 * header, then its comment and counts for that kind. A failure is returned rather than printed,
 * and runInfo turns it into one line on standard error and exit code 1.
 */
#include "info_command.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "autotest_file.h"
#include "document_header.h"
#include "file_io.h"
#include "graph_file.h"
#include "norm_file.h"
#include "revision.h"
#include "site.h"
#include "tester_session.h"

namespace quillet::cli {
namespace {

using Reader = model::ArchiveReader;
using Failure = std::optional<model::FileError>;

void line(const char *label, const std::string &value) {
    // The label is left-aligned in ten columns so the values line up; each value goes through
    // toTerminal before printing.
    std::printf("%-10s %s\n", label, toTerminal(value).c_str());
}

void heading(const std::string &path, const std::string &header) {
    line("File:", path);
    // Kind and revision are read back from the header text of the read file, not from the kind
    // detected in describe.
    line("Kind:", std::string(model::kindText(*model::kindOfHeader(header))));
    line("Revision:", model::revisionOfHeader(header));
}

Failure describeStandards(Reader &reader, const std::string &path) {
    const auto file = model::readNormFile(reader, path);
    if (!file) return file.error();
    heading(path, file.value().header);
    line("Comment:", file.value().comment);
    line("Standards:", std::to_string(file.value().standards.size()));
    // Each standard gets its own line with an empty label, so the names sit in the value column
    // under the count.
    for (const model::CNorm &n : file.value().standards) line("", n.displayName());
    return std::nullopt;
}

Failure describeGraphs(Reader &reader, const std::string &path) {
    const auto file = model::readGraphFile(reader, path);
    if (!file) return file.error();
    // Sums the value counts of every curve for a total beside the curve count: two curves of 100
    // and 250 values print "2 (350 points)".
    std::size_t points = 0;
    for (const model::CGrphMes &c : file.value().curves) points += static_cast<std::size_t>(c.values.GetSize());
    heading(path, file.value().header);
    line("Comment:", file.value().comment);
    line("Sites:", file.value().siteList);
    line("Curves:", std::to_string(file.value().curves.size()) + " (" + std::to_string(points) + " points)");
    return std::nullopt;
}

Failure describeAutotests(Reader &reader, const std::string &path) {
    const auto file = model::readAutotestFile<model::CSite>(reader, path);
    if (!file) return file.error();
    const std::string &header = file.value().header;
    heading(path, header);
    line("Comment:", file.value().comment);
    // At header revisions that don't pass the DocumentRecords gate no site records are listed,
    // only a placeholder line.
    if (!model::passes(model::revisionOfHeader(header), model::Gate::DocumentRecords)) {
        line("Sites:", "none at this revision");
        return std::nullopt;
    }
    line("Sites:", std::to_string(file.value().sites.size()));
    for (const model::CSite &site : file.value().sites) {
        std::size_t curves = 0;
        for (const model::CPrise &plug : site.plugs) {
            // A plug's curves are grouped in slots; the count adds every slot's size across all
            // plugs of the site.
            for (const auto &slot : plug.curves) curves += slot.size();
        }
        line("", site.summaryEntry() + ": " + std::to_string(site.plugs.size()) + " plugs, " +
                     std::to_string(curves) + " curves");
    }
    return std::nullopt;
}

Failure describe(const std::string &path) {
    auto opened = model::openDocumentFile(path);
    if (!opened) return opened.error();
    const auto kind = model::documentKindOf(opened.value().firstBytes(), path);
    if (!kind) return kind.error();
    Reader reader(opened.value());
    switch (kind.value()) {
    case model::DocumentKind::Standards: return describeStandards(reader, path);
    case model::DocumentKind::Graph: return describeGraphs(reader, path);
    case model::DocumentKind::Autotest: return describeAutotests(reader, path);
    }
    // Reached only for a kind outside the three cases; it reports success with nothing printed.
    return std::nullopt;
}

int runInfo(const std::string &path) {
    const Failure failure = describe(path);
    if (!failure) return 0;
    // The error text goes through toTerminal like every other printed value.
    std::fprintf(stderr, "quillet-cli: %s\n", toTerminal(failure->text()).c_str());
    return 1;
}

}  // namespace

void addInfoCommand(CLI::App &app, int &exitCode) {
    // The path sits in a shared_ptr so the callback, which runs after parsing when this function
    // has returned, still owns the string the option writes into.
    auto path = std::make_shared<std::string>();
    CLI::App *cmd = app.add_subcommand("info", "Show the kind, revision, comment and record counts of a "
                                               ".tat, .frt or .nrm file");
    cmd->add_option("FILE", *path, "Document file")->required();
    // exitCode is captured by reference, so the caller's int must outlive parsing and the
    // callback.
    cmd->callback([path, &exitCode] { exitCode = runInfo(*path); });
}

}  // namespace quillet::cli
