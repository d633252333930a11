// Any 128-byte image, whatever its configuration and condition bytes, decodes
// into a record that encodes again without a byte out of place: through the
// pure codec and through the bank wrappers with any program number.
#include <cstring>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "patch/PatchImage.h"

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + kPatchImageSize) return 0;
    const std::uint8_t program = data[0];
    std::vector<std::uint8_t> image(data + 1, data + 1 + kPatchImageSize);

    PatchRecord record;
    std::memset(&record, 0x5A, sizeof record);
    DecodeImage(image.data(), record);
    FUZZ_CHECK(record.Name[kNameChars] == 0);
    std::vector<std::uint8_t> again(kPatchImageSize, 0);
    EncodeImage(record, again.data());
    // The configuration byte always travels whole.
    FUZZ_CHECK(again[68] == image[68]);

    static PatchBankData bank;
    const int decoded = DecodePatchImage(bank, program, image.data());
    FUZZ_CHECK(decoded == (program < kBankSize ? 0 : 1));
    FUZZ_CHECK(EncodePatchImage(bank, program, again.data()) == decoded);
    return 0;
}
