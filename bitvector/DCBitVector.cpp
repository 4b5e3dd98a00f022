// Word storage of DCBitVector, zero-filled by calloc.
#include "bitvector/DCBitVector.h"

#include <cstdlib>
#include <new>

namespace bitvector {

// Sizes the word array and frees it; SetSize frees the old words first, so the constructor relies
// on ulBits starting out null.
DCBitVector::DCBitVector(int size) {
  SetSize(size);
  CheckInvariant();
}

DCBitVector::~DCBitVector() { std::free(ulBits); }

void DCBitVector::SetSize(int size) {
  iSize = size < 0 ? 0 : size;
  std::free(ulBits);
  // Nulled so that size 0 or a failed allocation leaves no freed pointer behind.
  ulBits = nullptr;
  if (iSize > 0) {
    ulBits = static_cast<uint32_t*>(std::calloc(GetLongSize(), sizeof(uint32_t)));
    if (!ulBits) throw std::bad_alloc();
  }
  CheckInvariant();
}

}  // namespace bitvector
