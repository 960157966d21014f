#pragma once
// A picture box: shows its picture at the top left, or stretched to fit.
// Mouse events: Mouse(image).
#include <QImage>
#include <QWidget>

#include <string_view>

namespace vcl {

class Image : public QWidget {
  Q_OBJECT

 public:
  Image(QWidget* parent, std::string_view name);

  const QImage& Picture() const { return picture_; }
  bool HasPicture() const { return !picture_.isNull(); }
  void SetPicture(const QImage& picture);
  void ClearPicture();
  void SetStretch(bool stretch);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage picture_;
  bool stretch_ = false;
};

}  // namespace vcl
