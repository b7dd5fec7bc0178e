// libFuzzer target for the save file reader: any input must be read or
// refused without a crash, a hang or a huge allocation, and whatever is read
// must write and read back as the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "src/content/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const marrowlark::DecodeResult result = marrowlark::DecodeUserData(std::span(data, size));
  if (result.ok() == !result.error.empty()) std::abort();  // exactly one of record or error
  if (result.ok()) {
    const marrowlark::DecodeResult again = marrowlark::DecodeUserData(marrowlark::EncodeUserData(*result.userData));
    if (!again.ok() || !(*again.userData == *result.userData)) std::abort();
  }
  return 0;
}
