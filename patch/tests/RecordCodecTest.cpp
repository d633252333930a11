// The codec over a record: a bank of the caller's own, no shared state, so
// that two threads may convert at once.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "patch/PatchBank.h"
#include "patch/PatchImage.h"

namespace tw {
namespace {

using Image = std::array<std::uint8_t, kPatchImageSize>;

// Fills every byte of the record with random data, then fixes the few fields the tests depend on.
// The callers seed the generator with constants, so each run sees the same records.
PatchRecord RandomRecord(std::mt19937& rng, int config) {
    PatchRecord r;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&r);
    for (int i = 0; i < kPatchRecordSize; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
    r.QuadConfig = static_cast<std::uint8_t>(config);
    r.EqMode = 0;
    r.PrePostEq = 0;
    // The terminator is not carried in the image and decoding writes it as zero, so a random byte
    // here would break the comparison of names.
    r.Name[kNameChars] = 0;
    return r;
}

TEST(RecordCodec, BankImagesDecodeIntoALocalBank) {
    std::filesystem::remove("patch_inquadgt.txt");
    std::filesystem::remove("patch_outquadgt.txt");
    std::mt19937 rng(99);
    PatchBankData source, local;
    // Fields that a layout does not carry are left alone by the decoder, so the target starts from
    // known bytes.
    std::memset(&local, 0, sizeof local);
    // n % 8 takes the records through configurations 0 to 7 in turn.
    for (int n = 0; n < kBankSize; ++n) source[n] = RandomRecord(rng, n % 8);

    for (int n = 0; n < kBankSize; ++n) {
        Image image{};
        EncodeImage(source[n], image.data());
        DecodeImage(image.data(), local[n]);
    }
    for (int n = 0; n < kBankSize; ++n) {
        // Fields every layout carries come back in the local bank.
        EXPECT_EQ(std::memcmp(local[n].Name, source[n].Name, kNameBytes), 0) << n;
        EXPECT_EQ(local[n].QuadConfig, source[n].QuadConfig) << n;
        EXPECT_EQ(local[n].PreOutLevel, source[n].PreOutLevel) << n;
        EXPECT_EQ(local[n].MixMaster, source[n].MixMaster) << n;
    }
    EXPECT_FALSE(std::filesystem::exists("patch_inquadgt.txt"));
    EXPECT_FALSE(std::filesystem::exists("patch_outquadgt.txt"));
}

TEST(RecordCodec, TwoThreadsConvertTwoRecordsAtOnce) {
    std::mt19937 rng(5);
    const PatchRecord records[2] = {RandomRecord(rng, 3), RandomRecord(rng, 6)};
    // What one thread alone makes of each record.
    PatchRecord alone[2];
    for (int t = 0; t < 2; ++t) {
        Image image{};
        EncodeImage(records[t], image.data());
        // alone and back both start as zeros, so the fields decoding skips are equal too and
        // memcmp can cover the whole record.
        std::memset(&alone[t], 0, sizeof alone[t]);
        DecodeImage(image.data(), alone[t]);
    }
    // Each thread writes only its own element, and both are read after the joins, so no lock is
    // needed.
    bool same[2] = {true, true};
    auto convert = [&](int t) {
        for (int i = 0; i < 20000; ++i) {
            Image image{};
            EncodeImage(records[t], image.data());
            PatchRecord back;
            std::memset(&back, 0, sizeof back);
            DecodeImage(image.data(), back);
            if (std::memcmp(&back, &alone[t], sizeof back) != 0) same[t] = false;
        }
    };
    std::thread first(convert, 0), second(convert, 1);
    first.join();
    second.join();
    EXPECT_TRUE(same[0]);
    EXPECT_TRUE(same[1]);
    // If both results were equal, data mixed up between the threads would go unnoticed.
    EXPECT_NE(std::memcmp(&alone[0], &alone[1], sizeof alone[0]), 0);
}

}  // namespace
}  // namespace tw
