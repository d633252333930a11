#pragma once
// Every field of a patch record in the record's order, by its own name, and
// the text of its value: what "show" prints. The reserved bytes are no
// fields.
#include <span>
#include <string>

#include "patch/PatchRecord.h"

namespace tw::bank {

using RecordField = PatchField;

// The record's field list without its reserved bytes.
std::span<const RecordField> RecordFields();

// A number, the numbers of an array separated by blanks, or the name up to
// its terminator (never past its field), in UTF-8.
std::string FieldValue(const PatchRecord& record, const RecordField& field);

// The name as text, for the list of patches too.
std::string PatchName(const PatchRecord& record);

}  // namespace tw::bank
