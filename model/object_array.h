// Arrays of owned records written as tagged objects: a count, then each
// record with its class tag and its own layout.
#pragma once

#include <cstdint>
#include <vector>

#include "archive_reader.h"
#include "archive_writer.h"

namespace quillet::model {

// The least an element takes in an archive: its tag word.
inline constexpr std::size_t kMinTaggedObjectBytes = 2;

template <class Record>
void storeObjectArray(ArchiveWriter &ar, const std::vector<Record> &records) {
    ar.writeCount(static_cast<std::uint32_t>(records.size()));
    for (const Record &record : records) {
        ar.writeNewObject(Record::kArchiveClass);
        record.store(ar);
    }
}

// An array is made room for at once when its counted records take at most
// this many times the bytes left in the file: an array that grows instead
// holds its records twice while it moves them, and a false count then
// costs no more memory than this.
inline constexpr std::size_t kMaxReservedPerByteLeft = 2;

// Replaces the records with those read: loadRecord(record, index) reads
// each one and says whether to keep it (a record left out is read and
// checked all the same).
template <class Record, class LoadRecord>
void loadObjectArray(ArchiveReader &ar, std::vector<Record> &records, const char *what, const LoadRecord &loadRecord) {
    records.clear();
    const std::uint32_t count = ar.readCount(kMinTaggedObjectBytes);
    if (std::uint64_t{count} * sizeof(Record) <= std::uint64_t{ar.remaining()} * kMaxReservedPerByteLeft)
        records.reserve(count);
    for (std::uint32_t i = 0; i < count && ar.ok(); ++i) {
        ArchiveReader::Scope scope(ar, what, i);
        if (!ar.readNewObject(Record::kArchiveClass)) return;
        Record record;
        const bool keep = loadRecord(record, i);
        if (!ar.ok()) return;
        if (keep) records.push_back(std::move(record));
    }
}

template <class Record>
void loadObjectArray(ArchiveReader &ar, std::vector<Record> &records, const char *what) {
    loadObjectArray(ar, records, what, [&ar](Record &record, std::uint32_t) {
        record.load(ar);
        return true;
    });
}

}  // namespace quillet::model
