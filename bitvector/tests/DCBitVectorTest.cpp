/*
 * Checks the word layout behind the bit operations: word counts around multiples of 32, the step
 * from bit 31 to bit 32, and the zeroing done by SetSize. The peer class reads the private array
 * for it.
 */
#include "bitvector/DCBitVector.h"

#include <gtest/gtest.h>

namespace bitvector {

// Exposes the word layout, which the bit operations must respect.
class DCBitVectorTestPeer {
 public:
  static int Words(const DCBitVector& v) { return v.GetLongSize(); }
  static int Bytes(const DCBitVector& v) { return v.GetByteSize(); }
  static uint32_t Word(const DCBitVector& v, int w) { return v.ulBits[w]; }
  static bool HasArray(const DCBitVector& v) { return v.ulBits != nullptr; }
};

TEST(DCBitVector, WordCounts) {
  // The last row is the largest int: (2147483647 + 31) / 32 = 67108864 words, and their 268435456
  // bytes still fit an int.
  struct Row { int size, words; } rows[] = {{0, 0}, {1, 1}, {32, 1}, {33, 2}, {64, 2}, {65, 3}, {2147483647, 67108864}};
  for (const Row& r : rows) {
    DCBitVector v(r.size);
    EXPECT_EQ(DCBitVectorTestPeer::Words(v), r.words) << r.size;
    EXPECT_EQ(DCBitVectorTestPeer::Bytes(v), 4 * r.words) << r.size;
    EXPECT_EQ(DCBitVectorTestPeer::HasArray(v), r.size > 0) << r.size;
  }
}

TEST(DCBitVector, BitThirtyTwoIsBitZeroOfSecondWord) {
  DCBitVector v(40);
  v.SetBit(32);
  EXPECT_EQ(DCBitVectorTestPeer::Word(v, 0), 0u);
  EXPECT_EQ(DCBitVectorTestPeer::Word(v, 1), 1u);
  EXPECT_TRUE(v.GetBit(32));
  EXPECT_FALSE(v.GetBit(31));
  v.ClearBit(5);  // not set: nothing changes
  EXPECT_EQ(DCBitVectorTestPeer::Word(v, 0), 0u);
  v.ClearBit(32);
  EXPECT_FALSE(v.GetBit(32));
}

TEST(DCBitVector, SetSizeClearsEveryBit) {
  DCBitVector v(70);
  for (int i = 0; i < 70; i += 3) v.SetBit(i);
  // The same size on purpose: the bits must go even though the word count stays at 3.
  v.SetSize(70);
  for (int i = 0; i < 70; ++i) EXPECT_FALSE(v.GetBit(i)) << i;
}

}  // namespace bitvector
