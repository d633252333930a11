#pragma once
// Every field of a patch record in the record's order, by its own name, and
// the text of its value: what "show" prints. The reserved bytes are no
// fields.
#include <cstddef>
#include <span>
#include <string>

#include "patch/PatchRecord.h"

namespace tw::bank {

enum class FieldKind { Text, U8, S8, U16 };

struct RecordField {
    const char* name;
    std::size_t offset;
    FieldKind kind;
    std::size_t count;  // elements: 1, the length of an array, the name's bytes
};

std::span<const RecordField> RecordFields();

// A number, the numbers of an array separated by blanks, or the name up to
// its terminator (never past its field), in UTF-8.
std::string FieldValue(const PatchRecord& record, const RecordField& field);

// The name as text, for the list of patches too.
std::string PatchName(const PatchRecord& record);

}  // namespace tw::bank
