// The collision matrix both physics worlds keep between object layers.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/LayerMatrix.h"

using engine::LayerMatrix;

TEST(LayerMatrix, PairsAreSymmetricCanBeRestoredAndOutOfRangeLayersChangeNothing) {
    LayerMatrix m;
    EXPECT_FALSE(m.Ignored(0, 31));
    // The return value tells whether the pair was accepted, not what its earlier state was.
    EXPECT_TRUE(m.SetIgnored(0, 31, true));
    EXPECT_TRUE(m.Ignored(31, 0));
    EXPECT_FALSE(m.Ignored(0, 0));
    EXPECT_FALSE(m.Ignored(31, 30));
    EXPECT_TRUE(m.SetIgnored(31, 0, false));
    EXPECT_FALSE(m.Ignored(0, 31));

    EXPECT_TRUE(m.SetIgnored(5, 5, true));  // a layer with itself
    EXPECT_TRUE(m.Ignored(5, 5));
    for (auto [a, b] : {std::pair{-1, 3}, std::pair{3, 32}, std::pair{40, 40}}) {
        EXPECT_FALSE(m.SetIgnored(a, b, true)) << a << "," << b;
        EXPECT_FALSE(m.Ignored(a, b)) << a << "," << b;
    }
    // Had layer 32 wrapped round to 0, the rejected pair (3, 32) would show up here as (3, 0).
    EXPECT_FALSE(m.Ignored(3, 0));
}
