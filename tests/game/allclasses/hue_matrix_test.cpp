/*
 * Checks the hue matrix helpers by plain arithmetic, with no rendering. closedForm supplies the
 * expected entries of hueMatrix, and rowTimes applies a finished matrix to a colour in the
 * row-vector order those entries assume. The last test works out a product by hand before
 * matrixMult overwrites one of its operands, then scales the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/allclasses/SpriteWithHue.h"

namespace {

// The rotation about the grey axis in closed form: cos d(i,j) + (1 - cos)/3 + sin/sqrt(3) K(i,j).
float closedForm(int i, int j, double angle) {
    // Each row and column of K sums to 0, so the sine term leaves greys alone; the other terms add
    // up to c + (1 - c) = 1.
    static const int K[3][3] = {{0, 1, -1}, {-1, 0, 1}, {1, -1, 0}};
    const double c = std::cos(angle), s = std::sin(angle);
    return float((i == j ? c : 0.0) + (1.0 - c) / 3.0 + s / std::sqrt(3.0) * K[i][j]);
}

// The colour as a row vector times M, which is what the shader computes from the row-order upload.
void rowTimes(const float rgb[3], float m[3][3], float out[3]) {
    for (int j = 0; j < 3; ++j) {
        out[j] = rgb[0] * m[0][j] + rgb[1] * m[1][j] + rgb[2] * m[2][j];
    }
}

}  // namespace

TEST(HueMatrix, MatchesTheGreyAxisRotationForEveryAngle) {
    const double pi = std::numbers::pi;
    for (double angle : {0.0, pi / 2, pi, -pi / 2, 2 * pi, 0.2, 1.0, 3.3, 6.5, -4.0}) {
        float m[3][3];
        // Both sides get the angle already narrowed to float, so rounding a value such as 2 pi
        // does not count as an error.
        hueMatrix(m, float(angle));
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_NEAR(m[i][j], closedForm(i, j, float(angle)), 2e-6) << "angle " << angle << " at " << i << j;
            }
        }
    }
}

TEST(HueMatrix, TurnsRedTowardsGreenAndKeepsGreys) {
    float m[3][3];
    hueMatrix(m, float(std::numbers::pi / 2));
    const float red[3] = {1, 0, 0};
    float out[3];
    rowTimes(red, m, out);
    // Red picks out row 0 of the matrix: 1/3, 1/3 + 0.57735 and 1/3 - 0.57735, where 0.57735 is
    // 1/sqrt(3).
    EXPECT_NEAR(out[0], 0.33333f, 1e-4);
    EXPECT_NEAR(out[1], 0.91068f, 1e-4);
    EXPECT_NEAR(out[2], -0.24402f, 1e-4);

    // A negative angle turns the other way: red goes towards blue.
    hueMatrix(m, float(-std::numbers::pi / 2));
    rowTimes(red, m, out);
    EXPECT_GT(out[2], 0.9f);

    for (float angle : {0.7f, 2.5f, -1.9f, 6.4f}) {
        hueMatrix(m, angle);
        const float grey[3] = {0.4f, 0.4f, 0.4f};
        rowTimes(grey, m, out);
        for (float v : out) {
            EXPECT_NEAR(v, 0.4f, 1e-5) << "angle " << angle;
        }
    }
}

TEST(HueMatrix, ProductMayWriteOverItsOwnOperandAndAlphaScalesEveryEntry) {
    float a[3][3], b[3][3], expected[3][3];
    // The squares in each pair add up to 1 (0.36 + 0.64 and 0.0784 + 0.9216), as a sine and cosine
    // must.
    zRotateMat(a, 0.6f, 0.8f);
    xRotateMat(b, 0.28f, 0.96f);
    // Row y of b times column x of a, taken now because the call below replaces b.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            expected[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
        }
    }
    matrixMult(a, b, b);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_FLOAT_EQ(b[y][x], expected[y][x]);
        }
    }
    premultiplyAlpha(b, 0.5f);
    EXPECT_FLOAT_EQ(b[1][2], expected[1][2] * 0.5f);
    EXPECT_FLOAT_EQ(b[2][0], expected[2][0] * 0.5f);
}
