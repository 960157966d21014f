/*
 * Provides column-major 4x4 matrix helpers and a stack backed by a vector. Translate, Scale and
 * Rotate change the top in place, each multiplying on the right. Push copies the top, Pop never
 * removes the base, and Reset keeps the vector's capacity.
 */
#include "simulator/render/MatrixStack.h"

#include <cmath>
#include <numbers>

namespace {

// In column-major storage, element (row, column) sits at column*4+row.
float& At(Matrix4& m, int row, int column) { return m[column * 4 + row]; }
float At(const Matrix4& m, int row, int column) { return m[column * 4 + row]; }

}  // namespace

Matrix4 IdentityMatrix() {
  Matrix4 m{};
  m[0] = m[5] = m[10] = m[15] = 1;
  return m;
}

Matrix4 Multiply(const Matrix4& left, const Matrix4& right) {
  Matrix4 m{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      At(m, row, column) = At(left, row, 0) * At(right, 0, column) +
                           At(left, row, 1) * At(right, 1, column) +
                           At(left, row, 2) * At(right, 2, column) +
                           At(left, row, 3) * At(right, 3, column);
  return m;
}

Matrix4 RotationMatrix(float angle, float x, float y, float z) {
  const float length = std::sqrt(x * x + y * y + z * z);
  if (length == 0) return IdentityMatrix();
  x /= length;
  y /= length;
  z /= length;
  // Converts degrees to radians in double; the entries below are the axis-angle rotation about the
  // normalised axis.
  const double radians = angle * std::numbers::pi / 180.0;
  const float s = static_cast<float>(std::sin(radians));
  const float c = static_cast<float>(std::cos(radians));
  const float t = 1 - c;
  Matrix4 r = IdentityMatrix();
  At(r, 0, 0) = x * x * t + c;
  At(r, 0, 1) = x * y * t - z * s;
  At(r, 0, 2) = x * z * t + y * s;
  At(r, 1, 0) = y * x * t + z * s;
  At(r, 1, 1) = y * y * t + c;
  At(r, 1, 2) = y * z * t - x * s;
  At(r, 2, 0) = x * z * t - y * s;
  At(r, 2, 1) = y * z * t + x * s;
  At(r, 2, 2) = z * z * t + c;
  return r;
}

MatrixStack::MatrixStack(const Matrix4& base) {
  // Sixty-four levels are reserved up front, so ordinary depths push without reallocating.
  matrices_.reserve(64);
  matrices_.push_back(base);
}

void MatrixStack::Reset(const Matrix4& base) {
  matrices_.clear();
  matrices_.push_back(base);
}

void MatrixStack::Push() { matrices_.push_back(matrices_.back()); }

void MatrixStack::Pop() {
  // A pop at depth 1 does nothing, so the stack is never emptied and back() stays valid.
  if (matrices_.size() > 1) matrices_.pop_back();
}

void MatrixStack::Translate(float x, float y, float z) {
  Matrix4& m = matrices_.back();
  for (int row = 0; row < 4; ++row)
    At(m, row, 3) = At(m, row, 0) * x + At(m, row, 1) * y + At(m, row, 2) * z + At(m, row, 3);
}

void MatrixStack::Scale(float x, float y, float z) {
  Matrix4& m = matrices_.back();
  for (int row = 0; row < 4; ++row) {
    // Right-multiplying by a diagonal scale multiplies column 0 by x, column 1 by y and column 2
    // by z.
    At(m, row, 0) *= x;
    At(m, row, 1) *= y;
    At(m, row, 2) *= z;
  }
}

void MatrixStack::Rotate(float angle, float x, float y, float z) {
  if (x == 0 && y == 0 && z == 0) return;  // no axis, no turn
  MultiplyTop(RotationMatrix(angle, x, y, z));
}

void MatrixStack::MultiplyTop(const Matrix4& right) {
  matrices_.back() = Multiply(matrices_.back(), right);
}
