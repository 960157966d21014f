#pragma once
// A fresh editor window for each test, shown under the test display, with a
// scripted dialog service; helpers to read the view's frame and to find where
// a scene point lands in it.
#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "common/text/FormatSettings.h"
#include "leafeditor/model/EditorState.h"
#include "leafeditor/ui/TForm1.h"
#include "tests/support/ScriptedDialogService.h"

class EditorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(*state, dialogs, FormatSettings{});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(form->GLView->isValid());
  }

  void TearDown() override { form.reset(); }

 public:
  QImage Frame() const { return form->GLView->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

  // The pixel (column, row from the top) of the frame that scene point
  // (x, y, z) falls into, for the view's frustum, the zoom position and the
  // rotation (about y, then about x, in degrees).
  QPoint PixelOf(double x, double y, double z, double rotY = 0, double rotX = 0, int zoom = 70) const {
    const double pi = std::acos(-1.0);
    const double bx = rotX * pi / 180, by = rotY * pi / 180;
    // Rotation about x first, then about y, then the move away from the eye.
    const double y1 = y * std::cos(bx) - z * std::sin(bx);
    const double z1 = y * std::sin(bx) + z * std::cos(bx);
    const double x2 = x * std::cos(by) + z1 * std::sin(by);
    const double z2 = -x * std::sin(by) + z1 * std::cos(by);
    const double ze = z2 - zoom / 10.0;
    const int w = form->GLView->width(), h = form->GLView->height();
    // Near plane 0.3, half-width and half-height 0.1.
    const double ndcX = 3 * x2 / -ze, ndcY = 3 * y1 / -ze;
    const int col = static_cast<int>(std::floor((ndcX + 1) / 2 * w));
    const int rowFromBottom = static_cast<int>(std::floor((ndcY + 1) / 2 * h));
    return {col, h - 1 - rowFromBottom};
  }

  // A pixel of the 5 x 5 square of the control point at that place that no
  // point number covers (numbers begin at the point and run right), and, for
  // the points the tests look at, no edge of the mesh either: a turned scene
  // puts the edges a little nearer than the points in places.
  QPoint PointPixel(double x, double y, double rotY = 0, double rotX = 0) const {
    return PixelOf(x, y, 0, rotY, rotX) + QPoint(-1, 1);
  }

  static bool Near(QRgb pixel, int r, int g, int b, int tolerance = 2) {
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
  }

  // Pixels of that colour inside the rectangle.
  static int Count(const QImage& image, const QRect& area, int r, int g, int b, int tolerance = 2) {
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x)
        if (Near(image.pixel(x, y), r, g, b, tolerance)) ++n;
    return n;
  }

  // The part of the cell of a number printed at pixel `at` (8 pixels a digit,
  // from two rows below the point upward) that lies above the point's square.
  static QRect NumberCell(QPoint at, int digits = 1) { return {at.x(), at.y() - 13, 8 * digits, 11}; }

  std::unique_ptr<EditorState> state = std::make_unique<EditorState>();
  ScriptedDialogService dialogs;
  std::unique_ptr<TForm1> form;
};
