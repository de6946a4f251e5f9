// Where the numbers of a body lie, as a reader meets them: a test writes each at the ends of its range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavo {

struct WireNumber {
  const uint8_t* at = nullptr;
  size_t size = 0;
};

// While set, every WireReader adds each number that it reads to the list, texts' lengths aside; nullptr stops it.
void ListWireNumbers(std::vector<WireNumber>* numbers);

}  // namespace tavo
