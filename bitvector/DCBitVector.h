// Fixed-size set of bit flags, shared by hadel's HDL structure and tolva's dependences.
#ifndef BITVECTOR_DCBITVECTOR_H
#define BITVECTOR_DCBITVECTOR_H

#include <cstdint>

namespace bitvector {

// Bit i is bit (i mod 32) of word (i div 32). No index is checked: callers keep
// 0 <= i < size.
class DCBitVector {
 public:
  explicit DCBitVector(int size);
  ~DCBitVector();
  DCBitVector(const DCBitVector&) = delete;
  DCBitVector& operator=(const DCBitVector&) = delete;

  void SetSize(int size);  // all earlier bits are lost
  bool GetBit(int i) const { return (ulBits[i >> 5] >> (i & 31)) & 1u; }
  void SetBit(int i) {
    ulBits[i >> 5] |= 1u << (i & 31);
    CheckInvariant();
  }
  void ClearBit(int i) {
    ulBits[i >> 5] &= ~(1u << (i & 31));
    CheckInvariant();
  }
  int GetSize() const { return iSize; }

 protected:
  // Computed wide: the largest size would overflow an int.
  int GetLongSize() const { return static_cast<int>((static_cast<int64_t>(iSize) + 31) / 32); }
  int GetByteSize() const { return 4 * GetLongSize(); }
  void CheckInvariant() const {}

 private:
  int32_t iSize = 0;
  uint32_t* ulBits = nullptr;  // null when iSize is 0

  friend class DCBitVectorTestPeer;
};

}  // namespace bitvector

#endif
