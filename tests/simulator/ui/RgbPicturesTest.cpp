/*
 * Checks that RgbImage bytes turn into a QImage and back unchanged, that a 32-bit QImage comes
 * back as 3 bytes a pixel with no row padding, and that a null QImage gives no pixels.
 */
#include "simulator/ui/RgbPictures.h"

#include <gtest/gtest.h>

TEST(RgbPicturesTest, PixelsGoToTheControlAndBackUnchanged) {
  RgbImage picture(5, 3);  // 15 bytes a row: the control's rows are padded
  // The cast wraps i * 17 modulo 256, so i = 16 gives 16.
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i) picture.Pixels[i] = static_cast<std::uint8_t>(i * 17);
  const QImage shown = ToQImage(picture);
  EXPECT_EQ(shown.pixelColor(4, 2), QColor(picture.At(4, 2)[0], picture.At(4, 2)[1], picture.At(4, 2)[2]));
  EXPECT_EQ(FromQImage(shown).Pixels, picture.Pixels);

  QImage white(7, 2, QImage::Format_RGB32);
  white.fill(Qt::white);
  const RgbImage back = FromQImage(white);
  EXPECT_EQ(back.Width, 7);
  EXPECT_EQ(back.Pixels, std::vector<std::uint8_t>(7 * 2 * 3, 255));
  EXPECT_TRUE(FromQImage(QImage()).Pixels.empty());
}
