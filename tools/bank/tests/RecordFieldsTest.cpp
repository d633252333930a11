// The field list of "show": every byte of the record but the reserved ones,
// once, in the record's order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/bank/RecordFields.h"

using namespace tw::bank;

// Marks each byte with the index of the field that covers it, then lists the bytes left at -1.
TEST(RecordFieldsTest, CoverEveryByteButTheReservedOnesOnceInOrder) {
    std::vector<int> owner(tw::kPatchRecordSize, -1);
    std::size_t next = 0;
    int index = 0;
    for (const RecordField& f : RecordFields()) {
        // A field may not start before the end of the previous one, which rules out overlap and
        // wrong order. Gaps pass here and are caught by the list of unowned bytes.
        EXPECT_GE(f.offset, next) << f.name;
        const std::size_t bytes = f.Bytes();
        for (std::size_t b = f.offset; b < f.offset + bytes; ++b) owner[b] = index;
        next = f.offset + bytes;
        ++index;
    }
    std::vector<int> unowned;
    for (int b = 0; b < tw::kPatchRecordSize; ++b)
        if (owner[b] < 0) unowned.push_back(b);
    // Giving a reserved byte a field, or leaving a field out, changes this list.
    EXPECT_EQ(unowned, (std::vector<int>{35, 45, 77, 113, 199}));
}

TEST(RecordFieldsTest, NamesAreUniqueAndRunFromNameToLeslieParams) {
    std::set<std::string> names;
    // insert returns false in second when the name is already in the set.
    for (const RecordField& f : RecordFields()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    EXPECT_STREQ(RecordFields().front().name, "Name");
    EXPECT_STREQ(RecordFields().back().name, "LeslieParams");
    EXPECT_EQ(RecordFields().size(), 98u);
}

struct ValueCase {
    const char* field;
    std::vector<std::uint8_t> bytes;  // at the field's offset
    std::string value;
};

class FieldValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FieldValueTest, ReadsTheStoredBytes) {
    tw::PatchRecord record{};
    const RecordField* field = nullptr;
    for (const RecordField& f : RecordFields())
        if (GetParam().field == std::string(f.name)) field = &f;
    // Stops on a misspelt field name before the null pointer is used.
    ASSERT_NE(field, nullptr);
    auto* p = reinterpret_cast<std::uint8_t*>(&record) + field->offset;
    // The remaining bytes stay 0 from the initialisation.
    for (std::size_t i = 0; i < GetParam().bytes.size(); ++i) p[i] = GetParam().bytes[i];
    EXPECT_EQ(FieldValue(record, *field), GetParam().value);
}

// Worked values: 0xE8 + 0x03 x 256 = 1000; 0xF2 is 242 - 256 = -14; 0x9D is 157 - 256 = -99. In
// the last name the control byte 0x01 becomes "?".
INSTANTIATE_TEST_SUITE_P(
    Values, FieldValueTest,
    ::testing::Values(
        ValueCase{"EqFreq1", {0xE8, 0x03}, "1000"},              // little-endian
        ValueCase{"GEQ_16Hz", {0xF2}, "-14"},                    // signed
        ValueCase{"ReverbDecay", {0xC8}, "200"},                 // unsigned
        ValueCase{"ModAmp", {0x9D, 0x63, 0, 0, 0, 0, 0, 0x01}, "-99 99 0 0 0 0 0 1"},
        ValueCase{"Name", {'L', 'e', 'a', 'd', 0, 'x'}, "Lead"},  // up to the terminator
        // No terminator: the name ends with its field; Latin-1 becomes UTF-8.
        ValueCase{"Name", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 0xE9, 0x01},
                  "ABCDEFGHIJKLM\xC3\xA9?"}));
